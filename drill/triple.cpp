#include "drill/triple.h"

#include <numeric>

namespace drill {

Triple ReduceTriple(Triple t)
{
    // i divides all three numbers exactly when it divides their greatest
    // common divisor, so one remainder per round stands in for three.
    int common = std::gcd(std::gcd(t.a, t.b), t.c);
    if (common < 2) {
        return t;  // coprime, or all zero: no division changes anything
    }
    for (int i = 25; i >= 2; --i) {
        if (common % i == 0) {
            t = {t.a / i, t.b / i, t.c / i};
            common /= i;
        }
    }
    return t;
}

}  // namespace drill
