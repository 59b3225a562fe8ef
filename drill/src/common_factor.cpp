#include "common_factor.h"

#include <cstdlib>
#include <numeric>

namespace drill {
namespace {

int CommonDivisor(StandardEquation t)
{
    const int ab = CoefficientsGcd(t);
    const int c = std::abs(t.c);
    // Coprime coefficients, the commonest case, need no division.
    if (ab <= 1) {
        return ab == 0 ? c : 1;
    }
    // gcd(ab, c) = gcd(ab, c mod ab), both at most 25 when ab is.
    return ab <= kTabulated ? SmallGcd(ab, c % ab) : std::gcd(ab, c);
}

StandardEquation Divide(StandardEquation t, int divisor)
{
    return {t.a / divisor, t.b / divisor, t.c / divisor};
}

}  // namespace

StandardEquation ReduceCommonFactor(StandardEquation t)
{
    // i divides all three numbers exactly when it divides their greatest
    // common divisor g. When 2 <= g <= 25 the descending loop below divides
    // by g alone (no larger i divides g, and after i = g nothing is left to
    // divide), so one division does. Every equation the generators make is
    // coprime or lands there; only an equation with a = b = 0 can have g > 25,
    // and that one follows the loop itself.
    int common = CommonDivisor(t);
    if (common < 2) {
        return t;  // coprime, or all zero: no division changes anything
    }
    if (common <= 25) {
        return Divide(t, common);
    }
    for (int i = 25; i >= 2; --i) {
        if (common % i == 0) {
            t = Divide(t, i);
            common /= i;
        }
    }
    return t;
}

}  // namespace drill
