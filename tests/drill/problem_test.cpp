// The numbers under the texts: what a generator hands a worksheet.
#include "scripted_problems.h"

#include "drill/drill.h"

#include <gtest/gtest.h>

#include <variant>

namespace drill {
namespace {

using drill_test::AttemptFractions;
using drill_test::CoinFraction;

// x = 2, y = -3, a = 4, b = 6, d = 5, e drawn as 0: (4, 6, -10) is halved.
TEST(ProblemTest, AnAddSubtractProblemHoldsTheCancelledEquationsInOrder)
{
    RandomSource source = RandomSource::Replaying(AttemptFractions({{2, -3, 4, 6, 5, 0}}));
    const Problem expected{Method::AddSubtract, StandardEquation{2, 3, -5}, StandardEquation{5, 2, 4}, 2, -3};
    EXPECT_EQ(DrawAddSubtractProblem(source), expected);
}

// x = -2, y = 5, a = 6, b = 4, m = -1: (6, 4, 8) is halved, n = 3. The coin
// drawn after acceptance decides which equation stands in row ①.
TEST(ProblemTest, ASubstitutionProblemPutsTheSlopeFormWhereTheCoinSays)
{
    const StandardEquation standard{3, 2, 4};
    const SlopeEquation slope{-1, 3};
    for (const int coin : {0, 1}) {
        SCOPED_TRACE(coin);
        auto fractions = AttemptFractions({{-2, 5, 6, 4, -1}});
        fractions.push_back(CoinFraction(coin));
        RandomSource source = RandomSource::Replaying(fractions);
        const Problem problem = DrawSubstitutionProblem(source);
        const Problem expected = coin == 1 ? Problem{Method::Substitution, standard, slope, -2, 5}
                                           : Problem{Method::Substitution, slope, standard, -2, 5};
        EXPECT_EQ(problem, expected);
    }
}

TEST(ProblemTest, EachMethodDrawsWithItsOwnGenerator)
{
    for (const Method method : {Method::AddSubtract, Method::Substitution}) {
        RandomSource viaMethod = RandomSource::WithSeed(31);
        RandomSource direct = RandomSource::WithSeed(31);
        const Problem problem = DrawProblem(method, viaMethod);
        EXPECT_EQ(problem.method, method);
        EXPECT_EQ(problem,
                  method == Method::AddSubtract ? DrawAddSubtractProblem(direct) : DrawSubstitutionProblem(direct));
    }
}

}  // namespace
}  // namespace drill
