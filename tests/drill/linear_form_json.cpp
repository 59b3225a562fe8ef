/*
 * Writes rationals and linear forms as plain ASCII for failure messages and tool output, and hooks
 * both into GoogleTest through PrintTo overloads in the drill namespace, where argument-dependent
 * lookup finds them.
 */
#include "linear_form_json.h"

#include <array>
#include <ostream>
#include <utility>

namespace drill_test {

std::string RationalText(const drill::Rational& value)
{
    std::string text = std::to_string(value.Numerator());
    // A whole value drops its denominator, so 3 prints "3" and three halves prints "3/2".
    return value.IsInteger() ? text : text + "/" + std::to_string(value.Denominator());
}

std::string FormJson(const drill::LinearForm& form)
{
    using drill::Unknown;
    const std::array<std::pair<const char*, Unknown>, 5> keys{
        {{"x", Unknown::X}, {"y", Unknown::Y}, {"z", Unknown::Z}, {"a", Unknown::A}, {"b", Unknown::B}}};
    std::string json = "{";
    for (const auto& [key, unknown] : keys) {
        // All five keys are written, zeros included, each value quoted and followed by a comma, so
        // the constant can close the object.
        json += std::string("\"") + key + "\":\"" + RationalText(form.Coefficient(unknown)) + "\",";
    }
    return json + "\"constant\":\"" + RationalText(form.ConstantTerm()) + "\"}";
}

}  // namespace drill_test

namespace drill {

void PrintTo(const Rational& value, std::ostream* out)
{
    *out << drill_test::RationalText(value);
}

void PrintTo(const LinearForm& form, std::ostream* out)
{
    *out << drill_test::FormJson(form);
}

}  // namespace drill
