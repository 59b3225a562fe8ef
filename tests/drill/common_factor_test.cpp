// The cancellation of an equation's common factors.
#include "common_factor.h"

#include <gtest/gtest.h>

#include <numeric>

namespace drill {
namespace {

TEST(ReduceCommonFactorTest, DividesByTheCommonFactors)
{
    struct Case {
        StandardEquation drawn;
        StandardEquation reduced;
    };
    const Case cases[] = {
        // once, at i = 6
        {{12, 18, 24}, {2, 3, 4}},
        // once, at i = 8
        {{8, 8, 8}, {1, 1, 1}},
        {{4, 6, -10}, {2, 3, -5}},
        {{-6, 4, 8}, {-3, 2, 4}},
        // 0 counts as divisible
        {{0, 5, 25}, {0, 1, 5}},
        // nothing in common
        {{3, 2, 9}, {3, 2, 9}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawn.a << ", " << c.drawn.b << ", " << c.drawn.c);
        EXPECT_EQ(ReduceCommonFactor(c.drawn), c.reduced);
    }
}

// The plain rule the cancellation must follow: each i from 25 down to 2,
// once, divides the three numbers when it divides all of them.
StandardEquation ReduceByDescendingDivisors(StandardEquation t)
{
    for (int i = 25; i >= 2; --i) {
        if (t.a % i == 0 && t.b % i == 0 && t.c % i == 0) {
            t = {t.a / i, t.b / i, t.c / i};
        }
    }
    return t;
}

// Every pair of coefficients a draw can give, with every constant two such
// products can add up to.
TEST(ReduceCommonFactorTest, MatchesTheDescendingDivisorRuleForEveryDrawableEquation)
{
    for (int a = -25; a <= 24; ++a) {
        for (int b = -25; b <= 24; ++b) {
            for (int c = -1250; c <= 1250; ++c) {
                const StandardEquation t{a, b, c};
                const StandardEquation expected = ReduceByDescendingDivisors(t);
                const StandardEquation reduced = ReduceCommonFactor(t);
                if (reduced != expected) {
                    ADD_FAILURE() << "(" << a << ", " << b << ", " << c << ") became (" << reduced.a << ", "
                                  << reduced.b << ", " << reduced.c << "), not (" << expected.a << ", " << expected.b
                                  << ", " << expected.c << ")";
                    return;
                }
            }
        }
    }
}

// Looked up for magnitudes up to 25, worked out beyond; 0 only for two zeros.
TEST(CoefficientsGcdTest, IsTheGreatestCommonDivisorOfTheMagnitudes)
{
    for (int a = -40; a <= 40; ++a) {
        for (int b = -40; b <= 40; ++b) {
            ASSERT_EQ(CoefficientsGcd({a, b, 7}), std::gcd(a, b)) << a << ", " << b;
        }
    }
}

}  // namespace
}  // namespace drill
