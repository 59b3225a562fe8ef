#include "kind_support.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace drill::kinds {

Exercise FromTheWindow(const Kind& kind, const Problem& problem)
{
    Exercise exercise = ExerciseOf(problem);
    exercise.kind = &kind;
    return exercise;
}

namespace {

// The working, or nothing where the method cannot work the exercise (no
// single solution, numbers beyond 64 bits): no problem for a sheet.
std::optional<Working> WorkingOf(const Exercise& exercise)
{
    try {
        return Work(exercise);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// How many rows the working multiplies before it adds or subtracts them.
int MultipliedRows(const Working& working)
{
    int rows = 0;
    for (const WorkingLine& line : working) {
        // "①×3" alone; "①×3＋②" is the sum that follows.
        const bool multiplies = line.label.find("×") != std::string::npos &&
                                line.label.find("＋") == std::string::npos &&
                                line.label.find("－") == std::string::npos;
        rows += multiplies ? 1 : 0;
    }
    return rows;
}

}  // namespace

bool WorkingFits(const Exercise& exercise, const LevelBounds& bounds)
{
    const std::optional<Working> working = WorkingOf(exercise);
    return working && LargestNumber(*working) <= bounds.working;
}

bool EliminationFits(const Exercise& exercise, Level level)
{
    const std::optional<Working> working = WorkingOf(exercise);
    return working && LargestNumber(*working) <= BoundsOf(level).working &&
           (level != Level::Basic || MultipliedRows(*working) <= 1);
}

}  // namespace drill::kinds
