// The worksheet window as a teacher reads and works it without a mouse, or
// through a screen reader, on the offscreen platform: the preview's zoom and
// pages, what the preview tells a screen reader, the names of the controls,
// the keyboard, the colours and fonts it takes from the desktop, and Qt's
// dialogs in Japanese.
#include "drill/linear_notation.h"
#include "look/colours.h"
#include "sheet/text_form.h"
#include "sheet/wording.h"
#include "sheet_app/focus_ring.h"
#include "sheet_app/page_reading.h"
#include "sheet_app/page_view.h"
#include "sheet_app/preview_pane.h"
#include "sheet_app/qt_translations.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace sheet_app {
namespace {

QString Name(QObject& object)
{
    return QAccessible::queryAccessibleInterface(&object)->text(QAccessible::Name);
}

QString Description(QObject& object)
{
    return QAccessible::queryAccessibleInterface(&object)->text(QAccessible::Description);
}

// The WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Problems of 混合 that one page holds, with room to work: the sheet is that
// page and the key's.
constexpr int kOnePage = 6;

// Zoom: to the page's width (as it opens), the whole page, and in and out
// by one step each; the page steps go no further than the first and last.
TEST_F(SheetWindowTest, ThePreviewZoomsAndStepsThroughThePages)
{
    Child<QSpinBox>("count_mix").setValue(kOnePage);
    Settle();
    auto& preview = Child<PreviewPane>("preview");
    const PageView& pages = preview.Pages();
    EXPECT_EQ(pages.ZoomMode(), PageView::Zoom::PageWidth);
    const double fitted = pages.ZoomFactor();
    Child<QPushButton>("zoomIn").click();
    EXPECT_EQ(pages.ZoomMode(), PageView::Zoom::Custom);
    EXPECT_NEAR(pages.ZoomFactor(), fitted * PreviewPane::kZoomStep, 1e-9);
    Child<QPushButton>("zoomOut").click();
    Child<QPushButton>("zoomOut").click();
    EXPECT_NEAR(pages.ZoomFactor(), fitted / PreviewPane::kZoomStep, 1e-9);
    Child<QPushButton>("wholePage").click();
    EXPECT_EQ(pages.ZoomMode(), PageView::Zoom::WholePage);
    EXPECT_LT(pages.ZoomFactor(), fitted);
    // The whole page is in view: it scrolls no way.
    EXPECT_LE(pages.widget()->height(), pages.viewport()->height());
    Child<QPushButton>("fitWidth").click();
    EXPECT_EQ(pages.ZoomMode(), PageView::Zoom::PageWidth);
    EXPECT_NEAR(pages.ZoomFactor(), fitted, 1e-9);

    ASSERT_EQ(PreviewPages(), 2);
    auto& previous = Child<QPushButton>("previousPage");
    auto& next = Child<QPushButton>("nextPage");
    const auto& number = Child<QLabel>("pageNumber");
    EXPECT_EQ(number.text(), QStringLiteral("1 / 2 ページ"));
    EXPECT_FALSE(previous.isEnabled());
    next.click();
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_EQ(number.text(), QStringLiteral("2 / 2 ページ"));
    EXPECT_FALSE(next.isEnabled());
    previous.click();
    EXPECT_EQ(preview.CurrentPage(), 1);
}

struct KeyCase {
    QKeySequence key;
    PageView::Zoom mode;
    int page;
};

// The same steps by keyboard while the pages have the focus.
TEST_F(SheetWindowTest, ThePreviewsKeysZoomAndTurnThePages)
{
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    auto& pages = Child<PageView>("previewPages");
    pages.setFocus();
    const auto& preview = Child<PreviewPane>("preview");
    const KeyCase cases[] = {
        {QKeySequence(Qt::Key_PageDown), PageView::Zoom::PageWidth, 2},
        {QKeySequence(Qt::Key_PageUp), PageView::Zoom::PageWidth, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), PageView::Zoom::Custom, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_0), PageView::Zoom::WholePage, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), PageView::Zoom::Custom, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_9), PageView::Zoom::PageWidth, 1},
    };
    for (const KeyCase& c : cases) {
        QTest::keySequence(&pages, c.key);
        EXPECT_EQ(pages.ZoomMode(), c.mode) << c.key.toString().toStdString();
        EXPECT_EQ(preview.CurrentPage(), c.page) << c.key.toString().toStdString();
    }
}

