// A text label whose glyphs stay whole inside it, whichever Japanese face
// draws them.
//
// QLabel centres the boxes of its lines, and some faces' line boxes are much
// taller than their glyphs: Noto Sans CJK's are 1.45 em, IPA Gothic's 1.08 em.
// In a label sized for the one, the other's lines are cut at the top and the
// bottom though its glyphs alone would fit. Where QLabel's placement cuts no
// glyph this label draws exactly as QLabel does; elsewhere it centres the
// glyphs' ink instead, with the lines set evenly and closer together.
#pragma once

#include <QLabel>
#include <QRectF>

class QTextLayout;

namespace ui {

class FittedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The ink of the text's glyphs where the label draws them, before any
    // clipping, in the label's coordinates; null where nothing is drawn.
    QRectF InkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement {
        QRectF ink;
        bool asQLabel;  // QLabel's own placement, which QLabel draws
    };

    // Lays the text out in `layout` and places its lines as they are drawn.
    Placement LayOut(QTextLayout& layout) const;
};

}  // namespace ui
