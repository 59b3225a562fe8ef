// The common-factor cancellation of one equation a·x + b·y = c.
#pragma once

#include "drill/drill.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace drill {

// Greatest common divisors of magnitudes 0 ... 25, the coefficients' range,
// here for the generators' quick test (CoefficientsGcd) as well as for the
// cancellation: they test or cancel an equation or two in most attempts, and
// a looked-up divisor costs far less than Euclid's loop with its
// unpredictable branches.
inline constexpr int kTabulated = 25;
inline constexpr auto kSmallGcd = [] {
    std::array<std::array<std::uint8_t, kTabulated + 1>, kTabulated + 1> table{};
    for (int i = 0; i <= kTabulated; ++i) {
        for (int j = 0; j <= kTabulated; ++j) {
            table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(std::gcd(i, j));
        }
    }
    return table;
}();

inline int SmallGcd(int i, int j)
{
    return kSmallGcd[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Divides a, b and c by i for i = 25, 24, ..., 2, each once and in that
// order, whenever i divides all three (0 counts as divisible). An equation
// such as 8x + 8y = 8 is divided by 8 at once, never by 2 three times, which
// is why the order matters. The divisions are exact, so a solution of the
// equation stays a solution.
StandardEquation ReduceCommonFactor(StandardEquation equation);

// The greatest common divisor of a's and b's magnitudes, 0 when both are 0.
// Unless it is 0, ReduceCommonFactor divides c by one of its divisors at most,
// which a generator can test before cancelling: a lookup, no division.
inline int CoefficientsGcd(StandardEquation t)
{
    const int a = std::abs(t.a);
    const int b = std::abs(t.b);
    return a > kTabulated || b > kTabulated ? std::gcd(a, b) : SmallGcd(a, b);
}

}  // namespace drill