// A screen reader hears the title, the page and the problems on it; a remake
// or another page changes what it reads.
TEST_F(SheetWindowTest, ThePreviewReadsTheProblemsOfThePageShown)
{
    Child<QSpinBox>("count_mix").setValue(kOnePage);
    Settle();
    auto& pages = Child<PageView>("previewPages");
    EXPECT_EQ(Name(pages), QStringLiteral("プレビュー　1 / 2 ページ"));
    const QString first = Description(pages);
    EXPECT_TRUE(first.startsWith(QStringLiteral("連立方程式のドリル（混合）　1 / 2 ページ　(1) ")))
        << first.toStdString();
    const std::vector<sheet::NumberedExercise> problems = sheet::AllExercises(Shown());
    for (const sheet::NumberedExercise& problem : problems) {
        for (const drill::Relation& row : problem.exercise->rows) {
            const QString equation = QString::fromStdString(drill::FormatProblemEquation(row)).trimmed();
            EXPECT_TRUE(first.contains(equation)) << problem.number;
        }
    }

    Child<QPushButton>("nextPage").click();
    EXPECT_TRUE(Description(pages).startsWith(QStringLiteral("連立方程式のドリル（混合）　2 / 2 ページ　解答　(1) ")))
        << Description(pages).toStdString();

    Child<QSpinBox>("count_mix").setValue(3);
    Settle();
    const QString remade = Description(pages);
    EXPECT_TRUE(remade.contains(QStringLiteral("　(3) "))) << remade.toStdString();
    EXPECT_FALSE(remade.contains(QStringLiteral("(4)"))) << remade.toStdString();
    EXPECT_NE(remade, first);
}

// The key in red reads each problem with its answers after 答, and a class
// set's answer table each version's answers to each problem, as printed.
TEST(PageReadingTest, TheKeyInRedAndTheAnswerTableReadTheirAnswers)
{
    sheet::Options options = sheet::OneKind(*drill::FindKind("add"), 4);
    options.seed = 3;
    options.versions = 3;
    for (const sheet::KeyForm key : {sheet::KeyForm::Red, sheet::KeyForm::Pages}) {
        options.key = key;
        const std::vector<sheet::Worksheet> sheets = sheet::MakeClassSet(options);
        const sheet::Document document = sheet::MakeDocument(sheets);
        QString read;
        for (int i = 0; i < static_cast<int>(document.pages.size()); ++i) {
            if (document.pages[static_cast<std::size_t>(i)].kind != sheet::Page::Kind::Problems) {
                read += ReadPage(document, i) + u'\n';
            }
        }
        for (const sheet::Worksheet& sheet : sheets) {
            for (const sheet::NumberedExercise& problem : sheet::AllExercises(sheet)) {
                const std::vector<std::string> names = sheet::AnswerNames(*problem.exercise);
                const std::vector<drill::Relation> values = sheet::AnswerValues(*problem.exercise);
                const QString label = QString::fromStdString(sheet::ProblemLabel(problem.number)) + u' ';
                const QString answers = key == sheet::KeyForm::Red
                                            ? QStringLiteral("答 %1%2，%3%4")
                                                  .arg(QString::fromStdString(names[0]),
                                                       QString::fromStdString(drill::FormatList({values[0]})),
                                                       QString::fromStdString(names[1]),
                                                       QString::fromStdString(drill::FormatList({values[1]})))
                                            : label + QString::fromStdString(drill::FormatList(values));
                EXPECT_TRUE(read.contains(answers)) << answers.toStdString() << " in " << read.toStdString();
            }
            if (key == sheet::KeyForm::Pages) {
                EXPECT_TRUE(read.contains(QString::fromStdString(sheet::VersionLabel(sheet.version)) + u'　'));
            }
        }
    }
}

// A field's label, as a screen reader finds it: the label pointing at it.
QString LabelOf(QObject& field)
{
    const auto labels = QAccessible::queryAccessibleInterface(&field)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// Every control a teacher can tab to has a name a screen reader reads, the
// fields a label too, and the window is a frame.
TEST_F(SheetWindowTest, EveryControlHasANameAndTheWindowIsAFrame)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window_)->role(), QAccessible::Window);
    int named = 0;
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        // A spin box's own line edit is read as the spin box, a view's
        // viewport as the view.
        const auto* area = qobject_cast<QAbstractScrollArea*>(control->parentWidget());
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window_) ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr ||
            (area != nullptr && area->viewport() == control)) {
            continue;
        }
        EXPECT_FALSE(Name(*control).isEmpty())
            << control->objectName().toStdString() << " " << control->metaObject()->className();
        ++named;
    }
    EXPECT_GT(named, 20);  // so that the loop above did not pass them all over
    const std::pair<const char*, const char*> fields[] = {
        {"title", "タイトル"}, {"count_add", "加減法"}, {"level", "レベル"}, {"perPage", "1ページの問題数"},
        {"paper", "用紙"},     {"versions", "枚数"},    {"seed", "シード"},  {"code", "コード"},
        {"key", "解答の形"},
    };
    for (const auto& [name, label] : fields) {
        EXPECT_EQ(LabelOf(*window_.findChild<QWidget*>(QString::fromUtf8(name))), QString::fromUtf8(label)) << name;
    }
    EXPECT_EQ(Name(Child<QLineEdit>("title")), QStringLiteral("タイトル"));
    EXPECT_EQ(Name(Child<QLineEdit>("code")), QStringLiteral("コード"));
    EXPECT_EQ(Name(Child<QSpinBox>("count_add")), QStringLiteral("加減法の問題数"));
}

