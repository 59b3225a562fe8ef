// The kind 3元: three equations in χ, ｙ and ｚ, worked by taking one unknown
// out of pairs of rows into new rows ④ (and ⑤), solving those as a pair and
// putting both values back into a row that holds the third.
#include "linear_reader.h"

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/level.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace drill {
namespace {

constexpr std::array kXYZ{Unknown::X, Unknown::Y, Unknown::Z};

const Kind& ThreeUnknowns()
{
    const Kind* kind = FindKind("three-unknowns");
    if (kind == nullptr) {
        throw std::logic_error("no kind three-unknowns in the table");
    }
    return *kind;
}

// a·χ＋b·ｙ＋c·ｚ＝d for the coefficients {a, b, c}; d from the answer.
using Coefficients = std::array<int, 3>;

Exercise ThreeRows(const std::array<Coefficients, 3>& rows, const Coefficients& answer,
                   Method method = Method::AddSubtract)
{
    Exercise exercise{&ThreeUnknowns(), method, {}, {kXYZ.begin(), kXYZ.end()}, {}, {}};
    for (const Coefficients& row : rows) {
        Side terms;
        int constant = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row.at(i) != 0) {
                terms.push_back(Times(row.at(i), kXYZ.at(i)));
            }
            constant += row.at(i) * answer.at(i);
        }
        exercise.rows.push_back({{terms, {Constant(constant)}}});
    }
    for (std::size_t i = 0; i < kXYZ.size(); ++i) {
        exercise.answer[kXYZ.at(i)] = answer.at(i);
    }
    return exercise;
}

std::vector<std::string> Lines(const Working& working)
{
    std::vector<std::string> lines;
    for (const WorkingLine& line : working) {
        lines.push_back(FormatWorkingLine(line));
    }
    return lines;
}

struct WorkedExample {
    const char* what;
    std::array<Coefficients, 3> rows;
    Coefficients answer;
    std::vector<std::string> working;
};

void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << example.what;
}

const WorkedExample kWorkedExamples[] = {
    {"ｚ is ±1 in every row: taken out of ① and ②, then of ① and ③",
     {{{1, 1, 1}, {2, -1, 1}, {1, 2, -1}}},
     {1, 2, 3},
     {"①－②　－χ＋2ｙ＝3……④", "①＋③　2χ＋3ｙ＝8……⑤", "④×2　－2χ＋4ｙ＝6", "④×2＋⑤　7ｙ＝14", "ｙ＝2",
      "ｙ＝2を④に代入　－χ＋2×2＝3", "－χ＋4＝3", "－χ＝3－4", "－χ＝－1", "χ＝1", "χ＝1，ｙ＝2を①に代入　1＋2＋ｚ＝6",
      "3＋ｚ＝6", "ｚ＝6－3", "ｚ＝3", "答　χ＝1，ｙ＝2，ｚ＝3"}},
    {"③ lacks ｚ: one new row, worked with ③; ｚ found from ②, where its coefficient is 1",
     {{{3, 1, 2}, {1, -1, 1}, {2, 3, 0}}},
     {1, 2, 3},
     {"②×2　2χ－2ｙ＋2ｚ＝4", "①－②×2　χ＋3ｙ＝7……④", "④×2　2χ＋6ｙ＝14", "③－④×2　－3ｙ＝－6", "ｙ＝2",
      "ｙ＝2を③に代入　2χ＋3×2＝8", "2χ＋6＝8", "2χ＝8－6", "2χ＝2", "χ＝1", "χ＝1，ｙ＝2を②に代入　1－2＋ｚ＝2",
      "－1＋ｚ＝2", "ｚ＝2＋1", "ｚ＝3", "答　χ＝1，ｙ＝2，ｚ＝3"}},
    {"ｙ is the cheapest to take out; its value comes between the others'",
     {{{2, 1, 3}, {1, -1, 2}, {3, 1, -2}}},
     {1, 2, 3},
     {"①＋②　3χ＋5ｚ＝18……④", "①－③　－χ＋5ｚ＝14……⑤", "⑤×3　－3χ＋15ｚ＝42", "④＋⑤×3　20ｚ＝60", "ｚ＝3",
      "ｚ＝3を④に代入　3χ＋5×3＝18", "3χ＋15＝18", "3χ＝18－15", "3χ＝3", "χ＝1",
      "χ＝1，ｚ＝3を①に代入　2×1＋ｙ＋3×3＝13", "11＋ｙ＝13", "ｙ＝13－11", "ｙ＝2", "答　χ＝1，ｙ＝2，ｚ＝3"}},
};

class ThreeUnknownsWorkingTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(ThreeUnknownsWorkingTest, WritesTheTextbookWorkingLineByLine)
{
    const WorkedExample& example = GetParam();
    const Exercise exercise = ThreeRows(example.rows, example.answer);
    std::vector<std::string> actual = Lines(Work(exercise));
    actual.push_back(FormatWorkingLine(AnswerLine(exercise)));
    ASSERT_EQ(actual.size(), example.working.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i], example.working[i]) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ThreeUnknownsWorkingTest, ::testing::ValuesIn(kWorkedExamples));

TEST(ThreeUnknownsWorkingTest, RefusesRowsWithoutASingleSolution)
{
    // ③ is ① plus ②.
    EXPECT_THROW(Work(ThreeRows({{{1, 1, 1}, {1, -1, 1}, {2, 0, 2}}}, {1, 2, 3})), std::invalid_argument);
}

TEST(ThreeUnknownsWorkingTest, RefusesSubstitution)
{
    EXPECT_THROW(Work(ThreeRows({{{1, 1, 1}, {2, -1, 1}, {1, 2, -1}}}, {1, 2, 3}, Method::Substitution)),
                 std::invalid_argument);
}

// The problems of one seed as first made: a later change to the draw shows up
// here before any teacher finds a reprinted sheet that differs.
TEST(ThreeUnknownsDrawTest, MakesTheProblemsOfASeedAsFirstMade)
{
    struct Pinned {
        Level level;
        std::vector<std::string> rows;
        std::string answers;
    };
    const Pinned pinned[] = {
        {Level::Basic, {" 3χ－3ｙ＋ｚ＝8", " 2χ－ｙ－ｚ＝5", " 2χ＋ｙ＝13"}, "χ＝5，ｙ＝3，ｚ＝2"},
        {Level::Standard, {" 2χ＋ｙ＋3ｚ＝6", " 3χ＋ｙ＋ｚ＝19", " χ－ｙ＋ｚ＝－7"}, "χ＝5，ｙ＝8，ｚ＝－4"},
        {Level::Advanced, {" 6χ－6ｙ＋ｚ＝28", " 3χ－2ｙ－ｚ＝15", " 3χ－ｙ＝26"}, "χ＝11，ｙ＝7，ｚ＝4"},
    };
    for (const Pinned& expected : pinned) {
        RandomSource source = RandomSource::WithSeed(20261213);
        const Exercise exercise = ThreeUnknowns().draw({expected.level, 0}, source);
        std::vector<std::string> rows;
        for (const Relation& row : exercise.rows) {
            rows.push_back(FormatProblemEquation(row));
        }
        EXPECT_EQ(rows, expected.rows) << "level " << static_cast<int>(expected.level);
        EXPECT_EQ(FormatAnswers(exercise), expected.answers) << "level " << static_cast<int>(expected.level);
    }
}

// The printed row's linear form, read back from its text.
LinearForm ReadRow(const Relation& row)
{
    const std::string text = FormatProblemEquation(row);
    const auto reading = drill_test::ReadProblemEquation(text);
    if (!reading || reading->equations.size() != 1) {
        throw std::runtime_error("not one equation: " + text);
    }
    return reading->equations[0];
}

std::int64_t WholeNumber(const Rational& value)
{
    if (!value.IsInteger()) {
        throw std::runtime_error("a coefficient that is not whole");
    }
    return value.Numerator();
}

