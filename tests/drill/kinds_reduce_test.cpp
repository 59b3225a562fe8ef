// The kinds whose rows are rewritten before the method works them
// (かっこがある, 係数に小数, 係数に分数, 両辺に文字がある): the reduction of
// worked examples line by line, the shape of what they draw at each level,
// and a seed pinned.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace drill {
namespace {

constexpr Unknown kX = Unknown::X;
constexpr Unknown kY = Unknown::Y;

const NumberForm kFraction = NumberForm::Fraction();

Term Tenths(int digits, Unknown unknown)
{
    return Times(Rational(digits, 10), unknown, NumberForm::Decimal(1));
}

Term Hundredths(int digits, Unknown unknown)
{
    return Times(Rational(digits, 100), unknown, NumberForm::Decimal(2));
}

struct ReductionExample {
    const char* name;  // the kind
    std::vector<Relation> rows;
    std::vector<std::string> lines;  // the reduction's, as written
    std::vector<int> rows_worked;    // the numbers of the rows handed to the method
};

void PrintTo(const ReductionExample& example, std::ostream* out)
{
    *out << example.name << ": " << FormatProblemEquation(example.rows.at(0));
}

const ReductionExample kExamples[] = {
    // A constant in brackets: multiplied out, moved across, added up.
    {"brackets",
     {{{{Bracket{2, {Times(1, kX), Constant(3)}, {}}, Times(-1, kY)}, {Constant(5)}}}, StandardForm(1, 1, 4)},
     {"①を整理\u30002χ＋6－ｙ＝5", "2χ－ｙ＝5－6", "2χ－ｙ＝－1……③"},
     {3, 2}},
    // Both unknowns in brackets: χ collected, nothing to move.
    {"brackets",
     {StandardForm(1, 1, 4), {{{Times(3, kX), Bracket{-2, {Times(1, kX), Times(-1, kY)}, {}}}, {Constant(7)}}}},
     {"②を整理\u30003χ－2χ＋2ｙ＝7", "χ＋2ｙ＝7……③"},
     {1, 3}},
    {"decimals",
     {{{{Tenths(3, kX), Tenths(2, kY)}, {Constant(Rational(13, 10), NumberForm::Decimal(1))}}}, StandardForm(1, 1, 5)},
     {"①×10\u30003χ＋2ｙ＝13……③"},
     {3, 2}},
    // Hundredths beside tenths and a whole number: ×100, the least power
    // that clears them all; both rows rewritten, into ③ and ④.
    {"decimals",
     {{{{Hundredths(12, kX), Tenths(-3, kY)}, {Constant(6)}}},
      {{{Tenths(5, kX), Times(1, kY)}, {Constant(Rational(-7, 10), NumberForm::Decimal(1))}}}},
     {"①×100\u300012χ－30ｙ＝600……③", "②×10\u30005χ＋10ｙ＝－7……④"},
     {3, 4}},
    {"fractions",
     {{{{Times(Rational(1, 2), kX, kFraction), Times(Rational(1, 3), kY, kFraction)}, {Constant(1)}}},
      StandardForm(1, 1, 5)},
     {"①×6\u30003χ＋2ｙ＝6……③"},
     {3, 2}},
    // A bracketed numerator: the least common multiple of 4 and 3, then the
    // bracket multiplied out.
    {"fractions",
     {StandardForm(1, 1, 5),
      {{{Times(Rational(3, 4), kX, kFraction), Bracket{Rational(-1, 3), {Times(1, kY), Constant(-1)}, kFraction}},
        {Constant(2)}}}},
     {"②×12\u30009χ－4（ｙ－1）＝24", "9χ－4ｙ＋4＝24", "9χ－4ｙ＝24－4", "9χ－4ｙ＝20……③"},
     {1, 3}},
    // χ on both sides: moved after the left's terms, then collected.
    {"both-sides",
     {{{{Times(2, kX), Times(-1, kY)}, {Times(1, kX), Constant(4)}}}, StandardForm(1, 1, 8)},
     {"①を移項\u30002χ－ｙ－χ＝4", "χ－ｙ＝4……③"},
     {3, 2}},
    // A number beside χ and ｙ alone on the right: moved, it is in standard
    // form, so the move names the row.
    {"both-sides",
     {StandardForm(2, 1, 5), {{{Times(4, kX), Constant(-7)}, {Times(3, kY)}}}},
     {"②を移項\u30004χ－3ｙ＝7……③"},
     {1, 3}},
    // Both rows: numbers on both sides, the right's first, then added up;
    // ｙ alone on the left, then χ put first.
    {"both-sides",
     {{{{Times(2, kX), Constant(3)}, {Times(1, kY), Constant(8)}}}, {{{Times(3, kY)}, {Constant(7), Times(-2, kX)}}}},
     {"①を移項\u30002χ－ｙ＝8－3", "2χ－ｙ＝5……③", "②を移項\u30003ｙ＋2χ＝7", "2χ＋3ｙ＝7……④"},
     {3, 4}},
};

class ReductionExampleTest : public ::testing::TestWithParam<ReductionExample> {};

TEST_P(ReductionExampleTest, RewritesTheRowsAsByHand)
{
    const ReductionExample& example = GetParam();
    const Kind* kind = FindKind(example.name);
    ASSERT_NE(kind, nullptr);
    const Exercise exercise{kind, Method::AddSubtract, example.rows, {kX, kY}, {}, {}};
    const Reduction reduction = kind->reduce(exercise);
    std::vector<std::string> lines;
    for (const WorkingLine& line : reduction.lines) {
        lines.push_back(FormatWorkingLine(line));
    }
    EXPECT_EQ(lines, example.lines);
    std::vector<int> worked;
    for (const Reduction::Row& row : reduction.rows) {
        worked.push_back(row.number);
    }
    EXPECT_EQ(worked, example.rows_worked);
}

INSTANTIATE_TEST_SUITE_P(Examples, ReductionExampleTest, ::testing::ValuesIn(kExamples));

struct KindLevel {
    const char* name;
    Level level;
};

void PrintTo(const KindLevel& param, std::ostream* out)
{
    *out << param.name << " at level " << static_cast<int>(param.level);
}

std::vector<KindLevel> AtEveryLevel(std::initializer_list<const char*> names)
{
    std::vector<KindLevel> all;
    for (const char* name : names) {
        for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
            all.push_back({name, level});
        }
    }
    return all;
}

