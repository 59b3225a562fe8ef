#include "drill/rational.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace drill {
namespace {

using Magnitude = std::uint64_t;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// The magnitude of kMin, which no std::int64_t can hold.
constexpr Magnitude kMinMagnitude = Magnitude{1} << 63U;

[[noreturn]] void Overflow()
{
    throw std::overflow_error("a rational number beyond 64 bits");
}

// |value|, which for kMin needs the unsigned type.
Magnitude MagnitudeOf(std::int64_t value)
{
    return value < 0 ? Magnitude{0} - static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
}

// value / divisor for a divisor that divides value exactly. The quotient's
// magnitude is at most |value|, so it always fits.
std::int64_t DivideExactly(std::int64_t value, Magnitude divisor)
{
    const Magnitude quotient = MagnitudeOf(value) / divisor;
    if (value >= 0) {
        return static_cast<std::int64_t>(quotient);
    }
    return quotient == kMinMagnitude ? kMin : -static_cast<std::int64_t>(quotient);
}

std::int64_t Negate(std::int64_t value)
{
    if (value == kMin) {
        Overflow();
    }
    return -value;
}

std::int64_t Add(std::int64_t p, std::int64_t q)
{
    if ((q > 0 && p > kMax - q) || (q < 0 && p < kMin - q)) {
        Overflow();
    }
    return p + q;
}

std::int64_t Subtract(std::int64_t p, std::int64_t q)
{
    if ((q < 0 && p > kMax + q) || (q > 0 && p < kMin + q)) {
        Overflow();
    }
    return p - q;
}

std::int64_t Multiply(std::int64_t p, std::int64_t q)
{
    if (p == 0 || q == 0) {
        return 0;
    }
    const bool negative = (p < 0) != (q < 0);
    // A negative product may reach kMin, one further than kMax.
    const Magnitude limit = negative ? kMinMagnitude : static_cast<Magnitude>(kMax);
    const Magnitude mp = MagnitudeOf(p);
    const Magnitude mq = MagnitudeOf(q);
    // Two factors below 2^31 make a product below 2^62: no division to check
    // it, which is most of the time a problem's small numbers take.
    constexpr Magnitude kSmall = Magnitude{1} << 31U;
    if ((mp >= kSmall || mq >= kSmall) && mp > limit / mq) {
        Overflow();
    }
    const Magnitude product = mp * mq;
    if (!negative) {
        return static_cast<std::int64_t>(product);
    }
    return product == kMinMagnitude ? kMin : -static_cast<std::int64_t>(product);
}

Magnitude Gcd(std::int64_t p, std::int64_t q)
{
    return std::gcd(MagnitudeOf(p), MagnitudeOf(q));
}

// p/q ± r/s over the denominators' least common multiple, cancelling what
// the sum shares with their common factor (Knuth's way): the products stay
// as small as they can.
Rational Combine(const Rational& p, const Rational& q, bool subtract)
{
    if (p.IsInteger() && q.IsInteger()) {
        return subtract ? Subtract(p.Numerator(), q.Numerator()) : Add(p.Numerator(), q.Numerator());
    }
    const Magnitude g = Gcd(p.Denominator(), q.Denominator());
    const std::int64_t pOver = DivideExactly(p.Denominator(), g);
    const std::int64_t qOver = DivideExactly(q.Denominator(), g);
    const std::int64_t left = Multiply(p.Numerator(), qOver);
    const std::int64_t right = Multiply(q.Numerator(), pOver);
    const std::int64_t sum = subtract ? Subtract(left, right) : Add(left, right);
    if (sum == 0) {
        return {};
    }
    const Magnitude shared = std::gcd(MagnitudeOf(sum), g);
    return {DivideExactly(sum, shared), Multiply(pOver, DivideExactly(q.Denominator(), shared))};
}

// ⌊a / b⌋ for b > 0, which cannot overflow.
std::int64_t FloorQuotient(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return a % b < 0 ? quotient - 1 : quotient;
}

// a mod b in 0 ... b - 1 for b > 0.
std::int64_t FloorRemainder(std::int64_t a, std::int64_t b)
{
    const std::int64_t remainder = a % b;
    return remainder < 0 ? remainder + b : remainder;
}

}  // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0) {
        throw std::domain_error("a rational number over 0");
    }
    const Magnitude g = Gcd(numerator, denominator);
    numerator_ = DivideExactly(numerator, g);
    denominator_ = DivideExactly(denominator, g);
    if (denominator_ < 0) {
        numerator_ = Negate(numerator_);
        denominator_ = Negate(denominator_);
    }
}

Rational operator+(const Rational& p, const Rational& q)
{
    return Combine(p, q, false);
}

Rational operator-(const Rational& p, const Rational& q)
{
    return Combine(p, q, true);
}

// Each numerator cancelled against the other's denominator first, so the
// products are already in lowest terms and overflow only if the result does.
Rational operator*(const Rational& p, const Rational& q)
{
    if (p.IsInteger() && q.IsInteger()) {
        return Multiply(p.numerator_, q.numerator_);
    }
    const Magnitude pq = Gcd(p.numerator_, q.denominator_);
    const Magnitude qp = Gcd(q.numerator_, p.denominator_);
    return {Multiply(DivideExactly(p.numerator_, pq), DivideExactly(q.numerator_, qp)),
            Multiply(DivideExactly(p.denominator_, qp), DivideExactly(q.denominator_, pq))};
}

Rational operator/(const Rational& p, const Rational& q)
{
    if (q.numerator_ == 0) {
        throw std::domain_error("a division by 0");
    }
    const Magnitude numerators = Gcd(p.numerator_, q.numerator_);
    const Magnitude denominators = Gcd(p.denominator_, q.denominator_);
    return {Multiply(DivideExactly(p.numerator_, numerators), DivideExactly(q.denominator_, denominators)),
            Multiply(DivideExactly(p.denominator_, denominators), DivideExactly(q.numerator_, numerators))};
}

Rational operator-(const Rational& p)
{
    Rational negated = p;
    negated.numerator_ = Negate(p.numerator_);
    return negated;
}

// The whole numbers first; where they are equal, the remainders' reciprocals
// in the opposite order (a continued fraction). The remainders shrink at every
// step, as in Euclid's algorithm, so the loop ends.
std::strong_ordering Rational::CompareApart(const Rational& p, const Rational& q)
{
    std::int64_t a = p.numerator_;
    std::int64_t b = p.denominator_;
    std::int64_t c = q.numerator_;
    std::int64_t d = q.denominator_;
    while (true) {
        const std::int64_t aWhole = FloorQuotient(a, b);
        const std::int64_t cWhole = FloorQuotient(c, d);
        if (aWhole != cWhole) {
            return aWhole <=> cWhole;
        }
        const std::int64_t aRest = FloorRemainder(a, b);
        const std::int64_t cRest = FloorRemainder(c, d);
        if (aRest == 0 || cRest == 0) {
            return aRest <=> cRest;
        }
        // aRest/b < cRest/d exactly when d/cRest < b/aRest.
        const std::int64_t oldB = b;
        a = d;
        b = cRest;
        c = oldB;
        d = aRest;
    }
}

}  // namespace drill
