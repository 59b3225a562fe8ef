// Rules every generated problem keeps, checked over long seeded runs by
// reading the texts back and solving the equations in exact integers.
#include "linear_reader.h"
#include "scripted_problems.h"

#include "drill/drill.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <variant>

namespace drill {
namespace {

using drill_test::AddendKind;
using drill_test::AddendReading;

std::optional<int> AsInt(const Rational& value)
{
    if (!value.IsInteger() || value.Numerator() < INT_MIN || value.Numerator() > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value.Numerator());
}

// An integer times `unknown`, written as a term: "3χ", "－ｙ".
std::optional<int> IntegerTimes(const AddendReading& addend, Unknown unknown)
{
    const Rational& coefficient = addend.value.Coefficient(unknown);
    if (addend.kind != AddendKind::Letters || addend.value != LinearForm::Of(unknown, coefficient)) {
        return std::nullopt;
    }
    return AsInt(coefficient);
}

// An integer written as a number: "7", "－7".
std::optional<int> IntegerNumber(const AddendReading& addend)
{
    return addend.kind == AddendKind::Number ? AsInt(addend.value.ConstantTerm()) : std::nullopt;
}

// The text, read strictly, as one of the two shapes the generators write:
// " aχ＋bｙ＝k" or " ｙ＝mχ＋n", each term in its place.
std::optional<Equation> ReadEquation(const std::string& text)
{
    const std::optional<drill_test::RelationReading> relation = drill_test::ReadProblemEquation(text);
    if (!relation || relation->sides.size() != 2) {
        return std::nullopt;
    }
    const std::vector<AddendReading>& left = relation->sides[0].addends;
    const std::vector<AddendReading>& right = relation->sides[1].addends;
    if (left.size() == 2 && right.size() == 1) {
        const std::optional<int> a = IntegerTimes(left[0], Unknown::X);
        const std::optional<int> b = IntegerTimes(left[1], Unknown::Y);
        const std::optional<int> k = IntegerNumber(right[0]);
        if (a && b && k) {
            return StandardEquation{*a, *b, *k};
        }
    }
    if (left.size() == 1 && right.size() == 2 && IntegerTimes(left[0], Unknown::Y) == 1) {
        const std::optional<int> m = IntegerTimes(right[0], Unknown::X);
        const std::optional<int> n = IntegerNumber(right[1]);
        if (m && n) {
            return SlopeEquation{*m, *n};
        }
    }
    return std::nullopt;
}

// The value of an answer for `unknown`, if it is an integer.
std::optional<int> ReadAnswer(const std::string& text, Unknown unknown)
{
    const std::optional<drill_test::AnswerReading> answer = drill_test::ReadAnswer(text);
    return answer && answer->unknown == unknown ? AsInt(answer->value) : std::nullopt;
}

// Four seeded runs of 25,000 make 100,000 problems of each kind, in pieces
// that ctest can run side by side.
constexpr int kProblemsPerSeed = 25'000;
const std::uint64_t kSeeds[] = {1, 2, 3, 4};

struct Solution {
    int x;
    int y;

