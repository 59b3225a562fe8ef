// Addition-subtraction (加減法) problems, replayed draw for draw.
//
// An attempt draws x, y, a, b, d, e in that order; the first equation is
// a·χ + b·ｙ = c and the second d·χ + e·ｙ = f.
#include "scripted_problems.h"

#include "drill/drill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace drill {
namespace {

using drill_test::Attempt;
using drill_test::AttemptFractions;

// One accepted attempt: its six draws, then the expected texts, which are both equations followed
// by the χ and ｙ answers.
struct AcceptedCase {
    const char* what;
    Attempt draws;
    ProblemTexts texts;
};

// x, y, a, b, d, e.
const AcceptedCase kAcceptedCases[] = {
    {"e drawn as 0 becomes 2; (4, 6, -10) is halved; c < 0 passes with d > 0",
     {2, -3, 4, 6, 5, 0},
     {" 2χ＋3ｙ＝－5", " 5χ＋2ｙ＝4", "χ＝2", "ｙ＝－3"}},
    {"both coefficients of the second equation negative",
     {-2, 1, 1, 3, -3, -2},
     {" χ＋3ｙ＝1", " －3χ－2ｙ＝4", "χ＝－2", "ｙ＝1"}},
    {"c < 0 with e < 0: the sign rule looks at d, not e",
     {2, -3, 4, 6, 5, -1},
     {" 2χ＋3ｙ＝－5", " 5χ－ｙ＝13", "χ＝2", "ｙ＝－3"}},
    {"a < 0 alone passes", {1, 2, -3, 4, 1, 1}, {" －3χ＋4ｙ＝5", " χ＋ｙ＝3", "χ＝1", "ｙ＝2"}},
    {"(12, 18, 24) reduced at i = 6; y = 0", {2, 0, 12, 18, 1, 1}, {" 2χ＋3ｙ＝4", " χ＋ｙ＝2", "χ＝2", "ｙ＝0"}},
    {"(8, 8, 8) reduced to (1, 1, 1)", {1, 0, 8, 8, 2, 1}, {" χ＋ｙ＝1", " 2χ＋ｙ＝2", "χ＝1", "ｙ＝0"}},
    {"d drawn as 0 becomes 2 before f is computed", {3, 1, 1, 2, 0, 1}, {" χ＋2ｙ＝5", " 2χ＋ｙ＝7", "χ＝3", "ｙ＝1"}},
    {"x = 0", {0, 1, 2, 3, 1, 1}, {" 2χ＋3ｙ＝3", " χ＋ｙ＝1", "χ＝0", "ｙ＝1"}},
    {"f = 0", {1, 1, 2, 3, 1, -1}, {" 2χ＋3ｙ＝5", " χ－ｙ＝0", "χ＝1", "ｙ＝1"}},
    {"constants of magnitude exactly 50", {10, 20, 3, 1, 1, 2}, {" 3χ＋ｙ＝50", " χ＋2ｙ＝50", "χ＝10", "ｙ＝20"}},
};

// gtest uses this to name each parameter by its description.
void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.what;
}

class AcceptedAddSubtractTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedAddSubtractTest, WritesTheProblemOfTheFirstAttempt)
{
    const AcceptedCase& c = GetParam();
    // The listed values become the fractions the replaying source hands out, so the generator
    // draws exactly these values, in this order.
    const std::vector<double> fractions = AttemptFractions({c.draws});
    RandomSource source = RandomSource::Replaying(fractions);
    EXPECT_EQ(MakeAddSubtractProblem(source), c.texts) << c.what;
    // Six draws and no coin: this method never reorders its equations.
    EXPECT_EQ(source.FractionsDrawn(), fractions.size());
}

INSTANTIATE_TEST_SUITE_P(Drawn, AcceptedAddSubtractTest, ::testing::ValuesIn(kAcceptedCases));

// Only the draws: the check is that the generator discards them and goes on drawing.
struct RejectedCase {
    const char* what;
    Attempt draws;
};

