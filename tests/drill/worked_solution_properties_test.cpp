// Rules every worked solution keeps, checked over long seeded runs by reading
// each line back with the test's own reader and working in exact integers.
#include "linear_reader.h"
#include "scripted_problems.h"

#include "drill/drill.h"
#include "drill/worked_solution.h"

#include "forms.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drill {
namespace {

using drill_test::CombineLabel;
using drill_test::Form;
using drill_test::Label;
using drill_test::MultiplyLabel;
using drill_test::NoLabel;
using drill_test::PutIntoLabel;
using drill_test::ReadAnswer;
using drill_test::ReadWorkedLine;
using drill_test::SubstituteLabel;

// A line as read back: its label and its one equation.
struct WorkedLine {
    Label label;
    LinearForm equation;
};

// Four seeds of each method, in pieces that ctest can run side by side.
constexpr int kProblemsPerSeed = 2'500;
// Each seed makes one test instance per method, so two methods times four seeds give eight runs of
// 2,500 problems each.
const std::uint64_t kSeeds[] = {1, 2, 3, 4};

struct Run {
    Method method;
    std::uint64_t seed;
};

// Builds the suffix shown for an instance: method Substitution with seed 3 gives "Substitution_3".
// The same name serves PrintTo and the instantiation below.
std::string RunName(const Run& run)
{
    return (run.method == Method::AddSubtract ? "AddSubtract_" : "Substitution_") + std::to_string(run.seed);
}

// Lets gtest print a Run by its name rather than as raw bytes in failure messages.
void PrintTo(const Run& run, std::ostream* out)
{
    *out << RunName(run);
}

// Every method paired with every seed, method outer, giving AddSubtract_1 to AddSubtract_4, then
// Substitution_1 to Substitution_4.
std::vector<Run> Runs()
{
    std::vector<Run> runs;
    for (const Method method : {Method::AddSubtract, Method::Substitution}) {
        for (const std::uint64_t seed : kSeeds) {
            runs.push_back({method, seed});
        }
    }
    return runs;
}

// Turns a·χ + b·ｙ = c into a·χ + b·ｙ − c, which is 0 wherever the equation holds, the same shape
// the read lines are compared in.
LinearForm FormOf(const StandardEquation& equation)
{
    return Form(equation.a, equation.b, -equation.c);
}

// Multiplies every coefficient and the constant by k, taken as a Rational.
LinearForm Scaled(const LinearForm& form, long long k)
{
    return Rational(k) * form;
}

LinearForm Plus(const LinearForm& p, const LinearForm& q)
{
    return p + q;
}

// In χ and ｙ alone, and 0 at the solution.
bool HoldsAt(const LinearForm& form, const Problem& problem)
{
    const Rational& x = form.Coefficient(Unknown::X);
    const Rational& y = form.Coefficient(Unknown::Y);
    // The first test rebuilds the form from its χ, ｙ and constant parts alone, so a form with any
    // other term fails. The second evaluates it at the problem's answer: 2χ + 3ｙ − 7 at χ = 2, ｙ =
    // 1 gives 4 + 3 − 7 = 0.
    return form == LinearForm::Of(Unknown::X, x) + LinearForm::Of(Unknown::Y, y) +
                       LinearForm::Constant(form.ConstantTerm()) &&
           x * problem.x + y * problem.y + form.ConstantTerm() == 0;
}

std::string_view EquationPart(std::string_view line)
{
    // The label, if any, ends at the first U+3000. Without one the whole line is the equation, so
    // two unlabelled lines compare by their full text.
    const std::size_t labelEnd = line.find("\u3000");
    return labelEnd == std::string_view::npos ? line : line.substr(labelEnd + std::string_view("\u3000").size());
}

// A working as read back. Where it breaks a rule, `fault` says which.
struct Reading {
    std::vector<WorkedLine> lines;
    std::string fault;
};

// The rules of every working: each line read and holding at the solution,
// no line repeating the one above, a label first, the answer line last.
Reading ReadBack(const Problem& problem, const std::vector<std::string>& texts)
{
    Reading reading;
    // The fewest: a sum that finds one value, that value put in finding the
    // other, the answer line.
    if (texts.size() < 3) {
        reading.fault = "fewer than three lines";
        return reading;
    }
    // The last line is the answer line, checked whole below.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::optional<drill_test::WorkedLine> read = ReadWorkedLine(texts[i]);
        std::optional<WorkedLine> line;
        // Only a line that reads and has exactly one equation is kept; anything else leaves `line`
        // empty and is reported below.
        if (read && read->relation.equations.size() == 1) {
            line = WorkedLine{read->label, read->relation.equations.front()};
        }
        if (!line) {
            reading.fault = "a line outside the grammar or of more than one ＝: " + texts[i];
        } else if (!HoldsAt(line->equation, problem)) {
            reading.fault = "a line that does not hold at the solution: " + texts[i];
        } else if (i > 0 && std::holds_alternative<NoLabel>(line->label) &&
                   EquationPart(texts[i]) == EquationPart(texts[i - 1])) {
            reading.fault = "a line that repeats the one above: " + texts[i];
        }
        if (!reading.fault.empty()) {
            return reading;
        }
        // Reached only when no fault was set, so `line` holds a value here.
        reading.lines.push_back(*line);
    }
    const ProblemTexts answers = FormatProblem(problem);
    // The answer line must match FormatProblem's own answer strings exactly, written after 答 and
    // U+3000 and joined by a full-width comma.
    if (texts.back() != "答　" + answers.AnswerX + "，" + answers.AnswerY) {
        reading.fault = "the last line is not the answer line";
    } else if (std::holds_alternative<NoLabel>(reading.lines.front().label)) {
        reading.fault = "a working that does not start with a labelled step";
    }
    return reading;
}

