/*
 * Writes the worksheet as text: a title and seed line, each problem's label and equation rows,
 * then, when answers are on, the entries from AnswerKey flattened by EntryLines.
 */
#include "sheet/text_form.h"

#include "sheet/wording.h"

#include "drill/linear_notation.h"

namespace sheet {

std::string WriteText(const Worksheet& worksheet)
{
    std::string text = Title(worksheet.options) + "　" + SeedNote(worksheet.options.seed) + "\n";
    for (const NumberedExercise& numbered : AllExercises(worksheet)) {
        text.append("\n").append(ProblemLabel(numbered.number)).append("\n");
        for (const drill::Relation& row : numbered.exercise->rows) {
            text += drill::FormatProblemEquation(row) + "\n";
        }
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
