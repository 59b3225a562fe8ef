// かっこがある: a row with brackets to multiply out, tidied to standard form
// ("①を整理") before 加減法 works the pair.
#include "../draws.h"
#include "kind_support.h"
#include "row_draws.h"
#include "row_reduction.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kBrackets;
namespace {

// The values low ... high that `keep` keeps: a draw among them is in range
// at once, where a draw refused afterwards would cost attempts.
template <typename Keep>
std::vector<int> Between(int low, int high, Keep keep)
{
    std::vector<int> values;
    for (int value = low; value <= high; ++value) {
        if (value != 0 && keep(value)) {
            values.push_back(value);
        }
    }
    return values;
}

bool Coprime(int p, int q)
{
    return std::gcd(p, q) == 1;
}

// A bracket's factor, "3（χ＋2）", and the constant beside its unknown,
// "（χ＋3）", keep to half the level's coefficients: the row multiplied out,
// and the method's multiples of it, then stay within the level's working far
// more often.
int LargestFactor(const LevelBounds& bounds)
{
    return (bounds.coefficient + 1) / 2;
}

int LargestInside(const LevelBounds& bounds)
{
    return std::max(1, bounds.coefficient / 2);
}

// "2（χ＋3）－ｙ＝5" or "3χ－2（ｙ－1）＝7": one unknown and a constant in
// brackets, the other unknown beside them, the first addend positive. The
// other coefficient has no factor in common with the bracket's, so the row
// comes out in lowest terms.
Relation DrawBracketedConstant(RandomSource& source, const LevelBounds& bounds, int x, int y)
{
    const bool overX = source.DrawCoin() == 0;
    const int factor = DrawBetween(source, 2, LargestFactor(bounds)) * (overX || source.DrawCoin() == 0 ? 1 : -1);
    const int inside = DrawNonZero(source, LargestInside(bounds));
    const int other = DrawOneOf(source, Between(overX ? -bounds.coefficient : 1, bounds.coefficient,
                                                [&](int value) { return Coprime(value, factor); }));
    const Unknown bracketed = overX ? Unknown::X : Unknown::Y;
    const Addend bracket = Bracket{factor, {Times(1, bracketed), Constant(inside)}, {}};
    if (overX) {
        return {{{bracket, Times(other, Unknown::Y)}, {Constant(factor * (x + inside) + other * y)}}};
    }
    return {{{Times(other, Unknown::X), bracket}, {Constant(other * x + factor * (y + inside))}}};
}

// "3χ－2（χ－ｙ）＝7" or "2（χ＋3ｙ）－ｙ＝4": both unknowns in brackets and
// one of them again outside, to be collected into a positive coefficient of
// χ; each drawn prime to what it would otherwise share a factor with in the
// collected row. The bracket's ｙ, multiplied by its factor, is a coefficient
// of the row as printed too, and keeps to the level's bound.
Relation DrawBracketedPair(RandomSource& source, const LevelBounds& bounds, int x, int y)
{
    if (source.DrawCoin() == 0) {
        // pχ＋k（χ＋nｙ） collects to (p＋k)χ＋knｙ.
        const int p = DrawBetween(source, 2, bounds.coefficient);
        const int k = DrawOneOf(source, Between(-std::min(p - 1, LargestFactor(bounds)), LargestFactor(bounds),
                                                [&](int value) { return value != 1 && Coprime(value, p); }));
        const int largest = bounds.coefficient / std::abs(k);
        const int n = DrawOneOf(source, Between(-largest, largest, [&](int value) { return Coprime(value, p + k); }));
        const Side inside{Times(1, Unknown::X), Times(n, Unknown::Y)};
        return {{{Times(p, Unknown::X), Bracket{k, inside, {}}}, {Constant(p * x + k * (x + n * y))}}};
    }
    // k（χ＋nｙ）＋pｙ collects to kχ＋(kn＋p)ｙ.
    const int k = DrawBetween(source, 2, LargestFactor(bounds));
    const int n = DrawNonZero(source, bounds.coefficient / k);
    const int p = DrawOneOf(source, Between(-bounds.coefficient, bounds.coefficient,
                                            [&](int value) { return value != -k * n && Coprime(value, k); }));
    const Side inside{Times(1, Unknown::X), Times(n, Unknown::Y)};
    return {{{Bracket{k, inside, {}}, Times(p, Unknown::Y)}, {Constant(k * (x + n * y) + p * y)}}};
}

Relation DrawRow(RandomSource& source, Level level, int x, int y)
{
    const LevelBounds bounds = BoundsOf(level);
    return source.DrawCoin() == 0 ? DrawBracketedConstant(source, bounds, x, y)
                                  : DrawBracketedPair(source, bounds, x, y);
}

Working Steps(const Relation& row, int number)
{
    Working lines = Tidied(row);
    if (!lines.empty()) {
        lines.front().step = TidyRow{number};
    }
    return lines;
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawPair(kBrackets, rules, source, DrawRow);
}

Reduction Reduce(const Exercise& exercise)
{
    return ReduceRows(exercise, Steps);
}

}  // namespace

const Kind kBrackets{3, "brackets", "かっこがある", "次の連立方程式を解きなさい。", Draw, Reduce};

}  // namespace drill::kinds