// x, y, a, b, d, e; each attempt fails exactly one test.
const RejectedCase kRejectedCases[] = {
    {"c < 0 and d < 0", {2, -3, 4, 6, -5, 0}},
    {"a = 0 after cancellation", {1, 1, 0, 3, 1, 1}},
    {"b = 0 after cancellation", {1, 1, 3, 0, 1, 1}},
    {"c = 0", {3, -1, 1, 3, 1, 1}},
    {"c = 51", {17, 0, 3, 1, 1, 1}},
    {"c = -51", {-17, 0, 3, 1, 1, 1}},
    {"f = 51", {1, 2, 3, 1, 23, 14}},
    {"f = -51", {1, 2, 3, 1, -23, -14}},
    {"a < 0 and b < 0", {1, 1, -1, -2, 1, 1}},
    {"proportional (2, 4) and (1, 2), solution (1, 1)", {1, 1, 2, 4, 1, 2}},
    {"proportional (2, 4) and (1, 2), solution (3, -1)", {3, -1, 2, 4, 1, 2}},
    {"proportional (2, 4) and (1, 2), solution (-5, 7)", {-5, 7, 2, 4, 1, 2}},
    {"proportional with opposite signs, (3, -6) and (-2, 4)", {1, -1, 3, -6, -2, 4}},
};

// The accepted attempt replayed after each rejected one.
const Attempt kAcceptedAttempt = {2, -3, 4, 6, 5, 0};
// From kAcceptedAttempt: c = 4·2 + 6·(−3) = −10, so (4, 6, −10) halves to (2, 3, −5). Then e drawn
// as 0 becomes 2, and f = 5·2 + 2·(−3) = 4.
const ProblemTexts kAcceptedTexts = {" 2χ＋3ｙ＝－5", " 5χ＋2ｙ＝4", "χ＝2", "ｙ＝－3"};

void PrintTo(const RejectedCase& c, std::ostream* out)
{
    *out << c.what;
}

class RejectedAddSubtractTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedAddSubtractTest, DrawsAFreshAttemptAndWritesThat)
{
    const RejectedCase& c = GetParam();
    const std::vector<double> fractions = AttemptFractions({c.draws, kAcceptedAttempt});
    RandomSource source = RandomSource::Replaying(fractions);
    // The rejected attempt spends its six draws and the accepted one its six, so all twelve
    // fractions must be drawn.
    EXPECT_EQ(MakeAddSubtractProblem(source), kAcceptedTexts) << c.what;
    EXPECT_EQ(source.FractionsDrawn(), fractions.size());
}

INSTANTIATE_TEST_SUITE_P(Drawn, RejectedAddSubtractTest, ::testing::ValuesIn(kRejectedCases));

TEST(AddSubtractTest, KeepsDrawingThroughSeveralRejectedAttempts)
{
    // Cases 0, 4 and 9 fail different tests (c < 0 with d < 0; c = 17·3 = 51; proportional
    // coefficients). Three rejections and one acceptance make 4 × 6 = 24 draws.
    const std::vector<double> fractions = AttemptFractions(
        {kRejectedCases[0].draws, kRejectedCases[4].draws, kRejectedCases[9].draws, kAcceptedAttempt});
    RandomSource source = RandomSource::Replaying(fractions);
    EXPECT_EQ(MakeAddSubtractProblem(source), kAcceptedTexts);
    EXPECT_EQ(source.FractionsDrawn(), 24u);
}

// A script that runs out is a loud failure, never an endless loop.
TEST(AddSubtractTest, RunningOutOfScriptedDrawsThrows)
{
    // Five values stop one short of an attempt's six.
    RandomSource unfinished = RandomSource::Replaying(AttemptFractions({{2, -3, 4, 6, 5}}));
    EXPECT_THROW(MakeAddSubtractProblem(unfinished), std::out_of_range);
    // After the rejection, the generator asks for a seventh draw that the script does not have.
    RandomSource onlyRejected = RandomSource::Replaying(AttemptFractions({kRejectedCases[0].draws}));
    EXPECT_THROW(MakeAddSubtractProblem(onlyRejected), std::out_of_range);
}

}  // namespace
}  // namespace drill
