// One page of the preview on its paper, zoomed to the page's width, to the
// whole page, or by a factor, and scrolled within the page.
#pragma once

#include "sheet_app/page_picture.h"

#include <QScrollArea>

namespace sheet_app {

class PageView : public QScrollArea {
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Custom };

    explicit PageView(QWidget* parent = nullptr);

    void SetPage(PagePicture page);
    void SetZoom(Zoom zoom);
    // Enlarges the page by `factor` (below 1: shrinks it), from the zoom shown.
    void ZoomBy(double factor);

    // The page shown, on its paper: a side of B4 landscape is wider than tall.
    [[nodiscard]] const PagePicture& Page() const { return page_; }
    [[nodiscard]] Zoom ZoomMode() const { return zoom_; }
    // Screen pixels a point of the paper takes.
    [[nodiscard]] double ZoomFactor() const { return factor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page's size for the zoom and the room there is.
    void Fit();

    PagePicture page_;
    Zoom zoom_ = Zoom::PageWidth;
    double factor_ = 1;
};

}  // namespace sheet_app
