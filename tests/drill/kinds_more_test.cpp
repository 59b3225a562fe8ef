// A＝B＝C, 解が分数, 係数を求める and 両辺に文字がある: a worked example of
// each as a teacher checks it by hand, a seed's problems pinned as first
// made, and the shape each kind's draws keep to beyond what every kind keeps
// to.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "linear_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drill {
namespace {

using drill_test::AddendKind;
using drill_test::ReadProblemEquation;
using drill_test::ReadWorkedLine;
using drill_test::RelationReading;
using drill_test::WorkedLine;

const Kind& KindNamed(std::string_view name)
{
    const Kind* kind = FindKind(name);
    if (kind == nullptr) {
        throw std::invalid_argument("no kind " + std::string(name));
    }
    return *kind;
}

// "aχ", "－2bｙ": a letter times an unknown, as a row of 係数を求める has them.
Term LetterTimes(int multiple, Unknown letter, Unknown unknown)
{
    return {multiple, unknown, letter, {}};
}

std::vector<std::string> WorkingText(const Exercise& exercise)
{
    std::vector<std::string> lines;
    for (const WorkingLine& line : Work(exercise)) {
        lines.push_back(FormatWorkingLine(line));
    }
    return lines;
}

struct WorkedExample {
    const char* kind;
    Exercise exercise;
    std::vector<std::string> working;
};

void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << example.kind;
}

class KindsWorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(KindsWorkedExampleTest, WorksLineByLine)
{
    std::vector<std::string> actual = WorkingText(GetParam().exercise);
    actual.push_back(FormatWorkingLine(AnswerLine(GetParam().exercise)));
    const std::vector<std::string>& expected = GetParam().working;
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
}

const Unknown X = Unknown::X;
const Unknown Y = Unknown::Y;
const Unknown A = Unknown::A;
const Unknown B = Unknown::B;

INSTANTIATE_TEST_SUITE_P(
    ThreeKinds, KindsWorkedExampleTest,
    ::testing::Values(
        // Each side with the constant, then 加減法 on rows ② and ③.
        WorkedExample{"three-sides",
                      {&KindNamed("three-sides"),
                       Method::AddSubtract,
                       {Relation{{{Times(3, X), Times(1, Y)}, {Times(1, X), Times(-1, Y)}, {Constant(4)}}}},
                       {X, Y},
                       {},
                       {{X, 2}, {Y, -2}}},
                      {"3χ＋ｙ＝4……①", "χ－ｙ＝4……②", "①＋②　4χ＝8", "χ＝2", "χ＝2を①に代入　3×2＋ｙ＝4", "6＋ｙ＝4",
                       "ｙ＝4－6", "ｙ＝－2", "答　χ＝2，ｙ＝－2"}},
        // A fraction found, then put back in as one.
        WorkedExample{"fraction-answers",
                      {&KindNamed("fraction-answers"),
                       Method::AddSubtract,
                       {StandardForm(2, 1, 2), StandardForm(4, -1, 7)},
                       {X, Y},
                       {},
                       {{X, Rational(3, 2)}, {Y, -1}}},
                      {"①＋②　6χ＝9", "χ＝3/2", "χ＝3/2を①に代入　2×3/2＋ｙ＝2", "3＋ｙ＝2", "ｙ＝2－3", "ｙ＝－1",
                       "答　χ＝3/2，ｙ＝－1"}},
        // The given values put into each row, then 加減法 in a and b.
        WorkedExample{"find-coefficients",
                      {&KindNamed("find-coefficients"),
                       Method::AddSubtract,
                       {Relation{{{LetterTimes(1, A, X), LetterTimes(1, B, Y)}, {Constant(7)}}},
                        Relation{{{LetterTimes(1, B, X), LetterTimes(-1, A, Y)}, {Constant(4)}}}},
                       {A, B},
                       {{X, 2}, {Y, 1}},
                       {{A, 2}, {B, 3}}},
                      {"χ＝2，ｙ＝1を①に代入　2a＋b＝7……③", "χ＝2，ｙ＝1を②に代入　－a＋2b＝4……④", "③×2　4a＋2b＝14",
                       "③×2－④　5a＝10", "a＝2", "a＝2を③に代入　2×2＋b＝7", "4＋b＝7", "b＝7－4", "b＝3",
                       "答　a＝2，b＝3"}},
        // Rows whose terms share a factor are divided through
        // and called by new names before 加減法 works them.
        WorkedExample{"find-coefficients, rows divided through",
                      {&KindNamed("find-coefficients"),
                       Method::AddSubtract,
                       {Relation{{{LetterTimes(1, A, X), LetterTimes(1, B, Y)}, {Constant(10)}}},
                        Relation{{{LetterTimes(1, B, X), LetterTimes(-1, A, Y)}, {Constant(2)}}}},
                       {A, B},
                       {{X, 2}, {Y, 2}},
                       {{A, 2}, {B, 3}}},
                      {"χ＝2，ｙ＝2を①に代入　2a＋2b＝10……③", "χ＝2，ｙ＝2を②に代入　－2a＋2b＝2……④", "③÷2　a＋b＝5……⑤",
                       "④÷2　－a＋b＝1……⑥", "⑤－⑥　2a＝4", "a＝2", "a＝2を⑤に代入　2＋b＝5", "b＝5－2", "b＝3",
                       "答　a＝2，b＝3"}}));

