// Linear forms written short, for the tests' tables of expected values.
#pragma once

#include "drill/linear_form.h"
#include "drill/rational.h"

namespace drill_test {

inline drill::LinearForm X(const drill::Rational& coefficient)
{
    return drill::LinearForm::Of(drill::Unknown::X, coefficient);
}

inline drill::LinearForm Y(const drill::Rational& coefficient)
{
    return drill::LinearForm::Of(drill::Unknown::Y, coefficient);
}

inline drill::LinearForm Z(const drill::Rational& coefficient)
{
    return drill::LinearForm::Of(drill::Unknown::Z, coefficient);
}

inline drill::LinearForm C(const drill::Rational& value)
{
    return drill::LinearForm::Constant(value);
}

// x·χ + y·ｙ + constant.
inline drill::LinearForm Form(long long x, long long y, long long constant)
{
    return X(x) + Y(y) + C(constant);
}

}  // namespace drill_test