// What the working's new rows take out: the one unknown that each of them
// lacks, the same in all.
std::set<Unknown> TakenOut(const Working& working)
{
    std::set<Unknown> lacked;
    for (const WorkingLine& line : working) {
        if (line.names == 0) {
            continue;
        }
        const LinearForm form = Equations(line.relation).at(0);
        for (const Unknown unknown : kXYZ) {
            if (form.Coefficient(unknown) == 0) {
                lacked.insert(unknown);
            }
        }
    }
    return lacked;
}

class ThreeUnknownsShapeTest : public ::testing::TestWithParam<Level> {};

TEST_P(ThreeUnknownsShapeTest, DrawsRowsAsATextbookPrintsThem)
{
    RandomSource source = RandomSource::WithSeed(7);
    std::set<Unknown> easyUnknowns;
    std::set<std::size_t> newRowCounts;
    for (int problem = 0; problem < 300; ++problem) {
        const Exercise exercise = ThreeUnknowns().draw({GetParam()}, source);
        const Working working = Work(exercise);
        SCOPED_TRACE(::testing::PrintToString(Lines(working)));
        ASSERT_EQ(exercise.rows.size(), 3U);
        std::vector<LinearForm> rows;
        for (const Relation& row : exercise.rows) {
            rows.push_back(ReadRow(row));
        }

        for (const LinearForm& row : rows) {
            // The first term positive and no factor common to the whole row.
            std::int64_t factor = WholeNumber(row.ConstantTerm());
            bool firstSeen = false;
            for (const Unknown unknown : kXYZ) {
                const std::int64_t coefficient = WholeNumber(row.Coefficient(unknown));
                if (coefficient != 0 && !firstSeen) {
                    EXPECT_GT(coefficient, 0);
                    firstSeen = true;
                }
                factor = std::gcd(factor, coefficient);
            }
            EXPECT_EQ(factor, 1);
        }

        // Some unknown is ±1 wherever it stands, and missing from one row at most.
        bool hasEasy = false;
        for (const Unknown unknown : kXYZ) {
            int missing = 0;
            bool unit = true;
            for (const LinearForm& row : rows) {
                const Rational& coefficient = row.Coefficient(unknown);
                missing += coefficient == 0 ? 1 : 0;
                unit = unit && (coefficient == 0 || coefficient == 1 || coefficient == -1);
            }
            if (unit && missing <= 1) {
                hasEasy = true;
                easyUnknowns.insert(unknown);
            }
        }
        EXPECT_TRUE(hasEasy);

        // No two rows proportional in two unknowns: adding or subtracting them
        // would take out both at once, a shortcut the working never shows.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                for (std::size_t u = 0; u < kXYZ.size(); ++u) {
                    for (std::size_t v = u + 1; v < kXYZ.size(); ++v) {
                        const auto at = [&](std::size_t row, std::size_t unknown) {
                            return rows.at(row).Coefficient(kXYZ.at(unknown));
                        };
                        EXPECT_NE(at(i, u) * at(j, v), at(i, v) * at(j, u)) << "rows " << i + 1 << ", " << j + 1;
                    }
                }
            }
        }

        // New rows named on from ④ in order: one or two rows combined,
        // each perhaps divided through, all lacking the same one unknown
        // and holding the other two.
        std::vector<int> names;
        std::size_t combined = 0;
        for (const WorkingLine& line : working) {
            if (line.names != 0) {
                names.push_back(line.names);
                combined += std::holds_alternative<CombineRows>(line.step) ? 1U : 0U;
            }
        }
        ASSERT_FALSE(names.empty());
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i], static_cast<int>(i) + 4);
        }
        EXPECT_EQ(TakenOut(working).size(), 1U);
        newRowCounts.insert(combined);
    }
    // Every unknown has its turn as the easy one, and both shapes come up.
    EXPECT_EQ(easyUnknowns.size(), 3U);
    EXPECT_EQ(newRowCounts, (std::set<std::size_t>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Levels, ThreeUnknownsShapeTest,
                         ::testing::Values(Level::Basic, Level::Standard, Level::Advanced));

}  // namespace
}  // namespace drill