// Keeps the labels in order and drops unlabelled lines, so the expected sequences below ignore
// plain working lines between steps.
std::vector<Label> LabelsOf(const std::vector<WorkedLine>& lines)
{
    std::vector<Label> labels;
    for (const WorkedLine& line : lines) {
        if (!std::holds_alternative<NoLabel>(line.label)) {
            labels.push_back(line.label);
        }
    }
    return labels;
}

// The index of the only line labelled `Kind`, or the lines' count.
template <typename Kind>
std::size_t OnlyLineLabelled(const std::vector<WorkedLine>& lines)
{
    // found starts at the count, meaning none yet. A second match also returns the count, so
    // callers see none and several alike.
    std::size_t found = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::holds_alternative<Kind>(lines[i].label)) {
            if (found != lines.size()) {
                return lines.size();
            }
            found = i;
        }
    }
    return found;
}

// The equation of `line` reads as the answer `value` of `unknown`.
bool IsAnswer(const std::string& line, Unknown unknown, int value)
{
    // The equation part must read back as exactly this unknown and value: a line giving χ the
    // value 3 must read as {X, 3}.
    return ReadAnswer(std::string(EquationPart(line))) == drill_test::AnswerReading{unknown, value};
}

// ---- 加減法 ----

long long LeastCommonMultiple(long long p, long long q)
{
    // With p = 4 and q = 6 this gives 24 / 2 = 12. The absolute value keeps the result positive
    // when one coefficient is negative.
    return std::llabs(p * q) / std::gcd(p, q);
}

