// Equations painted as a textbook prints them, in Qt: the standard C++
// layout (sheet/formula_layout.h) places the runs of text, the bars and the
// stretched brackets, measured in the font painted with; this draws them.
#pragma once

#include "sheet/formula_layout.h"
#include "sheet/formula_tree.h"

#include "drill/exercise.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

class QPainter;

namespace sheet {

// A formula's tree (sheet/formula_tree.h), with its measures in a font.
class TypesetFormula {
public:
    using Box = FormulaBox;

    explicit TypesetFormula(Box box) : box_(std::move(box)) {}

    [[nodiscard]] const Box& Root() const { return box_; }

    // Above and below the baseline, in ems.
    [[nodiscard]] double Ascent() const;
    [[nodiscard]] double Descent() const;
    // Holds a stacked fraction, and so stands taller than a line of text.
    [[nodiscard]] bool Stacked() const;
    // The width it takes in `font`, a font sized in pixels, in those pixels.
    [[nodiscard]] double Width(const QFont& font) const;
    // Painted in the painter's font (sized in pixels) and pen, its baseline
    // starting at `origin`.
    void Paint(QPainter& painter, QPointF origin) const;

private:
    Box box_;
};

// Text alone, as a formula: the label over a working.
TypesetFormula SetText(const QString& text);

}  // namespace sheet