// The multiplier of a "①×10" or "①×12" label; 0 for any other label.
bool AllWhole(const LinearForm& form)
{
    return form.Coefficient(kX).IsInteger() && form.Coefficient(kY).IsInteger() && form.ConstantTerm().IsInteger();
}

class RewrittenKindTest : public ::testing::TestWithParam<KindLevel> {
protected:
    void SetUp() override
    {
        RandomSource source = RandomSource::WithSeed(4);
        for (int i = 0; i < 200; ++i) {
            exercises_.push_back(FindKind(GetParam().name)->draw({GetParam().level}, source));
        }
    }

    std::vector<Exercise> exercises_;
};

// One row rewritten beside a plain one at levels 1 and 2, both at level 3;
// the rows the method works are whole and in lowest terms, as a teacher
// would leave them before going on.
TEST_P(RewrittenKindTest, RewritesOneRowOrBothIntoLowestTerms)
{
    const int rewritten = GetParam().level == Level::Advanced ? 2 : 1;
    for (const Exercise& exercise : exercises_) {
        const std::string first = FormatProblemEquation(exercise.rows.at(0));
        ASSERT_EQ(exercise.rows.size(), 2U) << first;
        EXPECT_EQ(exercise.method, Method::AddSubtract) << first;
        const Reduction reduction = exercise.kind->reduce(exercise);
        int renumbered = 0;
        for (const Reduction::Row& row : reduction.rows) {
            renumbered += row.number > 2 ? 1 : 0;
            const LinearForm form = Equations(row.relation).at(0);
            ASSERT_TRUE(AllWhole(form)) << first;
            const std::int64_t divisor = std::gcd(
                std::gcd(form.Coefficient(kX).Numerator(), form.Coefficient(kY).Numerator()),
                form.ConstantTerm().Numerator());
            EXPECT_EQ(divisor, 1) << FormatRelation(row.relation) << " from " << first;
        }
        EXPECT_EQ(renumbered, rewritten) << first;
    }
}

