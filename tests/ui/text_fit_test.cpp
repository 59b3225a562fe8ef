// Every text is drawn whole, in a Japanese face, inside its fixed-size control.
#include "form1_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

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

// The 36-point braces: the font's line is taller than their labels, so what
// must fit is the ink of the glyph, placed as the label places it.
TEST_F(TextFitTest, BracesFitTheirLabels)
{
    for (const char* name : {"Label6", "Label7"}) {
        const QLabel& label = Child<QLabel>(name);
        const QFontMetrics metrics(label.font());
        const QRect line = TextBounds(label, label.text());
        const QRect ink =
            metrics.tightBoundingRect(label.text()).translated(line.left(), line.top() + metrics.ascent());
        EXPECT_TRUE(label.contentsRect().contains(ink))
            << name << ": ink " << ink.top() << ".." << ink.bottom() << " in 0.." << label.height() - 1;
    }
}

TEST_F(TextFitTest, CaptionsFitTheirLabelsWrappingWhereNeeded)
{
    for (const char* name : {"Label8", "Label9", "Label10", "Label11"}) {
        const QLabel& label = Child<QLabel>(name);
        const QRect bounds = TextBounds(label, label.text());
        EXPECT_TRUE(label.contentsRect().contains(bounds))
            << name << ": text " << bounds.width() << "x" << bounds.height() << " in " << label.width() << "x"
            << label.height();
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