// Return and keypad Enter press the focused button; the shortcuts press
// theirs from anywhere in the window.
TEST_F(SheetWindowTest, EnterAndTheShortcutsPressTheirButtons)
{
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    const std::string text = sheet::WriteText(ShownSet());
    auto& copy = Child<QPushButton>("copyText");
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        QGuiApplication::clipboard()->clear();
        copy.setFocus();
        QTest::keyClick(&copy, modifiers == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, modifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    }
    QGuiApplication::clipboard()->clear();
    auto& title = Child<QLineEdit>("title");
    title.setFocus();
    QTest::keySequence(&title, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);

    // Each shortcut opens its button's dialog.
    const std::pair<QKeySequence, QString> dialogs[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("QFileDialog PDFに保存")},
        {QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("QPrintDialog")},
    };
    for (const auto& [key, wanted] : dialogs) {
        QString opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = QString::fromUtf8(dialog->metaObject()->className());
                if (qobject_cast<QFileDialog*>(dialog) != nullptr) {
                    opened += u' ' + dialog->windowTitle();
                }
                dialog->reject();
            }
        });
        poll.start(10);
        // Active again after the dialog before, as a window manager would
        // make it; the offscreen platform has none.
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        QTest::keySequence(&title, key);
        EXPECT_EQ(opened, wanted) << key.toString().toStdString();
    }
}

// With Qt's Japanese installed, the file dialog's buttons are Japanese.
TEST_F(SheetWindowTest, TheFileDialogSpeaksJapanese)
{
    QTranslator translator;
    ASSERT_TRUE(InstallQtTranslations(translator, QLocale(QLocale::Japanese, QLocale::Japan)));
    ClickAndAnswer<QFileDialog>("savePdf", [](QFileDialog& dialog) {
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QStringList captions;
        for (const QAbstractButton* button : buttons->buttons()) {
            captions << button->text();
        }
        EXPECT_TRUE(captions.filter(QStringLiteral("保存")).size() == 1) << captions.join(u' ').toStdString();
        EXPECT_TRUE(captions.filter(QStringLiteral("キャンセル")).size() == 1) << captions.join(u' ').toStdString();
        dialog.reject();
    });
}

// The focused control is ringed in the window's text colour, at least 3:1
// against the panel it stands on, the preview's pages too.
TEST_F(SheetWindowTest, TheFocusIsRingedInAColourThatStandsOut)
{
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    auto& ring = Child<FocusRing>("focusRing");
    auto& print = Child<QPushButton>("print");
    print.setFocus();
    EXPECT_EQ(ring.widget(), &print);
    const QImage shot = window_.grab().toImage();
    const QPoint edge = ring.mapTo(&window_, QPoint(0, ring.height() / 2));
    EXPECT_GE(Contrast(shot.pixelColor(edge), look::kPanel), 3.0) << shot.pixelColor(edge).name().toStdString();

    auto& pages = Child<PageView>("previewPages");
    pages.setFocus();
    EXPECT_EQ(ring.widget(), &pages);
}

// The desktop's font size, and a dark high-contrast palette, are followed.
TEST(SheetWindowLook, FollowsTheDesktopsFontSizeAndHighContrastColours)
{
    const PrivateSettings settings;
    const QFont desktopFont = QApplication::font();
    const QPalette desktopPalette = QApplication::palette();
    QFont large = desktopFont;
    large.setPointSize(20);
    QApplication::setFont(large);
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    {
        SheetWindow window(1);
        window.show();
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("title"))->font().pointSize(), 20);
        auto* panel = window.findChild<QWidget*>(QStringLiteral("panel"));
        EXPECT_EQ(window.palette().color(QPalette::Window), Qt::black);
        EXPECT_EQ(panel->palette().color(QPalette::Window), Qt::black);
        EXPECT_EQ(panel->palette().color(QPalette::WindowText), Qt::white);

        // And back, when the desktop turns light again.
        QApplication::setPalette(desktopPalette);
        EXPECT_EQ(window.palette().color(QPalette::Window), look::kBackground);
        EXPECT_EQ(panel->palette().color(QPalette::Window), look::kPanel);
    }
    QApplication::setFont(desktopFont);
    QApplication::setPalette(desktopPalette);
}

}  // namespace
}  // namespace sheet_app
