// 解が分数: 加減法 whose answer has a fraction in it, χ＝3/2 or ｙ＝－1/3,
// from rows with integer coefficients and constants.
#include "../attempt_steps.h"
#include "kind_support.h"
#include "row_draws.h"

#include <numeric>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kFractionAnswers;
namespace {

// A fractional answer of the level: a denominator 2 … answerDenominator and
// a numerator prime to it within the integer answers' bound, as 3/2 or －5/4.
Rational DrawFraction(RandomSource& source, const LevelBounds& bounds)
{
    const int denominator = DrawBetween(source, 2, bounds.answerDenominator);
    std::vector<int> numerators;
    for (int numerator = -bounds.answer; numerator <= bounds.answer; ++numerator) {
        if (numerator != 0 && std::gcd(numerator, denominator) == 1) {
            numerators.push_back(numerator);
        }
    }
    return {DrawOneOf(source, numerators), denominator};
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const auto draw = [&](RandomSource& from) {
        // χ a fraction, ｙ a fraction, or both. The first draws kept level 1
        // to one, whose coefficients are then multiples of its denominator:
        // within 5 that is 2 and 4 at most, so its working eliminates that
        // unknown and never multiplies both rows.
        const bool oneOnly = level == Level::Basic && rules.draws == 0;
        const int fractional = DrawBetween(from, 0, oneOnly ? 1 : 2);
        const Rational x = fractional != 1 ? DrawFraction(from, bounds) : Rational(DrawAnswer(from, bounds));
        const Rational y = fractional != 0 ? DrawFraction(from, bounds) : Rational(DrawAnswer(from, bounds));
        // The rows whose constant is an integer at this answer. There are
        // always some: the answers' denominators are coefficients of the
        // level, and a row with them as its coefficients is one.
        const std::vector<Coefficients> rows = CoefficientsKept(
            bounds.coefficient, [&](const Coefficients& row) { return (row.x * x + row.y * y).IsInteger(); });
        const auto equation = [&](const Coefficients& row) {
            const auto constant = static_cast<int>((row.x * x + row.y * y).Numerator());
            const StandardEquation cancelled = ReduceCommonFactor({row.x, row.y, constant});
            return StandardForm(cancelled.a, cancelled.b, cancelled.c);
        };
        const Coefficients first = DrawOneOf(from, rows);
        const Coefficients second = DrawOneOf(from, rows);
        return Exercise{&kFractionAnswers,
                        Method::AddSubtract,
                        {equation(first), equation(second)},
                        {Unknown::X, Unknown::Y},
                        {},
                        {{Unknown::X, x}, {Unknown::Y, y}}};
    };
    const auto accept = [&](const Exercise& exercise) {
        // At level 1 the working multiplies one equation at most.
        return EliminationFits(exercise, rules);
    };
    return DrawUntilAccepted(source, draw, accept);
}

}  // namespace

const Kind kFractionAnswers{7, "fraction-answers", "解が分数", "次の連立方程式を解きなさい。", Draw, AsPrinted};

}  // namespace drill::kinds
