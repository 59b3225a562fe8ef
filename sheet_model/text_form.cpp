#include "sheet/text_form.h"

#include "sheet/wording.h"

#include "drill/linear_notation.h"

namespace sheet {
namespace {

void AppendProblems(std::string& text, const Worksheet& worksheet)
{
    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        text.append("\n").append(SectionHeading(static_cast<int>(index), *section.kind)).append("\n");
        int number = section.firstNumber;
        for (const drill::Exercise& exercise : section.exercises) {
            text.append("\n").append(ProblemLabel(number++)).append("\n");
            for (const drill::Relation& row : exercise.rows) {
                text.append(drill::FormatProblemEquation(row)).append("\n");
            }
            if (const std::string given = GivenValuesNote(exercise); !given.empty()) {
                text.append(given).append("\n");
            }
        }
    }
}

void AppendKey(std::string& text, const Worksheet& worksheet)
{
    text.append("\n").append(KeyHeading(worksheet)).append("\n\n");
    bool first = true;
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        const std::vector<std::string> lines = EntryLines(entry);
        // Worked solutions are blocks of their own, one-line answers a list.
        if (lines.size() > 1 && !first) {
            text += "\n";
        }
        first = false;
        for (const std::string& line : lines) {
            text.append(line).append("\n");
        }
    }
}

}  // namespace

std::string WriteText(const std::vector<Worksheet>& sheets)
{
    const Options& options = sheets.front().options;
    std::string text = kTextFormatLine;
    text.append("\n").append(Title(options)).append("\n").append(LevelNote(options.level)).append("　");
    if (sheets.size() == 1) {
        text.append(RemakeNote(options)).append("\n");
        AppendProblems(text, sheets.front());
    } else {
        text.append(std::to_string(sheets.size())).append("枚\n");
        for (const Worksheet& worksheet : sheets) {
            text.append("\n")
                .append(VersionLabel(worksheet.version))
                .append("　")
                .append(RemakeNote(worksheet.options))
                .append("\n");
            AppendProblems(text, worksheet);
        }
    }
    if (options.answers) {
        for (const Worksheet& worksheet : sheets) {
            AppendKey(text, worksheet);
        }
    }
    return text;
}

}  // namespace sheet
