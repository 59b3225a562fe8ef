// Problems for the substitution method (代入法).
#include "drill/draws.h"
#include "drill/drill.h"
#include "drill/notation.h"
#include "drill/triple.h"

#include <cstdlib>
#include <utility>

namespace drill {
namespace {

// One attempt: the solution, the reduced standard equation a·x + b·y = c and
// the slope form y = m·x + n, which is never reduced.
struct SubstitutionAttempt {
    int x;
    int y;
    Triple standard;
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
    return {x, y, ReduceTriple({a, b, a * x + b * y}), m, y - m * x};
}

bool IsAcceptable(const SubstitutionAttempt& attempt)
{
    const auto [a, b, c] = attempt.standard;
    const int m = attempt.m;
    const int n = attempt.n;
    // Each factor on its own: their product would not fit in 32 bits.
    for (const int factor : {a, b, c, m, n, attempt.x, attempt.y}) {
        if (factor == 0) {
            return false;
        }
    }
    // A coefficient of exactly 1 is refused (-1 passes), also when it only
    // became 1 through the cancellation.
    if (a == 1 || b == 1) {
        return false;
    }
    if (std::abs(c) > 50 || std::abs(n) > 50) {
        return false;
    }
    // Signed products: a large negative product passes.
    if (b * m > 100 || b * n > 100) {
        return false;
    }
    return !(a < 0 && b < 0);
}

}  // namespace

ProblemTexts MakeSubstitutionProblem(RandomSource& source)
{
    SubstitutionAttempt attempt = DrawAttempt(source);
    while (!IsAcceptable(attempt)) {
        attempt = DrawAttempt(source);
    }
    const auto [a, b, c] = attempt.standard;
    ProblemTexts texts{FormatStandardEquation(a, b, c),
                       FormatSlopeEquation(attempt.m, attempt.n),
                       FormatAnswerX(attempt.x), FormatAnswerY(attempt.y)};
    // The coin is drawn once, after acceptance: 0 puts the slope form first.
    if (source.DrawCoin() == 0) {
        std::swap(texts.Equation1, texts.Equation2);
    }
    return texts;
}

}  // namespace drill
