// 両辺に文字がある: a row with unknowns on both sides, " 3χ＝2ｙ＋5",
// " 2χ－ｙ＝χ＋4", brought to standard form by 移項 ("①を移項") before
// 加減法 works the pair.
#include "../draws.h"
#include "kind_support.h"
#include "row_draws.h"
#include "row_reduction.h"

#include <initializer_list>
#include <numeric>
#include <variant>
#include <vector>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kBothSides;
namespace {

// How a row aχ＋bｙ＝c is spread over its two sides. Each shape leaves an
// unknown on the right, and both unknowns once moved, so none is a row in
// standard form or one whose unknown cancels.
enum class Shape {
    XLeft,              // aχ＝－bｙ＋c
    XAndNumberLeft,     // aχ－c＝－bｙ
    YLeft,              // bｙ＝c－aχ
    XBothSides,         // (a＋r)χ＋bｙ＝rχ＋c
    YBothSides,         // aχ＋(b＋s)ｙ＝sｙ＋c
    NumbersBothSides,   // aχ＋k＝－bｙ＋(c＋k)
    UnknownsBothSides,  // (a＋r)χ＋(b＋s)ｙ＝rχ＋sｙ＋c
};

// Level 1 writes each unknown once, so moving is all there is to it; level 2
// adds an unknown on both sides, collected once moved; level 3 numbers on
// both sides, and both unknowns. An unknown alone on the left takes a
// coefficient of 2 at least: " χ＝4ｙ＋17" is 代入法's row, not this drill's.
// A number goes on the left beside χ, or on both sides, only where c is not
// 0: the row would be one of the others, or the same number would stand on
// each side.
std::vector<Shape> ShapesOf(Level level, int a, int b, int c)
{
    std::vector<Shape> shapes;
    if (c != 0) {
        shapes.push_back(Shape::XAndNumberLeft);
    }
    if (a >= 2) {
        shapes.push_back(Shape::XLeft);
    }
    if (b >= 2) {
        shapes.push_back(Shape::YLeft);
    }
    if (level != Level::Basic) {
        shapes.insert(shapes.end(), {Shape::XBothSides, Shape::YBothSides});
    }
    if (level == Level::Advanced) {
        if (c != 0) {
            shapes.push_back(Shape::NumbersBothSides);
        }
        shapes.push_back(Shape::UnknownsBothSides);
    }
    return shapes;
}

// The coefficients r on the right beside `moved` on the left once moved: r
// and moved＋r both nonzero and within ±largest, and moved＋r positive
// where it starts the left side.
std::vector<int> RightCoefficients(int moved, int largest, bool startsLeft)
{
    std::vector<int> kept;
    for (int r = -largest; r <= largest; ++r) {
        const int left = moved + r;
        if (r != 0 && left != 0 && left <= largest && left >= (startsLeft ? 1 : -largest)) {
            kept.push_back(r);
        }
    }
    return kept;
}

Term OfX(int coefficient)
{
    return Times(coefficient, Unknown::X);
}

Term OfY(int coefficient)
{
    return Times(coefficient, Unknown::Y);
}

// The terms, a number 0 left out: "3χ＝2ｙ", never "3χ＝2ｙ＋0" in the
// model, which the sheets and the move would carry along.
Side SideOf(std::initializer_list<Term> terms)
{
    Side side;
    for (const Term& term : terms) {
        if (term.unknown || term.coefficient != 0) {
            side.push_back(term);
        }
    }
    return side;
}

// The row moved comes to aχ＋bｙ＝c with a positive and a and b without a
// common factor, so it is in lowest terms whatever c is, and so is the row
// as printed, whose numbers all divide into a, b and c. The coefficients
// are drawn first among those with a shape, then the shape, each from the
// few that fit: no attempt is refused for the row.
Relation DrawRow(RandomSource& source, Level level, int x, int y)
{
    const int largest = BoundsOf(level).coefficient;
    const Coefficients moved = DrawOneOf(source, CoefficientsKept(largest, [&](const Coefficients& pair) {
                                             return std::gcd(pair.x, pair.y) == 1 &&
                                                    !ShapesOf(level, pair.x, pair.y, pair.x * x + pair.y * y).empty();
                                         }));
    const int a = moved.x;
    const int b = moved.y;
    const int c = a * x + b * y;
    switch (DrawOneOf(source, ShapesOf(level, a, b, c))) {
    case Shape::XLeft: return {{SideOf({OfX(a)}), SideOf({OfY(-b), Constant(c)})}};
    case Shape::XAndNumberLeft: return {{SideOf({OfX(a), Constant(-c)}), SideOf({OfY(-b)})}};
    case Shape::YLeft: return {{SideOf({OfY(b)}), SideOf({Constant(c), OfX(-a)})}};
    case Shape::XBothSides: {
        const int r = DrawOneOf(source, RightCoefficients(a, largest, true));
        return {{SideOf({OfX(a + r), OfY(b)}), SideOf({OfX(r), Constant(c)})}};
    }
    case Shape::YBothSides: {
        const int s = DrawOneOf(source, RightCoefficients(b, largest, false));
        return {{SideOf({OfX(a), OfY(b + s)}), SideOf({OfY(s), Constant(c)})}};
    }
    case Shape::NumbersBothSides: {
        const int k = DrawNonZero(source, largest);
        return {{SideOf({OfX(a), Constant(k)}), SideOf({OfY(-b), Constant(c + k)})}};
    }
    case Shape::UnknownsBothSides: {
        const int r = DrawOneOf(source, RightCoefficients(a, largest, true));
        const int s = DrawOneOf(source, RightCoefficients(b, largest, false));
        return {{SideOf({OfX(a + r), OfY(b + s)}), SideOf({OfX(r), OfY(s), Constant(c)})}};
    }
    }
    return {};
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    // The rows once moved are like 加減法's, so the first draws keep level 1
    // to one multiplied row at most.
    return DrawPair(kBothSides, rules, source, DrawRow, EliminationFits);
}

Reduction Reduce(const Exercise& exercise)
{
    return ReduceRows(exercise, MovedSteps);
}

}  // namespace

const Kind kBothSides{10, "both-sides", "両辺に文字がある", "次の連立方程式を解きなさい。", Draw, Reduce};

}  // namespace drill::kinds
