// The common-factor cancellation of one equation a·x + b·y = c.
#pragma once

#include "drill/drill.h"

namespace drill {

// The three integers of one equation a·x + b·y = c.
using Triple = StandardEquation;

// Divides the triple by i for i = 25, 24, ..., 2, each once and in that order,
// whenever i divides all three numbers (0 counts as divisible). A triple such
// as (8, 8, 8) is divided by 8 at once, never by 2 three times, which is why
// the order matters. The divisions are exact, so a solution of the equation
// stays a solution.
Triple ReduceTriple(Triple t);

}  // namespace drill
