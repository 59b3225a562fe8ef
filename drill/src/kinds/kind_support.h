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

// Whether every number of the exercise's working, as the draws of version
// `draws` write it, is within the level's bound. An exercise its method
// cannot work does not fit either.
bool WorkingFits(const Exercise& exercise, const LevelBounds& bounds, int draws);

// WorkingFits; and in the first draws, at level 1 also a working that
// multiplies one row at most before it adds or subtracts (later draws choose
// among the three ways of 加減法 for the whole sheet). The working is made
// once for both tests.
bool EliminationFits(const Exercise& exercise, const DrawRules& rules);

}  // namespace drill::kinds
