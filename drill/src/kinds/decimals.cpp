// 係数に小数: a row of decimals, multiplied by 10 or 100 ("①×10") straight
// to whole numbers before 加減法 works the pair.
#include "../common_factor.h"
#include "../draws.h"
#include "kind_support.h"
#include "row_reduction.h"

#include <algorithm>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kDecimals;
namespace {

// The places a number is written with: 0 for a whole number, 1 for 1.3, 2
// for 0.25. Every number of a row is a whole number of hundredths at most.
int PlacesOf(const Rational& value)
{
    int places = 0;
    for (Rational scaled = value; !scaled.IsInteger(); scaled = scaled * 10) {
        ++places;
    }
    return places;
}

Rational PowerOfTen(int exponent)
{
    Rational power = 1;
    for (int i = 0; i < exponent; ++i) {
        power = power * 10;
    }
    return power;
}

// The number as the row prints it: "3", "1.3", "0.25".
NumberForm FormOf(const Rational& value)
{
    const int places = PlacesOf(value);
    return places == 0 ? NumberForm::Integer() : NumberForm::Decimal(places);
}

// The whole row drawn as it is once cleared, aχ＋bｙ＝c in lowest terms, then
// divided by 10 or 100: lowest terms keep a number with the last place, so
// the row clears by exactly that power. The coefficients' digits keep to the
// level's bound, as 0.3 and 0.12 count 3 and 12.
Relation DrawRow(RandomSource& source, Level level, int x, int y)
{
    const LevelBounds bounds = BoundsOf(level);
    const Rational scale = PowerOfTen(DrawBetween(source, 1, bounds.decimalPlaces));
    const int a = DrawBetween(source, 1, bounds.coefficient);
    const int drawn = DrawNonZero(source, bounds.coefficient - 1);
    // Never b = ±a, which cancels to "0.1χ＋0.1ｙ": the ±1 ... ±(largest − 1)
    // drawn, those from a on moved up by one.
    const int b = drawn < 0 ? (drawn <= -a ? drawn - 1 : drawn) : (drawn >= a ? drawn + 1 : drawn);
    const StandardEquation cleared = ReduceCommonFactor({a, b, a * x + b * y});
    const auto term = [&](int digits, Unknown unknown) {
        const Rational value = Rational(digits) / scale;
        return Times(value, unknown, FormOf(value));
    };
    const Rational c = Rational(cleared.c) / scale;
    return {{{term(cleared.a, Unknown::X), term(cleared.b, Unknown::Y)}, {Constant(c, FormOf(c))}}};
}

Working Steps(const Relation& row, int number)
{
    const LinearForm form = Equations(row).at(0);
    int places = 0;
    for (const Rational& value : {form.Coefficient(Unknown::X), form.Coefficient(Unknown::Y), form.ConstantTerm()}) {
        places = std::max(places, PlacesOf(value));
    }
    return places == 0 ? Working{} : MultipliedSteps(row, number, PowerOfTen(places));
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawPair(kDecimals, rules, source, DrawRow);
}

Reduction Reduce(const Exercise& exercise)
{
    return ReduceRows(exercise, Steps);
}

}  // namespace

const Kind kDecimals{4, "decimals", "係数に小数", "次の連立方程式を解きなさい。", Draw, Reduce};

}  // namespace drill::kinds
