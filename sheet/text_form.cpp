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
        for (const AnswerEntry& entry : AnswerKey(worksheet)) {
            for (const std::string& line : EntryLines(entry)) {
                text += line + "\n";
            }
        }
    }
    return text;
}

}  // namespace sheet
