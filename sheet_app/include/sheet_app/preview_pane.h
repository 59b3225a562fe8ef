// The preview of the sheet's pages with the controls to read it: zoom to the
// page's width, to the whole page, in and out, and step from page to page.
// Each control is a button with a name and a shortcut that works while the
// pane has the keyboard focus; the pages themselves tell a screen reader
// which page is shown and what is on it.
#pragma once

#include <QWidget>

#include <functional>

class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace sheet_app {

class PreviewPane : public QWidget {
    Q_OBJECT

public:
    // Each zoom step in or out enlarges or shrinks the page by this factor.
    static constexpr double kZoomStep = 1.25;

    // Previews the pages painted on `printer` (see QPrintPreviewWidget).
    PreviewPane(QPrinter* printer, QWidget* parent = nullptr);

    [[nodiscard]] QPrintPreviewWidget& Preview() const { return *preview_; }

    // What a screen reader is to read of page `index` (from 0) and of how many
    // pages there are.
    void SetReading(std::function<QString(int index)> reading);

    // Paints the pages again and tells a screen reader what is shown now.
    void Refresh();

private:
    void ShowPage(int page);
    // The page number and its reading, after any change of page or pages.
    void UpdateReading();

    QPrintPreviewWidget* preview_ = nullptr;
    QGraphicsView* pages_ = nullptr;  // the pages as drawn, which takes the focus
    QLabel* pageNumber_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    std::function<QString(int)> reading_;
};

}  // namespace sheet_app
