// The drill sheet's notation for equations and answers.
//
// χ (U+03C7) stands for x, ｙ (U+FF59) for y; plus, minus and equals are the
// fullwidth ＋ (U+FF0B), － (U+FF0D) and ＝ (U+FF1D); numbers are ASCII digits
// of the magnitude, the sign coming only from a fullwidth －. An equation text
// starts with one U+0020 and has no other space; no text ends with a newline.
// All texts are UTF-8.
#pragma once

#include "drill/drill.h"

#include <string>

namespace drill {

// " Aχ＋Bｙ＝K", e.g. (3, -2, 5) -> " 3χ－2ｙ＝5", (1, 1, 7) -> " χ＋ｙ＝7".
// A and B must be nonzero.
std::string FormatStandardEquation(int a, int b, int k);

// " ｙ＝Mχ＋N", e.g. (-3, 7) -> " ｙ＝－3χ＋7", (1, -5) -> " ｙ＝χ－5".
// M and N must be nonzero.
std::string FormatSlopeEquation(int m, int n);

// Either kind of equation, as the two functions above write it.
std::string FormatEquation(const Equation& equation);

// "χ＝2", "χ＝－4", "χ＝0": no leading space.
std::string FormatAnswerX(int x);

// "ｙ＝13", "ｙ＝－3", "ｙ＝0": no leading space.
std::string FormatAnswerY(int y);

}  // namespace drill
