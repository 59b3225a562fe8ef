// Every kind of the table at every level, drawn from a seed and read back by
// the tests' own reader: exactly one solution, which solves the problem as
// printed; every number within the level's bounds; a working whose every
// line holds at the solution and follows from the lines and rows it names.
// A new kind is covered by being in the table.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "linear_form_json.h"
#include "linear_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace drill {
namespace {

using drill_test::AddendKind;
using drill_test::CombineLabel;
using drill_test::MultiplyLabel;
using drill_test::NoLabel;
using drill_test::RelationReading;
using drill_test::WorkedLine;

constexpr int kProblems = 60;

struct KindLevel {
    const Kind* kind;
    Level level;
};

void PrintTo(const KindLevel& param, std::ostream* out)
{
    *out << param.kind->name << " at level " << static_cast<int>(param.level);
}

std::string NameOf(const ::testing::TestParamInfo<KindLevel>& info)
{
    std::string name;
    for (const char c : info.param.kind->name) {
        name += c == '-' ? '_' : c;
    }
    return name + "_" + std::to_string(static_cast<int>(info.param.level));
}

std::vector<KindLevel> EveryKindAndLevel()
{
    std::vector<KindLevel> all;
    for (const Kind* kind : Kinds()) {
        for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
            all.push_back({kind, level});
        }
    }
    return all;
}

// The drill window's own draws (level 3 of add, sub and mix) keep to their
// own, wider sizes.
// Word problems keep the bounds of their stories (prices, speeds, people),
// which their own checkers test, rather than a level's coefficients.
bool KeepsLevelBounds(const KindLevel& param)
{
    const std::string_view name = param.kind->name;
    return !param.kind->tellsStories &&
           (param.level != Level::Advanced || (name != "add" && name != "sub" && name != "mix"));
}

Rational ValueAt(const LinearForm& form, const KnownValues& values)
{
    Rational value = form.ConstantTerm();
    for (const auto& [unknown, known] : values) {
        value = value + form.Coefficient(unknown) * known;
    }
    return value;
}

// The rank of the equations' coefficients in the unknowns asked for.
std::size_t Rank(const std::vector<LinearForm>& equations, const std::vector<Unknown>& unknowns)
{
    std::vector<std::vector<Rational>> rows;
    for (const LinearForm& equation : equations) {
        std::vector<Rational>& row = rows.emplace_back();
        for (const Unknown unknown : unknowns) {
            row.push_back(equation.Coefficient(unknown));
        }
    }
    std::size_t rank = 0;
    for (std::size_t column = 0; column < unknowns.size() && rank < rows.size(); ++column) {
        std::size_t pivot = rank;
        while (pivot < rows.size() && rows[pivot][column] == 0) {
            ++pivot;
        }
        if (pivot == rows.size()) {
            continue;
        }
        std::swap(rows[pivot], rows[rank]);
        for (std::size_t other = rank + 1; other < rows.size(); ++other) {
            const Rational factor = rows[other][column] / rows[rank][column];
            for (std::size_t k = column; k < unknowns.size(); ++k) {
                rows[other][k] = rows[other][k] - factor * rows[rank][k];
            }
        }
        ++rank;
    }
    return rank;
}

// Whether `form` is `multiple` (nonzero) times `of` for some number.
bool IsMultiple(const LinearForm& form, const LinearForm& of)
{
    std::optional<Rational> factor;
    for (const Unknown unknown : kUnknowns) {
        if (of.Coefficient(unknown) != 0) {
            factor = form.Coefficient(unknown) / of.Coefficient(unknown);
            break;
        }
    }
    if (!factor && of.ConstantTerm() != 0) {
        factor = form.ConstantTerm() / of.ConstantTerm();
    }
    return factor && *factor != 0 && *factor * of == form;
}

