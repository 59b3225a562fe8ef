// The worksheet window on the offscreen platform: its options drive the
// preview, and its buttons save, copy and report failures.
#include "drill/kinds.h"
#include "sheet/document.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet_app/checked_field.h"
#include "sheet_app/page_view.h"
#include "sheet_app/remembered_options.h"
#include "sheet_render/painting.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace sheet_app {
namespace {

struct PagesCase {
    int count;
    bool answers;
    int pages;
};

// Six problems of mix a page, each with room for its working; the key on a
// page of its own, up to ninety-six one-line answers.
TEST_F(SheetWindowTest, PreviewShowsThePagesOfTheChosenOptions)
{
    const PagesCase cases[] = {
        {10, true, 3}, {10, false, 2}, {11, true, 3}, {40, true, 8}, {40, false, 7}, {1, true, 2},
    };
    for (const PagesCase& c : cases) {
        Child<QSpinBox>("count_mix").setValue(c.count);
        Child<QCheckBox>("answers").setChecked(c.answers);
        EXPECT_EQ(PreviewPages(), c.pages) << c.count << (c.answers ? " with answers" : " without");
    }
}

// 途中式 puts the working into the key, which then takes more pages; it can
// only be chosen while there is a key.
TEST_F(SheetWindowTest, StepsPutTheWorkingIntoTheKey)
{
    auto& answers = Child<QCheckBox>("answers");
    auto& steps = Child<QCheckBox>("steps");
    EXPECT_FALSE(steps.isChecked());
    const int withoutSteps = PreviewPages();
    steps.setChecked(true);
    EXPECT_TRUE(Shown().options.steps);
    EXPECT_GT(PreviewPages(), withoutSteps);
    EXPECT_EQ(PreviewPages(), static_cast<int>(sheet::PlanPages(Shown()).size()));

    answers.setChecked(false);
    EXPECT_FALSE(steps.isEnabled());
    EXPECT_FALSE(Shown().options.steps);
    answers.setChecked(true);
    EXPECT_TRUE(steps.isEnabled());
    EXPECT_TRUE(Shown().options.steps);
}

TEST_F(SheetWindowTest, OpensWithTheDefaultsAndTheGivenSeed)
{
    EXPECT_EQ(Child<QSpinBox>("count_mix").value(), 10);
    for (const drill::Kind* kind : drill::Kinds()) {
        if (kind->name != "mix") {
            EXPECT_EQ(Child<QSpinBox>(("count_" + std::string(kind->name)).c_str()).value(), 0) << kind->name;
        }
    }
    EXPECT_EQ(Child<QComboBox>("level").currentText(), QStringLiteral("標準"));
    EXPECT_EQ(Child<QLineEdit>("seed").text(), QStringLiteral("42"));
    EXPECT_TRUE(Child<QCheckBox>("answers").isChecked());
    sheet::Options expected = sheet::DefaultOptions();
    expected.seed = 42;
    EXPECT_EQ(Shown().options, expected);
}

// The counts of the kinds and the level make the sheet: a section for each
// kind with a count, in the table's order, and the seed as typed.
TEST_F(SheetWindowTest, KindsLevelAndSeedRemakeTheSheet)
{
    Child<QSpinBox>("count_mix").setValue(0);  // refused while it is the only count: the sheet keeps one problem
    EXPECT_EQ(Child<QSpinBox>("count_mix").value(), 1);
    Child<QSpinBox>("count_add").setValue(4);
    Child<QSpinBox>("count_mix").setValue(0);
    Child<QSpinBox>("count_sub").setValue(3);
    Child<QComboBox>("level").setCurrentText(QStringLiteral("基本"));
    Child<QLineEdit>("seed").setText(QStringLiteral("7"));

    sheet::Options expected;
    expected.sections = {{drill::FindKind("add"), 4}, {drill::FindKind("sub"), 3}};
    expected.level = drill::Level::Basic;
    expected.seed = 7;
    const sheet::Worksheet& shown = Shown();
    EXPECT_EQ(shown.options, expected);
    EXPECT_EQ(sheet::WriteText({shown}), sheet::WriteText({sheet::MakeWorksheet(expected)}));
    EXPECT_EQ(Child<QLabel>("total").text(), QStringLiteral("合計 7 問（1〜40 問）"));

    Child<QPushButton>("newSeed").click();
    const sheet::Worksheet& remade = Shown();
    EXPECT_NE(remade.options.seed, 7u);
    EXPECT_EQ(Child<QLineEdit>("seed").text().toULongLong(), remade.options.seed);
    EXPECT_EQ(sheet::WriteText({remade}), sheet::WriteText({sheet::MakeWorksheet(remade.options)}));
}

// Forty problems at most, all kinds together: a count that would pass forty
// is taken back to what the total has left, in words, and frees again as
// another falls. Typed digit by digit, 99 is taken back too, not dropped.
TEST_F(SheetWindowTest, TheTotalStaysWithinFortyAndSaysSo)
{
    auto& mix = Child<QSpinBox>("count_mix");
    auto& add = Child<QSpinBox>("count_add");
    const auto& warning = Child<QLabel>("countWarning");
    mix.setValue(35);
    EXPECT_TRUE(warning.isHidden());
    add.setValue(9);
    EXPECT_EQ(add.value(), 5);
    EXPECT_EQ(sheet::ProblemCount(Shown().options), 40);
    EXPECT_EQ(Child<QLabel>("total").text(), QStringLiteral("合計 40 問（1〜40 問）"));
    EXPECT_FALSE(warning.isHidden());
    EXPECT_EQ(warning.text(), QStringLiteral("問題数は全部で1〜40問までです。加減法の問題数を5問にしました。"));
    EXPECT_EQ(add.accessibleDescription(), warning.text());
    EXPECT_EQ(mix.accessibleDescription(), CountRange());

    mix.setValue(30);
    EXPECT_TRUE(warning.isHidden());
    EXPECT_EQ(add.accessibleDescription(), CountRange());
    add.setValue(9);
    EXPECT_EQ(add.value(), 9);
    EXPECT_EQ(sheet::ProblemCount(Shown().options), 39);

    mix.selectAll();
    QTest::keyClicks(&mix, QStringLiteral("99"));
    EXPECT_EQ(mix.value(), 31);
    EXPECT_FALSE(warning.isHidden());
    EXPECT_TRUE(warning.text().contains(QStringLiteral("混合の問題数を31問に"))) << warning.text().toStdString();
}

// Text as an input method hands it over once the teacher confirms it: one
// commit, through the field's validator like any typing.
void CommitFromInputMethod(QWidget& field, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
}

// With the IME on, a teacher types fullwidth digits and letters, and 「ー」
// between a code's groups: the window reads them as the command line and
// the browser do.
TEST_F(SheetWindowTest, ReadsASeedAndACodeTypedFullwidth)
{
    auto& seed = Child<CheckedField>("seed");
    seed.selectAll();
    CommitFromInputMethod(seed, QStringLiteral("４２"));
    EXPECT_EQ(seed.text(), QStringLiteral("４２"));
    EXPECT_FALSE(seed.IsInvalid());
    EXPECT_EQ(Shown().options.seed, 42U);

    sheet::Options wanted = sheet::OneKind(*drill::FindKind("add"), 5);
    wanted.seed = 9090;
    QString wide;
    for (const QChar c : QString::fromStdString(sheet::SheetCode(wanted).code)) {
        wide += c == u'-' ? QChar(u'ー') : QChar(static_cast<char16_t>(c.unicode() - 0x21 + 0xFF01));
    }
    auto& code = Child<CheckedField>("code");
    code.selectAll();
    CommitFromInputMethod(code, wide);
    QTest::keyClick(&code, Qt::Key_Return);
    EXPECT_FALSE(code.IsInvalid()) << wide.toStdString();
    EXPECT_EQ(Shown().options, wanted);
}

// A seed past 2^64 - 1 makes no sheet: nothing may be saved under it, and
// the window says so beside the field, which is marked refused.
TEST_F(SheetWindowTest, ASeedOutOfRangeDisablesSavingPrintingAndCopyingAndSaysWhy)
{
    auto& seed = Child<CheckedField>("seed");
    const auto& problem = Child<QLabel>("seedProblem");
    EXPECT_TRUE(problem.isHidden());
    for (const QString& refused : {QStringLiteral("18446744073709551616"), QString()}) {
        seed.setText(refused);
        for (const char* button : {"savePdf", "print", "saveOdt", "copyText"}) {
            EXPECT_FALSE(Child<QPushButton>(button).isEnabled()) << button;
        }
        EXPECT_TRUE(seed.IsInvalid());
        EXPECT_EQ(seed.accessibleDescription(), QStringLiteral("正しくありません：") + problem.text());
        EXPECT_FALSE(problem.isHidden());
        EXPECT_TRUE(problem.text().contains(QStringLiteral("保存・印刷・コピー"))) << problem.text().toStdString();
    }
    seed.setText(QStringLiteral("18446744073709551615"));
    EXPECT_TRUE(Child<QPushButton>("savePdf").isEnabled());
    EXPECT_FALSE(seed.IsInvalid());
    EXPECT_TRUE(problem.isHidden());
    EXPECT_EQ(Shown().options.seed, 18446744073709551615U);
}

// A class set is copied whole: every version, then every key.
TEST_F(SheetWindowTest, CopiesTheTextFormOfTheWholeClassSet)
{
    Child<QSpinBox>("versions").setValue(3);
    ASSERT_EQ(ShownSet().size(), 3U);
    QGuiApplication::clipboard()->clear();
    Child<QPushButton>("copyText").click();
    const QString copied = QGuiApplication::clipboard()->text();
    sheet::Options options = sheet::DefaultOptions();
    options.seed = 42;
    options.versions = 3;
    EXPECT_EQ(copied.toStdString(), sheet::WriteText(sheet::MakeClassSet(options)));
    EXPECT_TRUE(copied.startsWith(QStringLiteral("quorlin-sheet text 3\n連立方程式のドリル（混合）\nレベル2　3枚\n")))
        << copied.toStdString();
}

TEST_F(SheetWindowTest, SavesAPdfWithThePreviewsPagesAndAnOdt)
{
    Child<QSpinBox>("count_mix").setValue(40);
    const QString pdfPath = folder_.filePath(QStringLiteral("sheet.pdf"));
    SaveWith("savePdf", pdfPath);
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    const QRegularExpression pageTree(QStringLiteral(R"(/Type /Pages\s*/Kids\s*\[[^\]]*\]\s*/Count (\d+))"));
    const QRegularExpressionMatch pages = pageTree.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), PreviewPages());

    SaveWith("saveOdt", folder_.filePath(QStringLiteral("sheet.odt")));
    QFile odt(folder_.filePath(QStringLiteral("sheet.odt")));
    ASSERT_TRUE(odt.open(QIODevice::ReadOnly));
    const QByteArray document = odt.readAll();
    EXPECT_TRUE(document.startsWith("PK"));
    EXPECT_TRUE(document.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
}

