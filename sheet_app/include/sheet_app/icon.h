// The worksheet program's icon: a printed sheet, drawn with QPainter so it is
// sharp at any size. The packaging renders the desktop's icons from it too.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace sheet_app {

// Draws the icon into the square `target`: a white page with a red title
// strip and two braced pairs of equation lines, on the drill window's green.
void PaintSheetIcon(QPainter& painter, const QRectF& target);

// The icon at the sizes title bars ask for (16 to 64 pixels).
QIcon MakeSheetIcon();

}  // namespace sheet_app
