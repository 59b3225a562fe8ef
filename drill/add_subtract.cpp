// Problems for the addition-subtraction method (加減法).
#include "drill/draws.h"
#include "drill/drill.h"
#include "drill/notation.h"
#include "drill/triple.h"

#include <cstdlib>

namespace drill {
namespace {

// One attempt: the solution and both equations, already reduced.
struct AddSubtractAttempt {
    int x;
    int y;
    Triple first;   // a·x + b·y = c
    Triple second;  // d·x + e·y = f
};

AddSubtractAttempt DrawAttempt(RandomSource& source)
{
    // Six draws, always in this order: x, y, a, b, d, e.
    const int x = source.DrawValue();
    const int y = source.DrawValue();
    const int a = source.DrawValue();
    const int b = source.DrawValue();
    const int d = DrawNonZeroValue(source);
    const int e = DrawNonZeroValue(source);
    return {x, y,
            ReduceTriple({a, b, a * x + b * y}),
            ReduceTriple({d, e, d * x + e * y})};
}

bool IsAcceptable(const AddSubtractAttempt& attempt)
{
    const auto [a, b, c] = attempt.first;
    const auto [d, e, f] = attempt.second;
    if (a == 0 || b == 0 || c == 0 || d == 0) {
        return false;
    }
    if (std::abs(c) > 50 || std::abs(f) > 50) {
        return false;
    }
    // The second clause pairs the first constant with the second x
    // coefficient; a second equation with both coefficients negative passes.
    if ((a < 0 && b < 0) || (c < 0 && d < 0)) {
        return false;
    }
    // a ÷ d = b ÷ e: parallel or identical lines, no single solution.
    return a * e != b * d;
}

}  // namespace

ProblemTexts MakeAddSubtractProblem(RandomSource& source)
{
    AddSubtractAttempt attempt = DrawAttempt(source);
    while (!IsAcceptable(attempt)) {
        attempt = DrawAttempt(source);
    }
    const auto [a, b, c] = attempt.first;
    const auto [d, e, f] = attempt.second;
    return {FormatStandardEquation(a, b, c), FormatStandardEquation(d, e, f),
            FormatAnswerX(attempt.x), FormatAnswerY(attempt.y)};
}

}  // namespace drill
