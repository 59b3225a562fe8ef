// Problems for the addition-subtraction method (加減法).
#include "attempt_steps.h"
#include "drill/drill.h"

namespace drill {
namespace {

// One attempt: the solution and the two equations a·x + b·y = c and
// d·x + e·y = f.
struct AddSubtractAttempt {
    int x;
    int y;
    StandardEquation first;
    StandardEquation second;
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
    return {x, y, {a, b, a * x + b * y}, {d, e, d * x + e * y}};
}

// The tests that cancelling common factors cannot change: it divides by a
// positive number, so zeros stay zeros, signs stay, and a·e = b·d stays true
// or false. They run before the cancellation, which most attempts then skip.
bool HasAcceptableShape(const AddSubtractAttempt& attempt)
{
    const auto [a, b, c] = attempt.first;
    const auto [d, e, f] = attempt.second;
    if (a == 0 || b == 0 || c == 0 || d == 0) {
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

// Whether the attempt makes a problem; its equations are cancelled on the way.
bool Accept(AddSubtractAttempt& attempt)
{
    return HasAcceptableShape(attempt) && CancelToSmallConstant(attempt.first) && CancelToSmallConstant(attempt.second);
}

}  // namespace

Problem DrawAddSubtractProblem(RandomSource& source)
{
    const AddSubtractAttempt attempt = DrawUntilAccepted(source, DrawAttempt, Accept);
    return {Method::AddSubtract, attempt.first, attempt.second, attempt.x, attempt.y};
}

}  // namespace drill