// The kinds whose rows are cleared by multiplying them.
class MultipliedKindTest : public RewrittenKindTest {};

// "①×10", never "①×100", for a row of tenths; "①×6", never "①×12", for
// halves and thirds: no smaller part of the multiplier clears the row.
TEST_P(MultipliedKindTest, MultipliesByTheLeastThatClearsTheRow)
{
    for (const Exercise& exercise : exercises_) {
        for (const WorkingLine& line : exercise.kind->reduce(exercise).lines) {
            const auto* multiply = std::get_if<MultiplyRow>(&line.step);
            if (multiply == nullptr) {
                continue;
            }
            const Relation& row = exercise.rows.at(static_cast<std::size_t>(multiply->row - 1));
            const LinearForm form = Equations(row).at(0);
            const std::int64_t multiplier = multiply->by;
            EXPECT_TRUE(AllWhole(Rational(multiplier) * form)) << FormatWorkingLine(line);
            for (std::int64_t divisor = 2; divisor <= multiplier; ++divisor) {
                if (multiplier % divisor == 0) {
                    EXPECT_FALSE(AllWhole(Rational(multiplier / divisor) * form))
                        << FormatWorkingLine(line) << " for " << FormatProblemEquation(row);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RewrittenKindTest,
                         ::testing::ValuesIn(AtEveryLevel({"brackets", "decimals", "fractions", "both-sides"})));
INSTANTIATE_TEST_SUITE_P(EveryLevel, MultipliedKindTest, ::testing::ValuesIn(AtEveryLevel({"decimals", "fractions"})));

// A seed makes the same problems in every build: the draws take their
// fractions in a fixed order and nothing else.
TEST(RewrittenKindsTest, ASeedMakesTheSameProblems)
{
    const struct {
        const char* name;
        std::vector<std::string> problems;  // each: ①, ② and the answers
    } pinned[] = {
        {"brackets",
         {" 4χ－3ｙ＝－27", " 2χ－5（ｙ－2）＝－7", "χ＝－6，ｙ＝1", " 6χ－5（χ－ｙ）＝1", " 9χ＋5ｙ＝49",
          "χ＝6，ｙ＝－1"}},
        {"decimals",
         {" 3χ－ｙ＝24", " 0.8χ－0.3ｙ＝6.6", "χ＝6，ｙ＝－6", " 4χ－ｙ＝26", " 0.8χ－0.1ｙ＝5", "χ＝6，ｙ＝－2"}},
        {"fractions",
         {" 4χ－3ｙ＝－27", " χ/6－（ｙ＋1）/2＝－2", "χ＝－6，ｙ＝1", " 7χ－5ｙ＝－12",
          " （χ－1）/2＋（ｙ－1）/4＝－1", "χ＝－1，ｙ＝1"}},
    };
    for (const auto& [name, problems] : pinned) {
        RandomSource source = RandomSource::WithSeed(12);
        std::vector<std::string> drawn;
        for (int i = 0; i < 2; ++i) {
            const Exercise exercise = FindKind(name)->draw({Level::Standard}, source);
            drawn.push_back(FormatProblemEquation(exercise.rows.at(0)));
            drawn.push_back(FormatProblemEquation(exercise.rows.at(1)));
            drawn.push_back(FormatAnswers(exercise));
        }
        EXPECT_EQ(drawn, problems) << name;
    }
}

}  // namespace
}  // namespace drill