// A row's equations as a reduction may take them: for A＝B＝C also A − C.
std::vector<LinearForm> EquationsOfRow(const std::vector<LinearForm>& equations)
{
    std::vector<LinearForm> all = equations;
    if (equations.size() == 2) {
        all.push_back(equations[0] + equations[1]);
    }
    return all;
}

std::int64_t Magnitude(std::int64_t value)
{
    return value < 0 ? -value : value;
}

// The greatest factor an equation's coefficients and constant share where
// all are whole; 1 where one is not.
std::int64_t CommonFactor(const LinearForm& form)
{
    std::int64_t factor = 0;
    for (const Unknown unknown : {Unknown::X, Unknown::Y, Unknown::Z, Unknown::A, Unknown::B}) {
        if (!form.Coefficient(unknown).IsInteger()) {
            return 1;
        }
        factor = std::gcd(factor, form.Coefficient(unknown).Numerator());
    }
    if (!form.ConstantTerm().IsInteger()) {
        return 1;
    }
    return std::gcd(factor, form.ConstantTerm().Numerator());
}

bool AllowedDenominator(std::int64_t denominator, const LevelBounds& bounds)
{
    std::int64_t power = 1;
    for (int place = 0; place < bounds.decimalPlaces; ++place) {
        power *= 10;
    }
    return denominator <= bounds.denominator || power % denominator == 0;
}

class KindPropertiesTest : public ::testing::TestWithParam<KindLevel> {
protected:
    void SetUp() override
    {
        const KindLevel& param = GetParam();
        RandomSource source = RandomSource::WithSeed(2026 + static_cast<std::uint64_t>(param.level));
        for (int i = 0; i < kProblems; ++i) {
            exercises_.push_back(param.kind->draw({param.level}, source));
        }
    }

    std::vector<Exercise> exercises_;
};

TEST_P(KindPropertiesTest, TheAnswerIsTheOnlySolutionOfTheProblemAsPrinted)
{
    for (const Exercise& exercise : exercises_) {
        std::vector<LinearForm> equations;
        for (const Relation& row : exercise.rows) {
            const std::string text = FormatProblemEquation(row);
            const std::optional<RelationReading> read = drill_test::ReadProblemEquation(text, exercise.given);
            ASSERT_TRUE(read.has_value()) << text;
            equations.insert(equations.end(), read->equations.begin(), read->equations.end());
        }
        ASSERT_EQ(exercise.answer.size(), exercise.asked.size());
        for (const LinearForm& equation : equations) {
            EXPECT_EQ(ValueAt(equation, exercise.answer), 0) << FormatProblemEquation(exercise.rows.front());
        }
        EXPECT_EQ(Rank(equations, exercise.asked), exercise.asked.size())
            << "more than one solution: " << FormatProblemEquation(exercise.rows.front());
    }
}

TEST_P(KindPropertiesTest, EveryNumberIsWithinTheLevel)
{
    if (!KeepsLevelBounds(GetParam())) {
        GTEST_SKIP() << "the drill window's own draws, or a story's";
    }
    const LevelBounds bounds = BoundsOf(GetParam().level);
    for (const Exercise& exercise : exercises_) {
        const std::string first = FormatProblemEquation(exercise.rows.front());
        for (const auto& [unknown, value] : exercise.answer) {
            if (value.IsInteger()) {
                EXPECT_LE(Magnitude(value.Numerator()), bounds.answer) << first;
                EXPECT_TRUE(bounds.zeroAnswer || value != 0) << first;
            } else {
                EXPECT_LE(value.Denominator(), bounds.answerDenominator) << first;
            }
        }
        for (const Relation& row : exercise.rows) {
            const std::string text = FormatProblemEquation(row);
            const std::optional<RelationReading> read = drill_test::ReadProblemEquation(text, exercise.given);
            ASSERT_TRUE(read.has_value()) << text;
            for (const drill_test::SideReading& side : read->sides) {
                for (const drill_test::AddendReading& addend : side.addends) {
                    for (const Unknown unknown : exercise.asked) {
                        const Rational coefficient = addend.value.Coefficient(unknown);
                        if (addend.kind != AddendKind::Number && coefficient != 0) {
                            EXPECT_LE(Magnitude(coefficient.Numerator()), bounds.coefficient) << text;
                            EXPECT_TRUE(AllowedDenominator(coefficient.Denominator(), bounds)) << text;
                        }
                    }
                    EXPECT_TRUE(AllowedDenominator(addend.value.ConstantTerm().Denominator(), bounds)) << text;
                }
            }
        }
        EXPECT_LE(LargestNumber(Work(exercise)), bounds.working) << first;
    }
}

