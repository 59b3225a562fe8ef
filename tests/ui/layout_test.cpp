// The window's layout: every control's place, text, font, fill and alignment,
// the drawing order where controls overlap, the window itself, and focus.
#include "form1_fixture.h"

#include <QClipboard>
#include <QTest>

#include <ostream>

namespace {

// The window body's green and the panels' yellow, compared exactly with grabbed pixels and
// palettes.
const QColor kGreen(128, 255, 128);
const QColor kYellow(255, 255, 0);

// Yellow: the control fills its background with yellow; Transparent: it must not fill, so what
// lies beneath shows; Unfilled: the fill is not checked, as for buttons and pictures.
enum class Fill { Yellow, Transparent, Unfilled };
// None skips the alignment check, which reads the control as a QLabel and would fail on a button.
enum class Align { Left, Centred, Right, None };

struct ControlRow {
    const char* name;
    TwipRect twips;
    const char* text;
    const char* family;  // nullptr: the window's default font
    int points;
    Fill fill;
    Align align;
    // Null where no accessible name is checked; the result labels are named by their caption, not
    // by their empty text.
    const char* accessibleName;

    friend std::ostream& operator<<(std::ostream& out, const ControlRow& row) { return out << row.name; }
};

constexpr const char* kFixed = "ＭＳ ゴシック";
constexpr const char* kProportional = "ＭＳ Ｐゴシック";

// Rows run from the top of the drawing order down: buttons first, the two yellow panels last; the
// stacking test reads them in reverse, so reordering rows changes what it expects.
const ControlRow kControlRows[] = {
    {"Command4", {3840, 2400, 1215, 375}, "式②コピー", nullptr, 9, Fill::Unfilled, Align::None, "式②コピー"},
    {"Command3", {2640, 2400, 1215, 375}, "式①コピー", nullptr, 9, Fill::Unfilled, Align::None, "式①コピー"},
    {"Command2", {1320, 2400, 1215, 375}, "代入法", nullptr, 9, Fill::Unfilled, Align::None, "代入法"},
    {"Command1", {120, 2400, 1215, 375}, "加減法", nullptr, 9, Fill::Unfilled, Align::None, "加減法"},
    {"Label11", {2600, 1820, 735, 255}, "……②", nullptr, 9, Fill::Transparent, Align::Right, "……②"},
    {"Label10", {2600, 1460, 735, 255}, "……①", nullptr, 9, Fill::Transparent, Align::Right, "……①"},
    {"Label9",
     {2640, 2790, 2415, 435},
     "②ワープロソフトで【編集】→【貼付】",
     nullptr,
     9,
     Fill::Yellow,
     Align::Centred,
     "②ワープロソフトで【編集】→【貼付】"},
    {"Label8", {120, 2790, 2415, 435}, "①問題を作成する", nullptr, 9, Fill::Yellow, Align::Centred, "①問題を作成する"},
    {"Label7", {3650, 1400, 375, 735}, "{", kProportional, 36, Fill::Transparent, Align::Left, "{"},
    {"Label6", {120, 1400, 375, 735}, "{", kProportional, 36, Fill::Transparent, Align::Left, "{"},
    {"Label5", {3840, 1800, 1215, 375}, "", kFixed, 12, Fill::Yellow, Align::Left, "ｙの答え"},
    {"Label3", {360, 1800, 2655, 375}, "", kFixed, 12, Fill::Yellow, Align::Left, "式②"},
    {"Label4", {3840, 1440, 1215, 375}, "", kFixed, 12, Fill::Yellow, Align::Left, "χの答え"},
    {"Image2", {120, 40, 4995, 900}, "", nullptr, 9, Fill::Unfilled, Align::None, nullptr},
    {"Image1", {960, 3240, 4155, 390}, "", nullptr, 9, Fill::Unfilled, Align::None, nullptr},
    {"Label2", {360, 1440, 2655, 375}, "", kFixed, 12, Fill::Yellow, Align::Left, "式①"},
    {"Label1", {120, 1080, 3255, 1215}, "　", kProportional, 12, Fill::Yellow, Align::Left, nullptr},
    {"Label12", {3600, 1080, 1455, 1215}, "", kProportional, 12, Fill::Yellow, Align::Left, nullptr},
};

class ControlTest : public Form1Fixture, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(ControlTest, SitsAtItsTwipRectangle)
{
    // Command4, for example, must sit at (256, 160), 81 by 25 pixels, each twip value divided by
    // 15.
    EXPECT_EQ(Child(GetParam().name).geometry(), ToPixels(GetParam().twips));
}

TEST_P(ControlTest, ShowsItsTextInItsFont)
{
    const ControlRow& row = GetParam();
    QWidget& control = Child(row.name);
    // Buttons and text labels compare their text; a label showing a pixmap has no text to check,
    // so only its font is tested.
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
    } else if (auto* label = qobject_cast<QLabel*>(&control); label != nullptr && label->pixmap().isNull()) {
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
    }
    // A null family means the control keeps the window's own font family, whatever the platform
    // chose.
    const QString family = row.family != nullptr ? QString::fromUtf8(row.family) : form_.font().family();
    EXPECT_EQ(control.font().family(), family);
    EXPECT_EQ(control.font().pointSize(), row.points);
    // Every row, the 36-point braces included, must use normal weight.
    EXPECT_EQ(control.font().weight(), QFont::Normal);
}

