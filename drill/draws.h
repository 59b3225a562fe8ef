// A draw shared by the two generators.
#pragma once

#include "drill/drill.h"

namespace drill {

// A drawn value where the method needs a nonzero one: a 0 becomes 2.
inline int DrawNonZeroValue(RandomSource& source)
{
    const int value = source.DrawValue();
    return value == 0 ? 2 : value;
}

}  // namespace drill
