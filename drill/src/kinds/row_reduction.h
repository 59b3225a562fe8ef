// What the kinds whose rows need rewriting share: the rows reduced one by one
// to standard form and numbered on, the steps of that rewriting, and the
// plain row that stands beside a rewritten one.
#pragma once

#include "drill/kinds.h"

#include "drill/level.h"

#include <vector>

namespace drill::kinds {

// Each row's lines from `steps` (none for a row already in standard form),
// the last of them naming the row's equation as the next new row: ③ and ④
// after two printed rows. The method then works the rows that stand last.
Reduction ReduceRows(const Exercise& exercise, Working (*steps)(const Relation& row, int number));

// The rewrites from an equation of whole numbers, with brackets, an unknown
// written twice or constants on the left, to aχ＋bｙ＝c: expanded,
// collected, its constants moved across, added up. A step that would write
// its equation as the one before is left out, so an equation in standard
// form has none.
Working Tidied(const Relation& relation);

// "①×6" and the row multiplied, each number and bracket then whole, followed
// by its tidied steps.
Working MultipliedSteps(const Relation& row, int number, const Rational& multiplier);

// "①を移項": a row with unknowns on its right, its brackets first multiplied
// out (a line of its own), the left's unknowns
// then the right's with their signs turned, the right's numbers then the
// left's turned, then tidied to aχ＋bｙ＝c. None for a row with no unknown
// on its right, in standard form already.
Working MovedSteps(const Relation& row, int number);

// A row through the answer (x, y) that needs rewriting, drawn for the level.
using FeaturedRow = Relation (*)(RandomSource& source, Level level, int x, int y);

// Whether a pair's working keeps to the level: WorkingFitsLevel, or
// EliminationFits for a kind whose level 1 is a first 加減法 drill too.
using PairFits = bool (*)(const Exercise& exercise, const DrawRules& rules);

// WorkingFits with the level's bounds.
bool WorkingFitsLevel(const Exercise& exercise, const DrawRules& rules);

// A problem of `kind` solved by 加減法: an answer of the level, then one
// featured row and a plain one in either order, or two featured rows at level
// 3, as textbooks go on to. Drawn again (rarely) until its working `fits` the
// level and each row it reduces to is in lowest terms.
Exercise DrawPair(const Kind& kind, const DrawRules& rules, RandomSource& source, FeaturedRow featured,
                  PairFits fits = WorkingFitsLevel);

}  // namespace drill::kinds
