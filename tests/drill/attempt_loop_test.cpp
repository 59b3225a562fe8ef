// The generators' rejection loop, apart from any one generator's rules.
#include "attempt_steps.h"
#include "scripted_problems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using drill::RandomSource;
using drill_test::ValueFraction;

// Attempts of one value each; a positive one is accepted and readied (times
// ten), as a generator's acceptance cancels an equation it keeps.
int DrawOne(RandomSource& source)
{
    return source.DrawValue();
}

bool AcceptPositive(int& value)
{
    if (value <= 0) {
        return false;
    }
    value *= 10;
    return true;
}

TEST(DrawUntilAcceptedTest, ReturnsTheFirstAcceptedAttemptAsAcceptanceLeftIt)
{
    struct Case {
        std::vector<int> values;  // one attempt each, in the order drawn
        int accepted;
        std::uint64_t drawn;  // every refused attempt's draws are spent
    };
    const Case cases[] = {
        {{3, 5}, 30, 1},
        {{-4, 0, 7, 9}, 70, 3},
        {{-25, -1, -2, -3, 24}, 240, 5},
    };
    for (const Case& c : cases) {
        std::vector<double> fractions;
        for (const int value : c.values) {
            fractions.push_back(ValueFraction(value));
        }
        RandomSource source = RandomSource::Replaying(fractions);
        SCOPED_TRACE(::testing::Message() << "first value " << c.values.front());
        EXPECT_EQ(drill::DrawUntilAccepted(source, DrawOne, AcceptPositive), c.accepted);
        EXPECT_EQ(source.FractionsDrawn(), c.drawn);
    }
}

// The quick refusal before cancelling (a constant beyond 50 times what
// cancelling can divide it by) must refuse just the equations that cancelling
// would leave with a constant beyond 50: every pair of coefficients a draw can
// give, with every constant two such products can add up to.
TEST(CancelToSmallConstantTest, AcceptsJustTheEquationsCancellingBringsWithin50)
{
    for (int a = -25; a <= 24; ++a) {
        for (int b = -25; b <= 24; ++b) {
            for (int c = -1250; c <= 1250; ++c) {
                const drill::StandardEquation drawn{a, b, c};
                const drill::StandardEquation reduced = drill::ReduceCommonFactor(drawn);
                drill::StandardEquation equation = drawn;
                const bool accepted = drill::CancelToSmallConstant(equation);
                if (accepted != (std::abs(reduced.c) <= 50) || (accepted && equation != reduced)) {
                    ADD_FAILURE() << "(" << a << ", " << b << ", " << c << ") "
                                  << (accepted ? "accepted as (" : "refused, (") << equation.a << ", " << equation.b
                                  << ", " << equation.c << ")";
                    return;  // the first difference tells
                }
            }
        }
    }
}

}  // namespace
