// The eliminations a key sets as column sums: the rows written term under
// term, labelled as the working multiplies them, and the lines they stand
// for; and the lines that stay as they are.
#include "sheet/column_sum.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheet {
namespace {

using Cells = std::vector<std::string>;

drill::Exercise AddSubtract(std::vector<drill::Relation> rows, drill::Rational x, drill::Rational y)
{
    return {drill::FindKind("add"),
            drill::Method::AddSubtract,
            std::move(rows),
            {drill::Unknown::X, drill::Unknown::Y},
            {},
            {{drill::Unknown::X, x}, {drill::Unknown::Y, y}}};
}

struct SumCase {
    const char* name;
    drill::Exercise exercise;
    std::size_t multiplied;
    ColumnSum::Row first;
    const char* sign;
    ColumnSum::Row second;
    ColumnSum::Row result;
};

// Rows as they stand, one multiplied and both, χ eliminated so that the
// result's first term is ｙ's, written without a sign.
TEST(ColumnSumTest, WritesTheRowsTermUnderTermAsTheWorkingCombinesThem)
{
    const SumCase cases[] = {
        {"as they stand",
         AddSubtract({drill::StandardForm(1, 2, -8), drill::StandardForm(1, -4, 22)}, 2, -5),
         0,
         {"①", {"χ", "＋2ｙ", "＝", "－8"}, ""},
         "－）",
         {"②", {"χ", "－4ｙ", "＝", "22"}, ""},
         {"", {"", "6ｙ", "＝", "－30"}, ""}},
        {"one multiplied",
         AddSubtract({drill::StandardForm(4, -3, -22), drill::StandardForm(1, 1, -2)}, -4, 2),
         1,
         {"①", {"4χ", "－3ｙ", "＝", "－22"}, ""},
         "＋）",
         {"②×3", {"3χ", "＋3ｙ", "＝", "－6"}, ""},
         {"", {"7χ", "", "＝", "－28"}, ""}},
        {"both multiplied",
         AddSubtract({drill::StandardForm(5, -3, 22), drill::StandardForm(3, 2, -2)}, 2, -4),
         2,
         {"①×2", {"10χ", "－6ｙ", "＝", "44"}, ""},
         "＋）",
         {"②×3", {"9χ", "＋6ｙ", "＝", "－6"}, ""},
         {"", {"19χ", "", "＝", "38"}, ""}},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        const drill::Working working = drill::Work(c.exercise);
        const std::vector<ColumnSum> sums = ColumnSums(c.exercise, working);
        ASSERT_EQ(sums.size(), 1u);
        const ColumnSum& sum = sums.front();
        ASSERT_TRUE(std::holds_alternative<drill::CombineRows>(working.at(sum.line).step));
        EXPECT_EQ(sum.multiplied, c.multiplied);
        for (std::size_t i = sum.line - sum.multiplied; i < sum.line; ++i) {
            EXPECT_TRUE(std::holds_alternative<drill::MultiplyRow>(working.at(i).step)) << i;
        }
        EXPECT_EQ(sum.first, c.first);
        EXPECT_EQ(sum.sign, c.sign);
        EXPECT_EQ(sum.second, c.second);
        EXPECT_EQ(sum.result, c.result);
    }
}

std::string Joined(const ColumnSum::Row& row)
{
    std::string text;
    for (const std::string& cell : row.cells) {
        text += cell;
    }
    return text;
}

// Over sheets of every kind, each sum writes the very rows of the lines it
// stands for, its columns line up (one cell per column in every row), and a
// row named on its line keeps its mark.
TEST(ColumnSumTest, EveryKindsSumsWriteTheLinesTheyStandFor)
{
    int sums = 0;
    for (const drill::Kind* kind : drill::Kinds()) {
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            drill::RandomSource source = drill::RandomSource::WithSeed(seed);
            const drill::Exercise exercise = kind->draw({drill::Level::Standard, drill::kDraws}, source);
            const drill::Working working = drill::Work(exercise);
            for (const ColumnSum& sum : ColumnSums(exercise, working)) {
                SCOPED_TRACE(std::string(kind->name) + ", seed " + std::to_string(seed));
                ++sums;
                const drill::WorkingLine& line = working.at(sum.line);
                EXPECT_EQ(Joined(sum.result), drill::FormatRelation(line.relation));
                EXPECT_EQ(sum.result.mark, line.names != 0 ? drill::RowMark(line.names) : "");
                EXPECT_EQ(sum.first.cells.size(), sum.result.cells.size());
                EXPECT_EQ(sum.second.cells.size(), sum.result.cells.size());
                const auto& combine = std::get<drill::CombineRows>(line.step);
                for (std::size_t i = sum.line - sum.multiplied; i < sum.line; ++i) {
                    const auto& multiply = std::get<drill::MultiplyRow>(working.at(i).step);
                    const ColumnSum::Row& row = multiply == combine.first ? sum.first : sum.second;
                    EXPECT_EQ(Joined(row), drill::FormatRelation(working.at(i).relation));
                    EXPECT_EQ(row.label, drill::StepLabel(multiply));
                }
            }
        }
    }
    EXPECT_GT(sums, 100);
}

}  // namespace
}  // namespace sheet
