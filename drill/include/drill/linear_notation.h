// The linear notation: the one way the equation model (expression.h) is
// written as text, on one line, in the drill sheet's characters. Every
// equation text of a worksheet, every answer and the equation of every line
// of a worked solution is written in it. All texts are UTF-8.
//
// Characters:
//   χ U+03C7, ｙ U+FF59, ｚ U+FF5A   the unknowns
//   a, b (ASCII)                     unknown coefficients, as in "aχ＋bｙ＝7"
//   ＋ U+FF0B, － U+FF0D, ＝ U+FF1D, × U+00D7, （ U+FF08, ） U+FF09
//   0-9, . and / (ASCII)             digits, a decimal point, a fraction bar
// A problem's equation starts with one U+0020 and has no other space; an
// answer or a line of a worked solution has none.
//
// Grammar ({…} repeats, […] may be left out, "" encloses characters):
//   equation    = " " relation
//   relation    = side "＝" side ["＝" side]
//   side        = ["－"] addend {("＋" | "－") addend}
//   addend      = product | scaled | number | integer "/" divisor
//   product     = multiplier "×" value                    2×3, 2×（－3）
//   value       = plain | "（－" plain "）"
//   plain       = number | integer "/" divisor
//   scaled      = [multiplier] primary ["/" divisor]      3χ, 0.3χ, χ/2, 3χ/4, aχ, 2（χ＋3）, （χ＋1）/3
//   primary     = letters | "（" side "）"
//   letters     = ["a" | "b"] ("χ" | "ｙ" | "ｚ") | "a" | "b"
//   multiplier  = number, not 1
//   number      = integer | integer "." {digit} nonzero-digit
//   integer     = "0" | nonzero-digit {digit}
//   divisor     = integer, at least 2
// and:
//   - A "/" divides what stands just before it, a primary or an integer, by
//     the integer just after it; no "/" follows a decimal, and a fraction is in
//     lowest terms ("3χ/4", never "6χ/8"). So χ/2, 3χ/4, （χ＋1）/3 and 3/2 each
//     mean one thing.
//   - A coefficient of 1 or −1 is not written ("χ", "－ｙ", "（χ＋1）/3"), nor
//     one of 0 ("0χ"): such a term is left out. A side with nothing written
//     is "0".
//   - No side starts with "＋", and a sign never follows a sign; a negative
//     number has only the fullwidth "－" and, after a "×", stands in brackets.
//   - A "0" stands only as a number of its own or a value put in ("2×0",
//     "χ＋0" where 0 was put in for ｙ), never signed alone: no side or
//     bracket is "－0".
//   - "aχ" multiplies two unknowns; it has a linear form only where one of
//     them is known (KnownValues in expression.h).
#pragma once

#include "drill/expression.h"

#include <cstddef>
#include <span>
#include <string>

namespace drill {

// Each throws std::invalid_argument where a number cannot be written in its
// NumberForm: a fraction as an Integer, 1/3 as a Decimal, 0.5 as a Decimal of
// two places.

// "2χ＋3ｙ", "0" for a side with nothing written.
std::string FormatSide(const Side& side);

// "A＝B" or "A＝B＝C", as answers and the lines of a working are written.
std::string FormatRelation(const Relation& relation);

// " A＝B": a problem's equation, with its one leading space.
std::string FormatProblemEquation(const Relation& relation);

// The same two texts of a relation of two sides of terms alone, given
// wherever they are held, such as a SmallRelation's arrays.
std::string FormatRelation(std::span<const Term> left, std::span<const Term> right);
std::string FormatProblemEquation(std::span<const Term> left, std::span<const Term> right);

// A SmallRelation (expression.h) written from its arrays, with no Relation
// built for it: as StandardForm, SlopeForm and Answer make them.
template <std::size_t LeftSize, std::size_t RightSize>
std::string FormatRelation(const SmallRelation<LeftSize, RightSize>& relation)
{
    return FormatRelation(relation.left, relation.right);
}

template <std::size_t LeftSize, std::size_t RightSize>
std::string FormatProblemEquation(const SmallRelation<LeftSize, RightSize>& relation)
{
    return FormatProblemEquation(relation.left, relation.right);
}

}  // namespace drill
