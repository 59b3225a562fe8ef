// Every text is drawn whole, in a Japanese face, inside its fixed-size control.
#include "form1_fixture.h"

#include "drill/notation.h"
#include "ui/fitted_label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <array>
#include <cstddef>
#include <tuple>

namespace {

using TextFitTest = Form1Fixture;

// The room a label's text takes, wrapped as the label wraps it.
QRect TextBounds(const QLabel& label, const QString& text)
{
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(label.contentsRect(), flags, text);
}

TEST_F(TextFitTest, EveryFontResolvesToAJapaneseFace)
{
    for (const char* name : {"Label1", "Label2", "Label6", "Label9", "Command1"}) {
        const QString family = QFontInfo(Child(name).font()).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            << name << " resolved to " << family.toStdString();
    }
}

// A label's glyphs, where it draws them, lie inside it.
void ExpectInkInside(const ui::FittedLabel& label)
{
    const QRectF ink = label.InkRect();
    EXPECT_TRUE(QRectF(label.contentsRect()).contains(ink))
        << label.objectName().toStdString() << ": ink " << ink.left() << ".." << ink.right() << " x " << ink.top()
        << ".." << ink.bottom() << " in " << label.width() << " x " << label.height();
}

// The 36-point braces: the font's line is taller than their labels, so what
// must fit is the ink of the glyph.
TEST_F(TextFitTest, BracesFitTheirLabels)
{
    for (const char* name : {"Label6", "Label7"}) {
        ExpectInkInside(Child<ui::FittedLabel>(name));
    }
}

// Some faces' lines are taller than the captions' labels (Noto Sans CJK's,
// by far), so here too what must fit is the glyphs.
TEST_F(TextFitTest, CaptionsFitTheirLabelsWrappingWhereNeeded)
{
    for (const char* name : {"Label8", "Label9", "Label10", "Label11"}) {
        ExpectInkInside(Child<ui::FittedLabel>(name));
    }
    // The long instruction is wider than its label: it takes a second line.
    const QLabel& instruction = Child<QLabel>("Label9");
    EXPECT_GT(TextBounds(instruction, instruction.text()).height(), QFontMetrics(instruction.font()).height());
}

TEST_F(TextFitTest, ButtonCaptionsFitTheirButtons)
{
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        const QPushButton& button = Child<QPushButton>(name);
        EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.text()), button.width() - 8) << name;
    }
}

// What a caption says of its ink is where its glyphs are drawn: every pixel
// that is not the label's background lies inside it, give or take the pixel
// that anti-aliasing may shade around a glyph.
TEST_F(TextFitTest, CaptionsDrawTheirGlyphsWhereTheySay)
{
    for (const char* name : {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11"}) {
        SCOPED_TRACE(name);
        ui::FittedLabel& label = Child<ui::FittedLabel>(name);
        const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor background = label.palette().color(QPalette::Window);
        const QRect ink = label.InkRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        int inked = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != background) {
                    ++inked;
                    outside += ink.contains(x, y) ? 0 : 1;
                }
            }
        }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(outside, 0) << "of " << inked << " pixels drawn";
    }
}

// The notation's bounds: coefficients are drawn from -25 ... 24 and only
// ever cancelled towards zero; the constants of both forms are at most 50 in
// magnitude (larger ones are refused).
constexpr int kCoefficientBound = 25;
constexpr int kConstantBound = 50;

// The widest text `format` writes with each argument within its bound, in
// `metrics`. Each argument writes a piece of its own (sign, digits, and the
// symbol after them), so the widest value of each, found one argument at a
// time, together make the widest text. Zero is skipped: the forms take no
// zero coefficient, and a zero constant is one narrow digit.
template <std::size_t N, typename Format>
QString WidestText(const QFontMetrics& metrics, std::array<int, N> bounds, Format format)
{
    std::array<int, N> values;
    values.fill(1);
    const auto text = [&values, format] { return QString::fromStdString(std::apply(format, values)); };
    for (std::size_t i = 0; i < N; ++i) {
        int widest = 1;
        int widestWidth = 0;
        for (int value = -bounds[i]; value <= bounds[i]; ++value) {
            values[i] = value;
            if (value != 0 && metrics.horizontalAdvance(text()) > widestWidth) {
                widest = value;
                widestWidth = metrics.horizontalAdvance(text());
            }
        }
        values[i] = widest;
    }
    return text();
}

// The widest equation of each form, " －25χ－25ｙ＝－50"-like, in `font`.
std::array<QString, 2> WidestEquations(const QFont& font)
{
    const QFontMetrics metrics(font);
    return {
        WidestText<3>(metrics, {kCoefficientBound, kCoefficientBound, kConstantBound}, drill::FormatStandardEquation),
        WidestText<2>(metrics, {kCoefficientBound, kConstantBound}, drill::FormatSlopeEquation)};
}

TEST_F(TextFitTest, TheWidestEquationFitsItsLabel)
{
    for (const char* name : {"Label2", "Label3"}) {
        const QLabel& label = Child<QLabel>(name);
        for (const QString& equation : WidestEquations(label.font())) {
            EXPECT_TRUE(label.contentsRect().contains(TextBounds(label, equation)))
                << name << ": " << equation.toStdString();
        }
    }
}

// The marker lies over the right end of the equation label: an opaque marker
// hides all of the equation beneath its rectangle, a transparent one only
// what its own text would cover.
TEST_F(TextFitTest, NoEquationReachesItsMarkersText)
{
    for (const auto& [name, markerName] : {std::pair{"Label2", "Label10"}, std::pair{"Label3", "Label11"}}) {
        const QLabel& label = Child<QLabel>(name);
        const QLabel& marker = Child<QLabel>(markerName);
        const int hiddenFrom = marker.x() +
                               (marker.autoFillBackground() ? 0 : TextBounds(marker, marker.text()).left());
        for (const QString& equation : WidestEquations(label.font())) {
            const int equationEnd = label.x() + TextBounds(label, equation).right();
            EXPECT_LT(equationEnd, hiddenFrom) << name << ": " << equation.toStdString();
        }
    }
}

// Many problems of both kinds: the widest equation still fits its label.
TEST_F(TextFitTest, EveryEquationFitsItsLabel)
{
    const QLabel& equation = Child<QLabel>("Label2");
    const QFontMetrics metrics(equation.font());
    int widest = 0;
    QString widestText;
    for (int click = 0; click < 500; ++click) {
        Click(click % 2 == 0 ? "Command1" : "Command2");
        for (const char* name : {"Label2", "Label3"}) {
            const QString text = Child<QLabel>(name).text();
            if (metrics.horizontalAdvance(text) > widest) {
                widest = metrics.horizontalAdvance(text);
                widestText = text;
            }
        }
    }
    EXPECT_LE(widest, equation.contentsRect().width()) << widestText.toStdString();
}

}  // namespace
