/*
 * Gives each level its fixed set of bounds as constant values.
 */
#include "drill/level.h"

#include <stdexcept>

namespace drill {

LevelBounds BoundsOf(Level level)
{
    switch (level) {
    case Level::Basic: return {5, 5, false, 6, 1, 5, 100};
    case Level::Standard: return {9, 9, true, 6, 1, 5, 100};
    case Level::Advanced: return {12, 12, true, 12, 2, 9, 2000};
    }
    // Reached only for a value outside the three listed levels.
    throw std::invalid_argument("no such level");
}

}  // namespace drill
