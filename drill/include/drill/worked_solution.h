// The worked solution of a problem: the working a teacher writes under it in
// the answer key, step by step, by the problem's own method and in the drill
// sheet's notation (see notation.h).
#pragma once

#include "drill/drill.h"

#include <string>
#include <vector>

namespace drill {

// The working of `problem`, one UTF-8 line per step, none ending with a newline.
//
// A line is an equation, or a label, one U+3000 and an equation; no line
// starts with a space, and none is equal to the line before it. Labels name
// the step: "①×2", "②×3", "①×2－②×3", "①＋②×2", "①－②", "②を①に代入",
// "χ＝2を①に代入" (naming the value put in), and "答" for the last line; a
// multiplier of 1 is not written.
// Equations use ASCII digits, χ, ｙ, ＋, －, ×, ＝, （ and ）, e.g.
// "2×（－3）＋3ｙ＝－5" or "3χ＋2（－χ＋3）＝4", and every one of them holds
// at the problem's solution. The last line is always the answer line,
// "答　χ＝2，ｙ＝－3": both values, apart by "，" (U+FF0C), as
// FormatAnswerX and FormatAnswerY write them.
//
// 加減法 eliminates the variable whose two coefficients have the smaller
// least common multiple in magnitude (ｙ on a tie), multiplying each equation
// by the smallest number that makes those coefficients equal in magnitude and
// showing an equation only when its multiplier is not 1; then ① minus ② when
// the signs are the same, ① plus ② when they are opposite; then the value
// found is put back into ①. 代入法 puts the slope form into the standard
// form, expands, solves for χ and puts χ into the slope form.
//
// Throws std::invalid_argument unless `problem` is one its method can work:
// two standard equations for 加減法, one of each kind for 代入法; no
// coefficient, m or n of 0; no number beyond 10,000 in magnitude; the
// solution satisfying both equations and being their only one.
std::vector<std::string> FormatWorkedSolution(const Problem& problem);

}  // namespace drill
