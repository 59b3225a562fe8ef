// Draws within a level's ranges, each from one fraction of the source, so the
// numbers come out in range at once instead of being drawn wide and refused.
#pragma once

#include "drill/drill.h"
#include "drill/level.h"

#include <cmath>

namespace drill {

// low ... high, each equally likely.
inline int DrawBetween(RandomSource& source, int low, int high)
{
    return low + static_cast<int>(std::floor(source.NextFraction() * (high - low + 1)));
}

// ±1 ... ±largest, each of the 2·largest values equally likely.
inline int DrawNonZero(RandomSource& source, int largest)
{
    const int drawn = DrawBetween(source, -largest, largest - 1);
    return drawn >= 0 ? drawn + 1 : drawn;
}

// An answer of the level: -bounds.answer ... bounds.answer, 0 only where the
// level allows it.
inline int DrawAnswer(RandomSource& source, const LevelBounds& bounds)
{
    return bounds.zeroAnswer ? DrawBetween(source, -bounds.answer, bounds.answer) : DrawNonZero(source, bounds.answer);
}

}  // namespace drill
