// 代入法: put the slope form into the standard form, solve for χ, then put χ
// into the slope form.
#include "worked_solution_methods.h"

#include "drill/linear_notation.h"

namespace drill::working {

Lines SubstitutionWorking(const StandardEquation& standard, const SlopeEquation& slope, int slopeRow,
                          const Solution& solution)
{
    const auto [a, b, c] = standard;
    const auto [m, n] = slope;
    const int standardRow = 3 - slopeRow;
    const Addend xTerm = Times(a, Unknown::X);
    const Addend expandedXTerm = Times(Rational(b) * m, Unknown::X);
    const Side slopeRight = SlopeForm(Unknown::Y, Unknown::X, m, n).sides[1];
    Lines lines{
        {Row(slopeRow) + "を" + Row(standardRow) + "に代入",
         EquationText({xTerm, Bracket{b, slopeRight, {}}}, {Constant(c)})},
        // Expanded, then the constant moved across; the χ terms are collected in Isolate.
        {"", EquationText({xTerm, expandedXTerm, Constant(Rational(b) * n)}, {Constant(c)})},
        {"", EquationText({xTerm, expandedXTerm}, {Constant(c), Constant(Rational(-b) * n)})},
    };
    const Lines isolated = Isolate(Unknown::X, a + b * m, solution.x);
    lines.insert(lines.end(), isolated.begin(), isolated.end());

    const Addend y = Times(1, Unknown::Y);
    const Lines putIntoSlope{
        {Row(slopeRow) + "に代入", EquationText({y}, {Substituted(m, solution.x), Constant(n)})},
        {"", EquationText({y}, {Constant(Rational(m) * solution.x), Constant(n)})},
        {"", FormatRelation(Answer(Unknown::Y, solution.y))},
    };
    lines.insert(lines.end(), putIntoSlope.begin(), putIntoSlope.end());
    return lines;
}

}  // namespace drill::working
