// Steps shared by the two generators.
#pragma once

#include "common_factor.h"
#include "drill/drill.h"

#include <cstdlib>

namespace drill {

// A drawn value where the method needs a nonzero one: a 0 becomes 2.
inline int DrawNonZeroValue(RandomSource& source)
{
    const int value = source.DrawValue();
    return value == 0 ? 2 : value;
}

// Cancels the equation's common factors; true if its constant is then at
// most 50 in magnitude. Cancelling costs more than a draw, so each attempt
// cancels only as far as its earlier tests let it get.
inline bool CancelToSmallConstant(StandardEquation& equation)
{
    equation = ReduceCommonFactor(equation);
    return std::abs(equation.c) <= 50;
}

}  // namespace drill
