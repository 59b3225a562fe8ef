// Options for the tests: a sheet of one kind, by its command-line name.
#pragma once

#include "sheet/worksheet.h"

#include <cstdint>
#include <stdexcept>

namespace sheet {

// Level 3 by default: for add, sub and mix the drill window's own draws,
// which the tests compare with the engine's generators.
inline Options SheetOf(const char* kind, int count, std::uint64_t seed, bool answers = true,
                       drill::Level level = drill::Level::Advanced)
{
    const drill::Kind* found = drill::FindKind(kind);
    if (found == nullptr) {
        throw std::invalid_argument(kind);
    }
    Options options = OneKind(*found, count);
    options.seed = seed;
    options.answers = answers;
    options.level = level;
    return options;
}

// The sheet's only section's problems.
inline const std::vector<drill::Exercise>& ExercisesOf(const Worksheet& worksheet)
{
    return worksheet.sections.at(0).exercises;
}

}  // namespace sheet
