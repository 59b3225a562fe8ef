/*
 * Draws the program's icon: a rounded tile holding a page with a folded corner, a red title bar
 * and a panel with two braced pairs of lines. PaintSheetIcon draws into any rectangle, and
 * MakeSheetIcon hands that function to look::MakeTitleBarIcon.
 */
#include "sheet_app/icon.h"

#include "look/colours.h"
#include "look/title_bar_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace sheet_app {
namespace {

// The grey of the folded corner's back, which sets it apart from the page's white.
const QColor kFold(208, 208, 208);

// A small "{" and the two equation lines it joins, from y down 6 units.
void DrawPair(QPainter& painter, qreal y)
{
    // The brace runs from y to y + 6 with its point at x 8.25, y + 3; the bars at y + 0.5 and y +
    // 4 are filled rectangles with no pen.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brace(QPointF(10.5, y));
    brace.quadTo(9.25, y, 9.25, y + 1.5);
    brace.quadTo(9.25, y + 3, 8.25, y + 3);
    brace.quadTo(9.25, y + 3, 9.25, y + 4.5);
    brace.quadTo(9.25, y + 6, 10.5, y + 6);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(brace);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(12, y + 0.5, 11, 1.5));
    painter.drawRect(QRectF(12, y + 4, 9, 1.5));
}

}  // namespace

void PaintSheetIcon(QPainter& painter, const QRectF& target)
{
    // save and restore keep the translation, scale, pens and brushes from reaching the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid, scaled to the target.
    painter.translate(target.topLeft());
    // Each axis scales on its own, so a 64 by 32 target doubles only x and stretches the drawing.
    painter.scale(target.width() / 32.0, target.height() / 32.0);

    painter.setPen(QPen(look::kOutline, 1.0));
    painter.setBrush(look::kBackground);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 3, 3);

    // The page, its top-right corner folded over.
    QPainterPath page(QPointF(5, 3));
    page.lineTo(22, 3);
    page.lineTo(27, 8);
    page.lineTo(27, 29);
    page.lineTo(5, 29);
    page.closeSubpath();
    painter.setPen(QPen(look::kGrey, 0.75));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath fold(QPointF(22, 3));
    fold.lineTo(22, 8);
    fold.lineTo(27, 8);
    fold.closeSubpath();
    painter.setBrush(kFold);
    painter.drawPath(fold);

    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kBannerRed);
    painter.drawRect(QRectF(7.5, 5.5, 12, 2.5));  // the sheet's title
    painter.setBrush(look::kPanel);
    painter.drawRect(QRectF(7.5, 10, 17.5, 17));  // the problems' panel
    // Each pair is 6 units tall, so pairs at 11.5 and 19.5 both sit inside the panel, which spans
    // 10 to 27.
    DrawPair(painter, 11.5);
    DrawPair(painter, 19.5);
    painter.restore();
}

QIcon MakeSheetIcon()
{
    return look::MakeTitleBarIcon(PaintSheetIcon);
}

}  // namespace sheet_app