// ｙ moved to the left, then 加減法 on the row it makes and ②.
INSTANTIATE_TEST_SUITE_P(BothSides, KindsWorkedExampleTest,
                         ::testing::Values(WorkedExample{
                             "both-sides",
                             {&KindNamed("both-sides"),
                              Method::AddSubtract,
                              {Relation{{{Times(3, X)}, {Times(2, Y), Constant(5)}}}, StandardForm(1, 2, 7)},
                              {X, Y},
                              {},
                              {{X, 3}, {Y, 2}}},
                             {"①を移項　3χ－2ｙ＝5……③", "③＋②　4χ＝12", "χ＝3", "χ＝3を③に代入　3×3－2ｙ＝5",
                              "9－2ｙ＝5", "－2ｙ＝5－9", "－2ｙ＝－4", "ｙ＝2", "答　χ＝3，ｙ＝2"}}));

// The first problems of seed 7 at level 2, as first made: a change to a
// draw changes every printed seed's problems, which must not happen unseen.
struct PinnedDraw {
    const char* kind;
    std::vector<std::string> rows;
    std::string answers;
};

void PrintTo(const PinnedDraw& pinned, std::ostream* out)
{
    *out << pinned.kind;
}

class KindsPinnedDrawTest : public ::testing::TestWithParam<std::vector<PinnedDraw>> {};

TEST_P(KindsPinnedDrawTest, SeedSevenMakesTheProblemsFirstMade)
{
    RandomSource source = RandomSource::WithSeed(7);
    for (const PinnedDraw& pinned : GetParam()) {
        const Exercise exercise = KindNamed(pinned.kind).draw({Level::Standard, 0}, source);
        std::vector<std::string> rows;
        for (const Relation& row : exercise.rows) {
            rows.push_back(FormatProblemEquation(row));
        }
        EXPECT_EQ(rows, pinned.rows);
        EXPECT_EQ(FormatAnswers(exercise), pinned.answers);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeKinds, KindsPinnedDrawTest,
    ::testing::Values(
        std::vector<PinnedDraw>{{"three-sides", {" 7χ＋4ｙ＝3χ－ｙ＝－19"}, "χ＝－5，ｙ＝4"},
                                {"three-sides", {" 3χ＋2ｙ＝9χ＋8ｙ＝2"}, "χ＝2，ｙ＝－2"}},
        std::vector<PinnedDraw>{{"fraction-answers", {" χ－4ｙ＝4", " 8χ＋3ｙ＝－17"}, "χ＝－8/5，ｙ＝－7/5"},
                                {"fraction-answers", {" 6χ－5ｙ＝6", " 3χ＋5ｙ＝6"}, "χ＝4/3，ｙ＝2/5"}},
        std::vector<PinnedDraw>{{"find-coefficients", {" aχ－bｙ＝－56", " bχ＋aｙ＝－16"}, "a＝5，b＝9"},
                                {"find-coefficients", {" bχ＋aｙ＝40", " bχ－2aｙ＝－8"}, "a＝－8，b＝6"}}));

// The seed's given values for 係数を求める, which the rows alone do not pin.
TEST(FindCoefficientsDrawTest, SeedSevenGivesTheValuesFirstGiven)
{
    RandomSource source = RandomSource::WithSeed(7);
    const Kind& kind = KindNamed("find-coefficients");
    EXPECT_EQ(kind.draw({Level::Standard, 0}, source).given, (KnownValues{{X, -4}, {Y, 4}}));
    EXPECT_EQ(kind.draw({Level::Standard, 0}, source).given, (KnownValues{{X, 4}, {Y, -2}}));
}

// The shapes of the drawn problems, read back by the tests' reader: many
// draws at each level.
struct Drawn {
    Level level;
    Exercise exercise;
    std::vector<WorkedLine> working;
};

std::vector<Drawn> DrawMany(const Kind& kind)
{
    std::vector<Drawn> drawn;
    for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
        RandomSource source = RandomSource::WithSeed(100 + static_cast<std::uint64_t>(level));
        for (int i = 0; i < 80; ++i) {
            Drawn one{level, kind.draw({level, 0}, source), {}};
            for (const std::string& line : WorkingText(one.exercise)) {
                const std::optional<WorkedLine> read = ReadWorkedLine(line);
                if (!read) {
                    ADD_FAILURE() << "unreadable: " << line;
                    return drawn;
                }
                one.working.push_back(*read);
            }
            drawn.push_back(one);
        }
    }
    return drawn;
}

