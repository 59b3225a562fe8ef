// A reader of the drill sheet's notation, written apart from the program's
// own formatting so that generated texts can be checked against it. It decodes
// the UTF-8 itself and refuses any text that strays from the notation: another
// character, a second space, a missing leading space, "1" or "0" written as a
// coefficient, a leading zero, "－0".
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace drill_test {

// " Aχ＋Bｙ＝K": a·χ + b·ｙ = k.
struct StandardEquation {
    int a;
    int b;
    int k;

    friend bool operator==(const StandardEquation&, const StandardEquation&) = default;
};

// " ｙ＝Mχ＋N": ｙ = m·χ + n.
struct SlopeEquation {
    int m;
    int n;

    friend bool operator==(const SlopeEquation&, const SlopeEquation&) = default;
};

using Equation = std::variant<StandardEquation, SlopeEquation>;

// The equation written in `text`, or nothing if the text is not one.
std::optional<Equation> ReadEquation(const std::string& text);

// The value in an answer "χ＝…" (`variable` U'χ') or "ｙ＝…" (U'ｙ').
std::optional<int> ReadAnswer(const std::string& text, char32_t variable);

}  // namespace drill_test
