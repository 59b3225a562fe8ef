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

#include <QFont>
#include <QLabel>
#include <QRectF>
#include <QSize>
#include <QString>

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
        bool asQLabel = true;  // QLabel's own placement, which QLabel draws
    };

    // What the placement depends on.
    struct Setting {
        QString text;
        QFont font;
        QSize size;
        Qt::Alignment alignment;
        bool wordWrap = false;

        friend bool operator==(const Setting&, const Setting&) = default;
    };

    // Lays the text out in `layout` and places its lines as they are drawn.
    Placement LayOut(QTextLayout& layout) const;

    // Whether QLabel's placement cuts no glyph, remembered for the setting
    // it was found for: the label is repainted whenever a neighbour beneath
    // it is, far more often than its setting changes.
    bool DrawnAsQLabel() const;

    mutable Setting decidedFor_;
    mutable bool drawnAsQLabel_ = true;
};

}  // namespace ui
