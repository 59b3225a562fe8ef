// A problem's worked solution: the problem checked, the working of its
// method tidied, the answers added.
#include "drill/worked_solution.h"

#include "drill/notation.h"
#include "worked_solution_methods.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <variant>

namespace drill {
namespace {

using working::Lines;
using working::Solution;

// Keeps every number of the working (at most about twice the square of
// this) within an int.
constexpr int kLimit = 10'000;

void Require(bool holds, const char* problem)
{
    if (!holds) {
        throw std::invalid_argument(std::string("no worked solution: ") + problem);
    }
}

bool WithinLimit(std::initializer_list<int> values)
{
    for (const int value : values) {
        if (value < -kLimit || value > kLimit) {
            return false;
        }
    }
    return true;
}

void RequireWorkable(const StandardEquation& equation, const Solution& solution)
{
    const auto [a, b, c] = equation;
    Require(a != 0 && b != 0, "a standard equation with a coefficient of 0");
    Require(WithinLimit({a, b, c}), "a number beyond the limit");
    Require(a * solution.x + b * solution.y == c, "the solution does not satisfy an equation");
}

Lines AddSubtract(const Problem& problem, const Solution& solution)
{
    const auto* first = std::get_if<StandardEquation>(&problem.equation1);
    const auto* second = std::get_if<StandardEquation>(&problem.equation2);
    Require(first != nullptr && second != nullptr, "加減法 needs two standard equations");
    RequireWorkable(*first, solution);
    RequireWorkable(*second, solution);
    Require(first->a * second->b != first->b * second->a, "equations without a single solution");
    return working::AddSubtractWorking(*first, *second, solution);
}

Lines Substitution(const Problem& problem, const Solution& solution)
{
    const bool slopeFirst = std::holds_alternative<SlopeEquation>(problem.equation1);
    const auto* standard = std::get_if<StandardEquation>(slopeFirst ? &problem.equation2 : &problem.equation1);
    const auto* slope = std::get_if<SlopeEquation>(slopeFirst ? &problem.equation1 : &problem.equation2);
    Require(standard != nullptr && slope != nullptr, "代入法 needs one standard equation and one slope form");
    RequireWorkable(*standard, solution);
    const auto [m, n] = *slope;
    Require(m != 0 && n != 0, "a slope form with m or n of 0");
    Require(WithinLimit({m, n}), "a number beyond the limit");
    Require(m * solution.x + n == solution.y, "the solution does not satisfy an equation");
    // After substitution χ would have the coefficient 0: one line written twice.
    Require(standard->a + standard->b * m != 0, "equations without a single solution");
    return working::SubstitutionWorking(*standard, *slope, slopeFirst ? 1 : 2, solution);
}

// Drops a line without a label that repeats the equation above it, as when a
// coefficient of 1 leaves nothing to divide or a 0 nothing to move across.
Lines WithoutRepeats(const Lines& lines)
{
    Lines kept;
    for (const working::Line& line : lines) {
        if (!line.label.empty() || kept.empty() || line.equation != kept.back().equation) {
            kept.push_back(line);
        }
    }
    return kept;
}

}  // namespace

std::vector<std::string> FormatWorkedSolution(const Problem& problem)
{
    const Solution solution{problem.x, problem.y};
    Require(WithinLimit({solution.x, solution.y}), "a number beyond the limit");
    const Lines working = WithoutRepeats(problem.method == Method::AddSubtract ? AddSubtract(problem, solution)
                                                                               : Substitution(problem, solution));
    std::vector<std::string> lines;
    for (const working::Line& line : working) {
        lines.push_back(line.label.empty() ? line.equation : line.label + "\u3000" + line.equation);
    }
    lines.push_back(FormatAnswerX(problem.x));
    lines.push_back(FormatAnswerY(problem.y));
    return lines;
}

}  // namespace drill
