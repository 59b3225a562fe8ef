// The worksheet window on the offscreen platform: its options drive the
// preview, and its buttons save, copy and report failures.
#include "drill/kinds.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet_app/sheet_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace sheet_app {
namespace {

class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        ASSERT_TRUE(folder_.isValid());
    }

    template <typename Widget>
    Widget& Child(const char* name)
    {
        auto* widget = window_.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *widget;
    }

    int PreviewPages() { return Child<QPrintPreviewWidget>("preview").pageCount(); }

    // Clicks `button`, which opens a modal dialog, and hands that dialog to
    // `answer` once it is up.
    template <typename Dialog>
    void ClickAndAnswer(const char* button, std::function<void(Dialog&)> answer)
    {
        bool answered = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()); dialog && !answered) {
                answered = true;
                answer(*dialog);
            }
        });
        poll.start(10);
        Child<QPushButton>(button).click();
        EXPECT_TRUE(answered) << "no dialog came up for " << button;
    }

    void SaveWith(const char* button, const QString& path)
    {
        ClickAndAnswer<QFileDialog>(button, [&path](QFileDialog& dialog) {
            // The dialog leaves its file name field alone while that field
            // has the keyboard focus, as it may by the time this runs.
            if (QWidget* focused = dialog.focusWidget()) {
                focused->clearFocus();
            }
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept() is protected
        });
    }

    SheetWindow window_{42};
    QTemporaryDir folder_;
};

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
    EXPECT_TRUE(window_.CurrentWorksheet().options.steps);
    EXPECT_GT(PreviewPages(), withoutSteps);
    EXPECT_EQ(PreviewPages(), static_cast<int>(sheet::PlanPages(window_.CurrentWorksheet()).size()));

    answers.setChecked(false);
    EXPECT_FALSE(steps.isEnabled());
    EXPECT_FALSE(window_.CurrentWorksheet().options.steps);
    answers.setChecked(true);
    EXPECT_TRUE(steps.isEnabled());
    EXPECT_TRUE(window_.CurrentWorksheet().options.steps);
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
    EXPECT_EQ(window_.CurrentWorksheet().options, expected);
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
    const sheet::Worksheet& shown = window_.CurrentWorksheet();
    EXPECT_EQ(shown.options, expected);
    EXPECT_EQ(sheet::WriteText({shown}), sheet::WriteText({sheet::MakeWorksheet(expected)}));
    EXPECT_EQ(Child<QLabel>("total").text(), QStringLiteral("合計 7 問（1〜40 問）"));

    Child<QPushButton>("newSeed").click();
    const sheet::Worksheet& remade = window_.CurrentWorksheet();
    EXPECT_NE(remade.options.seed, 7u);
    EXPECT_EQ(Child<QLineEdit>("seed").text().toULongLong(), remade.options.seed);
    EXPECT_EQ(sheet::WriteText({remade}), sheet::WriteText({sheet::MakeWorksheet(remade.options)}));
}

// Forty problems at most, all kinds together: a count stops where the total
// would pass forty, and frees again as another falls.
TEST_F(SheetWindowTest, TheTotalStaysWithinForty)
{
    auto& mix = Child<QSpinBox>("count_mix");
    auto& add = Child<QSpinBox>("count_add");
    mix.setValue(35);
    add.setValue(9);
    EXPECT_EQ(add.value(), 5);
    EXPECT_EQ(sheet::ProblemCount(window_.CurrentWorksheet().options), 40);
    EXPECT_EQ(Child<QLabel>("total").text(), QStringLiteral("合計 40 問（1〜40 問）"));
    mix.setValue(30);
    add.setValue(9);
    EXPECT_EQ(add.value(), 9);
    EXPECT_EQ(sheet::ProblemCount(window_.CurrentWorksheet().options), 39);
}

// A seed past 2^64 - 1 makes no sheet: nothing may be saved under it.
TEST_F(SheetWindowTest, ASeedOutOfRangeDisablesSavingPrintingAndCopying)
{
    auto& seed = Child<QLineEdit>("seed");
    seed.setText(QStringLiteral("18446744073709551616"));
    for (const char* button : {"savePdf", "print", "saveOdt", "copyText"}) {
        EXPECT_FALSE(Child<QPushButton>(button).isEnabled()) << button;
    }
    seed.setText(QStringLiteral("18446744073709551615"));
    EXPECT_TRUE(Child<QPushButton>("savePdf").isEnabled());
}

TEST_F(SheetWindowTest, CopiesTheTextFormAsPlainText)
{
    QGuiApplication::clipboard()->clear();
    Child<QPushButton>("copyText").click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), sheet::WriteText({window_.CurrentWorksheet()}));
    const std::string code = sheet::SheetCode(window_.CurrentWorksheet().options).value();
    EXPECT_TRUE(copied.startsWith(
        QString::fromStdString("quorlin-sheet text 3\n連立方程式のドリル（混合）\nレベル2　コード " + code + "\n")));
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

}  // namespace
}  // namespace sheet_app
