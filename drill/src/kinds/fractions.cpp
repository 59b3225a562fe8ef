// 係数に分数: a row of fractions, multiplied by the least common multiple of
// its denominators ("①×6") and tidied to whole numbers before 加減法 works
// the pair.
#include "../draws.h"
#include "kind_support.h"
#include "row_draws.h"
#include "row_reduction.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kFractions;
namespace {

const NumberForm kFraction = NumberForm::Fraction();

std::int64_t DenominatorOf(const Addend& addend)
{
    if (const auto* term = std::get_if<Term>(&addend)) {
        return term->coefficient.Denominator();
    }
    return std::get<Bracket>(addend).factor.Denominator();
}

// The denominators 2 ... the level's largest that divide `value` (every one
// for 0), other than `besides`, the first addend's, and clearing together
// with it by at most twice the largest (no ninths beside eighths); leaving
// out those with a prime factor beyond 5: sevenths and elevenths make long
// multiplications and no textbook's exercises.
std::vector<int> DenominatorsDividing(const LevelBounds& bounds, int value, int besides)
{
    std::vector<int> denominators;
    for (int q = 2; q <= bounds.denominator; ++q) {
        int rest = q;
        for (const int prime : {2, 3, 5}) {
            while (rest % prime == 0) {
                rest /= prime;
            }
        }
        if (rest == 1 && value % q == 0 && q != besides && std::lcm(q, besides) <= 2 * bounds.denominator) {
            denominators.push_back(q);
        }
    }
    return denominators;
}

// Proper numerators over q in lowest terms, up to half the level's
// coefficients, as in 2/3 and 3/4 (the row cleared multiplies them up); 1
// alone at level 1.
std::vector<int> Numerators(Level level, const LevelBounds& bounds, int q)
{
    const int largest = level == Level::Basic ? 1 : std::min(q - 1, bounds.coefficient / 2);
    std::vector<int> numerators;
    for (int n = 1; n <= largest; ++n) {
        if (std::gcd(n, q) == 1) {
            numerators.push_back(n);
        }
    }
    return numerators;
}

// The unknown's addend, worth a whole number at the answer: "χ/2" or "2ｙ/3"
// over a denominator of the unknown's value, or else "（χ＋1）/3" with the
// constant that makes the bracket a multiple of its denominator. The second
// addend of a row, `besides` the first, takes another denominator ("χ/3－ｙ/3"
// would be one fraction) and may be negative.
Addend DrawAddend(RandomSource& source, Level level, Unknown unknown, int value, const Addend* besides)
{
    const LevelBounds bounds = BoundsOf(level);
    const int taken = besides != nullptr ? static_cast<int>(DenominatorOf(*besides)) : 0;
    const int sign = besides == nullptr || source.DrawCoin() == 0 ? 1 : -1;
    const std::vector<int> dividing = DenominatorsDividing(bounds, value, taken);
    if (!dividing.empty() && source.DrawCoin() == 0) {
        const int q = DrawOneOf(source, dividing);
        const int numerator = sign * DrawOneOf(source, Numerators(level, bounds, q));
        return Times(Rational(numerator, q), unknown, kFraction);
    }
    const int q = DrawOneOf(source, DenominatorsDividing(bounds, 0, taken));
    const int rest = ((-value % q) + q) % q;
    const int constant = DrawOneOf(source, rest == 0 ? std::vector{q, -q} : std::vector{rest, rest - q});
    return Bracket{Rational(sign, q), {Times(1, unknown), Constant(constant)}, kFraction};
}

Relation DrawRow(RandomSource& source, Level level, int x, int y)
{
    const Addend first = DrawAddend(source, level, Unknown::X, x, nullptr);
    const Side left{first, DrawAddend(source, level, Unknown::Y, y, &first)};
    const Rational c = Evaluate(left, {{Unknown::X, x}, {Unknown::Y, y}}).ConstantTerm();
    return {{left, {Constant(c)}}};
}

Working Steps(const Relation& row, int number)
{
    std::int64_t multiple = 1;
    for (const Side& side : row.sides) {
        for (const Addend& addend : side) {
            multiple = std::lcm(multiple, DenominatorOf(addend));
        }
    }
    return multiple == 1 ? Working{} : MultipliedSteps(row, number, multiple);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawPair(kFractions, rules, source, DrawRow);
}

Reduction Reduce(const Exercise& exercise)
{
    return ReduceRows(exercise, Steps);
}

}  // namespace

const Kind kFractions{5, "fractions", "係数に分数", "次の連立方程式を解きなさい。", Draw, Reduce};

}  // namespace drill::kinds
