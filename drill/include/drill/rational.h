// An exact rational number, for the coefficients, constants and answers of
// the equation model (expression.h): fractions and decimals such as 3/2 or
// 0.25 are kept exactly, never as a double.
#pragma once

#include <compare>
#include <cstdint>

namespace drill {

// Always normalised: the denominator is positive, numerator and denominator
// have no common factor, and zero is 0/1, so two equal values have equal
// members.
//
// Every result that does not fit the 64-bit members throws
// std::overflow_error rather than wrapping; a division by zero throws
// std::domain_error. Sums and products cancel common factors before they
// multiply, so only a result whose own numerator or denominator is beyond 64
// bits (or, for a sum, rarely a cross product on the way to it) throws.
class Rational {
public:
    constexpr Rational() = default;

    // An integer, implicitly: a coefficient of 3 is simply 3.
    constexpr Rational(std::int64_t integer) : numerator_(integer) {}

    // numerator / denominator, normalised.
    Rational(std::int64_t numerator, std::int64_t denominator);

    [[nodiscard]] std::int64_t Numerator() const { return numerator_; }
    [[nodiscard]] std::int64_t Denominator() const { return denominator_; }
    [[nodiscard]] bool IsInteger() const { return denominator_ == 1; }

    friend Rational operator+(const Rational& p, const Rational& q);
    friend Rational operator-(const Rational& p, const Rational& q);
    friend Rational operator*(const Rational& p, const Rational& q);
    friend Rational operator/(const Rational& p, const Rational& q);
    friend Rational operator-(const Rational& p);

    friend bool operator==(const Rational&, const Rational&) = default;
    // Exact, without forming a product that could overflow; never throws.
    // Over one denominator, as every comparison of integers is (a sign, a
    // magnitude against 1), the numerators alone, here in the header: the
    // texts compare every number they write.
    friend std::strong_ordering operator<=>(const Rational& p, const Rational& q)
    {
        return p.denominator_ == q.denominator_ ? p.numerator_ <=> q.numerator_ : CompareApart(p, q);
    }

private:
    // p <=> q over two different denominators.
    static std::strong_ordering CompareApart(const Rational& p, const Rational& q);

    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

}  // namespace drill
