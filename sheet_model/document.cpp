#include "sheet/document.h"

#include "sheet/wording.h"

#include "drill/exercise.h"
#include "drill/linear_notation.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <string_view>

namespace sheet {
namespace {

// A formula after `before` and before `after`, on one line.
Formula Around(const std::string& before, const Formula& formula, const std::string& after)
{
    std::vector<FormulaBox> pieces;
    if (!before.empty()) {
        pieces.push_back(TextTree(before));
    }
    pieces.push_back(formula.tree);
    if (!after.empty()) {
        pieces.push_back(TextTree(after));
    }
    return {before + formula.text + after, RowTree(std::move(pieces))};
}

ProblemCell MakeProblemCell(const NumberedExercise& numbered, const ProblemSpace& space, const std::string& heading)
{
    const drill::Exercise& exercise = *numbered.exercise;
    ProblemCell cell;
    cell.number = numbered.number;
    cell.label = ProblemLabel(numbered.number);
    if (!space.heading.empty()) {
        cell.heading = heading;
        cell.headingLines = space.heading;
        cell.headingRows = static_cast<double>(space.heading.size()) + kHeadingGapRows;
    }
    for (const drill::Relation& row : exercise.rows) {
        cell.rows.push_back({drill::FormatProblemEquation(row), RelationTree(row)});
    }
    // The rows' names join two or three equations; one row needs none.
    if (cell.rows.size() > 1) {
        for (std::size_t i = 0; i < cell.rows.size(); ++i) {
            cell.marks.push_back(drill::RowMark(static_cast<int>(i) + 1));
        }
    }
    if (!exercise.given.empty()) {
        cell.given = Formula{GivenValuesNote(exercise), ListTree(drill::GivenValues(exercise), true)};
    }
    cell.lineRows = space.lineRows;
    cell.workingRows = space.workingRows;
    return cell;
}

// Every problem of the sheet, in order.
std::vector<ProblemCell> ProblemCells(const Worksheet& worksheet)
{
    const std::vector<ProblemSpace> spaces = ProblemSpaces(worksheet);
    std::vector<ProblemCell> cells;
    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        const std::string heading = SectionHeading(static_cast<int>(index), *section.kind);
        int number = section.firstNumber;
        for (const drill::Exercise& exercise : section.exercises) {
            cells.push_back(MakeProblemCell({number++, &exercise}, spaces[cells.size()], heading));
        }
    }
    return cells;
}

KeyCell MakeKeyCell(const AnswerEntry& entry)
{
    KeyCell cell;
    cell.label = entry.label;
    // The working's lines whole; the answer line in pieces, one for each
    // answer, the comma staying with the answer it follows as the text
    // writes it.
    std::string lead;
    if (!entry.working.empty()) {
        for (auto line = entry.working.begin(); line + 1 != entry.working.end(); ++line) {
            std::string text = drill::FormatWorkingLine(*line);
            std::string apart;
            if (LabelApart(*line)) {
                apart = drill::StepLabel(line->step);
                text.erase(0, apart.size() + std::string_view("　").size());
            }
            cell.working.push_back({std::move(text), WorkingLineTree(*line, apart.empty())});
            cell.apartLabels.push_back(std::move(apart));
        }
        lead = drill::StepLabel(entry.working.back().step) + "　";
    }
    for (std::size_t i = 0; i < entry.answers.size(); ++i) {
        const Formula answer{drill::FormatList({entry.answers[i]}), ListTree({entry.answers[i]}, false)};
        cell.answers.push_back(Around(i == 0 ? lead : "", answer, i + 1 < entry.answers.size() ? "，" : ""));
    }
    cell.sums = entry.sums;
    cell.lines = EntryLines(entry);
    cell.lineRows = KeyLineRows(entry);
    cell.rows = KeyRows(entry);
    return cell;
}

// The column's rows beyond its problems' own, shared out among them to work
// in, in proportion to the room each needs.
void ShareRoom(std::vector<ProblemCell>& column)
{
    double used = 0;
    double needed = 0;
    for (const ProblemCell& cell : column) {
        used += cell.Rows();
        needed += cell.workingRows;
    }
    const double share = needed > 0 ? std::max(0.0, kProblemColumnRows - used) / needed : 0;
    for (ProblemCell& cell : column) {
        cell.roomRows = cell.workingRows * share;
    }
}

// A sheet's cells, made once for all its pages.
struct SheetCells {
    std::vector<ProblemCell> problems;
    std::vector<KeyCell> key;
};

SheetCells CellsOf(const Worksheet& worksheet)
{
    SheetCells cells{ProblemCells(worksheet), {}};
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        cells.key.push_back(MakeKeyCell(entry));
    }
    return cells;
}

template <typename Cell>
std::vector<Cell> Slice(const std::vector<Cell>& cells, const Column& column)
{
    const auto first = cells.begin() + column.first;
    return {first, first + column.count};
}

}  // namespace

double ProblemCell::Rows() const
{
    return std::accumulate(lineRows.begin(), lineRows.end(), headingRows);
}

Document MakeDocument(const std::vector<Worksheet>& sheets)
{
    Document document;
    const Options& options = sheets.front().options;
    document.paper = options.paper;
    document.size = SizeOf(options.paper);
    document.title = Title(options);
    document.levelNote = LevelNote(options.level);
    std::map<std::size_t, SheetCells> made;
    std::size_t lastSheet = sheets.size();
    Page::Kind lastKind = Page::Kind::Answers;
    for (const PrintedPage& printed : PrintOrder(sheets)) {
        const Worksheet& worksheet = sheets[printed.sheet];
        auto cells = made.find(printed.sheet);
        if (cells == made.end()) {
            cells = made.emplace(printed.sheet, CellsOf(worksheet)).first;
        }
        DocumentPage& page = document.pages.emplace_back();
        page.sheet = printed.sheet;
        page.kind = printed.page.kind;
        page.number = printed.number;
        page.of = printed.of;
        page.opensSheet = printed.sheet != lastSheet || printed.page.kind != lastKind;
        lastSheet = printed.sheet;
        lastKind = printed.page.kind;
        page.title = Title(worksheet.options);
        page.versionLabel = VersionLabel(worksheet.version);
        page.keyHeading = KeyHeading(worksheet);
        page.dateField = kDateField;
        page.nameFields = kNameFields;
        for (const Column& column : printed.page.columns) {
            DocumentColumn& placed = page.columns.emplace_back();
            if (page.kind == Page::Kind::Problems) {
                placed.problems = Slice(cells->second.problems, column);
                ShareRoom(placed.problems);
            } else {
                placed.entries = Slice(cells->second.key, column);
            }
        }
        page.remakeNote = RemakeNote(worksheet.options);
        page.levelNote = LevelNote(worksheet.options.level);
        page.footer = page.remakeNote + "　" + page.levelNote;
        page.pageNumber = std::to_string(printed.number) + " / " + std::to_string(printed.of);
    }
    return document;
}

}  // namespace sheet
