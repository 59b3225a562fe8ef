// The text form read back: the problems and answers it lists are those the
// engine draws from the same seed, in the documented layout.
#include "sheet/text_form.h"

#include "sheet/sheet_code.h"

#include "drill/drill.h"
#include "drill/exercise.h"
#include "drill/linear_notation.h"
#include "drill/worked_solution.h"
#include "linear_form_json.h"
#include "linear_reader.h"
#include "sheet_options.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A one-section sheet's lines before its first problem: the format line, the
// title, the level and code, an empty line and the section's heading.
constexpr std::size_t kHead = 5;

struct MethodCase {
    const char* kind;
    const char* title;
    const char* name;
};

class TextFormTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(TextFormTest, ListsTheEngineProblemsOfTheSeedAndTheirAnswers)
{
    const Options options = SheetOf(GetParam().kind, 24, 2024);
    const std::vector<std::string> lines = Lines(WriteText({MakeWorksheet(options)}));
    const std::vector<drill::Problem> expected = EngineProblems(options);

    ASSERT_GE(lines.size(), kHead);
    EXPECT_EQ(lines[0], "quorlin-sheet text 3");
    EXPECT_EQ(lines[1], std::string("連立方程式のドリル（") + GetParam().title + "）");
    EXPECT_EQ(lines[2], "レベル3　コード " + SheetCode(options).code);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "1　" + std::string(options.sections.at(0).kind->instruction));
    // Each problem: an empty line, its label, its two equations.
    ASSERT_GE(lines.size(), kHead + 4 * expected.size() + 2 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const drill::ProblemTexts texts = drill::FormatProblem(expected[i]);
        const std::size_t at = kHead + 4 * i;
        EXPECT_EQ(lines[at], "");
        EXPECT_EQ(lines[at + 1], Label(i + 1));
        EXPECT_EQ(lines[at + 2], texts.Equation1);
        EXPECT_EQ(lines[at + 3], texts.Equation2);
    }
    const std::size_t key = kHead + 4 * expected.size();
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
    const std::vector<std::string> lines = Lines(WriteText({MakeWorksheet(SheetOf("mix", 40, 99))}));
    const std::size_t key = kHead + 4 * 40 + 3;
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
        for (const std::string& text : {lines[kHead + 4 * i + 2], lines[kHead + 4 * i + 3]}) {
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
    const std::vector<std::string> lines = Lines(WriteText({MakeWorksheet(options)}));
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
    const std::size_t keyStart = kHead + 4 * expected.size();
    ASSERT_GE(lines.size(), keyStart);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(keyStart), lines.end()), key);
}

TEST(TextFormTest, WithoutAnswersEndsAfterTheLastProblem)
{
    const Options options = SheetOf("add", 3, 8, false);
    const std::vector<std::string> lines = Lines(WriteText({MakeWorksheet(options)}));
    ASSERT_EQ(lines.size(), kHead + 4 * 3u);
    EXPECT_EQ(lines.back(), drill::FormatProblem(EngineProblems(options).back()).Equation2);
}

// Sections of several kinds: each has its heading, numbered from 1 on, and
// its problems numbered on from the section before, each with the rows the
// engine drew; the key counts through them all.
TEST(TextFormTest, SectionsHaveHeadingsAndTheProblemsAreNumberedOn)
{
    Options options;
    options.sections = {{drill::FindKind("sub"), 2}, {drill::FindKind("add"), 3}, {drill::FindKind("mix"), 1}};
    options.seed = 5;
    const Worksheet worksheet = MakeWorksheet(options);
    const std::vector<std::string> lines = Lines(WriteText({worksheet}));

    std::vector<std::string> expected{"quorlin-sheet text 3", "連立方程式のドリル（代入法・加減法・混合）",
                                      "レベル2　コード " + SheetCode(options).code};
    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        expected.emplace_back();
        expected.push_back(std::to_string(index + 1) + "　" + std::string(section.kind->instruction));
        for (std::size_t i = 0; i < section.exercises.size(); ++i) {
            expected.emplace_back();
            expected.push_back(Label(static_cast<std::size_t>(section.firstNumber) + i));
            for (const drill::Relation& row : section.exercises[i].rows) {
                expected.push_back(drill::FormatProblemEquation(row));
            }
        }
    }
    expected.insert(expected.end(), {"", "解答", ""});
    for (std::size_t n = 1; n <= 6; ++n) {
        expected.push_back(Label(n) + " " + drill::FormatAnswers(*AllExercises(worksheet).at(n - 1).exercise));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(worksheet.sections.at(1).firstNumber, 3);
    EXPECT_EQ(worksheet.sections.at(2).firstNumber, 6);
}