TEST_P(ControlTest, HasItsFillAndAlignment)
{
    const ControlRow& row = GetParam();
    QWidget& control = Child(row.name);
    // A Transparent row must have autofill off and a Yellow row on; an Unfilled row is not asked
    // either way.
    if (row.fill != Fill::Unfilled) {
        EXPECT_EQ(control.autoFillBackground(), row.fill == Fill::Yellow);
    }
    if (row.fill == Fill::Yellow) {
        // The palette colour only shows with autofill on, so it is checked for yellow rows alone.
        EXPECT_EQ(control.palette().color(QPalette::Window), kYellow);
    }
    if (row.align != Align::None) {
        // Masking off the vertical bits compares only the horizontal alignment, leaving the
        // vertical one free.
        const Qt::Alignment horizontal = Child<QLabel>(row.name).alignment() & Qt::AlignHorizontal_Mask;
        const Qt::Alignment expected = row.align == Align::Centred ? Qt::AlignHCenter
                                       : row.align == Align::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
        EXPECT_EQ(horizontal, expected);
    }
}

TEST_P(ControlTest, HasAnAccessibleNameAndOnlyButtonsTakeFocus)
{
    const ControlRow& row = GetParam();
    QWidget& control = Child(row.name);
    if (row.accessibleName != nullptr) {
        EXPECT_EQ(control.accessibleName(), QString::fromUtf8(row.accessibleName));
    }
    const bool isButton = qobject_cast<QPushButton*>(&control) != nullptr;
    // Labels must refuse focus entirely, so Tab visits only the buttons, as the focus tests below
    // rely on.
    EXPECT_EQ(control.focusPolicy(), isButton ? Qt::StrongFocus : Qt::NoFocus);
}

// The generator names each case after its control, so a failure points straight at one row.
INSTANTIATE_TEST_SUITE_P(EveryControl, ControlTest, ::testing::ValuesIn(kControlRows),
                         [](const auto& row) { return std::string(row.param.name); });

using WindowTest = Form1Fixture;

TEST_F(WindowTest, HasItsTitleFixedSizeAndOnlyACloseBox)
{
    EXPECT_EQ(form_.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form_.windowTitle(), QString::fromUtf8("☆Quorlin☆\u3000\u3000\u3000連立方程式のドリル"));
    // Equal size, minimum and maximum of 345 by 246 pixels keep the window from being resized.
    EXPECT_EQ(form_.size(), QSize(345, 246));
    EXPECT_EQ(form_.minimumSize(), QSize(345, 246));
    EXPECT_EQ(form_.maximumSize(), QSize(345, 246));
    const Qt::WindowFlags flags = form_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form_.windowIcon().isNull());
}

TEST_F(WindowTest, StacksControlsFromThePanelsUpToTheButtons)
{
    QStringList expected;
    // Reversing the table gives bottom-to-top order, the order in which Qt keeps a widget's
    // children and paints them.
    for (auto row = std::rbegin(kControlRows); row != std::rend(kControlRows); ++row) {
        expected << QString::fromUtf8(row->name);
    }
    QStringList stacked;
    for (const QObject* child : form_.children()) {
        // Non-widget children are skipped so that only the drawn controls are compared.
        if (child->isWidgetType()) {
            stacked << child->objectName();
        }
    }
    EXPECT_EQ(stacked, expected);
}

TEST_F(WindowTest, ShowsGreenBackgroundAndYellowPanels)
{
    const QImage image = Grab();
    // Points on no control: (100, 67) between banner and panels, (3, 240) left of the lower
    // picture, (342, 100) right of the panels; the second set lies inside the yellow panels.
    for (const QPoint point : {QPoint(100, 67), QPoint(3, 240), QPoint(342, 100)}) {
        EXPECT_EQ(image.pixelColor(point), kGreen) << point.x() << "," << point.y();
    }
    for (const QPoint point : {QPoint(15, 80), QPoint(250, 80), QPoint(300, 145)}) {
        EXPECT_EQ(image.pixelColor(point), kYellow) << point.x() << "," << point.y();
    }
}

