#include "drill/linear_notation.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace drill {
namespace {

constexpr const char* kChi = "χ";      // U+03C7
constexpr const char* kY = "ｙ";       // U+FF59
constexpr const char* kZ = "ｚ";       // U+FF5A
constexpr const char* kPlus = "＋";    // U+FF0B
constexpr const char* kMinus = "－";   // U+FF0D
constexpr const char* kEquals = "＝";  // U+FF1D
constexpr const char* kTimes = "×";    // U+00D7
constexpr const char* kOpen = "（";    // U+FF08
constexpr const char* kClose = "）";   // U+FF09

[[noreturn]] void Unwritable(const char* what)
{
    throw std::invalid_argument(std::string("cannot write ") + what);
}

// The digits of an integer's magnitude; through the unsigned type, as the
// magnitude of INT64_MIN fits no std::int64_t.
std::string MagnitudeDigits(std::int64_t value)
{
    const auto magnitude = static_cast<std::uint64_t>(value);
    return std::to_string(value < 0 ? 0 - magnitude : magnitude);
}

Rational Magnitude(const Rational& value)
{
    return value < 0 ? -value : value;
}

std::string DecimalText(const Rational& magnitude, int places)
{
    if (places < 1) {
        Unwritable("a decimal without a place after the point");
    }
    Rational scaled = magnitude;
    for (int i = 0; i < places; ++i) {
        scaled = scaled * 10;
    }
    // A last place of 0 would be a decimal of fewer places.
    if (!scaled.IsInteger() || scaled.Numerator() % 10 == 0) {
        Unwritable("a number as a decimal of exactly its places");
    }
    const std::string digits = MagnitudeDigits(scaled.Numerator());
    const auto point = static_cast<std::size_t>(places);
    // Appended piece by piece to a named string: GCC 12 at -O3 warns falsely
    // (-Wrestrict) about inserting into one.
    const std::size_t whole = digits.size() > point ? digits.size() - point : 0;
    std::string text = whole == 0 ? "0" : digits.substr(0, whole);
    text.append(".").append(point - (digits.size() - whole), '0');
    return text.append(digits, whole, std::string::npos);
}

// A magnitude standing as a number of its own.
std::string NumberText(const Rational& magnitude, NumberForm form)
{
    switch (form.kind) {
    case NumberForm::Kind::Integer:
        if (!magnitude.IsInteger()) {
            Unwritable("a fraction as an integer");
        }
        return MagnitudeDigits(magnitude.Numerator());
    case NumberForm::Kind::Decimal: return DecimalText(magnitude, form.places);
    case NumberForm::Kind::Fraction: break;
    }
    const std::string numerator = MagnitudeDigits(magnitude.Numerator());
    return magnitude.IsInteger() ? numerator : numerator + "/" + MagnitudeDigits(magnitude.Denominator());
}

// A magnitude times `what` (letters or a bracket): the number before it
// unless it is 1; a Fraction's denominator after it, as in "3χ/4".
std::string ScaledText(const Rational& magnitude, NumberForm form, const std::string& what)
{
    if (form.kind != NumberForm::Kind::Fraction) {
        return (magnitude == 1 ? "" : NumberText(magnitude, form)) + what;
    }
    const std::int64_t numerator = magnitude.Numerator();
    std::string text = (numerator == 1 ? "" : MagnitudeDigits(numerator)) + what;
    return magnitude.IsInteger() ? text : text + "/" + MagnitudeDigits(magnitude.Denominator());
}

const char* Letter(Unknown unknown)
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

// An addend as written after its sign, or nothing for an addend left out.
struct Written {
    bool negative;
    std::string magnitude;
};

std::optional<Written> WriteTerm(const Term& term)
{
    if (term.coefficient == 0) {
        return std::nullopt;
    }
    const Rational magnitude = Magnitude(term.coefficient);
    std::string letters;
    for (const std::optional<Unknown>& letter : {term.letterCoefficient, term.unknown}) {
        letters += letter ? Letter(*letter) : "";
    }
    return Written{term.coefficient < 0,
                   letters.empty() ? NumberText(magnitude, term.form) : ScaledText(magnitude, term.form, letters)};
}

Written WriteProduct(const Product& product)
{
    const Rational coefficient = Magnitude(product.coefficient);
    std::string text = coefficient == 1 ? "" : NumberText(coefficient, product.coefficientForm) + kTimes;
    if (product.value < 0) {
        text += std::string(kOpen) + kMinus + NumberText(-product.value, product.valueForm) + kClose;
    } else {
        text += NumberText(product.value, product.valueForm);
    }
    return {product.coefficient < 0, text};
}

std::optional<Written> WriteBracket(const Bracket& bracket)
{
    if (bracket.factor == 0) {
        return std::nullopt;
    }
    const std::string bracketed = kOpen + FormatSide(bracket.inside) + kClose;
    return Written{bracket.factor < 0, ScaledText(Magnitude(bracket.factor), bracket.form, bracketed)};
}

std::optional<Written> WriteAddend(const Addend& addend)
{
    if (const auto* term = std::get_if<Term>(&addend)) {
        return WriteTerm(*term);
    }
    if (const auto* product = std::get_if<Product>(&addend)) {
        return WriteProduct(*product);
    }
    return WriteBracket(std::get<Bracket>(addend));
}

}  // namespace

std::string FormatSide(const Side& side)
{
    std::string text;
    for (const Addend& addend : side) {
        const std::optional<Written> written = WriteAddend(addend);
        if (!written) {
            continue;
        }
        // The first addend carries only a minus; no side starts with "＋".
        if (written->negative) {
            text += kMinus;
        } else if (!text.empty()) {
            text += kPlus;
        }
        text += written->magnitude;
    }
    return text.empty() ? "0" : text;
}

std::string FormatRelation(const Relation& relation)
{
    std::string text;
    for (std::size_t i = 0; i < relation.sides.size(); ++i) {
        text += (i == 0 ? "" : kEquals) + FormatSide(relation.sides[i]);
    }
    return text;
}

std::string FormatProblemEquation(const Relation& relation)
{
    // Appended to a named string: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about the temporary that `" " + …` builds.
    std::string text = " ";
    return text += FormatRelation(relation);
}

}  // namespace drill