TEST_F(SheetWindowTest, TellsOfAFailedSaveAndLeavesNoFile)
{
    const QString path = folder_.filePath(QStringLiteral("missing/sheet.pdf"));
    bool told = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !told) {
            told = true;
            EXPECT_TRUE(box->text().contains(QDir::toNativeSeparators(path))) << box->text().toStdString();
            box->accept();
        }
    });
    poll.start(10);
    SaveWith("savePdf", path);
    EXPECT_TRUE(told);
    EXPECT_FALSE(QFile::exists(path));
}

// The title, problems a page, paper and versions go into the sheet; an empty
// title is the default one, shown in the field as a hint.
TEST_F(SheetWindowTest, TitlePerPagePaperAndVersionsRemakeTheSheet)
{
    auto& title = Child<QLineEdit>("title");
    EXPECT_EQ(title.placeholderText(), QStringLiteral("連立方程式のドリル（混合）"));
    title.setText(QStringLiteral("  2年1組 小テスト "));
    Child<QComboBox>("perPage").setCurrentText(QStringLiteral("4 問"));
    Child<QComboBox>("paper").setCurrentText(QStringLiteral("B4"));
    Child<QSpinBox>("versions").setValue(sheet::kMaxVersions);

    sheet::Options expected = sheet::DefaultOptions();
    expected.seed = 42;
    expected.title = "2年1組 小テスト";
    expected.perPage = 4;
    expected.paper = sheet::Paper::B4;
    expected.versions = sheet::kMaxVersions;
    EXPECT_EQ(Shown().options, expected);
    ASSERT_EQ(ShownSet().size(), static_cast<std::size_t>(sheet::kMaxVersions));
    EXPECT_EQ(ShownSet().back().version, sheet::kMaxVersions);
    EXPECT_EQ(PreviewPages(), static_cast<int>(sheet::PrintOrder(ShownSet()).size()));
}

