// Linear forms and rationals as plain ASCII text, for the notation tool's
// output and for GoogleTest's failure messages: never in the notation itself,
// so that no test compares the program's formatting with a copy of it.
#pragma once

#include "drill/linear_form.h"
#include "drill/rational.h"

#include <iosfwd>
#include <string>

namespace drill_test {

// "3", "-5", "3/2".
std::string RationalText(const drill::Rational& value);

// {"x":"2","y":"-3/2","z":"0","a":"0","b":"0","constant":"5"}: every
// coefficient, so that a reader of it finds each key.
std::string FormJson(const drill::LinearForm& form);

}  // namespace drill_test

// Found by GoogleTest through the types' namespace.
namespace drill {

void PrintTo(const Rational& value, std::ostream* out);
void PrintTo(const LinearForm& form, std::ostream* out);

}  // namespace drill
