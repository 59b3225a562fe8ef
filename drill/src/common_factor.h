// The common-factor cancellation of one equation a·x + b·y = c.
#pragma once

#include "drill/drill.h"

namespace drill {

// Divides a, b and c by i for i = 25, 24, ..., 2, each once and in that
// order, whenever i divides all three (0 counts as divisible). An equation
// such as 8x + 8y = 8 is divided by 8 at once, never by 2 three times, which
// is why the order matters. The divisions are exact, so a solution of the
// equation stays a solution.
StandardEquation ReduceCommonFactor(StandardEquation equation);

}  // namespace drill
