// Substitution (代入法) problems, replayed draw for draw.
//
// An attempt draws x, y, a, b, m in that order; the standard equation is
// a·χ + b·ｙ = c and the slope form ｙ = m·χ + n. After acceptance one coin
// decides the order: 1 puts the standard equation first, 0 the slope form.
#include "scripted_problems.h"

#include "drill/drill.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace drill {
namespace {

using drill_test::Attempt;
using drill_test::AttemptFractions;
using drill_test::CoinFraction;

// The fractions of `attempts` followed by the order coin.
std::vector<double> ScriptWithCoin(std::initializer_list<Attempt> attempts, int coin)
{
    std::vector<double> fractions = AttemptFractions(attempts);
    fractions.push_back(CoinFraction(coin));
    return fractions;
}

struct AcceptedCase {
    const char* what;
    Attempt draws;
    int coin;
    ProblemTexts texts;
};

void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.what;
}

// x, y, a, b, m; coin.
const AcceptedCase kAcceptedCases[] = {
    {"coin 1: standard form first", {1, 3, 3, 2, 2}, 1, {" 3χ＋2ｙ＝9", " ｙ＝2χ＋1", "χ＝1", "ｙ＝3"}},
    {"coin 0: slope form first", {1, 3, 3, 2, 2}, 0, {" ｙ＝2χ＋1", " 3χ＋2ｙ＝9", "χ＝1", "ｙ＝3"}},
    {"m drawn as 0 becomes 2 before n is computed", {1, 3, 3, 2, 0}, 1, {" 3χ＋2ｙ＝9", " ｙ＝2χ＋1", "χ＝1", "ｙ＝3"}},
    {"(6, 4, 8) halved; m = -1", {-2, 5, 6, 4, -1}, 1, {" 3χ＋2ｙ＝4", " ｙ＝－χ＋3", "χ＝－2", "ｙ＝5"}},
    {"a = -1 passes", {1, 3, -1, 2, 2}, 1, {" －χ＋2ｙ＝5", " ｙ＝2χ＋1", "χ＝1", "ｙ＝3"}},
    {"b = -1 passes", {2, 3, 3, -1, 2}, 1, {" 3χ－ｙ＝3", " ｙ＝2χ－1", "χ＝2", "ｙ＝3"}},
    {"b·m = 10·(-11) = -110 passes, b·n = 100 passes",
     {1, -1, 3, 10, -11},
     1,
     {" 3χ＋10ｙ＝－7", " ｙ＝－11χ＋10", "χ＝1", "ｙ＝－1"}},
    {"b·m = (-10)·(-10) = 100 passes", {1, 1, 3, -10, -10}, 1, {" 3χ－10ｙ＝－7", " ｙ＝－10χ＋11", "χ＝1", "ｙ＝1"}},
    {"b·n = (-10)·11 = -110 passes", {1, 3, 3, -10, -8}, 1, {" 3χ－10ｙ＝－27", " ｙ＝－8χ＋11", "χ＝1", "ｙ＝3"}},
    {"c = 50", {5, 2, 8, 5, -1}, 1, {" 8χ＋5ｙ＝50", " ｙ＝－χ＋7", "χ＝5", "ｙ＝2"}},
    {"n = -50", {4, 2, 3, 2, 13}, 1, {" 3χ＋2ｙ＝16", " ｙ＝13χ－50", "χ＝4", "ｙ＝2"}},
};

class AcceptedSubstitutionTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedSubstitutionTest, WritesTheProblemOfTheFirstAttempt)
{
    const AcceptedCase& c = GetParam();
    const std::vector<double> fractions = ScriptWithCoin({c.draws}, c.coin);
    RandomSource source = RandomSource::Replaying(fractions);
    EXPECT_EQ(MakeSubstitutionProblem(source), c.texts) << c.what;
    EXPECT_EQ(source.FractionsDrawn(), fractions.size());
}

INSTANTIATE_TEST_SUITE_P(Drawn, AcceptedSubstitutionTest, ::testing::ValuesIn(kAcceptedCases));

struct RejectedCase {
    const char* what;
    Attempt draws;
};

void PrintTo(const RejectedCase& c, std::ostream* out)
{
    *out << c.what;
}

