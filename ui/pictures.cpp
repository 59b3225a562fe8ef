#include "ui/pictures.h"

#include "look/colours.h"
#include "look/fonts.h"
#include "look/title_bar_icon.h"
#include "quorlin/build_info.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace {

// The miniature's body and panels have the window's own colours (look's);
// its buttons, the face of a desktop's buttons.
using look::kBackground;
using look::kBannerRed;
using look::kGrey;
using look::kOutline;
using look::kPanel;
const QColor kButtonFace(224, 224, 224);

// A pixmap of `size` logical pixels backed by size × ratio device pixels,
// cleared to red, for `paint` to draw on in logical coordinates.
template <typename Paint>
QPixmap DrawRedPicture(QSize size, qreal devicePixelRatio, Paint paint)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(kBannerRed);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace

void PaintWindowIcon(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid, scaled to the target.
    painter.translate(target.topLeft());
    painter.scale(target.width() / 32.0, target.height() / 32.0);

    painter.setPen(QPen(kOutline, 1.0));
    painter.setBrush(kBackground);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 3, 3);  // the pen stays inside the target

    painter.setPen(Qt::NoPen);
    painter.setBrush(kBannerRed);
    painter.drawRect(QRectF(2, 2.5, 28, 6));  // banner
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 5, 14, 1.5));  // the banner's title

    painter.setBrush(kPanel);
    painter.drawRect(QRectF(2, 10.5, 19, 9));  // equations panel
    painter.drawRect(QRectF(22, 10.5, 8, 9));  // answers panel
    painter.setBrush(Qt::black);
    for (const qreal y : {13.0, 16.5}) {
        painter.drawRect(QRectF(5, y, 11, 1.5));  // an equation
        painter.drawRect(QRectF(24, y, 4, 1.5));  // an answer
    }

    painter.setPen(QPen(kGrey, 0.75));
    painter.setBrush(kButtonFace);
    for (int i = 0; i < 4; ++i) {
        painter.drawRoundedRect(QRectF(2.375 + i * 7.0, 22.5, 6.25, 3.5), 1, 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBannerRed);
    painter.drawRect(QRectF(7, 27.5, 23, 2));  // credit strip
    painter.restore();
}

namespace ui {

QPixmap DrawBanner(qreal devicePixelRatio)
{
    return DrawRedPicture(kBannerSize, devicePixelRatio, [](QPainter& painter, const QRectF& area) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(area.adjusted(3, 3, -3, -3));
        painter.setPen(Qt::white);
        QFont name = look::ProportionalGothicFont(11);
        name.setBold(true);
        painter.setFont(name);
        painter.drawText(area.adjusted(12, 6, -12, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("☆Quorlin☆"));
        QFont title = look::ProportionalGothicFont(18);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(area.adjusted(12, 18, -12, -6), Qt::AlignCenter, QStringLiteral("連立方程式のドリル"));
    });
}

QPixmap DrawCreditStrip(qreal devicePixelRatio)
{
    return DrawRedPicture(kCreditStripSize, devicePixelRatio, [](QPainter& painter, const QRectF& area) {
        painter.setPen(Qt::white);
        painter.setFont(look::ProportionalGothicFont(9));
        painter.drawText(
            area, Qt::AlignCenter,
            QStringLiteral("Quorlin %1　制作：Quorlin プロジェクト").arg(QLatin1String(quorlin::kVersion)));
    });
}

QIcon MakeWindowIcon()
{
    return look::MakeTitleBarIcon(PaintWindowIcon);
}

}  // namespace ui
