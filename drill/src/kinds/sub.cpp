// 代入法: one equation in standard form and one solved for ｙ or for χ.
#include "../attempt_steps.h"
#include "../draws.h"
#include "kind_support.h"

#include <cstdlib>

namespace drill::kinds {
namespace {

// Levels 1 and 2: the answer and the coefficients drawn in range; a coin
// chooses whether ｙ or χ is solved for, another the order of the rows.
Exercise DrawInRange(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const auto draw = [&](RandomSource& from) {
        const int x = DrawAnswer(from, bounds);
        const int y = DrawAnswer(from, bounds);
        const bool solvedForY = from.DrawCoin() == 1;
        const int m = DrawNonZero(from, bounds.coefficient);
        const int a = DrawBetween(from, 1, bounds.coefficient);
        const int b = DrawNonZero(from, bounds.coefficient);
        const StandardEquation standard = ReduceCommonFactor({a, b, a * x + b * y});
        const Unknown solved = solvedForY ? Unknown::Y : Unknown::X;
        const Unknown other = solvedForY ? Unknown::X : Unknown::Y;
        const int n = solvedForY ? y - m * x : x - m * y;
        return Exercise{&kSub,
                        Method::Substitution,
                        {StandardForm(standard.a, standard.b, standard.c), SlopeForm(solved, other, m, n)},
                        {Unknown::X, Unknown::Y},
                        {},
                        {{Unknown::X, x}, {Unknown::Y, y}}};
    };
    const auto accept = [&](const Exercise& exercise) {
        // A slope form without its constant (ｙ＝2χ) is a proportion, not
        // this method's drill.
        const Side& right = exercise.rows[1].sides[1];
        const auto& constant = std::get<Term>(right[1]);
        return constant.coefficient != 0 && WorkingFits(exercise, bounds, rules.draws);
    };
    Exercise exercise = DrawUntilAccepted(source, draw, accept);
    if (source.DrawCoin() == 0) {
        std::swap(exercise.rows[0], exercise.rows[1]);
    }
    return exercise;
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    // Level 3 solves for ｙ only, as the drill window does.
    return level == Level::Advanced ? FromTheWindow(kSub, DrawSubstitutionProblem(source)) : DrawInRange(rules, source);
}

}  // namespace

const Kind kSub{1,   "sub", "代入法", "次の連立方程式を代入法で解きなさい。", Draw, AsPrinted, Solving::Substitution,
                true};

}  // namespace drill::kinds