// Each line holds at the answer. A line without a label says the same as
// the line above it; a row multiplied, tidied or taken from is a multiple of
// that row's equation, a row moved that equation itself; two rows combined
// are exactly that combination. No
// line is the line before it again, and the last one finds a value asked for.
TEST_P(KindPropertiesTest, EveryLineOfTheWorkingHoldsAndFollows)
{
    for (const Exercise& exercise : exercises_) {
        const std::string first = FormatProblemEquation(exercise.rows.front());
        std::map<int, std::vector<LinearForm>> rows;
        // A problem of one row A＝B＝C shows no name for it: the working
        // names the equations it holds.
        std::vector<LinearForm> unnamed;
        int number = 0;
        for (const Relation& row : exercise.rows) {
            const auto read = drill_test::ReadProblemEquation(FormatProblemEquation(row), exercise.given);
            ASSERT_TRUE(read.has_value());
            if (exercise.rows.size() == 1 && read->equations.size() == 2) {
                unnamed = EquationsOfRow(read->equations);
            } else {
                rows[++number] = EquationsOfRow(read->equations);
            }
        }
        const Working working = Work(exercise);
        ASSERT_FALSE(working.empty());
        std::optional<LinearForm> previous;
        for (std::size_t i = 0; i < working.size(); ++i) {
            const std::string text = FormatWorkingLine(working[i]);
            SCOPED_TRACE(first + " / " + text);
            const std::optional<WorkedLine> line = drill_test::ReadWorkedLine(text);
            ASSERT_TRUE(line.has_value());
            for (const LinearForm& equation : line->relation.equations) {
                EXPECT_EQ(ValueAt(equation, exercise.answer), 0);
            }
            const LinearForm& form = line->relation.equations.front();
            if (i > 0) {
                EXPECT_NE(text, FormatWorkingLine(working[i - 1]));
            }
            if (i + 1 == working.size()) {
                // The last value found, on a line of its own or where a value
                // of 0 put in leaves it alone at once (「ｙ＝0を①に代入　χ＝23」).
                const std::size_t labelEnd = text.find("\u3000");
                const std::optional<drill_test::AnswerReading> answer = drill_test::ReadAnswer(
                    labelEnd == std::string::npos ? text : text.substr(labelEnd + std::string("\u3000").size()));
                ASSERT_TRUE(answer.has_value());
                EXPECT_NE(std::find(exercise.asked.begin(), exercise.asked.end(), answer->unknown),
                          exercise.asked.end());
                EXPECT_EQ(answer->value, exercise.answer.at(answer->unknown));
            }
            const auto rowOf = [&rows](int row) -> const std::vector<LinearForm>& {
                const auto found = rows.find(row);
                EXPECT_NE(found, rows.end()) << "row " << row << " is named before it is made";
                static const std::vector<LinearForm> none;
                return found == rows.end() ? none : found->second;
            };
            const auto multipleOfRow = [&](int row) {
                for (const LinearForm& equation : rowOf(row)) {
                    if (IsMultiple(form, equation)) {
                        return true;
                    }
                }
                return false;
            };
            if (std::holds_alternative<NoLabel>(line->label)) {
                const bool split = std::any_of(unnamed.begin(), unnamed.end(), [&form](const LinearForm& equation) {
                    return IsMultiple(form, equation);
                });
                ASSERT_TRUE(previous.has_value() || split) << "a working starts with no label";
                EXPECT_TRUE(split || IsMultiple(form, *previous)) << "does not follow from the line above";
            } else if (const auto* multiply = std::get_if<MultiplyLabel>(&line->label)) {
                bool exact = false;
                for (const LinearForm& equation : rowOf(multiply->row)) {
                    exact = exact || Rational(multiply->multiplier) * equation == form;
                }
                EXPECT_TRUE(exact) << "is not the row times " << multiply->multiplier;
            } else if (const auto* combine = std::get_if<CombineLabel>(&line->label)) {
                const std::vector<LinearForm>& one = rowOf(combine->first);
                const std::vector<LinearForm>& two = rowOf(combine->second);
                ASSERT_FALSE(one.empty() || two.empty());
                const Rational sign = combine->add ? 1 : -1;
                EXPECT_EQ(Rational(combine->multiplier1) * one.front() +
                              sign * Rational(combine->multiplier2) * two.front(),
                          form);
            } else if (const auto* divide = std::get_if<drill_test::DivideLabel>(&line->label)) {
                bool exact = false;
                for (const LinearForm& equation : rowOf(divide->row)) {
                    exact = exact || equation == Rational(divide->divisor) * form;
                }
                EXPECT_TRUE(exact) << "is not the row divided by " << divide->divisor;
            } else if (const auto* tidy = std::get_if<drill_test::TidyLabel>(&line->label)) {
                EXPECT_TRUE(multipleOfRow(tidy->row));
            } else if (const auto* move = std::get_if<drill_test::MoveLabel>(&line->label)) {
                // Moving a term across changes no number but its sign: the
                // row's very equation, never a multiple.
                const std::vector<LinearForm>& moved = rowOf(move->row);
                EXPECT_NE(std::find(moved.begin(), moved.end(), form), moved.end()) << "is not the row moved";
            } else if (const auto* put = std::get_if<drill_test::PutIntoLabel>(&line->label)) {
                // Values the problem gives, put into a row as it stands (its
                // equations were read with them), or values found by now.
                const bool given = exercise.given.contains(put->values.front().unknown);
                if (given) {
                    EXPECT_TRUE(multipleOfRow(put->row));
                }
                for (const drill_test::AnswerReading& value : put->values) {
                    EXPECT_EQ((given ? exercise.given : exercise.answer).at(value.unknown), value.value);
                }
            }
            if (line->names != 0) {
                EXPECT_EQ(rows.count(line->names), 0U) << "row " << line->names << " named twice";
                rows[line->names] = {form};
                // A row the working makes whose terms share a factor is
                // divided through by it, before the method works it.
                if (const std::int64_t factor = CommonFactor(form); factor > 1) {
                    const WorkingStep divided = DivideRow{line->names, factor};
                    EXPECT_TRUE(std::any_of(working.begin() + static_cast<std::ptrdiff_t>(i) + 1, working.end(),
                                            [&divided](const WorkingLine& later) { return later.step == divided; }))
                        << "row " << line->names << " is not divided by " << factor;
                }
            }
            previous = form;
        }
    }
}

// The same draws again, and each problem names the very kind of the table
// (its reduction, its words) by the address the table gives: a copy would
// compare unequal and a sheet could not tell its sections' kinds.
TEST_P(KindPropertiesTest, TheSameFractionsMakeTheSameProblemsOfTheTablesKind)
{
    RandomSource source = RandomSource::WithSeed(2026 + static_cast<std::uint64_t>(GetParam().level));
    for (const Exercise& exercise : exercises_) {
        EXPECT_EQ(GetParam().kind->draw({GetParam().level}, source), exercise);
        EXPECT_EQ(exercise.kind, GetParam().kind);
        EXPECT_EQ(FindKind(GetParam().kind->name), GetParam().kind);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindPropertiesTest, ::testing::ValuesIn(EveryKindAndLevel()), NameOf);

}  // namespace
}  // namespace drill
