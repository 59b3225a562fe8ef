#include "drill/triple.h"

#include <numeric>

namespace drill {
namespace {

Triple Divide(Triple t, int divisor)
{
    return {t.a / divisor, t.b / divisor, t.c / divisor};
}

}  // namespace

Triple ReduceTriple(Triple t)
{
    // i divides all three numbers exactly when it divides their greatest
    // common divisor g. When 2 <= g <= 25 the descending loop below divides
    // by g alone (no larger i divides g, and after i = g nothing is left to
    // divide), so one division does. Every triple the generators make is
    // coprime or lands there; only a triple with a = b = 0 can have g > 25,
    // and that one follows the loop itself.
    int common = std::gcd(std::gcd(t.a, t.b), t.c);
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
