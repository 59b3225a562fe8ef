// A＝B＝C: one row of three sides, " 3χ＋ｙ＝χ－ｙ＝4", the constant last.
// The working takes each side with the constant, as a textbook does, for
// rows ② and ③, and solves those by 加減法.
#include "../attempt_steps.h"
#include "kind_support.h"
#include "row_draws.h"

#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kThreeSides;
namespace {

struct SidePair {
    Coefficients first;
    Coefficients second;
    int constant;
};

Side Sum(const Coefficients& coefficients)
{
    return {Times(coefficients.x, Unknown::X), Times(coefficients.y, Unknown::Y)};
}

bool InLowestTerms(const Coefficients& side, int constant)
{
    return std::gcd(std::gcd(side.x, side.y), constant) == 1;
}

// Every pair of sides of the level with the same value at the answer (χ, ｙ),
// and with it the constant side: so one draw makes a row with no rejection
// for its sides. The constant keeps to the working's bound, and each side
// with the constant is an equation in lowest terms, as a textbook's are.
std::vector<SidePair> SidesMeeting(int x, int y, const LevelBounds& bounds)
{
    const auto value = [&](const Coefficients& side) { return side.x * x + side.y * y; };
    const std::vector<Coefficients> sides = CoefficientsKept(bounds.coefficient,
                                                             [](const Coefficients&) { return true; });
    std::vector<SidePair> pairs;
    for (const Coefficients& first : sides) {
        for (const Coefficients& second : sides) {
            const int constant = value(first);
            if (first != second && value(second) == constant && std::abs(constant) <= bounds.working &&
                InLowestTerms(first, constant) && InLowestTerms(second, constant)) {
                pairs.push_back({first, second, constant});
            }
        }
    }
    return pairs;
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const auto draw = [&](RandomSource& from) -> std::optional<Exercise> {
        const int x = DrawAnswer(from, bounds);
        const int y = DrawAnswer(from, bounds);
        const std::vector<SidePair> pairs = SidesMeeting(x, y, bounds);
        if (pairs.empty()) {
            return std::nullopt;
        }
        const SidePair sides = DrawOneOf(from, pairs);
        return Exercise{&kThreeSides,
                        Method::AddSubtract,
                        {Relation{{Sum(sides.first), Sum(sides.second), {Constant(sides.constant)}}}},
                        {Unknown::X, Unknown::Y},
                        {},
                        {{Unknown::X, x}, {Unknown::Y, y}}};
    };
    const auto accept = [&](const std::optional<Exercise>& exercise) {
        // At level 1 the working multiplies one equation at most.
        return exercise && EliminationFits(*exercise, rules);
    };
    return *DrawUntilAccepted(source, draw, accept);
}

// A＝C and B＝C, named ① and ②: the problem's row has no name of its own.
Reduction Reduce(const Exercise& exercise)
{
    const Relation& row = exercise.rows.at(0);
    const Side& constant = row.sides.back();
    Reduction reduction;
    int number = 0;
    for (const Side& side : {row.sides.at(0), row.sides.at(1)}) {
        const Relation equation{{side, constant}};
        ++number;
        reduction.lines.push_back({SplitRow{}, equation, number});
        reduction.rows.push_back({number, equation});
    }
    return reduction;
}

}  // namespace

const Kind kThreeSides{6, "three-sides", "A＝B＝C", "次の方程式を解きなさい。", Draw, Reduce};

}  // namespace drill::kinds
