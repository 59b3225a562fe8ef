// What the word problems' kinds share: their reduction, the test every drawn
// story passes, and the pieces their relations are written with.
#pragma once

#include "drill/kinds.h"
#include "drill/story.h"

#include <span>
#include <vector>

namespace drill::kinds {

// The largest whole number a word problem's working may write: four digits.
inline constexpr std::int64_t kLargestInAStory = 9999;

// A story's rows brought to standard form, each by what it needs: 移項 where
// an unknown stands on its right; else multiplied by the least number that
// clears its denominators (10, 100 for decimals); else expanded and tidied.
Reduction ReduceStory(const Exercise& exercise);

// The word problem of `kind`: its story, its two relations as rows, χ and ｙ
// asked and their values the answer.
Exercise StoryExercise(const Kind& kind, Story story, std::vector<Relation> rows, int x, int y,
                       Method method = Method::AddSubtract);

// Whether a drawn story may be printed: its method works it to its answer,
// every number of the working is a whole number of at most four digits,
// the story states none larger, and every quantity it asks is positive and
// tidy (an integer, or a
// decimal of one place where `decimals` allows it).
bool StoryFits(const Exercise& exercise, bool decimals = false);

// Whether the story asks what its letters stand for, as levels 1 and 2 do,
// rather than a quantity they give.
bool AsksTheLetters(const Story& story);

// A story of `form` at the level, its numbers drawn by `draw` again until
// one makes a story that fits (StoryFits, `decimals` as it says); `draw`
// returns an exercise without a story where its numbers break a rule of its
// own. The wording is drawn once, before, so that a wording whose numbers
// fit less often is told as often as the others.
using StoryDraw = Exercise (*)(const StoryForm& form, Level level, RandomSource& source);
Exercise DrawFitting(const StoryForm& form, Level level, RandomSource& source, StoryDraw draw, bool decimals = false);

// One of the forms, each equally likely.
const StoryForm& DrawForm(RandomSource& source, std::span<const StoryForm* const> forms);

// Terms of a relation: 3χ, ｙ/60 (a fraction's form), 0.03χ (a decimal's).
Term OfX(const Rational& coefficient, NumberForm form = {});
Term OfY(const Rational& coefficient, NumberForm form = {});
// A number; as a decimal of its places where it is not whole.
Term Number(const Rational& value);

}  // namespace drill::kinds
