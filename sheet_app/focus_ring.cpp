#include "sheet_app/focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace sheet_app {
namespace {

// The ring stands just outside its control, inside the control's parent;
// a control that fills its parent (the preview's pages fill the preview)
// would leave it no room, so the ring goes around the parent instead.
QWidget* Ringed(QWidget* focused, const QWidget* window)
{
    QWidget* ringed = focused;
    while (ringed->parentWidget() != nullptr && ringed->parentWidget() != window &&
           ringed->geometry() == ringed->parentWidget()->rect()) {
        ringed = ringed->parentWidget();
    }
    return ringed;
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window)
{
    setObjectName(QStringLiteral("focusRing"));
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget* /*old*/, QWidget* now) {
        setWidget(now != nullptr && window->isAncestorOf(now) ? Ringed(now, window) : nullptr);
    });
}

void FocusRing::paintEvent(QPaintEvent* /*event*/)
{
    const int width = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

}  // namespace sheet_app
