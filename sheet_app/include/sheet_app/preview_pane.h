// The preview of the sheet's pages with the controls to read it: zoom to the
// page's width, to the whole page, in and out, and step from page to page.
// Each control is a button with a name and a shortcut that works while the
// pane has the keyboard focus; the pages themselves tell a screen reader
// which page is shown and what is on it. Only the page shown is painted,
// when it is shown: a class set runs to some thousand pages.
#pragma once

#include "sheet_app/page_picture.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace sheet_app {

class PageView;

class PreviewPane : public QWidget {
    Q_OBJECT

public:
    // Each zoom step in or out enlarges or shrinks the page by this factor.
    static constexpr double kZoomStep = 1.25;

    explicit PreviewPane(QWidget* parent = nullptr);

    // What a screen reader is to read of page `index` (from 0).
    void SetReading(std::function<QString(int index)> reading);

    // Shows `count` pages in place of those shown, page `index` (from 0)
    // painted by `paint` when it comes into view, and tells a screen reader
    // what is shown now. The page shown stays, where there still is one.
    void SetPages(int count, std::function<PagePicture(int index)> paint);

    [[nodiscard]] int PageCount() const { return count_; }
    // The page shown, from 1; 0 while there are none.
    [[nodiscard]] int CurrentPage() const { return page_; }
    [[nodiscard]] PageView& Pages() const { return *pages_; }

private:
    void ShowPage(int page);
    // The page number and its reading, after any change of page or pages.
    void UpdateReading();

    PageView* pages_ = nullptr;  // the page as drawn, which takes the focus
    QLabel* pageNumber_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    std::function<QString(int)> reading_;
    std::function<PagePicture(int)> paint_;
    int count_ = 0;
    int page_ = 0;
};

}  // namespace sheet_app
