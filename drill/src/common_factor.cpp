#include "common_factor.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace drill {
namespace {

// Greatest common divisors of magnitudes 0 ... 25, the coefficients' range:
// the generators cancel an equation or two in most attempts, and a looked-up
// divisor costs far less than Euclid's loop with its unpredictable branches.
constexpr int kSmallest = 25;
constexpr auto kSmallGcd = [] {
    std::array<std::array<std::uint8_t, kSmallest + 1>, kSmallest + 1> table{};
    for (int i = 0; i <= kSmallest; ++i) {
        for (int j = 0; j <= kSmallest; ++j) {
            table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(std::gcd(i, j));
        }
    }
    return table;
}();

int SmallGcd(int i, int j)
{
    return kSmallGcd[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

int CommonDivisor(StandardEquation t)
{
    const int a = std::abs(t.a);
    const int b = std::abs(t.b);
    if (a > kSmallest || b > kSmallest) {
        return std::gcd(std::gcd(a, b), t.c);
    }
    const int ab = SmallGcd(a, b);
    // gcd(ab, c) = gcd(ab, c mod ab), both at most 25.
    return ab == 0 ? std::abs(t.c) : SmallGcd(ab, std::abs(t.c) % ab);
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