struct RefusedTitle {
    const char* what;
    QString pasted;
};

// A title the sheet cannot print on its one line never gets into the field:
// a paste that would break the rule is refused whole, and the line below
// the field (and its description, for a screen reader) says why. Characters
// are counted, not UTF-16 units: sixty emoji fit.
TEST_F(SheetWindowTest, TheTitleFieldRefusesWhatBreaksTheTitleRule)
{
    auto& title = Child<QLineEdit>("title");
    const auto& problem = Child<QLabel>("titleProblem");
    title.insert(QStringLiteral("復習"));
    ASSERT_EQ(title.text(), QStringLiteral("復習"));
    EXPECT_TRUE(problem.isHidden());
    const RefusedTitle refused[] = {
        {"a line break", QStringLiteral("テスト\n2")},
        {"a carriage return", QStringLiteral("テスト\r")},
        {"an escape", QStringLiteral("\x1b[31m赤")},
        {"a tab", QStringLiteral("\t")},
        {"a C1 control", QStringLiteral("\u0085")},
        {"a line separator", QStringLiteral("上\u2028下")},
        {"a paragraph separator", QStringLiteral("上\u2029下")},
        {"an unpaired surrogate", QString(QChar(0xD83D))},
        {"past 60 characters with the 2 there", QString(sheet::kMaxTitleLength - 1, u'x')},
        {"10 MB", QString(10'000'000, u'a')},
    };
    for (const auto& [what, pasted] : refused) {
        QGuiApplication::clipboard()->setText(pasted);
        title.end(false);
        title.paste();
        EXPECT_EQ(title.text(), QStringLiteral("復習")) << what;
        EXPECT_FALSE(problem.isHidden()) << what;
        EXPECT_EQ(title.accessibleDescription(), problem.text()) << what;
        EXPECT_EQ(Shown().options.title, "復習") << what;
        title.setFocus();
    }
    EXPECT_TRUE(problem.text().contains(QStringLiteral("60文字"))) << problem.text().toStdString();

    // Typed, the 61st character is refused too.
    title.clear();
    QTest::keyClicks(&title, QString(sheet::kMaxTitleLength + 1, u'x'));
    EXPECT_EQ(title.text(), QString(sheet::kMaxTitleLength, u'x'));

    // Sixty characters of two UTF-16 units each are a title, and the reason
    // goes with the first change accepted.
    QString emoji;
    for (int i = 0; i < sheet::kMaxTitleLength; ++i) {
        emoji += QStringLiteral("😀");
    }
    QGuiApplication::clipboard()->setText(emoji);
    title.selectAll();
    title.paste();
    EXPECT_EQ(title.text(), emoji);
    EXPECT_TRUE(problem.isHidden());
    EXPECT_TRUE(title.accessibleDescription().isEmpty());
    EXPECT_EQ(Shown().options.title, emoji.toStdString());
}

