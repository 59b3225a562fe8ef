#include "drill/linear_notation.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace drill {
namespace {

constexpr std::string_view kChi = "χ";      // U+03C7
constexpr std::string_view kY = "ｙ";       // U+FF59
constexpr std::string_view kZ = "ｚ";       // U+FF5A
constexpr std::string_view kPlus = "＋";    // U+FF0B
constexpr std::string_view kMinus = "－";   // U+FF0D
constexpr std::string_view kEquals = "＝";  // U+FF1D
constexpr std::string_view kTimes = "×";    // U+00D7
constexpr std::string_view kOpen = "（";    // U+FF08
constexpr std::string_view kClose = "）";   // U+FF09

[[noreturn]] void Unwritable(const char* what)
{
    throw std::invalid_argument(std::string("cannot write ") + what);
}

// Every text is appended to one string as it is written, piece by piece: the
// drill window writes four texts a problem, and a string for each piece on
// the way cost more than the writing. A number is written by its magnitude
// alone, whatever its sign: the sign is the side's to write (SignOf).

// The digits of an integer's magnitude; through the unsigned type, as the
// magnitude of INT64_MIN fits no std::int64_t.
void AppendDigits(std::string& text, std::int64_t value)
{
    const auto magnitude = static_cast<std::uint64_t>(value);
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
    char* const first = digits.data();
    char* const last = std::to_chars(first, first + digits.size(), value < 0 ? 0 - magnitude : magnitude).ptr;
    text.append(first, last);
}

void AppendDecimal(std::string& text, const Rational& value, int places)
{
    if (places < 1) {
        Unwritable("a decimal without a place after the point");
    }
    Rational scaled = value;
    for (int i = 0; i < places; ++i) {
        scaled = scaled * 10;
    }
    // A last place of 0 would be a decimal of fewer places.
    if (!scaled.IsInteger() || scaled.Numerator() % 10 == 0) {
        Unwritable("a number as a decimal of exactly its places");
    }
    std::string digits;
    AppendDigits(digits, scaled.Numerator());
    const auto point = static_cast<std::size_t>(places);
    const std::size_t whole = digits.size() > point ? digits.size() - point : 0;
    if (whole == 0) {
        text += '0';
    }
    text.append(digits, 0, whole).append(".").append(point - (digits.size() - whole), '0');
    text.append(digits, whole, std::string::npos);
}

// A Fraction's denominator after what it divides, as in "3/2", "3χ/4" and
// "（χ＋1）/3"; nothing for an integer or another form.
void AppendDivisor(std::string& text, const Rational& value, NumberForm form)
{
    if (form.kind == NumberForm::Kind::Fraction && !value.IsInteger()) {
        text += '/';
        AppendDigits(text, value.Denominator());
    }
}

// A number standing on its own.
void AppendNumber(std::string& text, const Rational& value, NumberForm form)
{
    switch (form.kind) {
    case NumberForm::Kind::Integer:
        if (!value.IsInteger()) {
            Unwritable("a fraction as an integer");
        }
        AppendDigits(text, value.Numerator());
        return;
    case NumberForm::Kind::Decimal: AppendDecimal(text, value, form.places); return;
    case NumberForm::Kind::Fraction: break;
    }
    AppendDigits(text, value.Numerator());
    AppendDivisor(text, value, form);
}

// Whether a number's magnitude is 1, which no multiplier writes.
bool IsUnit(const Rational& value)
{
    return value == 1 || value == -1;
}

// The number before what it multiplies (letters or a bracket): none for a
// magnitude of 1; of a Fraction only the numerator, none for a numerator of
// magnitude 1, its denominator following what it multiplies (AppendDivisor).
void AppendMultiplier(std::string& text, const Rational& value, NumberForm form)
{
    if (form.kind == NumberForm::Kind::Fraction) {
        if (!IsUnit(value.Numerator())) {
            AppendDigits(text, value.Numerator());
        }
    } else if (!IsUnit(value)) {
        AppendNumber(text, value, form);
    }
}

std::string_view Letter(Unknown unknown)
{
    switch (unknown) {
    case Unknown::X: return kChi;
    case Unknown::Y: return kY;
    case Unknown::Z: return kZ;
    case Unknown::A: return "a";
    case Unknown::B: return "b";
    }
    Unwritable("an unknown of no letter");
}

// A side's addends: a Side, or the terms of a SmallRelation's array.
template <typename Addends>
void AppendSide(std::string& text, const Addends& side);

// How an addend stands in its side: left out, or after a plus or a minus.
enum class Sign { LeftOut, Plus, Minus };

Sign SignOfNumber(const Rational& value)
{
    return value < 0 ? Sign::Minus : Sign::Plus;
}

Sign SignOf(const Term& term)
{
    return term.coefficient == 0 ? Sign::LeftOut : SignOfNumber(term.coefficient);
}

Sign SignOf(const Product& product)
{
    return SignOfNumber(product.coefficient);
}

Sign SignOf(const Bracket& bracket)
{
    return bracket.factor == 0 ? Sign::LeftOut : SignOfNumber(bracket.factor);
}

Sign SignOf(const Addend& addend)
{
    return std::visit([](const auto& alternative) { return SignOf(alternative); }, addend);
}

// An addend as written after its sign.
void AppendMagnitude(std::string& text, const Term& term)
{
    if (!term.letterCoefficient && !term.unknown) {
        AppendNumber(text, term.coefficient, term.form);
        return;
    }
    AppendMultiplier(text, term.coefficient, term.form);
    for (const std::optional<Unknown>& letter : {term.letterCoefficient, term.unknown}) {
        if (letter) {
            text += Letter(*letter);
        }
    }
    AppendDivisor(text, term.coefficient, term.form);
}

void AppendMagnitude(std::string& text, const Product& product)
{
    if (!IsUnit(product.coefficient)) {
        AppendNumber(text, product.coefficient, product.coefficientForm);
        text += kTimes;
    }
    if (product.value < 0) {
        text.append(kOpen).append(kMinus);
        AppendNumber(text, product.value, product.valueForm);
        text += kClose;
    } else {
        AppendNumber(text, product.value, product.valueForm);
    }
}

void AppendMagnitude(std::string& text, const Bracket& bracket)
{
    AppendMultiplier(text, bracket.factor, bracket.form);
    text += kOpen;
    AppendSide(text, bracket.inside);
    text += kClose;
    AppendDivisor(text, bracket.factor, bracket.form);
}

void AppendMagnitude(std::string& text, const Addend& addend)
{
    std::visit([&text](const auto& alternative) { AppendMagnitude(text, alternative); }, addend);
}

template <typename Addends>
void AppendSide(std::string& text, const Addends& side)
{
    const std::size_t start = text.size();
    for (const auto& addend : side) {
        const Sign sign = SignOf(addend);
        if (sign == Sign::LeftOut) {
            continue;
        }
        // The first addend carries only a minus; no side starts with "＋".
        if (sign == Sign::Minus) {
            text += kMinus;
        } else if (text.size() != start) {
            text += kPlus;
        }
        AppendMagnitude(text, addend);
    }
    if (text.size() == start) {
        text += '0';
    }
}

// `sides`: a Relation's vector of sides, or the two arrays of a SmallRelation.
template <typename Sides>
std::string RelationText(std::string text, const Sides& sides)
{
    bool first = true;
    for (const auto& side : sides) {
        if (!first) {
            text += kEquals;
        }
        AppendSide(text, side);
        first = false;
    }
    return text;
}

}  // namespace

std::string FormatSide(const Side& side)
{
    std::string text;
    AppendSide(text, side);
    return text;
}

std::string FormatRelation(const Relation& relation)
{
    return RelationText("", relation.sides);
}

std::string FormatProblemEquation(const Relation& relation)
{
    return RelationText(" ", relation.sides);
}

std::string FormatRelation(std::span<const Term> left, std::span<const Term> right)
{
    return RelationText("", std::array{left, right});
}

std::string FormatProblemEquation(std::span<const Term> left, std::span<const Term> right)
{
    return RelationText(" ", std::array{left, right});
}

}  // namespace drill