// Paints the equation labels red: in the overlap the red shows through each
// marker, whose text is drawn over it (so the marker lies on top), and an
// equation that ran on under the marker would still show.
TEST_F(WindowTest, MarkersLieOverTheRightEndsOfTheEquationsAndShowThemThrough)
{
    // Label10 overlaps Label2 over pixels x 173 to 200 and y 97 to 113, 28 by 17, so more than 238
    // of them must stay red.
    for (const auto& [equation, marker] : {std::pair{"Label2", "Label10"}, std::pair{"Label3", "Label11"}}) {
        SCOPED_TRACE(marker);
        QLabel& label = Child<QLabel>(equation);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::red);
        label.setPalette(palette);
        // Grabbed after each palette change, so the red is in the picture being measured.
        const QImage image = Grab();
        const QRect overlap = label.geometry() & Child(marker).geometry();
        ASSERT_FALSE(overlap.isEmpty());
        int red = 0;
        int dark = 0;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Pure red has an HSL lightness of about 127, so it never counts as dark; only
                // marker text drawn on top passes the under-80 test.
                red += colour == QColor(Qt::red) ? 1 : 0;
                dark += colour.lightness() < 80 ? 1 : 0;
            }
        }
        EXPECT_GT(red, overlap.width() * overlap.height() / 2);
        EXPECT_GT(dark, 0) << "no text of the marker over the equation label";
    }
}

// The braces draw only their glyph: the panel beneath shows around it, and
// the glyph itself is drawn above the panel.
TEST_F(WindowTest, BracesShowThePanelsThroughThem)
{
    const QImage image = Grab();
    for (const char* brace : {"Label6", "Label7"}) {
        SCOPED_TRACE(brace);
        // Label6 covers pixels (8, 93) to (32, 141), inside Label1's panel; Label7 lies likewise
        // inside Label12.
        const QRect area = Child(brace).geometry();
        int yellow = 0;
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // No green pixel anywhere: the brace must lie wholly on a panel and never reach
                // the window body.
                EXPECT_NE(colour, kGreen) << x << "," << y;
                yellow += colour == kYellow ? 1 : 0;
                dark += colour.lightness() < 80 ? 1 : 0;
            }
        }
        // Of Label6's 25 by 49 pixels, more than 612 must be panel yellow, and over 20 must be
        // dark glyph.
        EXPECT_GT(yellow, area.width() * area.height() / 2);
        EXPECT_GT(dark, 20);
    }
}

using FocusTest = Form1Fixture;

TEST_F(FocusTest, TabMovesAmongTheButtonsInOrder)
{
    // Focus only settles once the window is active, so the starting focus is checked after waiting
    // for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    EXPECT_EQ(QApplication::focusWidget(), &Child("Command1"));
    // Tab cycles through the four buttons and wraps from Command4 back to Command1.
    for (const char* next : {"Command2", "Command3", "Command4", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Child(next)) << next;
    }
    // From Command1 again, Shift+Tab goes backward to Command4, then Command3.
    for (const char* previous : {"Command4", "Command3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &Child(previous)) << previous;
    }
}

TEST_F(FocusTest, SpacePressesTheFocusedButton)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    // Focus starts on Command1, so Space should make a problem, seen as Label2's leading space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Child<QLabel>("Label2").text().startsWith(u' '));
}

struct EnterKeyRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const EnterKeyRow& row) { return out << row.name; }
};

class EnterKeyTest : public FocusTest, public ::testing::WithParamInterface<EnterKeyRow> {
protected:
    // Sends the row's key and modifiers to whichever widget holds focus at the time.
    void Press() { QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers); }
};

// On 加減法, focused at start, the key makes a problem; on 式①コピー it
// copies equation ①; held down, it presses the button once.
TEST_P(EnterKeyTest, PressesTheFocusedButtonOnce)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    Press();
    const QString equation = Child<QLabel>("Label2").text();
    EXPECT_TRUE(equation.startsWith(u' '));

    // Clearing the clipboard first means matching text can only come from this press.
    Child("Command3").setFocus();
    QGuiApplication::clipboard()->clear();
    Press();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), equation);

    Child("Command1").setFocus();
    // A press with no release, then the same key marked as autorepeat; an unchanged label shows
    // the repeat made no second problem.
    QTest::keyPress(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    const QString pressed = Child<QLabel>("Label2").text();
    QKeyEvent repeat(QEvent::KeyPress, GetParam().key, GetParam().modifiers, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_EQ(Child<QLabel>("Label2").text(), pressed) << "a held key pressed the button again";
}

// Return, and keypad Enter carried with KeypadModifier as Qt reports it.
INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterKeyTest,
                         ::testing::Values(EnterKeyRow{Qt::Key_Return, Qt::NoModifier, "Return"},
                                           EnterKeyRow{Qt::Key_Enter, Qt::KeypadModifier, "KeypadEnter"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
