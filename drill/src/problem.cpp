// A drawn problem as the texts the window shows and the sheets print.
#include "drill/drill.h"
#include "drill/notation.h"

#include <stdexcept>

namespace drill {

// The switch returns for both listed methods; the throw is reached only when method matches
// neither case.
Problem DrawProblem(Method method, RandomSource& source)
{
    switch (method) {
    case Method::AddSubtract: return DrawAddSubtractProblem(source);
    case Method::Substitution: return DrawSubstitutionProblem(source);
    }
    throw std::invalid_argument("no such method");
}

ProblemTexts FormatProblem(const Problem& problem)
{
    // The four texts are the first and second equations, then the x and y answers, each formatted
    // on its own.
    return {FormatEquation(problem.equation1), FormatEquation(problem.equation2), FormatAnswerX(problem.x),
            FormatAnswerY(problem.y)};
}

ProblemTexts MakeAddSubtractProblem(RandomSource& source)
{
    // The drawn Problem is not kept; only its texts are returned.
    return FormatProblem(DrawAddSubtractProblem(source));
}

ProblemTexts MakeSubstitutionProblem(RandomSource& source)
{
    return FormatProblem(DrawSubstitutionProblem(source));
}

}  // namespace drill