// A problem that states values (find the coefficients a and b from the
// solution) has them on a line of their own below its rows.
TEST(TextFormTest, StatedValuesFollowTheRows)
{
    drill::Exercise exercise{drill::FindKind("add"),
                             drill::Method::AddSubtract,
                             {drill::StandardForm(1, 2, 4), drill::StandardForm(3, -1, 5)},
                             {drill::Unknown::A, drill::Unknown::B},
                             {{drill::Unknown::X, 2}, {drill::Unknown::Y, drill::Rational(-1, 2)}},
                             {{drill::Unknown::A, 1}, {drill::Unknown::B, 2}}};
    Worksheet worksheet{SheetOf("add", 1, 0, false), {{exercise.kind, 1, {exercise}}}};
    const std::vector<std::string> lines = Lines(WriteText({worksheet}));
    ASSERT_EQ(lines.size(), kHead + 5);
    EXPECT_EQ(lines[kHead + 1], "(1)");
    EXPECT_EQ(lines[kHead + 2], drill::FormatProblemEquation(exercise.rows[0]));
    EXPECT_EQ(lines[kHead + 3], drill::FormatProblemEquation(exercise.rows[1]));
    EXPECT_EQ(lines[kHead + 4], "（χ＝2，ｙ＝－1/2）");
}

// A seed too large for a code (a sheet printed before codes) still decides
// the sheet, and is printed in place of the code.
TEST(TextFormTest, TheSeedAloneDecidesTheSheet)
{
    const Options options = SheetOf("mix", 10, 18446744073709551615u);
    Options other = options;
    other.seed = options.seed - 1;
    EXPECT_EQ(WriteText({MakeWorksheet(options)}), WriteText({MakeWorksheet(options)}));
    EXPECT_NE(WriteText({MakeWorksheet(options)}), WriteText({MakeWorksheet(other)}));
    EXPECT_NE(WriteText({MakeWorksheet(options)}).find("\nレベル3　シード 18446744073709551615\n"), std::string::npos);
}

// A class set: the versions one after another, each headed by its label and
// its own code and drawn from its own seed, then their keys in the same
// order, each headed with its version; the title given is the title printed.
TEST(TextFormTest, AClassSetListsEachVersionThenEachKey)
{
    Options options = SheetOf("add", 2, 7);
    options.versions = 3;
    options.title = "小テスト";
    const std::vector<Worksheet> sheets = MakeClassSet(options);
    const std::vector<std::string> lines = Lines(WriteText(sheets));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "小テスト");
    EXPECT_EQ(lines[2], "レベル3　3枚");
    std::vector<std::size_t> versionLines;
    std::vector<std::size_t> keyLines;
    for (int version = 1; version <= 3; ++version) {
        Options own = options;
        own.seed = VersionSeed(options.seed, version);
        own.place = version - 1;
        const std::string label = "No." + std::to_string(version);
        const auto at = std::find(lines.begin(), lines.end(), label + "　コード " + SheetCode(own).code);
        ASSERT_NE(at, lines.end()) << label;
        versionLines.push_back(static_cast<std::size_t>(at - lines.begin()));
        const auto key = std::find(lines.begin(), lines.end(), "解答　" + label);
        ASSERT_NE(key, lines.end()) << label;
        keyLines.push_back(static_cast<std::size_t>(key - lines.begin()));
        // The version's first problem is its own seed's, as the sheet alone.
        const std::vector<std::string> alone = Lines(WriteText({MakeWorksheet(own)}));
        EXPECT_EQ(lines.at(versionLines.back() + 5), alone.at(kHead + 2)) << label;
        EXPECT_EQ(lines.at(keyLines.back() + 2), alone.at(alone.size() - 2)) << label;
    }
    EXPECT_TRUE(std::is_sorted(versionLines.begin(), versionLines.end()));
    EXPECT_TRUE(std::is_sorted(keyLines.begin(), keyLines.end()));
    EXPECT_LT(versionLines.back(), keyLines.front());
}

}  // namespace
}  // namespace sheet