// A change made while the sheets of the change before are being made
// supersedes them: they never reach the preview, and a button pressed
// meanwhile acts on the sheets of the options shown once they are made.
TEST_F(SheetWindowTest, ALaterChangeSupersedesARemakeInProgress)
{
    Child<QSpinBox>("versions").setValue(sheet::kMaxVersions);  // a remake that takes a while
    Settle();
    const QSignalSpy shown(&window_, &SheetWindow::SheetsShown);
    auto& title = Child<QLineEdit>("title");
    title.setText(QStringLiteral("一回目"));
    title.setText(QStringLiteral("二回目"));
    EXPECT_TRUE(window_.IsRemaking());
    QGuiApplication::clipboard()->clear();
    Child<QPushButton>("copyText").click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << "copied the sheets of options no longer shown";

    Settle();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(Shown().options.title, "二回目");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), sheet::WriteText(ShownSet()));
    EXPECT_TRUE(Child<QWidget>("previewPages").accessibleDescription().startsWith(QStringLiteral("二回目")));
    EXPECT_EQ(Child<QLineEdit>("code").text().toStdString(), sheet::SheetCode(Shown().options).code);
}

// The code field shows the code of the sheet shown (the first of a class
// set); a code typed there and entered sets every option it holds, and keeps
// the title and the number of versions, which it does not hold.
TEST_F(SheetWindowTest, ACodeTypedIntoTheCodeFieldRemakesItsSheet)
{
    auto& code = Child<CheckedField>("code");
    EXPECT_EQ(code.text().toStdString(), sheet::SheetCode(Shown().options).code);
    Child<QLineEdit>("title").setText(QStringLiteral("復習"));
    Child<QSpinBox>("versions").setValue(2);

    sheet::Options wanted = sheet::OneKind(*drill::FindKind("sub"), 4);
    wanted.sections.push_back({drill::FindKind("fractions"), 3});
    wanted.level = drill::Level::Advanced;
    wanted.seed = 1234567;
    wanted.answers = true;
    wanted.steps = true;
    wanted.perPage = 3;
    wanted.paper = sheet::Paper::B5;
    const QString typed = QString::fromStdString(sheet::SheetCode(wanted).code).toLower().remove(u'-');
    code.selectAll();
    QTest::keyClicks(&code, typed);
    QTest::keyClick(&code, Qt::Key_Return);

    wanted.title = "復習";
    wanted.versions = 2;
    EXPECT_EQ(Shown().options, wanted);
    EXPECT_EQ(Child<QLineEdit>("seed").text(), QStringLiteral("1234567"));
    EXPECT_EQ(Child<QSpinBox>("count_sub").value(), 4);
    EXPECT_EQ(Child<QSpinBox>("count_mix").value(), 0);
    EXPECT_TRUE(Child<QCheckBox>("steps").isChecked());
    EXPECT_EQ(Child<QComboBox>("paper").currentText(), QStringLiteral("B5"));
    // Shown again as printed, in groups of four.
    EXPECT_EQ(code.text().toStdString(), sheet::SheetCode(wanted).code);
    EXPECT_FALSE(code.IsInvalid());
}

