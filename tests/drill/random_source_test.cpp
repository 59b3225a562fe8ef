// The random source: the two draws, replayed scripts, seeding and the spread
// of drawn values.
#include "drill/drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace drill {
namespace {

// The largest double below 1: a fraction can come this close to 1.
const double kAlmostOne = std::nextafter(1.0, 0.0);

TEST(RandomSourceTest, DrawValueTakesTheFloorOf50rMinus25)
{
    struct Case {
        double fraction;
        int value;
    };
    const Case cases[] = {
        // the lowest value
        {0.0, -25},
        {0.02, -24},
        // 50 r - 25 = -0.5: floor, not truncation towards 0
        {0.49, -1},
        {0.5, 0},
        {0.51, 0},
        {0.999, 24},
        // 25 is never reached
        {kAlmostOne, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        RandomSource source = RandomSource::Replaying({c.fraction});
        EXPECT_EQ(source.DrawValue(), c.value);
    }
}

// Next to each step from one value to the next, 50r - 25 rounds in a few
// fractions to the step itself where 50r does not (just below 4/50 and 5/50,
// for one); the draw follows the rounded difference, as the definition says,
// for the 17 fractions of the seeded sources' grid (multiples of 2^-53)
// closest to every step.
TEST(RandomSourceTest, DrawValueTakesTheFloorOfTheRoundedDifferenceNextToEveryStep)
{
    constexpr std::int64_t kGrid = std::int64_t{1} << 53;
    std::vector<double> fractions;
    for (int step = 0; step <= 50; ++step) {
        const auto nearest = static_cast<std::int64_t>(std::ldexp(step / 50.0, 53));
        for (std::int64_t k = std::max<std::int64_t>(nearest - 8, 0); k <= std::min(nearest + 8, kGrid - 1); ++k) {
            fractions.push_back(std::ldexp(static_cast<double>(k), -53));
        }
    }
    RandomSource source = RandomSource::Replaying(fractions);
    for (const double r : fractions) {
        ASSERT_EQ(source.DrawValue(), static_cast<int>(std::floor(50.0 * r - 25.0))) << std::hexfloat << r;
    }
}

TEST(RandomSourceTest, DrawCoinIsZeroBelowOneHalfAndOneFromIt)
{
    struct Case {
        double fraction;
        int coin;
    };
    const Case cases[] = {
        {0.0, 0},
        {std::nextafter(0.5, 0.0), 0},
        {0.5, 1},
        {kAlmostOne, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        RandomSource source = RandomSource::Replaying({c.fraction});
        EXPECT_EQ(source.DrawCoin(), c.coin);
    }
}

TEST(RandomSourceTest, ReplayingHandsOutOneFractionPerDrawInOrder)
{
    RandomSource source = RandomSource::Replaying({0.1, 0.9, 0.3, 0.7});
    EXPECT_EQ(source.FractionsDrawn(), 0u);
    EXPECT_EQ(source.DrawValue(), -20);
    EXPECT_EQ(source.DrawCoin(), 1);
    EXPECT_EQ(source.NextFraction(), 0.3);
    EXPECT_EQ(source.DrawValue(), 10);
    EXPECT_EQ(source.FractionsDrawn(), 4u);
}

TEST(RandomSourceTest, ReplayingPastTheEndThrowsInsteadOfInventingFractions)
{
    RandomSource source = RandomSource::Replaying({0.5});
    source.DrawValue();
    EXPECT_THROW(source.DrawValue(), std::out_of_range);
    EXPECT_THROW(RandomSource::Replaying({}).DrawCoin(), std::out_of_range);
}

TEST(RandomSourceTest, ReplayingRefusesFractionsOutsideZeroToOne)
{
    const double invalid[] = {
        1.0, 1.5, -1e-300, -0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const double fraction : invalid) {
        SCOPED_TRACE(fraction);
        EXPECT_THROW(RandomSource::Replaying({0.5, fraction}), std::invalid_argument);
    }
}

// A fraction made from 32 random bits or fewer is a multiple of 2^-32; one
// with the resolution of a double almost never is.
TEST(RandomSourceTest, SeededFractionsLieInZeroToOneWithFullResolution)
{
    constexpr int kDraws = 1'000'000;
    RandomSource source = RandomSource::WithSeed(7);
    double lowest = 1.0;
    double highest = 0.0;
    int finerThan32Bits = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double r = source.NextFraction();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        const double scaled = std::ldexp(r, 32);
        finerThan32Bits += scaled != std::floor(scaled) ? 1 : 0;
    }
    EXPECT_LT(lowest, 1e-4);
    EXPECT_GT(highest, 1.0 - 1e-4);
    EXPECT_GT(finerThan32Bits, kDraws * 99 / 100);
    EXPECT_EQ(source.FractionsDrawn(), static_cast<std::uint64_t>(kDraws));
}

// A floor taken as truncation, or a range shifted or widened by one, puts
// values outside -25 ... 24 or makes some of them twice or half as common.
TEST(RandomSourceTest, DrawValueHitsEachOfTheFiftyValuesEquallyOften)
{
    constexpr int kDraws = 1'000'000;
    constexpr int kValues = 50;
    constexpr double kExpected = static_cast<double>(kDraws) / kValues;
    std::array<int, kValues> counts{};
    RandomSource source = RandomSource::WithSeed(2024);
    for (int i = 0; i < kDraws; ++i) {
        const int value = source.DrawValue();
        ASSERT_GE(value, -25);
        ASSERT_LE(value, 24);
        ++counts[static_cast<std::size_t>(value + 25)];
    }
    double chiSquare = 0.0;
    for (int v = 0; v < kValues; ++v) {
        const double count = counts[static_cast<std::size_t>(v)];
        SCOPED_TRACE(v - 25);
        // The standard deviation of a count is about 140; 5 % is seven of them.
        EXPECT_NEAR(count, kExpected, 0.05 * kExpected);
        chiSquare += (count - kExpected) * (count - kExpected) / kExpected;
    }
    // 49 degrees of freedom: 100 lies beyond the 99.99th percentile.
    EXPECT_LT(chiSquare, 100.0);
}

// The problems of a run of clicks, alternating between the two methods.
std::vector<ProblemTexts> MakeProblems(RandomSource& source, int count)
{
    std::vector<ProblemTexts> problems;
    for (int i = 0; i < count; ++i) {
        problems.push_back(i % 2 == 0 ? MakeAddSubtractProblem(source) : MakeSubstitutionProblem(source));
    }
    return problems;
}

TEST(RandomSourceTest, TheSameSeedGivesTheSameProblems)
{
    RandomSource first = RandomSource::WithSeed(99);
    RandomSource second = RandomSource::WithSeed(99);
    EXPECT_EQ(MakeProblems(first, 200), MakeProblems(second, 200));
    EXPECT_EQ(first.FractionsDrawn(), second.FractionsDrawn());
}

TEST(RandomSourceTest, DifferentSeedsGiveDifferentProblems)
{
    RandomSource first = RandomSource::WithSeed(1);
    RandomSource second = RandomSource::WithSeed(2);
    EXPECT_NE(MakeProblems(first, 20), MakeProblems(second, 20));
}

// A seed printed on a worksheet must make the same sheet on any machine and
// in any later version: the engine is std::mt19937_64, whose 10000th output
// from the default seed the C++ standard gives ([rand.predef]), and a
// fraction is that output's top 53 bits times 2^-53.
TEST(RandomSourceTest, ASeedMeansWhatTheStandardEngineMakesOfIt)
{
    RandomSource source = RandomSource::WithSeed(std::mt19937_64::default_seed);
    for (int i = 1; i < 10000; ++i) {
        source.NextFraction();
    }
    const std::uint64_t tenThousandth = 9981545732273789042ULL;
    EXPECT_EQ(source.NextFraction(), static_cast<double>(tenThousandth >> 11) * 0x1.0p-53);
}

// The engine's output alone does not keep that promise: the generators'
// draws and tests must stay as they are too. These are the problems seed 99
// made when the seeds were first printed, each method from a source of its
// own, with the fractions spent on them; a change that breaks any of them
// changes every printed seed's sheet.
TEST(RandomSourceTest, ASeedMakesTheProblemsItFirstMade)
{
    struct Case {
        Method method;
        std::vector<Problem> problems;
        std::uint64_t fractionsDrawn;
    };
    const Case cases[] = {
        {Method::AddSubtract,
         {
             {Method::AddSubtract, StandardEquation{1, -1, 31}, StandardEquation{-11, -6, -18}, 12, -19},
             {Method::AddSubtract, StandardEquation{22, -19, 44}, StandardEquation{-2, 3, -32}, -17, -22},
             {Method::AddSubtract, StandardEquation{-11, 5, 45}, StandardEquation{2, -3, -27}, 0, 9},
             {Method::AddSubtract, StandardEquation{13, 9, -35}, StandardEquation{23, -1, -45}, -2, -1},
         },
         474},
        {Method::Substitution,
         {
             {Method::Substitution, StandardEquation{10, 3, -39}, SlopeEquation{-14, 19}, 3, -23},
             {Method::Substitution, StandardEquation{3, 2, 33}, SlopeEquation{24, -9}, 1, 15},
             {Method::Substitution, StandardEquation{21, -2, -4}, SlopeEquation{14, -5}, 2, 23},
             {Method::Substitution, SlopeEquation{4, -45}, StandardEquation{-11, 7, -43}, 16, 19},
         },
         429},
    };
    for (const Case& c : cases) {
        RandomSource source = RandomSource::WithSeed(99);
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            SCOPED_TRACE(::testing::Message()
                         << (c.method == Method::AddSubtract ? "加減法" : "代入法") << " problem " << i + 1);
            EXPECT_EQ(DrawProblem(c.method, source), c.problems[i]);
        }
        EXPECT_EQ(source.FractionsDrawn(), c.fractionsDrawn);
    }
}

// No run may quietly start from a fixed seed: a source that nobody seeded
// refuses to draw, and one seeded from the clock leaves the engine's default
// sequence (std::mt19937_64's default seed is 5489).
TEST(RandomSourceTest, DrawsOnlyOnceSeeded)
{
    RandomSource unseeded;
    EXPECT_THROW(unseeded.DrawValue(), std::logic_error);
    EXPECT_EQ(unseeded.FractionsDrawn(), 0U);
    unseeded.SeedFromClock();
    EXPECT_NO_THROW(unseeded.DrawValue());
}

TEST(RandomSourceTest, SeedingFromTheClockLeavesTheDefaultSequence)
{
    RandomSource defaultSeeded = RandomSource::WithSeed(std::mt19937_64::default_seed);
    RandomSource clockSeeded = RandomSource::FromClock();
    std::vector<double> defaultFractions;
    std::vector<double> clockFractions;
    for (int i = 0; i < 8; ++i) {
        defaultFractions.push_back(defaultSeeded.NextFraction());
        clockFractions.push_back(clockSeeded.NextFraction());
    }
    EXPECT_NE(defaultFractions, clockFractions);
}

}  // namespace
}  // namespace drill
