#include "kind_support.h"

#include <stdexcept>

namespace drill::kinds {

Exercise FromTheWindow(const Kind& kind, const Problem& problem)
{
    Exercise exercise = ExerciseOf(problem);
    exercise.kind = &kind;
    return exercise;
}

bool WorkingFits(const Exercise& exercise, const LevelBounds& bounds)
{
    try {
        return LargestNumber(Work(exercise)) <= bounds.working;
    } catch (const std::exception&) {
        // No single solution, or numbers beyond 64 bits: no problem for a sheet.
        return false;
    }
}

int MultipliedRows(const Exercise& exercise)
{
    int rows = 0;
    for (const WorkingLine& line : Work(exercise)) {
        // "①×3" alone; "①×3＋②" is the sum that follows.
        const bool multiplies = line.label.find("×") != std::string::npos &&
                                line.label.find("＋") == std::string::npos &&
                                line.label.find("－") == std::string::npos;
        rows += multiplies ? 1 : 0;
    }
    return rows;
}

}  // namespace drill::kinds
