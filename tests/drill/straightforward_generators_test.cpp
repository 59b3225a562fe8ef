// The generators run the tests that cancelling cannot change before they
// cancel, to skip that work for most attempts. Here each is compared, problem
// for problem and draw for draw, with a straightforward version that draws,
// cancels, then runs every test in the order the rules give them.
#include "common_factor.h"
#include "drill/drill.h"
#include "drill/notation.h"
#include "scripted_problems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using drill::FormatAnswerX;
using drill::FormatAnswerY;
using drill::FormatSlopeEquation;
using drill::FormatStandardEquation;
using drill::ProblemTexts;
using drill::RandomSource;
using drill::ReduceCommonFactor;

// Uses exactly one draw whether or not it comes out 0, so replacing a 0 by 2 never shifts the
// draws that follow.
int DrawNonZero(RandomSource& source)
{
    const int value = source.DrawValue();
    return value == 0 ? 2 : value;
}

// Each attempt draws x, y, a, b, d, e in that order, cancels each row's common factor and only
// then tests it; a rejected attempt throws all six draws away and the loop starts over.
ProblemTexts StraightforwardAddSubtract(RandomSource& source)
{
    for (;;) {
        const int x = source.DrawValue();
        const int y = source.DrawValue();
        const int a0 = source.DrawValue();
        const int b0 = source.DrawValue();
        const int d0 = DrawNonZero(source);
        const int e0 = DrawNonZero(source);
        // The constant is computed from the drawn coefficients before cancelling, so (x, y) still
        // solves the reduced row: a = 6, b = 4 at x = -2, y = 5 gives (6, 4, 8), halved to (3, 2,
        // 4).
        const auto [a, b, c] = ReduceCommonFactor({a0, b0, a0 * x + b0 * y});
        const auto [d, e, f] = ReduceCommonFactor({d0, e0, d0 * x + e0 * y});
        // A row with a zero term or a constant beyond ±50 is refused, and a·e == b·d refuses rows
        // whose left sides are proportional, which have no single solution.
        const bool rejected = a == 0 || b == 0 || c == 0 || d == 0 || std::abs(c) > 50 || std::abs(f) > 50 ||
                              (a < 0 && b < 0) || (c < 0 && d < 0) || a * e == b * d;
        if (!rejected) {
            return {FormatStandardEquation(a, b, c), FormatStandardEquation(d, e, f), FormatAnswerX(x),
                    FormatAnswerY(y)};
        }
    }
}

ProblemTexts StraightforwardSubstitution(RandomSource& source)
{
    for (;;) {
        const int x = source.DrawValue();
        const int y = source.DrawValue();
        const int a0 = source.DrawValue();
        const int b0 = source.DrawValue();
        const int m = DrawNonZero(source);
        // n is chosen so that the slope line passes through (x, y): x = 1, y = 3, m = 2 give n =
        // 1.
        const int n = y - m * x;
        const auto [a, b, c] = ReduceCommonFactor({a0, b0, a0 * x + b0 * y});
        const bool rejected = a == 0 || b == 0 || c == 0 || m == 0 || n == 0 || x == 0 || y == 0 || a == 1 || b == 1 ||
                              std::abs(c) > 50 || std::abs(n) > 50 || b * m > 100 || b * n > 100 || (a < 0 && b < 0) ||
                              a == -b * m;
        if (!rejected) {
            std::string standard = FormatStandardEquation(a, b, c);
            std::string slope = FormatSlopeEquation(m, n);
            // The order coin is drawn once, after acceptance; 1 puts the standard equation first.
            if (source.DrawCoin() == 1) {
                return {std::move(standard), std::move(slope), FormatAnswerX(x), FormatAnswerY(y)};
            }
            return {std::move(slope), std::move(standard), FormatAnswerX(x), FormatAnswerY(y)};
        }
    }
}

using Generator = ProblemTexts (*)(RandomSource&);

struct GeneratorPair {
    const char* method;
    Generator generator;
    Generator straightforward;
};

void PrintTo(const GeneratorPair& pair, std::ostream* out)
{
    *out << pair.method;
}

class StraightforwardGeneratorTest : public ::testing::TestWithParam<GeneratorPair> {};

TEST_P(StraightforwardGeneratorTest, MakesTheSameProblemsFromTheSameDraws)
{
    // Both sources start from the same seed. Comparing the count of fractions drawn after every
    // problem shows that both versions used the same draws, so the next problem starts from the
    // same point.
    for (const std::uint64_t seed : {7u, 2026u, 123456789u}) {
        RandomSource source = RandomSource::WithSeed(seed);
        RandomSource reference = RandomSource::WithSeed(seed);
        for (int i = 0; i < 20000; ++i) {
            const ProblemTexts made = GetParam().generator(source);
            ASSERT_EQ(made, GetParam().straightforward(reference)) << "seed " << seed << ", problem " << i;
            ASSERT_EQ(source.FractionsDrawn(), reference.FractionsDrawn());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, StraightforwardGeneratorTest,
    ::testing::Values(GeneratorPair{"AddSubtract", drill::MakeAddSubtractProblem, StraightforwardAddSubtract},
                      GeneratorPair{"Substitution", drill::MakeSubstitutionProblem, StraightforwardSubstitution}));

}  // namespace
