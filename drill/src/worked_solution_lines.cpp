#include "worked_solution_lines.h"

#include "drill/notation.h"
#include "notation_symbols.h"

namespace drill::working {
namespace {

constexpr const char* kTimes = "×";  // U+00D7

// What a coefficient writes before the thing it multiplies: nothing for 1.
std::string Multiplier(int coefficient)
{
    return coefficient == 1 || coefficient == -1 ? "" : Digits(coefficient);
}

std::string Symbol(Variable variable)
{
    return variable == Variable::X ? kChi : kY;
}

std::string Side(const std::vector<Term>& terms)
{
    std::string side;
    for (const Term& term : terms) {
        if (term.magnitude.empty()) {
            continue;
        }
        // The first term carries only a minus; no side starts with "＋".
        if (term.negative) {
            side += kMinus;
        } else if (!side.empty()) {
            side += kPlus;
        }
        side += term.magnitude;
    }
    return side.empty() ? "0" : side;
}

}  // namespace

Variable Other(Variable variable)
{
    return variable == Variable::X ? Variable::Y : Variable::X;
}

std::string Row(int row)
{
    return row == 1 ? "①" : "②";
}

Term Constant(int value)
{
    return {value < 0, value == 0 ? "" : Digits(value)};
}

Term VariableTerm(int coefficient, Variable variable)
{
    return {coefficient < 0, coefficient == 0 ? "" : Multiplier(coefficient) + Symbol(variable)};
}

Term Substituted(int coefficient, int value)
{
    const std::string factor = value < 0 ? "（" + std::string(kMinus) + Digits(value) + "）" : Digits(value);
    std::string product = Multiplier(coefficient);
    if (!product.empty()) {
        product += kTimes;
    }
    return {coefficient < 0, product + factor};
}

Term Bracketed(int coefficient, const std::string& inside)
{
    return {coefficient < 0, Multiplier(coefficient) + "（" + inside + "）"};
}

std::string EquationText(const std::vector<Term>& left, const std::vector<Term>& right)
{
    return Side(left) + kEquals + Side(right);
}

std::string StandardText(int a, int b, int c)
{
    return FormatStandardEquation(a, b, c).substr(1);
}

std::string SlopeRightSide(int m, int n)
{
    const std::string slope = FormatSlopeEquation(m, n);
    return slope.substr(slope.find(kEquals) + std::string(kEquals).size());
}

Lines Isolate(Variable variable, int coefficient, int value)
{
    const std::string answer = variable == Variable::X ? FormatAnswerX(value) : FormatAnswerY(value);
    return {{"", EquationText({VariableTerm(coefficient, variable)}, {Constant(coefficient * value)})}, {"", answer}};
}

}  // namespace drill::working