// The code of a later version of a class set remakes that very sheet,
// numbered as in its set, and the versions asked go on from it to the set's
// last; a new seed is a new set, from its first version.
TEST_F(SheetWindowTest, ALaterVersionsCodeRemakesThatVersion)
{
    sheet::Options set = sheet::OneKind(*drill::FindKind("add"), 6);
    set.level = drill::Level::Basic;
    set.seed = 4040;
    set.versions = 5;
    const sheet::Worksheet fifth = sheet::MakeClassSet(set).back();
    auto& code = Child<CheckedField>("code");
    code.setText(QString::fromStdString(sheet::SheetCode(fifth.options).code));
    QTest::keyClick(&code, Qt::Key_Return);

    EXPECT_EQ(Shown().version, 5);
    EXPECT_EQ(Shown().sections.front().exercises, fifth.sections.front().exercises);
    EXPECT_EQ(code.text().toStdString(), sheet::SheetCode(fifth.options).code);
    EXPECT_EQ(Child<QSpinBox>("versions").maximum(), sheet::kMaxVersions - 4);

    Child<QPushButton>("newSeed").click();
    EXPECT_EQ(Shown().options.place, 0);
    EXPECT_EQ(Child<QSpinBox>("versions").maximum(), sheet::kMaxVersions);
}

struct RefusedCode {
    const char* typed;
    const char* says;  // in the reason shown
};

