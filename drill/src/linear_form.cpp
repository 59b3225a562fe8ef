/*
 * Builds linear forms, each a coefficient per unknown plus a constant, and does arithmetic on
 * them: sum and difference go pairwise through Combine, while scaling multiplies every coefficient
 * and the constant by k.
 */
#include "drill/linear_form.h"

#include <algorithm>

namespace drill {

LinearForm LinearForm::Constant(const Rational& value)
{
    LinearForm form;
    form.constant_ = value;
    return form;
}

LinearForm LinearForm::Of(Unknown unknown, const Rational& coefficient)
{
    LinearForm form;
    form.coefficients_.at(Index(unknown)) = coefficient;
    return form;
}

bool LinearForm::IsConstant() const
{
    // True when every coefficient is zero, whatever the constant holds.
    return std::all_of(coefficients_.begin(), coefficients_.end(), [](const Rational& c) { return c == 0; });
}

LinearForm operator+(const LinearForm& p, const LinearForm& q)
{
    return LinearForm::Combine(p, q, [](const Rational& u, const Rational& v) { return u + v; });
}

// Not p + (−q): −q overflows for a coefficient of INT64_MIN that p − q does not.
LinearForm operator-(const LinearForm& p, const LinearForm& q)
{
    return LinearForm::Combine(p, q, [](const Rational& u, const Rational& v) { return u - v; });
}

LinearForm operator-(const LinearForm& p)
{
    // Negation reuses scaling by −1, changing the constant as well as each coefficient.
    return Rational(-1) * p;
}

LinearForm operator*(const Rational& k, const LinearForm& p)
{
    LinearForm product;
    for (std::size_t i = 0; i < product.coefficients_.size(); ++i) {
        product.coefficients_.at(i) = k * p.coefficients_.at(i);
    }
    product.constant_ = k * p.constant_;
    return product;
}

}  // namespace drill
