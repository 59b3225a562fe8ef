// 3元: three equations in χ, ｙ and ｚ, each a·χ＋b·ｙ＋c·ｚ＝d.
#include "../attempt_steps.h"
#include "../draws.h"
#include "kind_support.h"
#include "row_draws.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kThreeUnknowns;
namespace {

constexpr std::array kAsked{Unknown::X, Unknown::Y, Unknown::Z};

// A problem's coefficients, by row and then by unknown.
using CoefficientTable = std::array<std::array<int, 3>, 3>;

// a·χ＋b·ｙ＋c·ｚ at the answer, written with its common factor cancelled
// and its first term positive, as a textbook would print it.
Relation Row(const std::array<int, 3>& coefficients, const std::array<int, 3>& answer)
{
    int constant = 0;
    int factor = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        constant += coefficients.at(i) * answer.at(i);
        factor = std::gcd(factor, coefficients.at(i));
    }
    factor = std::gcd(factor, constant);
    if (*std::find_if(coefficients.begin(), coefficients.end(), [](int c) { return c != 0; }) < 0) {
        factor = -factor;
    }
    Side terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        if (coefficients.at(i) != 0) {
            terms.push_back(Times(coefficients.at(i) / factor, kAsked.at(i)));
        }
    }
    return {{terms, {Constant(constant / factor)}}};
}

// Three rows and a second round of 加減法 make far more working than a
// pair: where the level keeps every number of it within 100, coefficients up
// to 3 keep most draws within that at the first attempt; a level with room
// to spare takes half its own.
int LargestCoefficient(const LevelBounds& bounds)
{
    return bounds.working <= 100 ? 3 : bounds.coefficient / 2;
}

// ±1 ... ±largest but none of `taken`, each equally likely: drawn from what
// is left, so that no attempt is spent on a repeat.
int DrawNonZeroExcept(RandomSource& source, int largest, const std::vector<int>& taken)
{
    std::vector<int> left;
    for (int value = -largest; value <= largest; ++value) {
        if (value != 0 && std::find(taken.begin(), taken.end(), value) == taken.end()) {
            left.push_back(value);
        }
    }
    return DrawOneOf(source, left);
}

// A coefficient for `column` of row `row`, whose earlier columns are drawn:
// none of the values that would make the row proportional to an earlier row
// in two unknowns, since adding or subtracting the two rows would then take
// out both at once, a shortcut the working does not take. Two earlier rows
// and two columns drawn rule out four values at most, of six at least.
int DrawUnlikeEarlierRows(RandomSource& source, int largest, const CoefficientTable& coefficients, std::size_t row,
                          std::size_t column, const std::vector<std::size_t>& drawn)
{
    std::vector<int> proportional;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        const std::array<int, 3>& other = coefficients.at(earlier);
        for (const std::size_t done : drawn) {
            const int product = other.at(column) * coefficients.at(row).at(done);
            if (other.at(done) != 0 && product % other.at(done) == 0) {
                proportional.push_back(product / other.at(done));
            }
        }
    }
    return DrawNonZeroExcept(source, largest, proportional);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const int largest = LargestCoefficient(bounds);
    const auto draw = [&](RandomSource& from) {
        std::array<int, 3> answer{};
        for (int& value : answer) {
            value = DrawAnswer(from, bounds);
        }
        // As in a textbook, one unknown is ±1 in every row that holds it, so
        // that taking it out first is plain; half the time one row lacks it.
        const auto easy = static_cast<std::size_t>(DrawBetween(from, 0, 2));
        const std::size_t lacking = from.DrawCoin() == 0 ? kAsked.size()
                                                         : static_cast<std::size_t>(DrawBetween(from, 0, 2));
        CoefficientTable coefficients{};
        for (std::size_t row = 0; row < coefficients.size(); ++row) {
            std::vector<std::size_t> drawn{easy};
            if (row != lacking) {
                coefficients.at(row).at(easy) = DrawNonZero(from, 1);
            }
            for (std::size_t column = 0; column < kAsked.size(); ++column) {
                if (column != easy) {
                    coefficients.at(row).at(column) = DrawUnlikeEarlierRows(from, largest, coefficients, row, column,
                                                                            drawn);
                    drawn.push_back(column);
                }
            }
        }
        Exercise exercise{&kThreeUnknowns, Method::AddSubtract, {}, {kAsked.begin(), kAsked.end()}, {}, {}};
        for (const std::array<int, 3>& row : coefficients) {
            exercise.rows.push_back(Row(row, answer));
        }
        for (std::size_t i = 0; i < kAsked.size(); ++i) {
            exercise.answer[kAsked.at(i)] = answer.at(i);
        }
        return exercise;
    };
    return DrawUntilAccepted(source, draw,
                             [&](const Exercise& exercise) { return WorkingFits(exercise, bounds, rules.draws); });
}

}  // namespace

const Kind kThreeUnknowns{9, "three-unknowns", "3元", "次の連立方程式を解きなさい。", Draw, AsPrinted};

}  // namespace drill::kinds
