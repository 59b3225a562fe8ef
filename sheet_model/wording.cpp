/*
 * Builds the sheet's wording: titles, headings, version and level labels, the note that remakes a
 * sheet, and the answer key. AnswerKey turns each numbered exercise into an AnswerEntry whose
 * lines are either one list of answers or full working, and EntryLines then flattens an entry
 * under its label. Word problems take answer names, units and values from their story's blanks and
 * asked values, while other exercises split each relation from drill::Answers, its front side
 * naming and its back side giving the value. RemakeNote prints the sheet code where SheetCode
 * gives one and the seed otherwise.
 */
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
    // A title typed by the user is kept as it stands; otherwise the section kinds' titles are
    // joined with "・" inside the parentheses, e.g. kinds A and B give the prefix followed by A・B.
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
    // `index` counts from 0, so the first section is headed 1.
    std::string heading = std::to_string(index + 1);
    return heading.append("　").append(kind.instruction);
}

std::string VersionLabel(int version)
{
    // Version 0 has no label at all; version 3 gives "No.3".
    if (version == 0) {
        return {};
    }
    std::string label = "No.";
    return label.append(std::to_string(version));
}

std::string RemakeNote(const Options& options)
{
    // SheetCode refuses a code for options that make no sheet or a seed above kMaxCodedSeed; the
    // seed is printed in those cases instead.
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
    // Advanced and any value outside the three listed cases get this name.
    return "発展";
}

std::string LevelNote(drill::Level level)
{
    std::string note = "レベル";
    // The note shows the enum's numeric value, not the name LevelName gives.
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
    // A word problem's values are its asked values, each wrapped as a relation with one side.
    if (exercise.story) {
        for (const drill::Asked& asked : exercise.story->asked) {
            values.push_back({{{drill::StoryNumber(asked.value)}}});
        }
        return values;
    }
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        // The back side is the value: for an answer whose sides are x and 3, this keeps 3.
        values.push_back({{answer.sides.back()}});
    }
    return values;
}

std::vector<std::string> AnswerNames(const drill::Exercise& exercise)
{
    std::vector<std::string> names;
    if (exercise.story) {
        for (const drill::AnswerBlank& blank : drill::AnswerBlanks(*exercise.story)) {
            names.push_back(blank.before);
        }
        return names;
    }
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        // The front side names the answer, followed by a full-width equals sign.
        names.push_back(drill::FormatSide(answer.sides.front()) + "＝");
    }
    return names;
}

std::vector<std::string> AnswerUnits(const drill::Exercise& exercise)
{
    std::vector<std::string> units;
    if (exercise.story) {
        for (const drill::AnswerBlank& blank : drill::AnswerBlanks(*exercise.story)) {
            // The separator goes on the unit before each new one, so every unit but the last ends
            // in it.
            if (!units.empty()) {
                units.back().append("，");
            }
            units.push_back(blank.after);
        }
    }
    return units;
}

std::string AnswerNameList(const drill::Exercise& exercise)
{
    // Word problems name their answers through their blanks, so they get no list here.
    if (exercise.story) {
        return {};
    }
    std::vector<drill::Relation> names;
    for (const drill::Relation& answer : drill::Answers(exercise)) {
        names.push_back({{answer.sides.front()}});
    }
    return drill::FormatList(names);
}

std::string ValuesWithUnits(const drill::Story& story)
{
    std::string values;
    for (const drill::Asked& asked : story.asked) {
        values.append(values.empty() ? "" : "，").append(drill::Amount(asked.value, asked.quantity.unit));
    }
    return values;
}

namespace {

// A word problem's entry: its words around the equations it makes, which
// open its working, their column sums counted among all its lines.
void AddStory(AnswerEntry& entry, const drill::Exercise& exercise, bool steps)
{
    const drill::Story& story = *exercise.story;
    std::string answer = drill::AnswerWithUnits(story);
    // Without steps the entry is one line, the answer with units, which EntryLines puts beside the
    // label.
    if (!steps) {
        entry.closing.push_back(std::move(answer));
        entry.lines = entry.closing;
        return;
    }
    entry.opening.push_back(drill::LettersLine(story));
    for (std::string& row : drill::TableLines(story.table)) {
        entry.opening.push_back(std::move(row));
    }
    entry.opening.insert(entry.opening.end(), story.changes.begin(), story.changes.end());
    for (std::size_t i = 0; i < exercise.rows.size(); ++i) {
        // The story's equations come first in the working, numbered from 1.
        entry.working.push_back({drill::SplitRow{}, exercise.rows[i], static_cast<int>(i) + 1});
    }
    const drill::Working work = drill::Work(exercise);
    entry.working.insert(entry.working.end(), work.begin(), work.end());
    entry.sums = ColumnSums(exercise, work);
    for (ColumnSum& sum : entry.sums) {
        sum.line += exercise.rows.size();
    }
    std::string closing = kAnswerMark;
    entry.closing = {std::string(drill::kFitsTheProblem), closing.append("　").append(answer)};
    // Printed lines are the opening, then each working line formatted, then the closing pair.
    entry.lines = entry.opening;
    for (const drill::WorkingLine& line : entry.working) {
        entry.lines.push_back(drill::FormatWorkingLine(line));
    }
    entry.lines.insert(entry.lines.end(), entry.closing.begin(), entry.closing.end());
}

}  // namespace

std::vector<AnswerEntry> AnswerKey(const Worksheet& worksheet)
{
    std::vector<AnswerEntry> key;
    // With answers turned off the key is empty and no entries are built.
    if (!worksheet.options.answers) {
        return key;
    }
    for (const NumberedExercise& numbered : AllExercises(worksheet)) {
        AnswerEntry& entry = key.emplace_back(AnswerEntry{ProblemLabel(numbered.number), {}, {}, {}, {}, {}, {}});
        if (numbered.exercise->story) {
            AddStory(entry, *numbered.exercise, worksheet.options.steps);
            continue;
        }
        entry.answers = drill::Answers(*numbered.exercise);
        if (worksheet.options.steps) {
            entry.working = drill::Work(*numbered.exercise);
            // The answer line joins the working before ColumnSums runs, so the sums see it too.
            entry.working.push_back(drill::AnswerLine(*numbered.exercise));
            entry.sums = ColumnSums(*numbered.exercise, entry.working);
            for (const drill::WorkingLine& line : entry.working) {
                entry.lines.push_back(drill::FormatWorkingLine(line));
            }
        } else {
            // Without steps the entry is a single line, so EntryLines joins it to the label.
            entry.lines.push_back(drill::FormatList(entry.answers));
        }
    }
    return key;
}

std::vector<std::string> EntryLines(const AnswerEntry& entry)
{
    // A one-line entry shares the label's line after a space; longer entries put the label on a
    // line of its own.
    if (entry.lines.size() == 1) {
        return {entry.label + " " + entry.lines.front()};
    }
    std::vector<std::string> lines{entry.label};
    lines.insert(lines.end(), entry.lines.begin(), entry.lines.end());
    return lines;
}

}  // namespace sheet
