#include "sheet_app/window_colours.h"

#include "look/colours.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace sheet_app {
namespace {

// Dark red: 7:1 against the yellow panel, for words that say an entry was
// refused or changed.
constexpr QColor kWarning{160, 0, 0};

// Only the roles given, so that every other one follows the desktop's.
void Paint(QWidget& widget, const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The window's green and yellow are light, and carry black text: right
// unless the desktop asks for light text on a dark ground, as high-contrast
// and dark schemes do.
bool DesktopIsLight(const QPalette& desktop)
{
    return desktop.color(QPalette::Window).lightness() >= 128 && desktop.color(QPalette::WindowText).lightness() < 128;
}

}  // namespace

void FollowDesktopColours(QWidget& window, QWidget& panel, const QList<QLabel*>& warnings)
{
    const bool own = DesktopIsLight(QApplication::palette());
    for (QWidget* widget : {&window, &panel}) {
        if (own) {
            Paint(*widget, widget == &window ? look::kBackground : look::kPanel, Qt::black);
        } else {
            widget->setPalette(QPalette());
        }
    }
    for (QLabel* label : warnings) {
        QPalette palette;
        if (own) {
            palette.setColor(QPalette::WindowText, kWarning);
        }
        label->setPalette(palette);
    }
}

}  // namespace sheet_app
