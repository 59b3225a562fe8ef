/*
 * Turns the expression model (terms, products and brackets gathered into sides and relations) into
 * linear forms, putting known values in for letters as it goes. `Evaluate` on an addend recurses
 * through brackets, `Evaluate` on a side sums its addends, and `Equations` subtracts adjacent
 * sides of a relation. The builders at the end assemble the small relations that drills print:
 * standard form, slope form and an answer row.
 */
#include "drill/expression.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace drill {
namespace {

// A letter as a form: its known value, or the letter itself.
LinearForm LetterForm(Unknown unknown, const KnownValues& known)
{
    const auto value = known.find(unknown);
    return value == known.end() ? LinearForm::Of(unknown) : LinearForm::Constant(value->second);
}

// The coefficient times each letter in turn; a product stays linear only
// while one of its two factors is a number.
LinearForm EvaluateTerm(const Term& term, const KnownValues& known)
{
    LinearForm product = LinearForm::Constant(term.coefficient);
    // Multiplies in the letter coefficient, then the unknown, skipping whichever is absent.
    // Example: coefficient 2, letter a known as 3, unknown χ unknown gives 2, then 6, then 6χ.
    for (const std::optional<Unknown>& letter : {term.letterCoefficient, term.unknown}) {
        if (!letter) {
            continue;
        }
        const LinearForm factor = LetterForm(*letter, known);
        // Whichever factor is constant scales the other, so the product stays linear.
        if (product.IsConstant()) {
            product = product.ConstantTerm() * factor;
        } else if (factor.IsConstant()) {
            product = factor.ConstantTerm() * product;
        } else {
            throw std::invalid_argument("a product of two unknowns, neither of them known");
        }
    }
    return product;
}

}  // namespace

LinearForm Evaluate(const Addend& addend, const KnownValues& known)
{
    if (const auto* term = std::get_if<Term>(&addend)) {
        return EvaluateTerm(*term, known);
    }
    if (const auto* product = std::get_if<Product>(&addend)) {
        return LinearForm::Constant(product->coefficient * product->value);
    }
    const auto& bracket = std::get<Bracket>(addend);
    // A bracket's inside is evaluated recursively, so nested brackets multiply out before the
    // factor applies.
    return bracket.factor * Evaluate(bracket.inside, known);
}

LinearForm Evaluate(const Side& side, const KnownValues& known)
{
    LinearForm sum;
    for (const Addend& addend : side) {
        sum = sum + Evaluate(addend, known);
    }
    return sum;
}

std::vector<LinearForm> Equations(const Relation& relation, const KnownValues& known)
{
    // A relation of three sides, such as a＝b＝c, gives two equations.
    if (relation.sides.size() != 2 && relation.sides.size() != 3) {
        throw std::invalid_argument("a relation of other than two or three sides");
    }
    std::vector<LinearForm> equations;
    for (std::size_t i = 0; i + 1 < relation.sides.size(); ++i) {
        // Each form is one side minus the next, and stands for that form equalling zero.
        equations.push_back(Evaluate(relation.sides[i], known) - Evaluate(relation.sides[i + 1], known));
    }
    return equations;
}

Term Constant(const Rational& value, NumberForm form)
{
    return {value, std::nullopt, std::nullopt, form};
}

Term Times(const Rational& coefficient, Unknown unknown, NumberForm form)
{
    return {coefficient, unknown, std::nullopt, form};
}

SmallRelation<2, 1> StandardForm(int a, int b, int c)
{
    return {{Times(a, Unknown::X), Times(b, Unknown::Y)}, {Constant(c)}};
}

SmallRelation<1, 2> SlopeForm(Unknown solved, Unknown other, int m, int n)
{
    return {{Times(1, solved)}, {Times(m, other), Constant(n)}};
}

SmallRelation<1, 1> Answer(Unknown unknown, const Rational& value)
{
    // The value prints as a fraction, so a non-integer answer shows as 3/2.
    return {{Times(1, unknown)}, {Constant(value, NumberForm::Fraction())}};
}

}  // namespace drill
