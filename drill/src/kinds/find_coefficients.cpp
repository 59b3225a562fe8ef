// 係数を求める: rows whose coefficients are the letters a and b,
// "aχ＋bｙ＝7" and "bχ－aｙ＝4", with their solution given and a and b asked
// for. The working puts the given values into each row, which gives two
// equations in a and b, and solves those by 加減法.
#include "../attempt_steps.h"
#include "kind_support.h"
#include "row_draws.h"

#include "drill/linear_notation.h"

#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kFindCoefficients;
namespace {

// How far a level's rows go: the largest number a row writes before a
// letter ("2aχ") and the largest given value. Their product is a
// coefficient of a or b once the values are put in, so it keeps to the
// level's coefficients; textbooks keep both smaller still.
struct Sizes {
    int multiple;
    int given;
};

Sizes SizesOf(Level level)
{
    switch (level) {
    case Level::Basic: return {1, 3};
    case Level::Standard: return {2, 4};
    case Level::Advanced: return {3, 4};
    }
    throw std::invalid_argument("no such level");
}

// p·Lχ＋q·Mｙ, where L and M are a and b in either order.
struct LetterRow {
    Unknown onX;
    Unknown onY;
    Coefficients multiples;

    // The coefficient of `letter` once χ and ｙ are put in.
    [[nodiscard]] int Coefficient(Unknown letter, int x, int y) const
    {
        return letter == onX ? multiples.x * x : multiples.y * y;
    }
};

// Every row of the level, a or b on χ, the χ term's sign ＋, its two
// multiples with no common factor ("2aχ－2bｙ" would be cancelled first).
std::vector<LetterRow> Rows(int largestMultiple)
{
    const std::vector<Coefficients> coprime = CoefficientsKept(
        largestMultiple, [](const Coefficients& multiples) { return std::gcd(multiples.x, multiples.y) == 1; });
    std::vector<LetterRow> rows;
    for (const Unknown onX : {Unknown::A, Unknown::B}) {
        const Unknown onY = onX == Unknown::A ? Unknown::B : Unknown::A;
        for (const Coefficients& multiples : coprime) {
            rows.push_back({onX, onY, multiples});
        }
    }
    return rows;
}

// Every pair of rows whose equations in a and b, at the given χ and ｙ,
// have one solution: so the rows are drawn with no rejection for it.
std::vector<std::pair<LetterRow, LetterRow>> SolvablePairs(int largestMultiple, int x, int y)
{
    const std::vector<LetterRow> rows = Rows(largestMultiple);
    std::vector<std::pair<LetterRow, LetterRow>> pairs;
    for (const LetterRow& first : rows) {
        for (const LetterRow& second : rows) {
            const int determinant = first.Coefficient(Unknown::A, x, y) * second.Coefficient(Unknown::B, x, y) -
                                    first.Coefficient(Unknown::B, x, y) * second.Coefficient(Unknown::A, x, y);
            if (determinant != 0) {
                pairs.emplace_back(first, second);
            }
        }
    }
    return pairs;
}

Relation Printed(const LetterRow& row, const KnownValues& solution)
{
    const Side side{Term{row.multiples.x, Unknown::X, row.onX, {}}, Term{row.multiples.y, Unknown::Y, row.onY, {}}};
    return {{side, {Constant(Evaluate(side, solution).ConstantTerm())}}};
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const Sizes sizes = SizesOf(level);
    const auto draw = [&](RandomSource& from) {
        const int a = DrawAnswer(from, bounds);
        const int b = DrawAnswer(from, bounds);
        // Given values of 0 would take a letter out of a row.
        const int x = DrawNonZero(from, sizes.given);
        const int y = DrawNonZero(from, sizes.given);
        const KnownValues given{{Unknown::X, x}, {Unknown::Y, y}};
        KnownValues solution = given;
        solution.insert({{Unknown::A, a}, {Unknown::B, b}});
        const auto [first, second] = DrawOneOf(from, SolvablePairs(sizes.multiple, x, y));
        return Exercise{&kFindCoefficients,
                        Method::AddSubtract,
                        {Printed(first, solution), Printed(second, solution)},
                        {Unknown::A, Unknown::B},
                        given,
                        {{Unknown::A, a}, {Unknown::B, b}}};
    };
    const auto accept = [&](const Exercise& exercise) {
        // At level 1 the working multiplies one equation at most.
        return EliminationFits(exercise, rules);
    };
    return DrawUntilAccepted(source, draw, accept);
}

// Each row with the given values put in: an equation in a and b, rows ③ and
// ④ for a pair.
Reduction Reduce(const Exercise& exercise)
{
    // The values as the problem states them.
    const std::vector<Relation> given = GivenValues(exercise);
    Reduction reduction;
    int printed = 0;
    int number = static_cast<int>(exercise.rows.size());
    for (const Relation& row : exercise.rows) {
        const LinearForm form = Equations(row, exercise.given).at(0);
        const Relation equation{
            {{Times(form.Coefficient(Unknown::A), Unknown::A), Times(form.Coefficient(Unknown::B), Unknown::B)},
             {Constant(-form.ConstantTerm())}}};
        ++number;
        reduction.lines.push_back({PutGiven{given, ++printed}, equation, number});
        reduction.rows.push_back({number, equation});
    }
    return reduction;
}

}  // namespace

const Kind kFindCoefficients{
    8,     "find-coefficients", "係数を求める", "次の連立方程式の解が（　）内の値のとき，a，b の値を求めなさい。", Draw,
    Reduce};

}  // namespace drill::kinds
