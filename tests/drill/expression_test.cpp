// The equation model's exact meaning: what each addend, side and relation
// comes to, whatever its numbers' written form.
#include "drill/expression.h"
#include "linear_form_json.h"

#include "forms.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace drill {
namespace {

using drill_test::C;
using drill_test::X;
using drill_test::Y;

// Each addend comes to a linear form. A bracket multiplies every term inside by its factor, nested
// brackets multiply through, and a product of two numbers is a constant. The written form, a
// fraction bar or a decimal, changes no value.
TEST(ExpressionTest, BracketsComeToTheirFactorTimesTheirInside)
{
    struct Case {
        const char* what;
        Addend addend;
        LinearForm expected;
    };
    // For example, "－3（ｙ－1）/4" is −3/4 times (ｙ − 1), which is −3/4 ｙ + 3/4.
    const Case cases[] = {
        {"2（χ＋3）", Bracket{2, {Times(1, Unknown::X), Constant(3)}, {}}, X(2) + C(6)},
        {"－（χ－1）", Bracket{-1, {Times(1, Unknown::X), Constant(-1)}, {}}, X(-1) + C(1)},
        {"（χ＋1）/3", Bracket{Rational(1, 3), {Times(1, Unknown::X), Constant(1)}, NumberForm::Fraction()},
         X(Rational(1, 3)) + C(Rational(1, 3))},
        {"－3（ｙ－1）/4", Bracket{Rational(-3, 4), {Times(1, Unknown::Y), Constant(-1)}, NumberForm::Fraction()},
         Y(Rational(-3, 4)) + C(Rational(3, 4))},
        {"2（3（χ＋1）－ｙ）",
         Bracket{2, {Bracket{3, {Times(1, Unknown::X), Constant(1)}, {}}, Times(-1, Unknown::Y)}, {}},
         X(6) + Y(-2) + C(6)},
        {"0.3χ", Times(Rational(3, 10), Unknown::X, NumberForm::Decimal(1)), X(Rational(3, 10))},
        {"2×（－3）", Product{2, -3, {}, {}}, C(-6)},
        {"－（－2）", Product{-1, -2, {}, {}}, C(2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c.addend), c.expected) << c.what;
    }
}

TEST(ExpressionTest, ARelationOfThreeSidesGivesTwoEquations)
{
    // 3χ＋ｙ＝χ－ｙ＝4
    const Relation relation{
        {{Times(3, Unknown::X), Times(1, Unknown::Y)}, {Times(1, Unknown::X), Times(-1, Unknown::Y)}, {Constant(4)}}};
    // Each equation is one side minus the next: (3χ＋ｙ) − (χ－ｙ) = 2χ + 2ｙ, and (χ－ｙ) − 4.
    EXPECT_EQ(Equations(relation), (std::vector{X(2) + Y(2), X(1) + Y(-1) + C(-4)}));
    EXPECT_EQ(Equations(StandardForm(2, 3, -5)), std::vector{X(2) + Y(3) + C(5)});
    // SlopeForm(χ, ｙ, 3, −2) reads as χ = 3ｙ − 2, so its form is χ − 3ｙ + 2. The answer ｙ = −1/3
    // becomes ｙ + 1/3.
    EXPECT_EQ(Equations(SlopeForm(Unknown::X, Unknown::Y, 3, -2)), std::vector{X(1) + Y(-3) + C(2)});
    EXPECT_EQ(Equations(Answer(Unknown::Y, Rational(-1, 3))), std::vector{Y(1) + C(Rational(1, 3))});
    // A relation of one side, or of four, gives no equations and throws.
    EXPECT_THROW(Equations(Relation{{{Constant(1)}}}), std::invalid_argument);
    EXPECT_THROW(Equations(Relation{{{Constant(1)}, {Constant(1)}, {Constant(1)}, {Constant(1)}}}),
                 std::invalid_argument);
}

// aχ＋bｙ＝7 at χ = 2, ｙ = −1 is 2a − b = 7; without the solution it is
// no linear equation at all.
TEST(ExpressionTest, UnknownCoefficientsNeedTheKnownSolution)
{
    const Term aX{1, Unknown::X, Unknown::A, {}};
    const Term bY{1, Unknown::Y, Unknown::B, {}};
    const Relation relation{{{aX, bY}, {Constant(7)}}};
    const KnownValues solution{{Unknown::X, 2}, {Unknown::Y, -1}};
    // With χ = 2 and ｙ = −1 put in, a·2 + b·(−1) − 7 is a linear form in a and b.
    EXPECT_EQ(Equations(relation, solution),
              std::vector{LinearForm::Of(Unknown::A, 2) + LinearForm::Of(Unknown::B, -1) + C(-7)});
    // Where a is known instead, aχ is a multiple of χ.
    EXPECT_EQ(Evaluate(Addend{aX}, {{Unknown::A, 3}}), X(3));
    // With no values known, aχ multiplies two unknowns, so Equations throws.
    EXPECT_THROW(Equations(relation), std::invalid_argument);
}

}  // namespace
}  // namespace drill
