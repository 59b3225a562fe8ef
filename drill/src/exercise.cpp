/*
 * Turns an exercise into its worked solution and writes that working as text. Work reduces the
 * exercise with its kind's reduce, or with AsPrinted, which numbers the printed rows from ①. When
 * asked, it divides named rows through by a common factor. It then appends the lines Solve gets
 * from the method that fits the count of unknowns and the exercise's method, and drops rewrites
 * that repeat the line above. FormatWorkingLine, FormatList and the answer helpers write lines,
 * while EliminationWay and LargestNumber measure a finished working.
 */
#include "drill/exercise.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "methods.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>

namespace drill {
namespace {

// Drops a rewrite that repeats the equation above it, as when a
// coefficient of 1 leaves nothing to divide or a 0 nothing to move across.
Working WithoutRepeats(const Working& lines)
{
    // Only Rewrite lines are ever dropped: a labelled step stays even when its equation matches
    // the one above, and the first line always stays.
    Working kept;
    for (const WorkingLine& line : lines) {
        // Compared as written: one equation may be built in two ways.
        if (!std::holds_alternative<Rewrite>(line.step) || kept.empty() ||
            FormatRelation(line.relation) != FormatRelation(kept.back().relation)) {
            kept.push_back(line);
        }
    }
    return kept;
}

// The rows the reduction names whose terms share a factor, each divided
// through on a line of its own and called by a new name from then on. The
// printed rows are drawn without one.
void DivideNamedRows(Reduction& reduction, std::span<const Unknown> unknowns)
{
    // After both loops, number is the largest row number any line or row uses, so each divided row
    // takes a fresh name: with rows ① and ② and a line naming ③, the first divided row becomes ④.
    int number = 0;
    std::vector<int> named;
    for (const WorkingLine& line : reduction.lines) {
        if (line.names != 0) {
            named.push_back(line.names);
        }
        number = std::max(number, line.names);
    }
    for (const Reduction::Row& row : reduction.rows) {
        number = std::max(number, row.number);
    }
    for (Reduction::Row& row : reduction.rows) {
        // Only rows that some line names are divided; rows taken straight from the print are named
        // by no line and are skipped.
        if (std::find(named.begin(), named.end(), row.number) == named.end()) {
            continue;
        }
        // A row with no common factor gets no line and keeps its number.
        if (const std::optional<WorkingLine> divided = methods::DividedThrough(row, unknowns, number + 1)) {
            reduction.lines.push_back(*divided);
            row = {++number, divided->relation};
        }
    }
}

Working Solve(const Exercise& exercise, const Reduction& reduction, Dividing dividing)
{
    // Three unknowns over three rows go to the three-row 加減法. Any other shape must be two unknowns
    // over two rows, or it throws.
    if (exercise.asked.size() == 3 && reduction.rows.size() == 3) {
        if (exercise.method != Method::AddSubtract) {
            throw std::invalid_argument("three unknowns are worked by 加減法 alone");
        }
        return methods::AddSubtractThree(reduction.rows, exercise.asked, exercise.answer, dividing);
    }
    if (exercise.asked.size() != 2 || reduction.rows.size() != 2) {
        throw std::invalid_argument("a pair of equations in two unknowns is needed");
    }
    const Reduction::Row& first = reduction.rows[0];
    const Reduction::Row& second = reduction.rows[1];
    if (exercise.method == Method::Substitution) {
        // Substitution always receives the standard row first and the slope-form row second,
        // whichever order they were printed in.
        const bool slopeFirst = methods::IsSlopeForm(first.relation);
        return methods::Substitution(slopeFirst ? second : first, slopeFirst ? first : second, exercise.answer);
    }
    return methods::AddSubtract(first, second, exercise.asked[0], exercise.asked[1], exercise.answer);
}

// The larger of the numerator's magnitude and the denominator: −5 gives 5, 3/7 gives 7.
std::int64_t Magnitude(const Rational& value)
{
    const std::int64_t numerator = value.Numerator() < 0 ? -value.Numerator() : value.Numerator();
    return std::max(numerator, value.Denominator());
}

std::int64_t LargestIn(const Side& side);

std::int64_t LargestIn(const Addend& addend)
{
    if (const auto* term = std::get_if<Term>(&addend)) {
        return Magnitude(term->coefficient);
    }
    if (const auto* product = std::get_if<Product>(&addend)) {
        return std::max(Magnitude(product->coefficient), Magnitude(product->value));
    }
    // Whatever is not a Term or a Product is a Bracket, measured by its factor and by every addend
    // inside it.
    const auto& bracket = std::get<Bracket>(addend);
    return std::max(Magnitude(bracket.factor), LargestIn(bracket.inside));
}

std::int64_t LargestIn(const Side& side)
{
    std::int64_t largest = 0;
    for (const Addend& addend : side) {
        largest = std::max(largest, LargestIn(addend));
    }
    return largest;
}

}  // namespace

// Returns −1 when no line combines rows. Otherwise it counts the last combination's multipliers
// that are not 1: 0 for ①－②, 1 for ①×2＋②, 2 for ①×3－②×2.
int EliminationWay(const Working& working)
{
    const auto last = std::find_if(working.rbegin(), working.rend(), [](const WorkingLine& line) {
        return std::holds_alternative<CombineRows>(line.step);
    });
    if (last == working.rend()) {
        return -1;
    }
    const auto& combine = std::get<CombineRows>(last->step);
    return (combine.first.by != 1 ? 1 : 0) + (combine.second.by != 1 ? 1 : 0);
}

std::int64_t LargestNumber(const Working& working)
{
    std::int64_t largest = 0;
    for (const WorkingLine& line : working) {
        for (const Side& side : line.relation.sides) {
            largest = std::max(largest, LargestIn(side));
        }
    }
    return largest;
}

Working Work(const Exercise& exercise, Dividing dividing)
{
    Reduction reduction = exercise.kind != nullptr ? exercise.kind->reduce(exercise) : AsPrinted(exercise);
    if (dividing == Dividing::CommonFactors) {
        DivideNamedRows(reduction, exercise.asked);
    }
    // The reduction's lines come first and the solving lines follow, so repeats are checked across
    // the seam too.
    Working lines = reduction.lines;
    const Working solving = Solve(exercise, reduction, dividing);
    lines.insert(lines.end(), solving.begin(), solving.end());
    return WithoutRepeats(lines);
}

WorkingLine AnswerLine(const Exercise& exercise)
{
    // The answer line holds no relation and names no row; its text comes from its values.
    return {GiveAnswers{Answers(exercise)}, {}, 0};
}

std::string RowName(int number)
{
    // Only the third byte changes: ① is 0xA0, ③ is 0xA2 and ⑳ is 0xB3.
    if (number < 1 || number > 20) {
        throw std::invalid_argument("rows are numbered 1 to 20");
    }
    // ① is U+2460, and the circled numbers run on to ⑳ (U+2473): three bytes
    // each in UTF-8, E2 91 A0 ... E2 91 B3.
    const int offset = 0xA0 + number - 1;
    return {'\xE2', '\x91', static_cast<char>(offset)};
}

std::string RowMark(int number)
{
    return "……" + RowName(number);
}

std::string FormatWorkingLine(const WorkingLine& line)
{
    const std::string label = StepLabel(line.step);
    std::string text = label.empty() ? std::string() : label + "\u3000";
    const auto* answers = std::get_if<GiveAnswers>(&line.step);
    // A GiveAnswers line writes its values, apart by "，", in place of its empty relation.
    text += answers != nullptr ? FormatList(answers->values) : FormatRelation(line.relation);
    if (line.names != 0) {
        text += RowMark(line.names);
    }
    return text;
}

std::vector<Relation> Answers(const Exercise& exercise)
{
    std::vector<Relation> answers;
    for (const Unknown unknown : exercise.asked) {
        // The answers follow the order of asked; at throws std::out_of_range when an asked unknown
        // has no value.
        answers.push_back(Answer(unknown, exercise.answer.at(unknown)));
    }
    return answers;
}

std::vector<Relation> GivenValues(const Exercise& exercise)
{
    std::vector<Relation> values;
    for (const auto& [unknown, value] : exercise.given) {
        values.push_back(Answer(unknown, value));
    }
    return values;
}

std::string FormatList(const std::vector<Relation>& relations)
{
    std::string text;
    for (const Relation& relation : relations) {
        if (!text.empty()) {
            text += "，";
        }
        text += FormatRelation(relation);
    }
    return text;
}

std::string FormatAnswers(const Exercise& exercise)
{
    return FormatList(Answers(exercise));
}

Exercise ExerciseOf(const Problem& problem)
{
    const auto row = [](const Equation& equation) -> Relation {
        if (const auto* standard = std::get_if<StandardEquation>(&equation)) {
            return StandardForm(standard->a, standard->b, standard->c);
        }
        const auto& slope = std::get<SlopeEquation>(equation);
        return SlopeForm(Unknown::Y, Unknown::X, slope.m, slope.n);
    };
    // With no kind, Work falls back to AsPrinted. A slope equation is written as ｙ＝mχ＋n, and
    // nothing is given.
    return {nullptr,
            problem.method,
            {row(problem.equation1), row(problem.equation2)},
            {Unknown::X, Unknown::Y},
            {},
            {{Unknown::X, problem.x}, {Unknown::Y, problem.y}}};
}

Reduction AsPrinted(const Exercise& exercise)
{
    Reduction reduction;
    int number = 0;
    for (const Relation& row : exercise.rows) {
        reduction.rows.push_back({++number, row});
    }
    return reduction;
}

}  // namespace drill