// A code that is not one leaves the sheet as it is, marks the field refused
// (for a screen reader too) and says why beside it, until a good one comes.
TEST_F(SheetWindowTest, AnInvalidCodeIsMarkedAndExplained)
{
    const std::string good = sheet::SheetCode(Shown().options).code;
    std::string mistyped = good;
    mistyped.back() = mistyped.back() == '2' ? '3' : '2';  // the check symbol
    const std::string refused[][2] = {
        {"7KQM-XR4T", "文字数が合いません"},
        {"0KQM-XR4T-2HWN-PB9C-FAE3", "使わない文字"},
        {mistyped, "打ち間違い"},
    };
    auto& code = Child<CheckedField>("code");
    const auto& problem = Child<QLabel>("codeProblem");
    const sheet::Options before = Shown().options;
    for (const auto& [typed, says] : refused) {
        code.setText(QString::fromStdString(typed));
        QTest::keyClick(&code, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(code.IsInvalid()) << typed;
        EXPECT_EQ(code.accessibleDescription(), QStringLiteral("正しくありません：") + problem.text()) << typed;
        EXPECT_FALSE(problem.isHidden()) << typed;
        EXPECT_TRUE(problem.text().contains(QString::fromStdString(says))) << problem.text().toStdString();
        EXPECT_EQ(Shown().options, before) << typed;
    }
    code.setText(QString::fromStdString(good));
    QTest::keyClick(&code, Qt::Key_Return);
    EXPECT_FALSE(code.IsInvalid());
    EXPECT_TRUE(code.accessibleDescription().isEmpty());
    EXPECT_TRUE(problem.isHidden());
}

// Every option but the seed is remembered: a second window opens with them,
// and with a seed of its own.
TEST_F(SheetWindowTest, ASecondWindowOpensWithTheOptionsChosenInTheFirst)
{
    Child<QLineEdit>("title").setText(QStringLiteral("宿題"));
    Child<QSpinBox>("count_add").setValue(3);
    Child<QSpinBox>("count_mix").setValue(0);
    Child<QSpinBox>("count_three-unknowns").setValue(2);
    Child<QComboBox>("level").setCurrentText(QStringLiteral("発展"));
    Child<QComboBox>("perPage").setCurrentText(QStringLiteral("2 問"));
    Child<QComboBox>("paper").setCurrentText(QStringLiteral("B5"));
    Child<QSpinBox>("versions").setValue(30);
    Child<QCheckBox>("steps").setChecked(true);
    Child<QCheckBox>("answers").setChecked(false);
    Child<QLineEdit>("seed").setText(QStringLiteral("5"));

    const SheetWindow second(7);
    WaitForSheets(second);
    sheet::Options expected = Shown().options;
    expected.seed = 7;
    EXPECT_EQ(second.CurrentWorksheet().options, expected);
    EXPECT_EQ(expected.sections,
              (std::vector<sheet::Section>{{drill::FindKind("add"), 3}, {drill::FindKind("three-unknowns"), 2}}));
    EXPECT_EQ(ChildOf<QLineEdit>(second, "title").text(), QStringLiteral("宿題"));
    EXPECT_FALSE(ChildOf<QCheckBox>(second, "steps").isEnabled());
}

// Settings edited by hand, or left by another version, that make no sheet
// are passed over for the defaults, each on its own.
TEST_F(SheetWindowTest, RememberedSettingsThatMakeNoSheetGiveTheDefaults)
{
    {
        const std::unique_ptr<QSettings> settings = OpenWindowSettings();
        settings->setValue(QStringLiteral("sections"), QStringLiteral("mix:30,add:30"));
        settings->setValue(QStringLiteral("perPage"), 1);
        settings->setValue(QStringLiteral("paper"), 7);
        settings->setValue(QStringLiteral("versions"), sheet::kMaxVersions + 1);
        settings->setValue(QStringLiteral("level"), QStringLiteral("hard"));
        settings->setValue(QStringLiteral("answers"), false);
    }
    const SheetWindow reopened(42);
    WaitForSheets(reopened);
    sheet::Options expected = sheet::DefaultOptions();
    expected.seed = 42;
    expected.answers = false;
    EXPECT_EQ(reopened.CurrentWorksheet().options, expected);

    const std::unique_ptr<QSettings> settings = OpenWindowSettings();
    for (const char* sections :
         {"nosuch:3", "mix:0", "mix:3,mix:4", "mix", "add:2147483647,sub:2147483647,mix:4", "add:-5,sub:3"}) {
        settings->setValue(QStringLiteral("sections"), QString::fromUtf8(sections));
        EXPECT_EQ(RememberedOptions(*settings, expected).sections, expected.sections) << sections;
    }
    // A number beyond an int is out of range, not wrapped into it
    // (4294967298 would wrap to 2, a valid count a page).
    for (const char* number : {"4294967298", "-4294967294", "2.0"}) {
        settings->setValue(QStringLiteral("perPage"), QString::fromUtf8(number));
        settings->setValue(QStringLiteral("versions"), QString::fromUtf8(number));
        const sheet::Options read = RememberedOptions(*settings, expected);
        EXPECT_EQ(read.perPage, expected.perPage) << number;
        EXPECT_EQ(read.versions, expected.versions) << number;
    }
    // A title that breaks the one-line rule, or is far too long, falls back
    // to the default rather than break the page.
    const QString titles[] = {QStringLiteral("line1\nline2\x1b[31mred"), QStringLiteral("a\u2028b"), QString(61, u'字'),
                              QString(10'000'000, u'x'), QString(QChar(0xD800))};
    for (const QString& title : titles) {
        settings->setValue(QStringLiteral("title"), title);
        EXPECT_EQ(RememberedOptions(*settings, expected).title, expected.title) << title.left(20).toStdString();
    }
    settings->setValue(QStringLiteral("title"), QStringLiteral("2年3組の小テスト"));
    EXPECT_EQ(RememberedOptions(*settings, expected).title, "2年3組の小テスト");
}

// The pupil's page, chosen a control at a time: each goes into the sheet,
// and into its code, with every one before it.
TEST_F(SheetWindowTest, ThePupilsPageControlsBuildTheirOptions)
{
    struct Choice {
        const char* what;
        std::function<void()> choose;
        std::function<void(sheet::Options&)> expect;
    };
    const Choice choices[] = {
        {"no score box", [this] { Child<QCheckBox>("score").setChecked(false); },
         [](sheet::Options& o) { o.score = false; }},
        {"answer boxes", [this] { Child<QCheckBox>("answerBoxes").setChecked(true); },
         [](sheet::Options& o) { o.answerBoxes = true; }},
        {"B4 landscape", [this] { Child<QComboBox>("paper").setCurrentText(QStringLiteral("B4横")); },
         [](sheet::Options& o) { o.paper = sheet::Paper::B4Landscape; }},
        {"the key in red", [this] { Child<QComboBox>("key").setCurrentText(QStringLiteral("朱書き")); },
         [](sheet::Options& o) { o.key = sheet::KeyForm::Red; }},
        {"the score box again", [this] { Child<QCheckBox>("score").setChecked(true); },
         [](sheet::Options& o) { o.score = true; }},
    };
    sheet::Options expected = Shown().options;
    EXPECT_TRUE(expected.score);
    EXPECT_FALSE(expected.answerBoxes);
    EXPECT_EQ(expected.key, sheet::KeyForm::Pages);
    for (const Choice& choice : choices) {
        choice.choose();
        choice.expect(expected);
        EXPECT_EQ(Shown().options, expected) << choice.what;
        EXPECT_EQ(Child<QLineEdit>("code").text().toStdString(), sheet::SheetCode(expected).code) << choice.what;
    }
}

// The key in red writes each answer in its box: choosing it ticks the boxes
// and holds them ticked. Like the working, it needs the key: without
// answers it cannot be chosen and the sheet has its key on pages, and with
// them again it is back.
TEST_F(SheetWindowTest, TheKeyInRedTicksTheAnswerBoxesAndNeedsTheKey)
{
    auto& answers = Child<QCheckBox>("answers");
    auto& boxes = Child<QCheckBox>("answerBoxes");
    auto& key = Child<QComboBox>("key");
    EXPECT_TRUE(key.isEnabled());
    key.setCurrentText(QStringLiteral("朱書き"));
    EXPECT_TRUE(boxes.isChecked());
    EXPECT_FALSE(boxes.isEnabled());
    EXPECT_EQ(Shown().options.key, sheet::KeyForm::Red);
    EXPECT_TRUE(Shown().options.answerBoxes);

    answers.setChecked(false);
    EXPECT_FALSE(key.isEnabled());
    EXPECT_TRUE(boxes.isEnabled());
    EXPECT_EQ(Shown().options.key, sheet::KeyForm::Pages);  // the model refuses red without answers
    boxes.setChecked(false);
    EXPECT_FALSE(Shown().options.answerBoxes);

    answers.setChecked(true);
    EXPECT_TRUE(key.isEnabled());
    EXPECT_TRUE(boxes.isChecked());
    EXPECT_FALSE(boxes.isEnabled());
    EXPECT_EQ(Shown().options.key, sheet::KeyForm::Red);
    EXPECT_TRUE(Shown().options.answerBoxes);

    key.setCurrentText(QStringLiteral("別ページ"));
    EXPECT_TRUE(boxes.isEnabled());
    EXPECT_EQ(Shown().options.key, sheet::KeyForm::Pages);
}

// A code holding the pupil's page sets its controls, the boxes held by a
// key in red as if chosen by hand.
TEST_F(SheetWindowTest, ACodeSetsThePupilsPageControls)
{
    struct Coded {
        bool score;
        bool answerBoxes;
        sheet::KeyForm key;
        sheet::Paper paper;
        const char* paperShown;
        const char* keyShown;
    };
    const Coded codes[] = {
        {false, true, sheet::KeyForm::Red, sheet::Paper::B4Landscape, "B4横", "朱書き"},
        {true, true, sheet::KeyForm::Pages, sheet::Paper::B5, "B5", "別ページ"},
        {false, false, sheet::KeyForm::Pages, sheet::Paper::B4Landscape, "B4横", "別ページ"},
    };
    auto& code = Child<CheckedField>("code");
    for (const Coded& c : codes) {
        sheet::Options wanted = sheet::OneKind(*drill::FindKind("add"), 5);
        wanted.seed = 777;
        wanted.score = c.score;
        wanted.answerBoxes = c.answerBoxes;
        wanted.key = c.key;
        wanted.paper = c.paper;
        const std::string typed = sheet::SheetCode(wanted).code;
        code.setText(QString::fromStdString(typed));
        QTest::keyClick(&code, Qt::Key_Return);
        EXPECT_EQ(Shown().options, wanted) << typed;
        EXPECT_EQ(Child<QCheckBox>("score").isChecked(), c.score) << typed;
        EXPECT_EQ(Child<QCheckBox>("answerBoxes").isChecked(), c.answerBoxes) << typed;
        EXPECT_EQ(Child<QCheckBox>("answerBoxes").isEnabled(), c.key != sheet::KeyForm::Red) << typed;
        EXPECT_EQ(Child<QComboBox>("key").currentText(), QString::fromUtf8(c.keyShown)) << typed;
        EXPECT_EQ(Child<QComboBox>("paper").currentText(), QString::fromUtf8(c.paperShown)) << typed;
        EXPECT_EQ(code.text().toStdString(), typed);
    }
}

// The pupil's page is remembered with the rest, and a value out of range
// (an edited or older file) gives the default, each on its own.
TEST_F(SheetWindowTest, ThePupilsPageIsRemembered)
{
    Child<QCheckBox>("score").setChecked(false);
    Child<QComboBox>("paper").setCurrentText(QStringLiteral("B4横"));
    Child<QComboBox>("key").setCurrentText(QStringLiteral("朱書き"));
    const SheetWindow second(7);
    WaitForSheets(second);
    sheet::Options expected = Shown().options;
    expected.seed = 7;
    EXPECT_EQ(second.CurrentWorksheet().options, expected);
    EXPECT_EQ(expected.key, sheet::KeyForm::Red);
    EXPECT_FALSE(ChildOf<QCheckBox>(second, "answerBoxes").isEnabled());
    EXPECT_EQ(ChildOf<QComboBox>(second, "paper").currentText(), QStringLiteral("B4横"));

    const sheet::Options fallback = sheet::DefaultOptions();
    const std::unique_ptr<QSettings> settings = OpenWindowSettings();
    const std::pair<const char*, const char*> refused[] = {
        {"key", "2"}, {"key", "-1"}, {"key", "red"}, {"paper", "4"}, {"paper", "4294967299"},
    };
    for (const auto& [key, value] : refused) {
        settings->clear();
        settings->setValue(QString::fromUtf8(key), QString::fromUtf8(value));
        const sheet::Options read = RememberedOptions(*settings, fallback);
        EXPECT_EQ(read.key, fallback.key) << key << "=" << value;
        EXPECT_EQ(read.paper, fallback.paper) << key << "=" << value;
    }
}

// The ink of `page` in each of `across` upright strips side by side: the
// dark pixels, and the vermilion ones of the key in red.
struct Ink {
    int dark = 0;
    int red = 0;
};
QImage Drawn(const PagePicture& page)
{
    QImage image(page.size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page.picture);
    return image;
}
std::vector<Ink> InkAcross(const PagePicture& page, int across)
{
    const QImage image = Drawn(page);
    std::vector<Ink> strips(static_cast<std::size_t>(across));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            Ink& ink = strips[static_cast<std::size_t>(x * across / image.width())];
            ink.dark += colour.lightness() < 128 ? 1 : 0;
            ink.red += colour.red() > 180 && colour.green() < 120 && colour.blue() < 100 ? 1 : 0;
        }
    }
    return strips;
}

