#include "kind_support.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>

namespace drill::kinds {

Exercise FromTheWindow(const Kind& kind, const Problem& problem)
{
    Exercise exercise = ExerciseOf(problem);
    exercise.kind = &kind;
    return exercise;
}

namespace {

// The working, or nothing where the method cannot work the exercise (no
// single solution, numbers beyond 64 bits): no problem for a sheet. The
// first draws bound the working as it was written when they were made, rows
// not divided through: so a seed and a code keep their problems for good.
std::optional<Working> WorkingOf(const Exercise& exercise, int draws)
{
    try {
        return Work(exercise, draws == 0 ? Dividing::None : Dividing::CommonFactors);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// How many rows the working multiplies before it adds or subtracts them.
int MultipliedRows(const Working& working)
{
    // A sum of multiplied rows (①×3＋②) multiplies none of its own.
    return static_cast<int>(std::count_if(working.begin(), working.end(), [](const WorkingLine& line) {
        return std::holds_alternative<MultiplyRow>(line.step);
    }));
}

}  // namespace

bool WorkingFits(const Exercise& exercise, const LevelBounds& bounds, int draws)
{
    const std::optional<Working> working = WorkingOf(exercise, draws);
    return working && LargestNumber(*working) <= bounds.working;
}

bool EliminationFits(const Exercise& exercise, const DrawRules& rules)
{
    const std::optional<Working> working = WorkingOf(exercise, rules.draws);
    return working && LargestNumber(*working) <= BoundsOf(rules.level).working &&
           (rules.draws != 0 || rules.level != Level::Basic || MultipliedRows(*working) <= 1);
}

}  // namespace drill::kinds
