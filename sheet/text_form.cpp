#include "sheet/text_form.h"

#include "sheet/wording.h"

namespace sheet {

std::string WriteText(const Worksheet& worksheet)
{
    std::string text = Title(worksheet.options.method) + "　" + SeedNote(worksheet.options.seed) + "\n";
    int number = 0;
    for (const drill::Problem& problem : worksheet.problems) {
        const drill::ProblemTexts texts = drill::FormatProblem(problem);
        text.append("\n").append(ProblemLabel(++number)).append("\n");
        text += texts.Equation1 + "\n";
        text += texts.Equation2 + "\n";
    }
    if (worksheet.options.answers) {
        text.append("\n").append(kAnswerHeading).append("\n\n");
        bool first = true;
        for (const AnswerEntry& entry : AnswerKey(worksheet)) {
            const std::vector<std::string> lines = EntryLines(entry);
            // Worked solutions are blocks of their own, one-line answers a list.
            if (lines.size() > 1 && !first) {
                text += "\n";
            }
            first = false;
            for (const std::string& line : lines) {
                text += line + "\n";
            }
        }
    }
    return text;
}

}  // namespace sheet
