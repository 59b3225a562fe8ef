// Equations set as a textbook prints them: a fraction stacked, its numerator
// over a bar over its denominator; brackets as tall as what they hold; the
// rest in the characters of the linear notation (drill/linear_notation.h).
//
// A formula is built from the equation model alone. Its height is in ems,
// known without a font, so the pages can be planned where no font is loaded;
// only its width and its painting need the font it is painted in.
#pragma once

#include "sheet/formula_tree.h"

#include "drill/exercise.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

class QPainter;

namespace sheet {

// Where a plain line of text stands about its baseline, in ems: the em box
// of a Japanese face, whose middle is the axis the bars of "＝", "－" and a
// fraction sit on.
inline constexpr double kTextAscent = 0.88;
inline constexpr double kTextDescent = 0.12;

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

// "2χ＋3ｙ＝5", "χ/2＋ｙ/3＝1" with the fractions stacked, "A＝B＝C".
TypesetFormula SetRelation(const drill::Relation& relation);

// "①×2　4χ＋6ｙ＝－10……③": the label, one U+3000, the equation, and the
// mark of the row it names.
TypesetFormula SetWorkingLine(const drill::WorkingLine& line);

// `relations` joined by "，", as the key's answers "χ＝2，ｙ＝－3" stand; in
// brackets where `bracketed`, as a problem's given values "（χ＝2，ｙ＝1）".
TypesetFormula SetList(const std::vector<drill::Relation>& relations, bool bracketed);

// Text alone, as a formula: the label over a working.
TypesetFormula SetText(const QString& text);

// Text before a formula, in its font: "答　" before the answers.
TypesetFormula Prefixed(const QString& text, const TypesetFormula& formula);

// Text after a formula: the "，" after an answer that others follow.
TypesetFormula Suffixed(const TypesetFormula& formula, const QString& text);

}  // namespace sheet