RelationReading Read(const Relation& row, const KnownValues& given = {})
{
    const std::string text = FormatProblemEquation(row);
    const std::optional<RelationReading> read = ReadProblemEquation(text, given);
    if (!read) {
        ADD_FAILURE() << "unreadable: " << text;
        return {};
    }
    return *read;
}

// At level 1 a working multiplies one row at most before it combines them,
// as an addition-subtraction problem of that level does.
void ExpectLevelOneMultipliesOneRowAtMost(const Drawn& drawn)
{
    if (drawn.level != Level::Basic) {
        return;
    }
    int multiplied = 0;
    for (const WorkedLine& line : drawn.working) {
        multiplied += std::holds_alternative<drill_test::MultiplyLabel>(line.label) ? 1 : 0;
    }
    EXPECT_LE(multiplied, 1) << FormatProblemEquation(drawn.exercise.rows.front());
}

// 2χ＋4ｙ＝6: a row a textbook would have cancelled.
bool InLowestTerms(const LinearForm& form, Unknown u, Unknown v)
{
    const std::int64_t common = std::gcd(std::gcd(form.Coefficient(u).Numerator(), form.Coefficient(v).Numerator()),
                                         form.ConstantTerm().Numerator());
    return common == 1;
}

TEST(ThreeSidesDrawTest, OneRowOfTwoSidesAndTheConstantTakenSideBySideInLowestTerms)
{
    for (const Drawn& drawn : DrawMany(KindNamed("three-sides"))) {
        const Exercise& exercise = drawn.exercise;
        ASSERT_EQ(exercise.rows.size(), 1U);
        const std::string text = FormatProblemEquation(exercise.rows[0]);
        const RelationReading row = Read(exercise.rows[0]);
        ASSERT_EQ(row.sides.size(), 3U) << text;
        for (std::size_t side = 0; side < 2; ++side) {
            ASSERT_EQ(row.sides[side].addends.size(), 2U) << text;
            EXPECT_GT(row.sides[side].sum.Coefficient(X), 0) << text;
            EXPECT_NE(row.sides[side].sum.Coefficient(Y), 0) << text;
        }
        EXPECT_NE(row.sides[0].sum, row.sides[1].sum) << text;
        ASSERT_EQ(row.sides[2].addends.size(), 1U) << text;
        EXPECT_EQ(row.sides[2].addends[0].kind, AddendKind::Number) << text;

        // The sides in order, each with the constant, named ① and ② with no
        // label: the problem's row has no name to refer to.
        ASSERT_GE(drawn.working.size(), 2U);
        for (std::size_t i = 0; i < 2; ++i) {
            const WorkedLine& line = drawn.working[i];
            EXPECT_EQ(line.label, drill_test::Label(drill_test::NoLabel{})) << text;
            EXPECT_EQ(line.names, static_cast<int>(i) + 1) << text;
            EXPECT_EQ(line.relation.equations.at(0), row.sides[i].sum - row.sides[2].sum) << text;
            EXPECT_TRUE(InLowestTerms(line.relation.equations.at(0), X, Y)) << text;
        }
        ExpectLevelOneMultipliesOneRowAtMost(drawn);
    }
}