// x, y, a, b, m; each attempt fails exactly one test.
const RejectedCase kRejectedCases[] = {
    {"x = 0", {0, 3, 3, 2, 2}},
    {"y = 0", {1, 0, 3, 2, 2}},
    {"n = 0", {1, 2, 3, 2, 2}},
    {"c = 0", {2, -3, 3, 2, -2}},
    {"a = 0", {1, 3, 0, -3, 2}},
    {"b = 0", {1, 3, -3, 0, 2}},
    {"a = 1 as drawn", {1, 3, 1, 2, 2}},
    {"b = 1 as drawn", {1, 3, 3, 1, 2}},
    {"a = 2, b = 6 become a = 1, c = 4", {1, 1, 2, 6, 2}},
    {"a = 2, b = 6 become a = 1, c = -1", {2, -1, 2, 6, -1}},
    {"a = 6, b = 2 become b = 1", {1, 1, 6, 2, 2}},
    {"c = 51", {5, 2, 7, 8, -1}},
    {"n = -51", {3, 3, 3, 2, 18}},
    {"b·m = (-10)·(-11) = 110", {1, 1, 3, -10, -11}},
    {"b·n = 10·11 = 110", {1, -1, 3, 10, -12}},
    {"a < 0 and b < 0", {1, 3, -3, -2, 2}},
    // a = -b·m: the standard equation is the slope form rearranged, one line
    // twice with no single solution.
    {"a = -b·m: 2χ－ｙ＝－1 is ｙ＝2χ＋1", {1, 3, 2, -1, 2}},
    {"a = -b·m before cancelling: 4χ－2ｙ＝－2 is ｙ＝2χ＋1", {1, 3, 4, -2, 2}},
};

// The accepted attempt replayed after each rejected one, and its coin.
const Attempt kAcceptedAttempt = {1, 3, 3, 2, 2};
const ProblemTexts kAcceptedTexts = {" 3χ＋2ｙ＝9", " ｙ＝2χ＋1", "χ＝1", "ｙ＝3"};

class RejectedSubstitutionTest : public ::testing::TestWithParam<RejectedCase> {};

// The coin comes only after the accepted attempt: a coin drawn per attempt
// would shift every later draw.
TEST_P(RejectedSubstitutionTest, DrawsAFreshAttemptAndWritesThat)
{
    const RejectedCase& c = GetParam();
    const std::vector<double> fractions = ScriptWithCoin({c.draws, kAcceptedAttempt}, 1);
    RandomSource source = RandomSource::Replaying(fractions);
    EXPECT_EQ(MakeSubstitutionProblem(source), kAcceptedTexts) << c.what;
    EXPECT_EQ(source.FractionsDrawn(), fractions.size());
}

INSTANTIATE_TEST_SUITE_P(Drawn, RejectedSubstitutionTest, ::testing::ValuesIn(kRejectedCases));

TEST(SubstitutionTest, KeepsDrawingThroughSeveralRejectedAttempts)
{
    const std::vector<double> fractions = ScriptWithCoin(
        {kRejectedCases[0].draws, kRejectedCases[8].draws, kRejectedCases[13].draws, kAcceptedAttempt}, 0);
    RandomSource source = RandomSource::Replaying(fractions);
    EXPECT_EQ(MakeSubstitutionProblem(source), (ProblemTexts{" ｙ＝2χ＋1", " 3χ＋2ｙ＝9", "χ＝1", "ｙ＝3"}));
    EXPECT_EQ(source.FractionsDrawn(), 21u);
}

// A script that runs out is a loud failure, never an endless loop.
TEST(SubstitutionTest, RunningOutOfScriptedDrawsThrows)
{
    RandomSource withoutCoin = RandomSource::Replaying(AttemptFractions({kAcceptedAttempt}));
    EXPECT_THROW(MakeSubstitutionProblem(withoutCoin), std::out_of_range);
    RandomSource onlyRejected = RandomSource::Replaying(AttemptFractions({kRejectedCases[0].draws}));
    EXPECT_THROW(MakeSubstitutionProblem(onlyRejected), std::out_of_range);
}

}  // namespace
}  // namespace drill
