// A problem's worked solution: the problem checked, the working of its
// method tidied, the answers added.
#include "drill/worked_solution.h"

#include "drill/exercise.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <variant>

namespace drill {
namespace {

// The solution the working arrives at.
struct Solution {
    int x;
    int y;
};

// Keeps every number of the working (at most about twice the square of
// this) within an int.
constexpr int kLimit = 10'000;

// Every refusal becomes std::invalid_argument with the reason appended to a common prefix.
void Require(bool holds, const char* problem)
{
    if (!holds) {
        throw std::invalid_argument(std::string("no worked solution: ") + problem);
    }
}

// Both bounds are inclusive; an empty list passes.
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
    // A zero coefficient is refused before any working is built.
    Require(a != 0 && b != 0, "a standard equation with a coefficient of 0");
    // Checked before the product below: with a, b, x and y each within 10000, a·x + b·y is at most
    // 2·10^8 in size, which fits in an int.
    Require(WithinLimit({a, b, c}), "a number beyond the limit");
    Require(a * solution.x + b * solution.y == c, "the solution does not satisfy an equation");
}

void RequireAddSubtract(const Problem& problem, const Solution& solution)
{
    const auto* first = std::get_if<StandardEquation>(&problem.equation1);
    const auto* second = std::get_if<StandardEquation>(&problem.equation2);
    Require(first != nullptr && second != nullptr, "加減法 needs two standard equations");
    RequireWorkable(*first, solution);
    RequireWorkable(*second, solution);
    // A zero determinant is refused: 2χ＋4ｙ＝6 and χ＋2ｙ＝3 give 2·2 = 4·1, one line written twice.
    Require(first->a * second->b != first->b * second->a, "equations without a single solution");
}

void RequireSubstitution(const Problem& problem, const Solution& solution)
{
    // Whichever equation is not a slope form is taken as the standard one; two standard forms or
    // two slope forms leave a null pointer and fail below.
    const bool slopeFirst = std::holds_alternative<SlopeEquation>(problem.equation1);
    const auto* standard = std::get_if<StandardEquation>(slopeFirst ? &problem.equation2 : &problem.equation1);
    const auto* slope = std::get_if<SlopeEquation>(slopeFirst ? &problem.equation1 : &problem.equation2);
    Require(standard != nullptr && slope != nullptr, "代入法 needs one standard equation and one slope form");
    RequireWorkable(*standard, solution);
    const auto [m, n] = *slope;
    Require(m != 0 && n != 0, "a slope form with m or n of 0");
    Require(WithinLimit({m, n}), "a number beyond the limit");
    // m and the solution are already within the limit, so m·x + n cannot overflow.
    Require(m * solution.x + n == solution.y, "the solution does not satisfy an equation");
    // After substitution χ would have the coefficient 0: one line written twice.
    Require(standard->a + standard->b * m != 0, "equations without a single solution");
}

}  // namespace

std::vector<std::string> FormatWorkedSolution(const Problem& problem)
{
    const Solution solution{problem.x, problem.y};
    // Checked first, because the later products rely on x and y lying within the limit.
    Require(WithinLimit({solution.x, solution.y}), "a number beyond the limit");
    // Any method other than AddSubtract is checked as substitution.
    if (problem.method == Method::AddSubtract) {
        RequireAddSubtract(problem, solution);
    } else {
        RequireSubstitution(problem, solution);
    }
    // The working comes from the exercise built from the checked problem; the answer line is
    // always appended last.
    const Exercise exercise = ExerciseOf(problem);
    std::vector<std::string> lines;
    for (const WorkingLine& line : Work(exercise)) {
        lines.push_back(FormatWorkingLine(line));
    }
    lines.push_back(FormatWorkingLine(AnswerLine(exercise)));
    return lines;
}

}  // namespace drill
