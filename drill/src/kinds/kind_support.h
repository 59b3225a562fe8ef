// What the kinds' files share: their rows for the table, and the tests a
// drawn exercise must pass at a level.
#pragma once

#include "drill/kinds.h"

namespace drill::kinds {

// The drill window's two methods, which 混合 mixes. Every kind is declared
// beside its row in the table (registry.cpp).
extern const Kind kAdd;
extern const Kind kSub;

// A problem of the drill window's own draws as an exercise of `kind`: level 3
// of add, sub and mix, so a seed printed before levels existed still makes
// its problems.
Exercise FromTheWindow(const Kind& kind, const Problem& problem);

// Whether every number of the exercise's working is within the level's
// bound. An exercise its method cannot work does not fit either.
bool WorkingFits(const Exercise& exercise, const LevelBounds& bounds);

// WorkingFits, and at level 1 also a working that multiplies one row at
// most before it adds or subtracts, as a first 加減法 drill does. The working
// is made once for both tests.
bool EliminationFits(const Exercise& exercise, Level level);

}  // namespace drill::kinds