std::string AddSubtractFault(const Problem& problem, const std::vector<std::string>& texts,
                             const std::vector<WorkedLine>& lines)
{
    const auto& first = std::get<StandardEquation>(problem.equation1);
    const auto& second = std::get<StandardEquation>(problem.equation2);
    // The unknown whose coefficients have the smaller least common multiple is eliminated, and on
    // a tie ｙ is. With a = 2, 3 and b = 4, 6 the values are 6 against 12, so χ goes.
    const bool eliminateX = LeastCommonMultiple(first.a, second.a) < LeastCommonMultiple(first.b, second.b);
    const int coefficient1 = eliminateX ? first.a : first.b;
    const int coefficient2 = eliminateX ? second.a : second.b;
    // The smallest pair with p·|coefficient1| = q·|coefficient2|.
    const int divisor = std::gcd(coefficient1, coefficient2);
    const int p = std::abs(coefficient2) / divisor;
    const int q = std::abs(coefficient1) / divisor;
    // Opposite signs cancel by adding, equal signs by subtracting. Coefficients 2 and −3 give gcd
    // 1, p = 3, q = 2 and add, since 3·2 + 2·(−3) = 0.
    const bool add = (coefficient1 < 0) != (coefficient2 < 0);

    const std::size_t at = OnlyLineLabelled<CombineLabel>(lines);
    if (at == lines.size()) {
        return "not exactly one line that adds or subtracts";
    }
    const auto& combine = std::get<CombineLabel>(lines[at].label);
    const LinearForm& combined = lines[at].equation;
    // The unknown chosen above must vanish from the combined line.
    if (combined.Coefficient(eliminateX ? Unknown::X : Unknown::Y) != 0) {
        return "eliminates the wrong variable";
    }
    if (combine.multiplier1 != p || combine.multiplier2 != q) {
        return "multipliers that are not the smallest";
    }
    if (combine.add != add) {
        return add ? "subtracts where the signs are opposite" : "adds where the signs are the same";
    }
    // The combined line must equal p·① plus or minus q·② exactly as forms, not merely agree at the
    // solution.
    if (combined != Plus(Scaled(FormOf(first), p), Scaled(FormOf(second), add ? q : -q))) {
        return "a sum or difference that is not the labelled one";
    }
    // The expected order is a multiply line for each row whose multiplier is not 1, then the
    // combine line, then the found value put into ①.
    std::vector<Label> expected;
    if (p != 1) {
        expected.push_back(MultiplyLabel{1, p});
    }
    if (q != 1) {
        expected.push_back(MultiplyLabel{2, q});
    }
    expected.push_back(combine);
    // The variable found first, named, goes back into ①.
    const Unknown found = eliminateX ? Unknown::Y : Unknown::X;
    const int foundValue = eliminateX ? problem.y : problem.x;
    expected.push_back(PutIntoLabel{{{found, foundValue}}, 1});
    if (LabelsOf(lines) != expected) {
        return "labels other than the multiplied equations, the sum or difference and the value found put into ①";
    }
    // The label check above fixes only each multiply line's row and multiplier, so its equation is
    // checked against that row here.
    for (const WorkedLine& line : lines) {
        if (const auto* multiply = std::get_if<MultiplyLabel>(&line.label)) {
            const StandardEquation& row = multiply->row == 1 ? first : second;
            if (line.equation != Scaled(FormOf(row), multiply->multiplier)) {
                return "a multiplied equation that is not its row times its multiplier";
            }
        }
    }
    // Since the labels matched, there is exactly one put-into line and it comes after the labelled
    // combine line. putInto is therefore at least 1, and the line before it must state the found
    // value.
    const std::size_t putInto = OnlyLineLabelled<PutIntoLabel>(lines);
    if (!IsAnswer(texts[putInto - 1], found, foundValue)) {
        return "a value put into ① before it is found";
    }
    // ① is a·χ + b·ｙ = c. With ｙ known it becomes a·χ + (b·ｙ − c) = 0, and with χ known it becomes
    // b·ｙ + (a·χ − c) = 0.
    const LinearForm putBack = eliminateX ? Form(first.a, 0, -first.c + first.b * problem.y)
                                          : Form(0, first.b, -first.c + first.a * problem.x);
    if (lines[putInto].equation != putBack) {
        return "a line that is not ① with the value put in";
    }
    // texts.size() − 2 is the last working line, just above the answer line, and it must give the
    // unknown that was eliminated.
    if (!IsAnswer(texts[texts.size() - 2], eliminateX ? Unknown::X : Unknown::Y, eliminateX ? problem.x : problem.y)) {
        return "the second variable is not found before the answer line";
    }
    return {};
}

// ---- 代入法 ----

