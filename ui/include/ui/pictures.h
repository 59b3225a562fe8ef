// The window's pictures, drawn with QPainter so they are sharp at any scale:
// the title banner, the credit strip and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// Draws the window icon, a miniature of the window (light-green body, red
// banner, yellow panels, a row of buttons), into the square `target`.
void PaintWindowIcon(QPainter& painter, const QRectF& target);

namespace ui {

inline constexpr QSize kBannerSize{333, 60};
inline constexpr QSize kCreditStripSize{277, 26};

// The title banner: the program's name and title in white on red.
// `devicePixelRatio` is the screen's; the pixmap's logical size is kBannerSize.
QPixmap DrawBanner(qreal devicePixelRatio);

// The credit strip: one credit line in white on red, kCreditStripSize.
QPixmap DrawCreditStrip(qreal devicePixelRatio);

// The window icon at the sizes title bars ask for (16 to 64 pixels).
QIcon MakeWindowIcon();

}  // namespace ui
