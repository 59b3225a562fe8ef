#include "sheet_app/page_view.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace sheet_app {
namespace {

constexpr int kPaperMargin = 8;  // grey around the paper, in screen pixels
// Zoom in or out no further than this many screen pixels to a point, and
// this few: the page stays a page, and its picture within what Qt can lay out.
constexpr double kLeastFactor = 0.05;
constexpr double kGreatestFactor = 20;

// The paper itself: white, the page's picture painted on it at the zoom.
class Paper : public QWidget {
public:
    Paper(const PagePicture& page, const double& factor, QWidget* parent)
        : QWidget(parent), page_(page), factor_(factor)
    {
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(factor_, factor_);
        painter.drawPicture(0, 0, page_.picture);
    }

private:
    const PagePicture& page_;
    const double& factor_;
};

}  // namespace

PageView::PageView(QWidget* parent) : QScrollArea(parent)
{
    setWidget(new Paper(page_, factor_, this));
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

void PageView::SetPage(PagePicture page)
{
    page_ = std::move(page);
    Fit();
    widget()->update();
}

void PageView::SetZoom(Zoom zoom)
{
    zoom_ = zoom;
    Fit();
}

void PageView::ZoomBy(double factor)
{
    zoom_ = Zoom::Custom;
    factor_ *= factor;
    Fit();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Fit();
}

void PageView::Fit()
{
    const QSizeF paper = page_.size;
    if (paper.isEmpty()) {
        return;
    }
    const QSize room = maximumViewportSize() - QSize(2 * kPaperMargin, 2 * kPaperMargin);
    // Fitted to its width, the page runs down past the view: the width left
    // beside the scroll bar it then takes.
    const double width = room.width() - verticalScrollBar()->sizeHint().width();
    switch (zoom_) {
    case Zoom::PageWidth: factor_ = width / paper.width(); break;
    case Zoom::WholePage: factor_ = std::min(room.width() / paper.width(), room.height() / paper.height()); break;
    case Zoom::Custom: break;
    }
    factor_ = std::clamp(factor_, kLeastFactor, kGreatestFactor);
    widget()->resize((paper * factor_).toSize());
    widget()->update();
}

}  // namespace sheet_app
