// Rational: normalised after every step, exact, and refusing to wrap at the
// edges of 64 bits, where a silent wrap would turn a worksheet's numbers
// into wrong ones.
#include "drill/rational.h"
#include "linear_form_json.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace drill {
namespace {

// kMin has no positive counterpart in 64 bits, since -kMin would be 2^63, so many of the cases
// below turn on it, while kMax can always be negated.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The sign moves onto the numerator and the common factor is divided out. For example, 6/-4
// becomes -3/2, and 2/kMin becomes -1/2^62 because the factor 2 is removed and the denominator
// then fits. A zero numerator always ends with denominator 1.
TEST(RationalTest, IsNormalisedOnConstruction)
{
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        std::int64_t expectedNumerator;
        std::int64_t expectedDenominator;
    };
    const Case cases[] = {
        {6, 4, 3, 2},         {-6, 4, -3, 2},         {6, -4, -3, 2},
        {-6, -4, 3, 2},       {0, -5, 0, 1},          {7, 7, 1, 1},
        {kMin, kMin, 1, 1},   {kMin, 2, kMin / 2, 1}, {2, kMin, -1, -(kMin / 2)},
        {kMax, -kMax, -1, 1}, {kMin, 1, kMin, 1},
    };
    for (const Case& c : cases) {
        const Rational value(c.numerator, c.denominator);
        EXPECT_EQ(value.Numerator(), c.expectedNumerator) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(value.Denominator(), c.expectedDenominator) << c.numerator << "/" << c.denominator;
    }
    EXPECT_TRUE(Rational(8, 4).IsInteger());
    EXPECT_FALSE(Rational(3, 2).IsInteger());
    // A default value compares equal to 0/7 only because both normalise to 0/1.
    EXPECT_EQ(Rational(), Rational(0, 7));
}

// Each result fits in 64 bits even where a naive intermediate would not. For "max/2 × 2/max",
// forming kMax × 2 first would overflow, so this case passes only if factors cancel before the
// multiplication.
TEST(RationalTest, ComputesExactly)
{
    struct Case {
        const char* what;
        Rational result;
        Rational expected;
    };
    const Case cases[] = {
        {"1/2 + 1/3", Rational(1, 2) + Rational(1, 3), Rational(5, 6)},
        {"1/6 + 1/3, cancelled", Rational(1, 6) + Rational(1, 3), Rational(1, 2)},
        {"3/4 - 3/4", Rational(3, 4) - Rational(3, 4), Rational(0)},
        {"1/2 - 5/6", Rational(1, 2) - Rational(5, 6), Rational(-1, 3)},
        {"2/3 × 9/4", Rational(2, 3) * Rational(9, 4), Rational(3, 2)},
        {"-2/3 × -3/2", Rational(-2, 3) * Rational(-3, 2), Rational(1)},
        {"1/2 ÷ -3/4", Rational(1, 2) / Rational(-3, 4), Rational(-2, 3)},
        {"0 ÷ 5", Rational(0) / Rational(5), Rational(0)},
        {"-(3/2)", -Rational(3, 2), Rational(-3, 2)},
        {"0.3 + 0.2", Rational(3, 10) + Rational(2, 10), Rational(1, 2)},
        // At the edges, with results that fit.
        {"max + -1", Rational(kMax) + Rational(-1), Rational(kMax - 1)},
        {"-1 - min", Rational(-1) - Rational(kMin), Rational(kMax)},
        {"min + 0", Rational(kMin) + Rational(0), Rational(kMin)},
        {"min × 1", Rational(kMin) * Rational(1), Rational(kMin)},
        {"min ÷ min", Rational(kMin) / Rational(kMin), Rational(1)},
        {"min ÷ 2", Rational(kMin) / Rational(2), Rational(kMin / 2)},
        {"1/max + 1/max", Rational(1, kMax) + Rational(1, kMax), Rational(2, kMax)},
        {"max/2 × 2/max", Rational(kMax, 2) * Rational(2, kMax), Rational(1)},
        {"2/min ÷ 2/min", Rational(2, kMin) / Rational(2, kMin), Rational(1)},
    };
    // Equality compares normalised values, and the case's text labels any failure.
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.what;
    }
}

// Each operation sits in a lambda, so it runs inside EXPECT_THROW rather than while the array is
// built. "1/max + 1/(max - 1)" needs the denominator kMax·(kMax−1): consecutive numbers share no
// factor, so nothing cancels.
TEST(RationalTest, ThrowsWhereAResultLeaves64Bits)
{
    struct Case {
        const char* what;
        // std::function defers the operation that should throw.
        std::function<Rational()> operation;
    };
    const Case cases[] = {
        {"max + 1", [] { return Rational(kMax) + Rational(1); }},
        {"min - 1", [] { return Rational(kMin) - Rational(1); }},
        {"0 - min", [] { return Rational(0) - Rational(kMin); }},
        {"-min", [] { return -Rational(kMin); }},
        {"min × -1", [] { return Rational(kMin) * Rational(-1); }},
        {"max × 2", [] { return Rational(kMax) * Rational(2); }},
        {"min ÷ -1", [] { return Rational(kMin) / Rational(-1); }},
        {"1 ÷ min", [] { return Rational(1) / Rational(kMin); }},
        {"1 / min", [] { return Rational(1, kMin); }},
        {"1/max × 1/2", [] { return Rational(1, kMax) * Rational(1, 2); }},
        {"1/max + 1/(max - 1)", [] { return Rational(1, kMax) + Rational(1, kMax - 1); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.operation(), std::overflow_error) << c.what;
    }
}

// A zero denominator is a domain_error rather than an overflow_error, and 0 ÷ 0 throws as well
// instead of giving 0.
TEST(RationalTest, ThrowsOnADivisionByZero)
{
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1) / Rational(0), std::domain_error);
    EXPECT_THROW(Rational(0) / Rational(0), std::domain_error);
}

// Values in ascending order, among them pairs whose cross products leave 64
// bits, so that a comparison by multiplying would overflow.
TEST(RationalTest, OrdersExactly)
{
    // Comparing (kMax−2)/(kMax−1) with (kMax−1)/kMax by cross products means weighing
    // (kMax−2)·kMax against (kMax−1)², which differ by exactly 1 and both leave 64 bits.
    const std::vector<Rational> ascending{
        Rational(kMin),
        Rational(-kMax),
        Rational(-kMax, 2),
        Rational(-3, 2),
        Rational(-1),
        Rational(-1, 2),
        Rational(-1, kMax),
        Rational(0),
        Rational(1, kMax),
        Rational(1, kMax - 1),
        Rational(1, 3),
        Rational(1, 2),
        Rational(kMax - 2, kMax - 1),
        Rational(kMax - 1, kMax),
        Rational(1),
        Rational(kMax, kMax - 1),
        Rational(3, 2),
        Rational(kMax - 1),
        Rational(kMax),
    };
    // Every pair is checked, including each value against itself, so equality and both directions
    // of order must match the index order. This only holds because the list has no two equal
    // values.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << i << " against " << j;
        }
    }
}

}  // namespace
}  // namespace drill
