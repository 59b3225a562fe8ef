// 加減法: eliminate one variable, solve for the other, put it back into ①.
#include "worked_solution_methods.h"

#include "drill/linear_notation.h"

#include <cstdlib>
#include <numeric>

namespace drill::working {
namespace {

int Coefficient(const StandardEquation& equation, Unknown unknown)
{
    return unknown == Unknown::X ? equation.a : equation.b;
}

StandardEquation Scaled(const StandardEquation& equation, int k)
{
    return {k * equation.a, k * equation.b, k * equation.c};
}

StandardEquation Sum(const StandardEquation& p, const StandardEquation& q)
{
    return {p.a + q.a, p.b + q.b, p.c + q.c};
}

// The variable whose coefficients have the smaller least common multiple,
// which keeps the multiplied equations' numbers small; ｙ on a tie.
Unknown Eliminated(const StandardEquation& first, const StandardEquation& second)
{
    const int forX = std::lcm(first.a, second.a);
    const int forY = std::lcm(first.b, second.b);
    return forX < forY ? Unknown::X : Unknown::Y;
}

// "①", "①×3".
std::string RowTimes(int row, int multiplier)
{
    return multiplier == 1 ? Row(row) : Row(row) + "×" + std::to_string(multiplier);
}

// ① with the value found first put in, then solved for the other variable.
// ①'s terms keep their places, χ's first.
Lines PutIntoFirst(const StandardEquation& first, Unknown known, const Solution& solution)
{
    const Unknown unknown = Other(known);
    const int knownCoefficient = Coefficient(first, known);
    const int knownValue = solution.Of(known);
    const int knownPart = knownCoefficient * knownValue;
    const Addend unknownTerm = Times(Coefficient(first, unknown), unknown);
    const auto inOrder = [&](const Addend& knownTerm) {
        return known == Unknown::X ? Side{knownTerm, unknownTerm} : Side{unknownTerm, knownTerm};
    };
    const Addend c = Constant(first.c);
    Lines lines{
        {Row(1) + "に代入", EquationText(inOrder(Substituted(knownCoefficient, knownValue)), {c})},
        {"", EquationText(inOrder(Constant(knownPart)), {c})},
        {"", EquationText({unknownTerm}, {c, Constant(-knownPart)})},
    };
    const Lines isolated = Isolate(unknown, Coefficient(first, unknown), solution.Of(unknown));
    lines.insert(lines.end(), isolated.begin(), isolated.end());
    return lines;
}

}  // namespace

Lines AddSubtractWorking(const StandardEquation& first, const StandardEquation& second, const Solution& solution)
{
    const Unknown eliminated = Eliminated(first, second);
    const int coefficient1 = Coefficient(first, eliminated);
    const int coefficient2 = Coefficient(second, eliminated);
    const int common = std::lcm(coefficient1, coefficient2);
    const int multiplier1 = common / std::abs(coefficient1);
    const int multiplier2 = common / std::abs(coefficient2);
    // Always ① first: ① plus ② when the signs differ, ① minus ② when not.
    const bool add = (coefficient1 < 0) != (coefficient2 < 0);

    const StandardEquation multiplied1 = Scaled(first, multiplier1);
    const StandardEquation multiplied2 = Scaled(second, multiplier2);
    Lines lines;
    if (multiplier1 != 1) {
        lines.push_back(
            {RowTimes(1, multiplier1), FormatRelation(StandardForm(multiplied1.a, multiplied1.b, multiplied1.c))});
    }
    if (multiplier2 != 1) {
        lines.push_back(
            {RowTimes(2, multiplier2), FormatRelation(StandardForm(multiplied2.a, multiplied2.b, multiplied2.c))});
    }
    const Unknown remaining = Other(eliminated);
    const StandardEquation combined = Sum(multiplied1, Scaled(multiplied2, add ? 1 : -1));
    const int remainingCoefficient = Coefficient(combined, remaining);
    lines.push_back({RowTimes(1, multiplier1) + (add ? "＋" : "－") + RowTimes(2, multiplier2),
                     EquationText({Times(remainingCoefficient, remaining)}, {Constant(combined.c)})});

    const Lines isolated = Isolate(remaining, remainingCoefficient, solution.Of(remaining));
    const Lines putBack = PutIntoFirst(first, remaining, solution);
    lines.insert(lines.end(), isolated.begin(), isolated.end());
    lines.insert(lines.end(), putBack.begin(), putBack.end());
    return lines;
}

}  // namespace drill::working
