#include "sheet/wording.h"

#include "sheet/sheet_code.h"

#include "drill/exercise.h"
#include "drill/linear_notation.h"

namespace sheet {

// Each text is built by appending to a named string: GCC 12 at -O3 warns
// falsely (-Wrestrict) about the temporary that `"literal" + std::string`
// builds.

std::string Title(const Options& options)
{
    if (!options.title.empty()) {
        return options.title;
    }
    std::string title = "連立方程式のドリル（";
    for (std::size_t i = 0; i < options.sections.size(); ++i) {
        title.append(i == 0 ? "" : "・").append(options.sections[i].kind->title);
    }
    return title.append("）");
}

std::string SectionHeading(int index, const drill::Kind& kind)
{
    std::string heading = std::to_string(index + 1);
    return heading.append("　").append(kind.instruction);
}

std::string VersionLabel(int version)
{
    if (version == 0) {
        return {};
    }
    std::string label = "No.";
    return label.append(std::to_string(version));
}

std::string RemakeNote(const Options& options)
{
    if (const CodeWriting code = SheetCode(options); code.none == NoCode::None) {
        std::string note = "コード ";
        return note.append(code.code);
    }
    std::string note = "シード ";
    return note.append(std::to_string(options.seed));
}

std::string KeyHeading(const Worksheet& worksheet)
{
    std::string heading = kAnswerHeading;
    if (worksheet.version != 0) {
        heading.append("　").append(VersionLabel(worksheet.version));
    }
    return heading;
}

std::string LevelName(drill::Level level)
{
    switch (level) {
    case drill::Level::Basic: return "基本";
    case drill::Level::Standard: return "標準";
    case drill::Level::Advanced: break;
    }
    return "発展";
}

std::string LevelNote(drill::Level level)
{
    std::string note = "レベル";
    return note.append(std::to_string(static_cast<int>(level)));
}

std::string GivenValuesNote(const drill::Exercise& exercise)
{
    const std::vector<drill::Relation> values = drill::GivenValues(exercise);
    if (values.empty()) {
        return {};
    }
    std::string note = "（";
    return note.append(drill::FormatList(values)).append("）");
}

std::string ProblemLabel(int number)
{
    std::string label = "(";
    return label.append(std::to_string(number)).append(")");
}

std::vector<drill::Relation> AnswerValues(const drill::Exercise& exercise)
{
    std::vector<drill::Relation> values;
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        values.push_back({{answer.sides.back()}});
    }
    return values;
}

std::vector<std::string> AnswerNames(const drill::Exercise& exercise)
{
    std::vector<std::string> names;
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        names.push_back(drill::FormatSide(answer.sides.front()) + "＝");
    }
    return names;
}

std::string AnswerNameList(const drill::Exercise& exercise)
{
    std::vector<drill::Relation> names;
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        names.push_back({{answer.sides.front()}});
    }
    return drill::FormatList(names);
}

std::vector<AnswerEntry> AnswerKey(const Worksheet& worksheet)
{
    std::vector<AnswerEntry> key;
    if (!worksheet.options.answers) {
        return key;
    }
    for (const NumberedExercise& numbered : AllExercises(worksheet)) {
        AnswerEntry& entry = key.emplace_back(
            AnswerEntry{ProblemLabel(numbered.number), drill::Answers(*numbered.exercise), {}, {}, {}});
        if (worksheet.options.steps) {
            entry.working = drill::Work(*numbered.exercise);
            entry.working.push_back(drill::AnswerLine(*numbered.exercise));
            entry.sums = ColumnSums(*numbered.exercise, entry.working);
            for (const drill::WorkingLine& line : entry.working) {
                entry.lines.push_back(drill::FormatWorkingLine(line));
            }
        } else {
            entry.lines.push_back(drill::FormatList(entry.answers));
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