TEST(FractionAnswersDrawTest, IntegerRowsWithAFractionalAnswerAndOnlyOneAtLevelOne)
{
    for (const Drawn& drawn : DrawMany(KindNamed("fraction-answers"))) {
        const Exercise& exercise = drawn.exercise;
        const std::string text = FormatProblemEquation(exercise.rows[0]) + FormatProblemEquation(exercise.rows[1]);
        int fractional = 0;
        for (const auto& [unknown, value] : exercise.answer) {
            fractional += value.IsInteger() ? 0 : 1;
        }
        EXPECT_GE(fractional, 1) << text;
        if (drawn.level == Level::Basic) {
            EXPECT_EQ(fractional, 1) << text;
        }
        for (const Relation& relation : exercise.rows) {
            const LinearForm form = Read(relation).equations.at(0);
            EXPECT_TRUE(form.Coefficient(X).IsInteger() && form.Coefficient(Y).IsInteger() &&
                        form.ConstantTerm().IsInteger())
                << text;
            EXPECT_GT(form.Coefficient(X), 0) << text;
            EXPECT_TRUE(InLowestTerms(form, X, Y)) << text;
        }
        ExpectLevelOneMultipliesOneRowAtMost(drawn);
    }
}

// Whether the side writes an unknown: "χ＋4", not "4".
bool WritesAnUnknown(const drill_test::SideReading& side)
{
    return std::any_of(side.addends.begin(), side.addends.end(),
                       [](const drill_test::AddendReading& addend) { return addend.kind != AddendKind::Number; });
}

// Unknowns on the right of one row at levels 1 and 2, of both at level 3,
// and on the left as well. Each such row, and no other, is moved
// ("①を移項"): its unknowns to the left, its numbers to the right, the very
// equation printed. What it comes to is named as aχ＋bｙ＝c, both unknowns
// kept, χ's coefficient positive, in lowest terms. The answer is whole and
// the one solution of the rows worked.
TEST(BothSidesDrawTest, RowsWithUnknownsOnTheRightMovedIntoStandardForm)
{
    for (const Drawn& drawn : DrawMany(KindNamed("both-sides"))) {
        const Exercise& exercise = drawn.exercise;
        ASSERT_EQ(exercise.rows.size(), 2U);
        const std::string text = FormatProblemEquation(exercise.rows[0]) + FormatProblemEquation(exercise.rows[1]);
        EXPECT_EQ(exercise.method, Method::AddSubtract) << text;
        std::vector<LinearForm> printed;
        std::vector<int> bothSides;
        for (std::size_t i = 0; i < 2; ++i) {
            const RelationReading row = Read(exercise.rows[i]);
            ASSERT_EQ(row.sides.size(), 2U) << text;
            printed.push_back(row.equations.at(0));
            if (WritesAnUnknown(row.sides[1])) {
                EXPECT_TRUE(WritesAnUnknown(row.sides[0])) << text;
                bothSides.push_back(static_cast<int>(i) + 1);
            }
        }
        EXPECT_EQ(bothSides.size(), drawn.level == Level::Advanced ? 2U : 1U) << text;

        const Reduction reduction = exercise.kind->reduce(exercise);
        std::vector<int> moved;
        for (const WorkingLine& line : reduction.lines) {
            const std::string written = FormatWorkingLine(line);
            const std::optional<WorkedLine> read = ReadWorkedLine(written);
            ASSERT_TRUE(read.has_value()) << written;
            const auto* move = std::get_if<MoveTerms>(&line.step);
            if (move == nullptr) {
                EXPECT_TRUE(std::holds_alternative<Rewrite>(line.step)) << written;
                continue;
            }
            moved.push_back(move->row);
            const std::vector<drill_test::SideReading>& sides = read->relation.sides;
            ASSERT_EQ(sides.size(), 2U) << written;
            EXPECT_TRUE(std::none_of(sides[0].addends.begin(), sides[0].addends.end(), [](const auto& addend) {
                return addend.kind == AddendKind::Number;
            })) << written;
            EXPECT_FALSE(WritesAnUnknown(sides[1])) << written;
            EXPECT_EQ(read->relation.equations.at(0), printed.at(static_cast<std::size_t>(move->row - 1))) << written;
        }
        EXPECT_EQ(moved, bothSides) << text;

        ASSERT_EQ(reduction.rows.size(), 2U) << text;
        std::vector<LinearForm> worked;
        for (std::size_t i = 0; i < 2; ++i) {
            const Reduction::Row& row = reduction.rows[i];
            const std::string written = FormatProblemEquation(row.relation);
            const RelationReading read = Read(row.relation);
            const LinearForm& form = read.equations.at(0);
            worked.push_back(form);
            // The rows keep their order: ③ stands for the first row moved.
            const int from = row.number > 2 ? moved.at(static_cast<std::size_t>(row.number - 3)) : row.number;
            EXPECT_EQ(form, printed.at(static_cast<std::size_t>(from - 1))) << written << " from " << text;
            ASSERT_EQ(read.sides.at(0).addends.size(), 2U) << written;
            EXPECT_EQ(read.sides[0].addends[0].value, LinearForm::Of(X, form.Coefficient(X))) << written;
            EXPECT_EQ(read.sides[0].addends[1].value, LinearForm::Of(Y, form.Coefficient(Y))) << written;
            ASSERT_EQ(read.sides.at(1).addends.size(), 1U) << written;
            EXPECT_EQ(read.sides[1].addends[0].kind, AddendKind::Number) << written;
            EXPECT_GT(form.Coefficient(X), 0) << written;
            EXPECT_NE(form.Coefficient(Y), 0) << written;
            EXPECT_TRUE(InLowestTerms(form, X, Y)) << written;
        }
        for (const auto& [unknown, value] : exercise.answer) {
            EXPECT_TRUE(value.IsInteger()) << text;
        }
        EXPECT_NE(worked[0].Coefficient(X) * worked[1].Coefficient(Y),
                  worked[0].Coefficient(Y) * worked[1].Coefficient(X))
            << text;
        ExpectLevelOneMultipliesOneRowAtMost(drawn);
    }
}

