// The three integers of one equation a·x + b·y = c, and their cancellation.
#pragma once

namespace drill {

struct Triple {
    int a;
    int b;
    int c;

    friend bool operator==(const Triple&, const Triple&) = default;
};

// Divides the triple by i for i = 25, 24, ..., 2, each once and in that order,
// whenever i divides all three numbers (0 counts as divisible). A triple such
// as (8, 8, 8) is divided by 8 at once, never by 2 three times, which is why
// the order matters. The divisions are exact, so a solution of the equation
// stays a solution.
Triple ReduceTriple(Triple t);

}  // namespace drill
