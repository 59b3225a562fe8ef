// The text form read back: the problems and answers it lists are those the
// engine draws from the same seed, in the documented layout.
#include "sheet/text_form.h"

#include "drill/drill.h"
#include "drill/worked_solution.h"
#include "linear_form_json.h"
#include "linear_reader.h"
#include "sheet_options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace sheet {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "(n)", appended to a named string: GCC 12 at -O3 warns falsely
// (-Wrestrict) about `"(" + std::to_string(n)`.
std::string Label(std::size_t number)
{
    std::string label = "(";
    return label.append(std::to_string(number)).append(")");
}

// What the engine draws for `options`, through its public API: for 混合 a
// coin from the same source before each problem, 0 for 加減法.
std::vector<drill::Problem> EngineProblems(const Options& options)
{
    drill::RandomSource source = drill::RandomSource::WithSeed(options.seed);
    std::vector<drill::Problem> problems;
    const std::string_view kind = options.sections.at(0).kind->name;
    for (int i = 0; i < options.sections.at(0).count; ++i) {
        drill::Method method = kind == "sub" ? drill::Method::Substitution : drill::Method::AddSubtract;
        if (kind == "mix" && source.DrawCoin() == 1) {
            method = drill::Method::Substitution;
        }
        problems.push_back(drill::DrawProblem(method, source));
    }
    return problems;
}

struct MethodCase {
    const char* kind;
    const char* title;
    const char* name;
};

class TextFormTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(TextFormTest, ListsTheEngineProblemsOfTheSeedAndTheirAnswers)
{
    const Options options = SheetOf(GetParam().kind, 24, 2024);
    const std::vector<std::string> lines = Lines(WriteText(MakeWorksheet(options)));
    const std::vector<drill::Problem> expected = EngineProblems(options);

    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], std::string("連立方程式のドリル（") + GetParam().title + "）　シード 2024");
    // Each problem: an empty line, its label, its two equations.
    ASSERT_GE(lines.size(), 1 + 4 * expected.size() + 2 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const drill::ProblemTexts texts = drill::FormatProblem(expected[i]);
        const std::size_t at = 1 + 4 * i;
        EXPECT_EQ(lines[at], "");
        EXPECT_EQ(lines[at + 1], Label(i + 1));
        EXPECT_EQ(lines[at + 2], texts.Equation1);
        EXPECT_EQ(lines[at + 3], texts.Equation2);
    }
    const std::size_t key = 1 + 4 * expected.size();
    EXPECT_EQ(lines[key], "");
    EXPECT_EQ(lines[key + 1], "解答");
    EXPECT_EQ(lines[key + 2], "");
    ASSERT_EQ(lines.size(), key + 3 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const drill::ProblemTexts texts = drill::FormatProblem(expected[i]);
        EXPECT_EQ(lines[key + 3 + i], Label(i + 1) + " " + texts.AnswerX + "，" + texts.AnswerY);
    }
}

INSTANTIATE_TEST_SUITE_P(EachMethod, TextFormTest,
                         ::testing::Values(MethodCase{"add", "加減法", "AddSubtract"},
                                           MethodCase{"sub", "代入法", "Substitution"},
                                           MethodCase{"mix", "混合", "Mixed"}),
                         [](const auto& row) { return std::string(row.param.name); });

// 混合 must really mix: its coins give both kinds on one sheet.
TEST(TextFormTest, AMixedSheetHasProblemsOfBothMethods)
{
    const Worksheet worksheet = MakeWorksheet(SheetOf("mix", 40, 5));
    int substitution = 0;
    for (const drill::Exercise& exercise : ExercisesOf(worksheet)) {
        substitution += exercise.method == drill::Method::Substitution ? 1 : 0;
    }
    EXPECT_GT(substitution, 0);
    EXPECT_LT(substitution, 40);
}

// Every answer in the key, read back strictly, solves both equations above it.
TEST(TextFormTest, EveryAnswerSolvesItsPair)
{
    const std::vector<std::string> lines = Lines(WriteText(MakeWorksheet(SheetOf("mix", 40, 99))));
    const std::size_t key = 1 + 4 * 40 + 3;
    ASSERT_EQ(lines.size(), key + 40);
    const std::string separator = "，";
    for (std::size_t i = 0; i < 40; ++i) {
        SCOPED_TRACE(i + 1);
        const std::string label = Label(i + 1) + " ";
        const std::string& answer = lines[key + i];
        ASSERT_EQ(answer.rfind(label, 0), 0u);
        const std::size_t split = answer.find(separator);
        ASSERT_NE(split, std::string::npos);
        const auto x = drill_test::ReadAnswer(answer.substr(label.size(), split - label.size()));
        const auto y = drill_test::ReadAnswer(answer.substr(split + separator.size()));
        ASSERT_TRUE(x && y && x->unknown == drill::Unknown::X && y->unknown == drill::Unknown::Y) << answer;
        for (const std::string& text : {lines[2 + 4 * i + 1], lines[2 + 4 * i + 2]}) {
            const auto equation = drill_test::ReadProblemEquation(text);
            ASSERT_TRUE(equation && equation->equations.size() == 1) << text;
            const drill::LinearForm& form = equation->equations.front();
            EXPECT_EQ(form.Coefficient(drill::Unknown::X) * x->value + form.Coefficient(drill::Unknown::Y) * y->value +
                          form.ConstantTerm(),
                      0)
                << text;
        }
    }
}

// With the working asked for, each entry of the key is its label on a line
// of its own and then exactly the engine's worked solution of its problem,
// the entries apart by an empty line.
TEST(TextFormTest, TheKeyWithStepsIsTheEnginesWorking)
{
    Options options = SheetOf("mix", 12, 77);
    options.steps = true;
    const std::vector<std::string> lines = Lines(WriteText(MakeWorksheet(options)));
    const std::vector<drill::Problem> expected = EngineProblems(options);
    std::vector<std::string> key{"", "解答", ""};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i > 0) {
            key.emplace_back();
        }
        key.push_back(Label(i + 1));
        for (const std::string& line : drill::FormatWorkedSolution(expected[i])) {
            key.push_back(line);
        }
    }
    const std::size_t keyStart = 1 + 4 * expected.size();
    ASSERT_GE(lines.size(), keyStart);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(keyStart), lines.end()), key);
}

TEST(TextFormTest, WithoutAnswersEndsAfterTheLastProblem)
{
    const Options options = SheetOf("add", 3, 8, false);
    const std::vector<std::string> lines = Lines(WriteText(MakeWorksheet(options)));
    ASSERT_EQ(lines.size(), 1 + 4 * 3u);
    EXPECT_EQ(lines.back(), drill::FormatProblem(EngineProblems(options).back()).Equation2);
}

TEST(TextFormTest, TheSeedAloneDecidesTheSheet)
{
    const Options options = SheetOf("mix", 10, 18446744073709551615u);
    Options other = options;
    other.seed = options.seed - 1;
    EXPECT_EQ(WriteText(MakeWorksheet(options)), WriteText(MakeWorksheet(options)));
    EXPECT_NE(WriteText(MakeWorksheet(options)), WriteText(MakeWorksheet(other)));
    EXPECT_NE(WriteText(MakeWorksheet(options)).find("シード 18446744073709551615\n"), std::string::npos);
}

}  // namespace
}  // namespace sheet
