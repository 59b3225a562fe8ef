// 加減法: two equations in standard form.
#include "../attempt_steps.h"
#include "../draws.h"
#include "kind_support.h"

namespace drill::kinds {
namespace {

Exercise Of(int x, int y, const StandardEquation& first, const StandardEquation& second)
{
    return {&kAdd,
            Method::AddSubtract,
            {StandardForm(first.a, first.b, first.c), StandardForm(second.a, second.b, second.c)},
            {Unknown::X, Unknown::Y},
            {},
            {{Unknown::X, x}, {Unknown::Y, y}}};
}

// Levels 1 and 2: the answer and the coefficients drawn in range, each
// equation's χ coefficient positive, common factors cancelled.
Exercise DrawInRange(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const auto draw = [&](RandomSource& from) {
        const int x = DrawAnswer(from, bounds);
        const int y = DrawAnswer(from, bounds);
        const int a = DrawBetween(from, 1, bounds.coefficient);
        const int b = DrawNonZero(from, bounds.coefficient);
        const int d = DrawBetween(from, 1, bounds.coefficient);
        const int e = DrawNonZero(from, bounds.coefficient);
        return Of(x, y, ReduceCommonFactor({a, b, a * x + b * y}), ReduceCommonFactor({d, e, d * x + e * y}));
    };
    const auto accept = [&](const Exercise& exercise) {
        // At level 1 the working multiplies one equation at most.
        return EliminationFits(exercise, rules);
    };
    return DrawUntilAccepted(source, draw, accept);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    return level == Level::Advanced ? FromTheWindow(kAdd, DrawAddSubtractProblem(source)) : DrawInRange(rules, source);
}

}  // namespace

const Kind kAdd{0,   "add", "加減法", "次の連立方程式を加減法で解きなさい。", Draw, AsPrinted, Solving::AddSubtract,
                true};

}  // namespace drill::kinds
