// A ring drawn around whichever control of a window has the keyboard focus,
// in the window's text colour: black on the yellow panel and the green
// window, far above the 3:1 contrast a focus indicator needs, where the
// style's own faint highlight is barely seen.
#pragma once

#include <QFocusFrame>

namespace sheet_app {

class FocusRing : public QFocusFrame {
    Q_OBJECT

public:
    // Follows the focus among the children of `window`.
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sheet_app
