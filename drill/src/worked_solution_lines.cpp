/*
 * Small builders shared by both methods' working: row names, substituted products, equation text
 * through FormatRelation, and the two closing lines that divide out a coefficient.
 */
#include "worked_solution_lines.h"

#include "drill/linear_notation.h"

namespace drill::working {

Unknown Other(Unknown unknown)
{
    return unknown == Unknown::X ? Unknown::Y : Unknown::X;
}

std::string Row(int row)
{
    // Any row other than 1 gives ②.
    return row == 1 ? "①" : "②";
}

Addend Substituted(int coefficient, int value)
{
    return Product{coefficient, value, {}, {}};
}

std::string EquationText(const Side& left, const Side& right)
{
    return FormatRelation({{left, right}});
}

Lines Isolate(Unknown unknown, int coefficient, int value)
{
    return {{"", EquationText({Times(coefficient, unknown)}, {Constant(Rational(coefficient) * value)})},
            {"", FormatRelation(Answer(unknown, value))}};
}

}  // namespace drill::working
