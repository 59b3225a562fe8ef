// The reference for the start-up benchmark: a bare Qt window with what the
// real window is made of (the same fixed size and controls from the same
// layout table, with the same texts, fonts, palettes and picture sizes, and a
// window icon) but none of its logic: no problem engine, no handlers,
// plain-colour pictures, one font substitution per face. Whatever the real
// window costs beyond this is the program's own doing.
#include "bench/first_paint.h"
#include "look/colours.h"
#include "ui/form1_layout_qt.h"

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

using namespace ui::layout;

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
    case Face::WindowDefault: break;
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
    window.setFixedSize(ClientSize());
    window.setFont(QFont(QStringLiteral("MS UI Gothic"), 9));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, look::kBackground);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    for (const Control& control : kControls) {
        const QString text = QString::fromUtf8(control.text);
        const QRect geometry = PixelRect(control);
        QWidget* widget = nullptr;
        if (control.kind == Kind::Button) {
            widget = new QPushButton(text, &window);
        } else {
            auto* label = new QLabel(text, &window);
            if (control.kind == Kind::Picture) {
                label->setPixmap(Plain(geometry.width(), geometry.height(), Qt::red));
            }
            widget = label;
        }
        widget->setGeometry(geometry);
        widget->setFont(FontFor(control.face, window.font()));
        if (control.fill == Fill::Panel) {
            QPalette yellow = widget->palette();
            yellow.setColor(QPalette::Window, look::kPanel);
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
