// Equations as trees for the page to set in MathML: text runs, rows, stacked
// fractions and tall brackets, as the printed sheet sets them. Every
// character is written by the linear notation itself, a piece at a time, so
// the page's formulas and the text form cannot drift apart.
#pragma once

#include "json_writer.h"

#include "drill/exercise.h"

#include <string>
#include <vector>

namespace web {

struct Box {
    enum class Kind { Text, Row, Fraction, Bracket };
    Kind kind = Kind::Text;
    std::string text;         // of a Text
    std::vector<Box> pieces;  // a Row's; a Fraction's numerator and denominator; what a Bracket holds
};

// "2χ＋3ｙ＝5", "χ/2＋ｙ/3＝1" with the fractions stacked, "A＝B＝C".
Box SetRelation(const drill::Relation& relation);

// "①×2　4χ＋6ｙ＝－10……③": the label, one U+3000, the equation and the
// mark of the row it names.
Box SetWorkingLine(const drill::WorkingLine& line);

// `relations` joined by "，"; in brackets where `bracketed`, as a problem's
// given values "（χ＝2，ｙ＝1）" stand.
Box SetList(const std::vector<drill::Relation>& relations, bool bracketed);

// A text run as a JSON string, a row as {"row":[…]}, a fraction as
// {"frac":[numerator, denominator]}, a tall bracket as {"br":inside}.
void WriteBox(JsonWriter& json, const Box& box);

}  // namespace web