    friend bool operator==(const Solution&, const Solution&) = default;
};

// The single solution of two equations by Cramer's rule, or nothing when the
// determinant is 0 or the solution is not a pair of integers.
std::optional<Solution> SolveUniquely(const StandardEquation& p, const StandardEquation& q)
{
    const long long determinant = 1LL * p.a * q.b - 1LL * q.a * p.b;
    if (determinant == 0) {
        return std::nullopt;
    }
    const long long x = 1LL * p.c * q.b - 1LL * q.c * p.b;
    const long long y = 1LL * p.a * q.c - 1LL * q.a * p.c;
    if (x % determinant != 0 || y % determinant != 0) {
        return std::nullopt;
    }
    return Solution{static_cast<int>(x / determinant), static_cast<int>(y / determinant)};
}

int CommonFactor(const StandardEquation& e)
{
    return std::gcd(std::gcd(e.a, e.b), e.c);
}

bool IsDrawable(int value)
{
    return value >= -25 && value <= 24;
}

// Coefficients come from drawn values, divided at most.
bool IsReducedCoefficient(int value)
{
    return value != 0 && std::abs(value) <= 25;
}

// Keeps the first rule a problem breaks.
class Rules {
public:
    void Require(bool holds, const char* rule)
    {
        if (!holds && broken_ == nullptr) {
            broken_ = rule;
        }
    }
    const char* Broken() const { return broken_; }

private:
    const char* broken_ = nullptr;
};

std::optional<Solution> ReadAnswers(const ProblemTexts& texts)
{
    const std::optional<int> x = ReadAnswer(texts.AnswerX, Unknown::X);
    const std::optional<int> y = ReadAnswer(texts.AnswerY, Unknown::Y);
    if (!x || !y) {
        return std::nullopt;
    }
    return Solution{*x, *y};
}

// ---- 加減法 ----

struct AddSubtractProblem {
    StandardEquation first;   // a·χ + b·ｙ = c
    StandardEquation second;  // d·χ + e·ｙ = f
    Solution answer;
};

std::optional<AddSubtractProblem> ReadAddSubtractProblem(const ProblemTexts& texts)
{
    const std::optional<Equation> first = ReadEquation(texts.Equation1);
    const std::optional<Equation> second = ReadEquation(texts.Equation2);
    const std::optional<Solution> answer = ReadAnswers(texts);
    if (!first || !second || !answer || !std::holds_alternative<StandardEquation>(*first) ||
        !std::holds_alternative<StandardEquation>(*second)) {
        return std::nullopt;
    }
    return AddSubtractProblem{std::get<StandardEquation>(*first), std::get<StandardEquation>(*second), *answer};
}

const char* BrokenAddSubtractRule(const AddSubtractProblem& problem)
{
    const auto [a, b, c] = problem.first;
    const auto [d, e, f] = problem.second;
    Rules rules;
    rules.Require(IsDrawable(problem.answer.x) && IsDrawable(problem.answer.y), "a solution outside -25 ... 24");
    rules.Require(IsReducedCoefficient(a) && IsReducedCoefficient(b) && IsReducedCoefficient(d) &&
                      IsReducedCoefficient(e),
                  "a coefficient 0 or beyond 25");
    rules.Require(c != 0, "c = 0");
    rules.Require(CommonFactor(problem.first) == 1 && CommonFactor(problem.second) == 1,
                  "a common factor left in an equation");
    rules.Require(std::abs(c) <= 50 && std::abs(f) <= 50, "a constant beyond 50");
    rules.Require(!(a < 0 && b < 0), "a < 0 and b < 0");
    rules.Require(!(c < 0 && d < 0), "c < 0 and d < 0");
    rules.Require(SolveUniquely(problem.first, problem.second) == problem.answer,
                  "the answers are not the equations' one solution");
    return rules.Broken();
}

class AddSubtractRunTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(AddSubtractRunTest, EveryProblemKeepsEveryRule)
{
    RandomSource source = RandomSource::WithSeed(GetParam());
    // Values the rules allow; a needless extra rejection would hide them.
    int zeroX = 0;
    int zeroY = 0;
    int zeroF = 0;
    int secondBothNegative = 0;
    for (int i = 0; i < kProblemsPerSeed; ++i) {
        const std::uint64_t before = source.FractionsDrawn();
        const ProblemTexts texts = MakeAddSubtractProblem(source);
        const std::uint64_t drawn = source.FractionsDrawn() - before;
        const std::optional<AddSubtractProblem> problem = ReadAddSubtractProblem(texts);
        const char* broken = problem ? BrokenAddSubtractRule(*problem)
                                     : "not two standard equations and two answers in notation";
        if (broken == nullptr && drawn % 6 != 0) {
            broken = "draws that are not whole attempts of six";
        }
        if (broken != nullptr) {
            ADD_FAILURE() << "problem " << i << ": " << broken << " in " << ::testing::PrintToString(texts);
            return;
        }
        zeroX += problem->answer.x == 0 ? 1 : 0;
        zeroY += problem->answer.y == 0 ? 1 : 0;
        zeroF += problem->second.c == 0 ? 1 : 0;
        secondBothNegative += problem->second.a < 0 && problem->second.b < 0 ? 1 : 0;
    }
    EXPECT_GT(zeroX, 0);
    EXPECT_GT(zeroY, 0);
    EXPECT_GT(zeroF, 0);
    EXPECT_GT(secondBothNegative, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AddSubtractRunTest, ::testing::ValuesIn(kSeeds));

// ---- 代入法 ----

struct SubstitutionProblem {
    StandardEquation standard;  // a·χ + b·ｙ = c
    SlopeEquation slope;        // ｙ = m·χ + n
    bool slopeFirst;
    Solution answer;
};

// Exactly one of the two equations must be solved for ｙ.
std::optional<SubstitutionProblem> ReadSubstitutionProblem(const ProblemTexts& texts)
{
    const std::optional<Equation> first = ReadEquation(texts.Equation1);
    const std::optional<Equation> second = ReadEquation(texts.Equation2);
    const std::optional<Solution> answer = ReadAnswers(texts);
    if (!first || !second || !answer) {
        return std::nullopt;
    }
    const bool slopeFirst = std::holds_alternative<SlopeEquation>(*first);
    const Equation& standard = slopeFirst ? *second : *first;
    const Equation& slope = slopeFirst ? *first : *second;
    if (!std::holds_alternative<StandardEquation>(standard) || !std::holds_alternative<SlopeEquation>(slope)) {
        return std::nullopt;
    }
    return SubstitutionProblem{std::get<StandardEquation>(standard), std::get<SlopeEquation>(slope), slopeFirst,
                               *answer};
}

const char* BrokenSubstitutionRule(const SubstitutionProblem& problem)
{
    const auto [a, b, c] = problem.standard;
    const auto [m, n] = problem.slope;
    const auto [x, y] = problem.answer;
    Rules rules;
    rules.Require(IsDrawable(x) && IsDrawable(y), "a solution outside -25 ... 24");
    rules.Require(x != 0 && y != 0, "a solution of 0");
    rules.Require(IsReducedCoefficient(a) && IsReducedCoefficient(b), "a coefficient 0 or beyond 25");
    rules.Require(m != 0 && IsDrawable(m), "m = 0 or outside -25 ... 24");
    rules.Require(c != 0 && n != 0, "a constant of 0");
    rules.Require(a != 1 && b != 1, "a coefficient of exactly 1");
    rules.Require(CommonFactor(problem.standard) == 1, "a common factor left");
    rules.Require(std::abs(c) <= 50 && std::abs(n) <= 50, "a constant beyond 50");
    rules.Require(b * m <= 100 && b * n <= 100, "b·m or b·n above 100");
    rules.Require(!(a < 0 && b < 0), "a < 0 and b < 0");
    const StandardEquation slopeRearranged{-m, 1, n};
    const std::optional<Solution> solution = SolveUniquely(problem.standard, slopeRearranged);
    rules.Require(solution == problem.answer, "the answers are not the equations' one solution");
    return rules.Broken();
}

class SubstitutionRunTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SubstitutionRunTest, EveryProblemKeepsEveryRule)
{
    RandomSource source = RandomSource::WithSeed(GetParam());
    int slopeFirst = 0;
    // Values the rules allow; a needless extra rejection would hide them.
    int minusOneCoefficient = 0;
    int largeNegativeProduct = 0;
    for (int i = 0; i < kProblemsPerSeed; ++i) {
        const std::uint64_t before = source.FractionsDrawn();
        const ProblemTexts texts = MakeSubstitutionProblem(source);
        const std::uint64_t drawn = source.FractionsDrawn() - before;
        const std::optional<SubstitutionProblem> problem = ReadSubstitutionProblem(texts);
        const char* broken = problem ? BrokenSubstitutionRule(*problem)
                                     : "not one standard and one slope equation and two answers in notation";
        if (broken == nullptr && drawn % 5 != 1) {
            broken = "draws that are not whole attempts of five and one coin";
        }
        if (broken != nullptr) {
            ADD_FAILURE() << "problem " << i << ": " << broken << " in " << ::testing::PrintToString(texts);
            return;
        }
        const auto [a, b, c] = problem->standard;
        slopeFirst += problem->slopeFirst ? 1 : 0;
        minusOneCoefficient += a == -1 || b == -1 ? 1 : 0;
        largeNegativeProduct += b * problem->slope.m < -100 || b * problem->slope.n < -100 ? 1 : 0;
    }
    // A fair coin: the standard deviation is about 80.
    EXPECT_NEAR(slopeFirst, kProblemsPerSeed / 2, kProblemsPerSeed / 20);
    EXPECT_GT(minusOneCoefficient, 0);
    EXPECT_GT(largeNegativeProduct, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SubstitutionRunTest, ::testing::ValuesIn(kSeeds));

// The reading must itself refuse what the generators' notation forbids, or
// the runs above would prove nothing.
TEST(ProblemReadingTest, RefusesTextsOutsideTheNotation)
{
    const char* const notEquations[] = {
        "3χ＋2ｙ＝9",     // no leading space
        "  3χ＋2ｙ＝9",   // two
        " 3χ ＋2ｙ＝9",   // a space inside
        " 3χ＋2ｙ＝9\n",  // a line break
        " -3χ＋2ｙ＝9",   // ASCII hyphen
        " 3x＋2ｙ＝9",    // Latin x
        " 3χ＋2y＝9",     // halfwidth y
        " 3χ+2ｙ＝9",     // ASCII plus
        " 3χ＋2ｙ=9",     // ASCII equals
        " 1χ＋2ｙ＝9",    // a written 1
        " 3χ＋0ｙ＝9",    // a zero coefficient
        " 03χ＋2ｙ＝9",   // a leading zero
        " 3χ＋2ｙ＝－0",  // a signed zero
        " 3χ2ｙ＝9",      // no sign between the terms
        " ｙ＝2χ＋0",     // a slope form with n = 0
        " ｙ＝2χ",        // and without n
        " ｙ＝2χ＋1＝3",  // trailing text
        " ３χ＋2ｙ＝9",   // a fullwidth digit
    };
    for (const char* text : notEquations) {
        EXPECT_FALSE(ReadEquation(text).has_value()) << text;
    }
    const char* const notAnswers[] = {" χ＝2", "χ＝-2", "χ＝02", "χ＝－0", "χ＝2 ", "ｙ＝2"};
    for (const char* text : notAnswers) {
        EXPECT_FALSE(ReadAnswer(text, Unknown::X).has_value()) << text;
    }
    // And it reads what the notation allows.
    EXPECT_EQ(ReadEquation(" －χ－ｙ＝－9"), Equation(StandardEquation{-1, -1, -9}));
    EXPECT_EQ(ReadEquation(" ｙ＝－12χ＋50"), Equation(SlopeEquation{-12, 50}));
    EXPECT_EQ(ReadAnswer("ｙ＝－25", Unknown::Y), -25);
}

}  // namespace
}  // namespace drill