TEST(FindCoefficientsDrawTest, RowsInAAndBWhoseGivenValuesArePutInFirst)
{
    for (const Drawn& drawn : DrawMany(KindNamed("find-coefficients"))) {
        const Exercise& exercise = drawn.exercise;
        const std::string text = FormatProblemEquation(exercise.rows[0]) + FormatProblemEquation(exercise.rows[1]);
        EXPECT_EQ(exercise.asked, (std::vector<Unknown>{A, B})) << text;
        ASSERT_EQ(exercise.given.size(), 2U) << text;
        EXPECT_NE(exercise.given.at(X), 0) << text;
        EXPECT_NE(exercise.given.at(Y), 0) << text;
        ASSERT_EQ(exercise.rows.size(), 2U);
        for (std::size_t i = 0; i < 2; ++i) {
            const RelationReading row = Read(exercise.rows[i], exercise.given);
            // One letter on each of χ and ｙ, a on one and b on the other.
            ASSERT_EQ(row.sides.at(0).addends.size(), 2U) << text;
            const LinearForm form = row.equations.at(0);
            EXPECT_NE(form.Coefficient(A), 0) << text;
            EXPECT_NE(form.Coefficient(B), 0) << text;

            const WorkedLine& line = drawn.working.at(i);
            const auto* given = std::get_if<drill_test::PutIntoLabel>(&line.label);
            ASSERT_NE(given, nullptr) << text;
            EXPECT_EQ(given->row, static_cast<int>(i) + 1) << text;
            EXPECT_EQ(given->values,
                      (std::vector<drill_test::AnswerReading>{{X, exercise.given.at(X)}, {Y, exercise.given.at(Y)}}))
                << text;
            EXPECT_EQ(line.names, static_cast<int>(i) + 3) << text;
            EXPECT_EQ(line.relation.equations.at(0), form) << text;
        }
        ExpectLevelOneMultipliesOneRowAtMost(drawn);
    }
}

}  // namespace
}  // namespace drill
