/*
 * Builds the Japanese labels shared by the worksheet's forms, and the answer key. AnswerKey makes
 * one entry per problem, in the order of worksheet.problems and numbered from 1. Each entry holds
 * the worked solution's lines when steps are on, otherwise a single line with both answers;
 * EntryLines turns an entry into printed lines.
 */
#include "sheet/wording.h"

#include "drill/notation.h"
#include "drill/worked_solution.h"

namespace sheet {

std::string MethodName(Method method)
{
    switch (method) {
    case Method::AddSubtract: return "加減法";
    case Method::Substitution: return "代入法";
    // Mixed breaks out to the final return, which also catches any value outside the enum.
    case Method::Mixed: break;
    }
    return "混合";
}

// Each text is built by appending to a named string: GCC 12 at -O3 warns
// falsely (-Wrestrict) about the temporary that `"literal" + std::string`
// builds.

std::string Title(Method method)
{
    std::string title = "連立方程式のドリル（";
    return title.append(MethodName(method)).append("）");
}

std::string SeedNote(std::uint64_t seed)
{
    std::string note = "シード ";
    return note.append(std::to_string(seed));
}

std::string ProblemLabel(int number)
{
    std::string label = "(";
    return label.append(std::to_string(number)).append(")");
}

std::vector<AnswerEntry> AnswerKey(const Worksheet& worksheet)
{
    std::vector<AnswerEntry> key;
    // With answers off the key is empty, so WriteText's loop also prints nothing.
    if (!worksheet.options.answers) {
        return key;
    }
    key.reserve(worksheet.problems.size());
    int number = 0;
    for (const drill::Problem& problem : worksheet.problems) {
        if (worksheet.options.steps) {
            key.push_back({ProblemLabel(++number), drill::FormatWorkedSolution(problem)});
        } else {
            key.push_back(
                {ProblemLabel(++number), {drill::FormatAnswerX(problem.x) + "　" + drill::FormatAnswerY(problem.y)}});
        }
    }
    return key;
}

std::vector<std::string> EntryLines(const AnswerEntry& entry)
{
    if (entry.lines.size() == 1) {
        return {entry.label + " " + entry.lines.front()};
    }
    std::vector<std::string> lines{entry.label};
    lines.insert(lines.end(), entry.lines.begin(), entry.lines.end());
    return lines;
}

}  // namespace sheet
