// Problems for the substitution method (代入法).
#include "attempt_steps.h"
#include "drill/drill.h"

#include <cstdlib>

namespace drill {
namespace {

// One attempt: the solution, the standard equation a·x + b·y = c and the
// slope form y = m·x + n. Only the standard equation is ever cancelled.
struct SubstitutionAttempt {
    int x;
    int y;
    StandardEquation standard;
    int m;
    int n;
};

SubstitutionAttempt DrawAttempt(RandomSource& source)
{
    // Five draws, always in this order: x, y, a, b, m.
    const int x = source.DrawValue();
    const int y = source.DrawValue();
    const int a = source.DrawValue();
    const int b = source.DrawValue();
    const int m = DrawNonZeroValue(source);
    return {x, y, {a, b, a * x + b * y}, m, y - m * x};
}

// The tests that cancelling common factors cannot change: it divides a, b
// and c by a positive number, so zeros stay zeros, signs stay and a = -b·m
// stays true or false, and m and n are left alone. They run before the
// cancellation, which most attempts then skip.
bool HasAcceptableShape(const SubstitutionAttempt& attempt)
{
    const auto [a, b, c] = attempt.standard;
    // Each factor on its own: their product would not fit in 32 bits.
    for (const int factor : {a, b, c, attempt.m, attempt.n, attempt.x, attempt.y}) {
        if (factor == 0) {
            return false;
        }
    }
    if (std::abs(attempt.n) > 50 || (a < 0 && b < 0)) {
        return false;
    }
    // a = -b·m makes the standard equation the slope form rearranged (after
    // cancellation it reads m·χ－ｙ＝－n): one line twice, with every point
    // of it a solution, which is no drill problem.
    return a != -b * attempt.m;
}

// The tests on the cancelled standard equation, besides its constant's size.
bool HasAcceptableCoefficients(const SubstitutionAttempt& attempt)
{
    const int b = attempt.standard.b;
    // A coefficient of exactly 1 is refused (-1 passes), also when it only
    // became 1 through the cancellation.
    if (attempt.standard.a == 1 || b == 1) {
        return false;
    }
    // Signed products: a large negative product passes.
    return b * attempt.m <= 100 && b * attempt.n <= 100;
}

// Whether the attempt makes a problem; its standard equation is cancelled on
// the way.
bool Accept(SubstitutionAttempt& attempt)
{
    return HasAcceptableShape(attempt) && CancelToSmallConstant(attempt.standard) && HasAcceptableCoefficients(attempt);
}

Problem ProblemOf(const SubstitutionAttempt& attempt, int coin)
{
    const SlopeEquation slope{attempt.m, attempt.n};
    // Coin 1 puts the standard form first, coin 0 the slope form.
    if (coin == 1) {
        return {Method::Substitution, attempt.standard, slope, attempt.x, attempt.y};
    }
    return {Method::Substitution, slope, attempt.standard, attempt.x, attempt.y};
}

}  // namespace

Problem DrawSubstitutionProblem(RandomSource& source)
{
    const SubstitutionAttempt attempt = DrawUntilAccepted(source, DrawAttempt, Accept);
    // The order of the two equations is drawn once, after acceptance.
    return ProblemOf(attempt, source.DrawCoin());
}

}  // namespace drill