std::string SubstitutionFault(const Problem& problem, const std::vector<std::string>& texts,
                              const std::vector<WorkedLine>& lines)
{
    // Finds the row holding the slope form. 3 − slopeRow is then the other row: 1 for 2 and 2 for
    // 1.
    const int slopeRow = std::holds_alternative<SlopeEquation>(problem.equation1) ? 1 : 2;
    const auto& [a, b, c] = std::get<StandardEquation>(slopeRow == 1 ? problem.equation2 : problem.equation1);
    const auto& [m, n] = std::get<SlopeEquation>(slopeRow == 1 ? problem.equation1 : problem.equation2);
    // Exactly two labelled steps are expected: the slope form put into the standard form, then χ
    // put back into the slope form.
    const std::vector<Label> expected{SubstituteLabel{slopeRow, 3 - slopeRow},
                                      PutIntoLabel{{{Unknown::X, problem.x}}, slopeRow}};
    if (LabelsOf(lines) != expected) {
        return "labels other than the slope form put into the standard form and χ put into the slope form";
    }
    // Putting ｙ = m·χ + n into a·χ + b·ｙ = c gives (a + b·m)·χ + b·n − c = 0, with the products
    // taken in long long. With a = 1, b = 2, c = 5, m = 3 and n = 1 this is 7χ − 3.
    const LinearForm substituted = Form(a + 1LL * b * m, 0, 1LL * b * n - c);
    // The substitution must be the first line, which ReadBack has already required to carry a
    // label.
    if (lines.front().equation != substituted) {
        return "a substitution that is not the slope form put into the standard form";
    }
    const std::size_t putInto = OnlyLineLabelled<PutIntoLabel>(lines);
    if (!IsAnswer(texts[putInto - 1], Unknown::X, problem.x)) {
        return "χ put into the slope form before it is found";
    }
    // The slope form with the found χ, written as ｙ − (m·χ + n) = 0.
    if (lines[putInto].equation != Form(0, 1, -(1LL * m * problem.x + n))) {
        return "a line that is not the slope form with χ put in";
    }
    if (!IsAnswer(texts[texts.size() - 2], Unknown::Y, problem.y)) {
        return "ｙ is not found before the answer line";
    }
    return {};
}

// ReadBack's general rules come first, and only a working that passes them is checked against its
// own method's steps.
std::string FaultIn(const Problem& problem, const std::vector<std::string>& texts)
{
    const Reading reading = ReadBack(problem, texts);
    if (!reading.fault.empty()) {
        return reading.fault;
    }
    return problem.method == Method::AddSubtract ? AddSubtractFault(problem, texts, reading.lines)
                                                 : SubstitutionFault(problem, texts, reading.lines);
}

// Puts each line of the working on its own indented line after the failure message.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) {
        joined += "\n    " + line;
    }
    return joined;
}

class WorkingRunTest : public ::testing::TestWithParam<Run> {};

TEST_P(WorkingRunTest, EveryWorkingKeepsEveryRule)
{
    // Each instance draws all its problems from one source seeded by its parameter.
    RandomSource source = RandomSource::WithSeed(GetParam().seed);
    for (int i = 0; i < kProblemsPerSeed; ++i) {
        const Problem problem = DrawProblem(GetParam().method, source);
        const std::vector<std::string> working = FormatWorkedSolution(problem);
        const std::string fault = FaultIn(problem, working);
        if (!fault.empty()) {
            ADD_FAILURE() << "problem " << i << " " << ::testing::PrintToString(FormatProblem(problem)) << ": " << fault
                          << Joined(working);
            // Stops at the first fault, so one broken rule does not report up to 2,500 failures.
            return;
        }
    }
}

// Names each instance by RunName, giving test names such as
// Seeds/WorkingRunTest.EveryWorkingKeepsEveryRule/AddSubtract_2.
INSTANTIATE_TEST_SUITE_P(Seeds, WorkingRunTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<Run>& run) { return RunName(run.param); });

// The largest numbers a problem may hold: every number of the working is
// written and read in full, and every line still holds.
TEST(WorkedSolutionLimitTest, ProblemsAtTheLimitAreWorkedInFull)
{
    // Both problems hold at their stated answers. In the first, 10000 − 9999 = 1 and 9999 − 10000
    // = −1, and the tied least common multiples eliminate ｙ with multipliers 10000 and 9999. In
    // the second, 10000·1 − 0 = 10000 and ｙ = −10000 + 10000 = 0.
    const Problem atTheLimit[] = {
        {Method::AddSubtract, StandardEquation{10000, 9999, 1}, StandardEquation{9999, 10000, -1}, 1, -1},
        {Method::Substitution, StandardEquation{10000, -10000, 10000}, SlopeEquation{-10000, 10000}, 1, 0},
    };
    for (const Problem& problem : atTheLimit) {
        const std::vector<std::string> working = FormatWorkedSolution(problem);
        EXPECT_EQ(FaultIn(problem, working), "") << Joined(working);
    }
}

}  // namespace
}  // namespace drill
