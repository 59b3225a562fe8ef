// Steps shared by the generators: the rejection loop and the draws and tests
// several of them make.
#pragma once

#include "common_factor.h"
#include "drill/drill.h"

#include <cstdint>
#include <cstdlib>

namespace drill {

// The generators' rejection loop: `draw(source)` makes an attempt and
// `accept(attempt)` refuses it or readies it for use (cancelling its
// equations on the way); the first attempt accepted is returned. A refused
// attempt's fractions stay spent, so every problem of a seed depends on all
// the draws before it; a generator draws anything it decides after
// acceptance (such as the order of its equations) only once this returns.
template <typename Draw, typename Accept>
auto DrawUntilAccepted(RandomSource& source, Draw draw, Accept accept)
{
    for (;;) {
        auto attempt = draw(source);
        if (accept(attempt)) {
            return attempt;
        }
    }
}

// A drawn value where the method needs a nonzero one: a 0 becomes 2.
inline int DrawNonZeroValue(RandomSource& source)
{
    const int value = source.DrawValue();
    return value == 0 ? 2 : value;
}

// Cancels the equation's common factors; true if its constant is then at
// most 50 in magnitude. Cancelling costs more than a draw, so each attempt
// cancels only as far as its earlier tests let it get, and not at all when
// its constant is more than 50 times what cancelling can divide it by, as in
// most attempts (such an equation is left as drawn), or when its coefficients
// are coprime and leave nothing to cancel.
inline bool CancelToSmallConstant(StandardEquation& equation)
{
    constexpr int kLargest = 50;
    const int divisorBound = CoefficientsGcd(equation);
    if (divisorBound != 0 && std::abs(equation.c) > std::int64_t{kLargest} * divisorBound) {
        return false;
    }
    if (divisorBound != 1) {
        equation = ReduceCommonFactor(equation);
    }
    return std::abs(equation.c) <= kLargest;
}

}  // namespace drill
