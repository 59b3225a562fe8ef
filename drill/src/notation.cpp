// The problems' texts, written from the equation model by its one formatter.
#include "drill/notation.h"

#include "drill/expression.h"
#include "drill/linear_notation.h"

#include <variant>

namespace drill {

// The text opens with one space, as FormatProblemEquation prefixes every problem equation;
// answers, written by FormatRelation, have none.
std::string FormatStandardEquation(int a, int b, int k)
{
    return FormatProblemEquation(StandardForm(a, b, k));
}

std::string FormatSlopeEquation(int m, int n)
{
    return FormatProblemEquation(SlopeForm(Unknown::Y, Unknown::X, m, n));
}

std::string FormatEquation(const Equation& equation)
{
    if (const auto* slope = std::get_if<SlopeEquation>(&equation)) {
        return FormatSlopeEquation(slope->m, slope->n);
    }
    // Any equation that is not a SlopeEquation is read as a StandardEquation; std::get throws
    // std::bad_variant_access should the variant hold another alternative.
    const auto& [a, b, c] = std::get<StandardEquation>(equation);
    return FormatStandardEquation(a, b, c);
}

std::string FormatAnswerX(int x)
{
    // Written without the leading space that problem equations carry.
    return FormatRelation(Answer(Unknown::X, x));
}

std::string FormatAnswerY(int y)
{
    return FormatRelation(Answer(Unknown::Y, y));
}

}  // namespace drill
