// A window icon from a drawing, for the drill window and the worksheet
// program alike.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace look {

// `paint(painter, square)` drawn at the sizes title bars and task switchers
// ask for: 16 to 32 pixels, at most twice that on a high-density screen. The
// menus' larger icons come from the installed icon theme; painting only these
// keeps start-up light.
template <typename Paint>
QIcon MakeTitleBarIcon(Paint paint)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, QRectF(0, 0, side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace look
