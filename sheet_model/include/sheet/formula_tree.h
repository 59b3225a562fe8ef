// Equations as a textbook sets them, as a tree of pieces: text, rows,
// stacked fractions (a numerator over a bar over a denominator) and
// brackets as tall as what they hold. Every character is written by the
// linear notation itself (drill/linear_notation.h), a piece at a time, so a
// typeset formula and the text form cannot drift apart. Standard C++: the
// PDF's typesetter measures and paints the tree, and the browser edition
// sets it in MathML.
#pragma once

#include "drill/exercise.h"

#include <string>
#include <vector>

namespace sheet {

struct FormulaBox {
    enum class Kind { Text, Row, Fraction, Bracket };
    Kind kind = Kind::Text;
    std::string text;                // a Text's, in UTF-8
    std::vector<FormulaBox> pieces;  // a Row's; a Fraction's numerator and denominator; what a Bracket holds

    friend bool operator==(const FormulaBox&, const FormulaBox&) = default;
};

// The pieces in a row, each run of text joined into one: a line without a
// fraction is one piece of text, as the linear notation writes it.
FormulaBox RowTree(std::vector<FormulaBox> pieces);

// Text alone, as a row.
FormulaBox TextTree(std::string text);

// "2χ＋3ｙ＝5", "χ/2＋ｙ/3＝1" with the fractions stacked, "A＝B＝C".
FormulaBox RelationTree(const drill::Relation& relation);

// "①×2　4χ＋6ｙ＝－10……③": the label, one U+3000, the equation, and the
// mark of the row it names; without `labelled`, the equation and the mark.
FormulaBox WorkingLineTree(const drill::WorkingLine& line, bool labelled = true);

// `relations` joined by "，", as the key's answers "χ＝2，ｙ＝－3" stand; in
// brackets where `bracketed`, as a problem's given values "（χ＝2，ｙ＝1）".
FormulaBox ListTree(const std::vector<drill::Relation>& relations, bool bracketed);

// Whether it holds a stacked fraction, and so stands taller than a line.
bool IsStacked(const FormulaBox& box);

// The rows of the page plan a line of it takes: two where a fraction
// stands stacked, one for any other.
inline int PlanRows(const FormulaBox& box)
{
    return IsStacked(box) ? 2 : 1;
}

}  // namespace sheet