// How far apart two pages look, seen small: the mean difference of their
// grey, 0 ... 255. A page painted after others is recorded without their
// smoothing, which this leaves out of account.
double Apart(const PagePicture& a, const PagePicture& b)
{
    constexpr int kSmall = 96;
    const auto small = [](const PagePicture& page) {
        return Drawn(page).scaledToWidth(kSmall, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage left = small(a);
    const QImage right = small(b);
    if (left.size() != right.size()) {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            sum += std::abs(qGray(left.pixel(x, y)) - qGray(right.pixel(x, y)));
        }
    }
    return sum / (left.width() * left.height());
}

// The preview steps through sides of the paper as they are printed: on B4
// landscape two pupil's pages side by side, and a page alone at the left of
// its side; a key in red in red; a class set's answer table after its
// sheets.
TEST_F(SheetWindowTest, ThePreviewShowsEachSideOfThePaperAsPrinted)
{
    struct SideCase {
        const char* what;
        std::function<void()> choose;
        int sides;
        int pages;                    // printed pages, where a side holds two
        std::vector<bool> twoAcross;  // each side: a page in each half, else the left alone
        std::vector<bool> red;        // each side: in red
    };
    const SideCase cases[] = {
        {"B4 landscape",
         [this] {
             Child<QSpinBox>("count_mix").setValue(12);
             Child<QComboBox>("paper").setCurrentText(QStringLiteral("B4横"));
         },
         2,
         3,
         {true, false},
         {false, false}},
        {"the key in red on A4",
         [this] {
             Child<QSpinBox>("count_mix").setValue(4);
             Child<QComboBox>("paper").setCurrentText(QStringLiteral("A4"));
             Child<QComboBox>("key").setCurrentText(QStringLiteral("朱書き"));
         },
         2,
         2,
         {false, false},
         {false, true}},
        {"a class set's table",
         [this] {
             Child<QComboBox>("key").setCurrentText(QStringLiteral("別ページ"));
             Child<QCheckBox>("answerBoxes").setChecked(false);
             Child<QSpinBox>("versions").setValue(3);
         },
         4,
         4,
         {false, false, false, false},
         {false, false, false, false}},
    };
    auto& preview = Child<PreviewPane>("preview");
    for (const SideCase& c : cases) {
        c.choose();
        ASSERT_EQ(PreviewPages(), c.sides) << c.what;
        const sheet::Document document = sheet::MakeDocument(ShownSet());
        EXPECT_EQ(static_cast<int>(sheet::PaperSides(document).size()), c.sides) << c.what;
        EXPECT_EQ(static_cast<int>(document.pages.size()), c.pages) << c.what;
        const bool landscape = Shown().options.paper == sheet::Paper::B4Landscape;
        for (int side = 1; side <= c.sides; ++side) {
            while (preview.CurrentPage() > side) {
                Child<QPushButton>("previousPage").click();
            }
            while (preview.CurrentPage() < side) {
                Child<QPushButton>("nextPage").click();
            }
            const PagePicture& shown = preview.Pages().Page();
            EXPECT_EQ(shown.size.width() > shown.size.height(), landscape) << c.what << " side " << side;
            const std::vector<Ink> halves = InkAcross(shown, 2);
            const auto at = static_cast<std::size_t>(side - 1);
            // A page centred alone on its paper inks both halves; one of a
            // pair only its own.
            if (landscape) {
                EXPECT_GT(halves[0].dark, 0) << c.what << " side " << side;
                EXPECT_EQ(halves[1].dark > 0, c.twoAcross[at]) << c.what << " side " << side;
            }
            EXPECT_EQ(halves[0].red + halves[1].red > 0, c.red[at]) << c.what << " side " << side;
            const PagePicture printed = RecordPage(side - 1, [this](QPagedPaintDevice& device) {
                sheet::UseSheetPaper(device, Shown().options.paper);
                sheet::PaintSheet(device, ShownSet());
            });
            EXPECT_LT(Apart(shown, printed), 2) << c.what << " side " << side;
        }
    }
}

}  // namespace
}  // namespace sheet_app
