// What every equation of the model comes to: a rational coefficient for each
// unknown and a rational constant. Two texts that say the same thing in
// different ways (2（χ＋3）and 2χ＋6) have the same linear form.
#pragma once

#include "drill/rational.h"

#include <array>
#include <cstddef>

namespace drill {

// The letters an equation may hold: χ, ｙ and ｚ, and the ASCII a and b of a
// problem that asks for the coefficients themselves (aχ＋bｙ＝7).
enum class Unknown { X, Y, Z, A, B };

inline constexpr std::array kUnknowns{Unknown::X, Unknown::Y, Unknown::Z, Unknown::A, Unknown::B};

// c_χ·χ + c_ｙ·ｙ + c_ｚ·ｚ + c_a·a + c_b·b + constant. An equation's form is
// its left side minus its right: the equation says the form is 0.
class LinearForm {
public:
    LinearForm() = default;

    static LinearForm Constant(const Rational& value);

    // coefficient·unknown.
    static LinearForm Of(Unknown unknown, const Rational& coefficient = 1);

    [[nodiscard]] const Rational& Coefficient(Unknown unknown) const { return coefficients_.at(Index(unknown)); }
    [[nodiscard]] const Rational& ConstantTerm() const { return constant_; }

    // No unknown with a coefficient other than 0.
    [[nodiscard]] bool IsConstant() const;

    friend LinearForm operator+(const LinearForm& p, const LinearForm& q);
    friend LinearForm operator-(const LinearForm& p, const LinearForm& q);
    friend LinearForm operator-(const LinearForm& p);
    friend LinearForm operator*(const Rational& k, const LinearForm& p);

    friend bool operator==(const LinearForm&, const LinearForm&) = default;

private:
    // Coefficient by coefficient, and the constants.
    template <typename Operation>
    static LinearForm Combine(const LinearForm& p, const LinearForm& q, Operation operation)
    {
        LinearForm result;
        for (std::size_t i = 0; i < result.coefficients_.size(); ++i) {
            result.coefficients_.at(i) = operation(p.coefficients_.at(i), q.coefficients_.at(i));
        }
        result.constant_ = operation(p.constant_, q.constant_);
        return result;
    }

    static std::size_t Index(Unknown unknown) { return static_cast<std::size_t>(unknown); }

    std::array<Rational, kUnknowns.size()> coefficients_{};
    Rational constant_;
};

}  // namespace drill
