// The reference for the start-up benchmark: a bare Qt window with what the
// real window is made of (the same fixed size, the same 4 push buttons, 12
// labels and 2 picture labels at the same places, with the same texts, fonts,
// palettes and picture sizes, and a window icon) but none of its logic: no
// problem engine, no handlers, plain-colour pictures. Whatever the real window
// costs beyond this is the program's own doing.
#include "bench/first_paint.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace {

enum class Kind { Button, Label, Picture };
enum class Face { Default, Fixed12, Proportional12, Proportional36 };

struct Part {
    Kind kind;
    QRect geometry;  // pixels
    const char* text;
    Face face;
    bool yellow;
};

const Part kParts[] = {
    {Kind::Label, {240, 72, 97, 81}, "", Face::Proportional12, true},
    {Kind::Label, {8, 72, 217, 81}, "　", Face::Proportional12, true},
    {Kind::Label, {24, 96, 177, 25}, "", Face::Fixed12, true},
    {Kind::Picture, {64, 216, 277, 26}, "", Face::Default, false},
    {Kind::Picture, {8, 3, 333, 60}, "", Face::Default, false},
    {Kind::Label, {256, 96, 81, 25}, "", Face::Fixed12, true},
    {Kind::Label, {24, 120, 177, 25}, "", Face::Fixed12, true},
    {Kind::Label, {256, 120, 81, 25}, "", Face::Fixed12, true},
    {Kind::Label, {8, 93, 25, 49}, "{", Face::Proportional36, false},
    {Kind::Label, {243, 93, 25, 49}, "{", Face::Proportional36, false},
    {Kind::Label, {8, 186, 161, 29}, "①問題を作成する", Face::Default, true},
    {Kind::Label, {176, 186, 161, 29}, "②ワープロソフトで【編集】→【貼付】", Face::Default, true},
    {Kind::Label, {173, 97, 49, 17}, "……①", Face::Default, true},
    {Kind::Label, {173, 121, 49, 17}, "……②", Face::Default, true},
    {Kind::Button, {8, 160, 81, 25}, "加減法", Face::Default, false},
    {Kind::Button, {88, 160, 81, 25}, "代入法", Face::Default, false},
    {Kind::Button, {176, 160, 81, 25}, "式①コピー", Face::Default, false},
    {Kind::Button, {256, 160, 81, 25}, "式②コピー", Face::Default, false},
};

QPixmap Plain(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

QFont FontFor(Face face, const QFont& windowDefault)
{
    switch (face) {
    case Face::Fixed12: return QFont(QStringLiteral("ＭＳ ゴシック"), 12);
    case Face::Proportional12: return QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12);
    case Face::Proportional36: return QFont(QStringLiteral("ＭＳ Ｐゴシック"), 36);
    case Face::Default: break;
    }
    return windowDefault;
}

void Build(QWidget& window)
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
    window.setWindowTitle(QStringLiteral("Reference"));
    window.setWindowIcon(QIcon(Plain(32, 32, Qt::red)));
    window.setFixedSize(345, 246);
    window.setFont(QFont(QStringLiteral("MS UI Gothic"), 9));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    for (const Part& part : kParts) {
        const QString text = QString::fromUtf8(part.text);
        QWidget* widget = nullptr;
        if (part.kind == Kind::Button) {
            widget = new QPushButton(text, &window);
        } else {
            auto* label = new QLabel(text, &window);
            if (part.kind == Kind::Picture) {
                label->setPixmap(Plain(part.geometry.width(), part.geometry.height(), Qt::red));
            }
            widget = label;
        }
        widget->setGeometry(part.geometry);
        widget->setFont(FontFor(part.face, window.font()));
        if (part.yellow) {
            QPalette yellow = widget->palette();
            yellow.setColor(QPalette::Window, QColor(255, 255, 0));
            widget->setPalette(yellow);
            widget->setAutoFillBackground(true);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    Build(window);
    return bench::RunUntilFirstPaint(window);
}