namespace sheet {
namespace {

// The text's lines from `from` up to the next empty one, or to the next
// line that opens an entry or a problem, "(n)".
std::vector<std::string> Block(const std::vector<std::string>& lines, std::size_t from)
{
    std::size_t to = from + 1;
    while (to < lines.size() && !lines[to].empty() && !lines[to].starts_with("(")) {
        ++to;
    }
    return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(to)};
}

// A word problem is its story on one line under its number, never the rows
// that would give the answer away; its key is 答 with units, or with the
// working 文字の決定, the equations ① ②, the working and 解の吟味 before it,
// in that order.
TEST(TextFormTest, AWordProblemIsItsStoryAndItsKeyIsInWords)
{
    for (const bool steps : {false, true}) {
        SCOPED_TRACE(steps ? "with the working" : "answers alone");
        Options options = SheetOf("word-price", 6, 5);
        options.level = drill::Level::Standard;
        options.steps = steps;
        const std::vector<Worksheet> sheets = MakeClassSet(options);
        const std::vector<std::string> lines = Lines(WriteText(sheets));
        const auto key = std::find(lines.begin(), lines.end(), std::string(kAnswerHeading));
        ASSERT_NE(key, lines.end());
        const std::vector<NumberedExercise> exercises = AllExercises(sheets.front());
        for (const NumberedExercise& numbered : exercises) {
            SCOPED_TRACE(numbered.number);
            const drill::Exercise& exercise = *numbered.exercise;
            ASSERT_TRUE(exercise.story.has_value());
            const std::string label = Label(static_cast<std::size_t>(numbered.number));
            const auto problem = std::find(lines.begin(), key, label);
            ASSERT_NE(problem, key);
            EXPECT_EQ(Block(lines, static_cast<std::size_t>(problem - lines.begin())),
                      (std::vector<std::string>{label, drill::StoryText(*exercise.story)}));
            const std::string answer = drill::AnswerWithUnits(*exercise.story);
            if (!steps) {
                EXPECT_NE(std::find(key, lines.end(), label + " " + answer), lines.end());
                continue;
            }
            const auto entry = std::find(key, lines.end(), label);
            ASSERT_NE(entry, lines.end());
            const std::vector<std::string> block = Block(lines, static_cast<std::size_t>(entry - lines.begin()));
            ASSERT_GE(block.size(), 7U);
            EXPECT_EQ(block[1], drill::LettersLine(*exercise.story));
            EXPECT_EQ(block[2], drill::FormatWorkingLine({drill::SplitRow{}, exercise.rows.at(0), 1}));
            EXPECT_EQ(block[3], drill::FormatWorkingLine({drill::SplitRow{}, exercise.rows.at(1), 2}));
            EXPECT_EQ(block[2].substr(block[2].size() - std::string("……①").size()), "……①");
            const drill::Working working = drill::Work(exercise);
            ASSERT_EQ(block.size(), 4 + working.size() + 2);
            for (std::size_t i = 0; i < working.size(); ++i) {
                EXPECT_EQ(block[4 + i], drill::FormatWorkingLine(working[i]));
            }
            EXPECT_EQ(block[block.size() - 2], drill::kFitsTheProblem);
            EXPECT_EQ(block.back(), "答　" + answer);
        }
    }
}

}  // namespace
}  // namespace sheet
