#include "drill/notation.h"

#include "notation_symbols.h"

#include <variant>

namespace drill {
namespace {

// The x term: "χ", "－χ", "3χ" or "－3χ". A coefficient of 0 writes nothing.
std::string XTerm(int coefficient)
{
    if (coefficient == 0) {
        return {};
    }
    std::string term = coefficient < 0 ? kMinus : "";
    if (coefficient != 1 && coefficient != -1) {
        term += Digits(coefficient);
    }
    return term + kChi;
}

// A signed number after another term: "＋7" or "－7". Zero writes nothing.
std::string SignedTail(int value)
{
    if (value == 0) {
        return {};
    }
    return (value < 0 ? kMinus : kPlus) + Digits(value);
}

// A value standing alone: "7", "0" or "－7".
std::string SignedValue(int value)
{
    return (value < 0 ? kMinus : "") + Digits(value);
}

}  // namespace

std::string FormatStandardEquation(int a, int b, int k)
{
    // Appended rather than `" " + XTerm(a)`: GCC 12 at -O3 warns falsely
    // (-Wrestrict) about the temporary that operator+ builds.
    std::string text = " ";
    text += XTerm(a);
    if (b != 0) {
        text += b < 0 ? kMinus : kPlus;
        if (b != 1 && b != -1) {
            text += Digits(b);
        }
        text += std::string(kY) + kEquals;
    }
    return text + SignedValue(k);
}

std::string FormatSlopeEquation(int m, int n)
{
    return std::string(" ") + kY + kEquals + XTerm(m) + SignedTail(n);
}

std::string FormatEquation(const Equation& equation)
{
    if (const auto* slope = std::get_if<SlopeEquation>(&equation)) {
        return FormatSlopeEquation(slope->m, slope->n);
    }
    const auto& [a, b, c] = std::get<StandardEquation>(equation);
    return FormatStandardEquation(a, b, c);
}

std::string FormatAnswerX(int x)
{
    return std::string(kChi) + kEquals + SignedValue(x);
}

std::string FormatAnswerY(int y)
{
    return std::string(kY) + kEquals + SignedValue(y);
}

}  // namespace drill
