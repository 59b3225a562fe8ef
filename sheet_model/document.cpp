/*
 * Builds the printed document of a class set from its worksheets by walking PrintOrder page by
 * page. Each sheet's problem cells, their red copies and its key cells are made the first time one
 * of its pages comes up, then kept in `made` for its later pages. Each page takes a slice of those
 * cells for every column of the plan, and each problems column then shares its spare rows among
 * its problems. Answer-table pages draw on table spans computed once for all sheets. Every header
 * and footer string is filled in per page.
 */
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
    // Empty `before` or `after` text adds no piece, so the tree holds no empty runs; RowTree joins
    // the text pieces to the formula's text runs at its edges.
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

// The whole heading is passed for every problem of the section, but it is kept only where the plan
// gave this problem heading lines, i.e. where the problem opens its section. With two heading
// lines the heading takes 2 + kHeadingGapRows rows.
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
    // A word problem gets its story and no rows, so its marks stay empty too.
    if (exercise.story) {
        cell.story = drill::StoryText(*exercise.story);
        cell.storyLines = StoryLines(exercise);
    } else {
        for (const drill::Relation& row : exercise.rows) {
            cell.rows.push_back({drill::FormatProblemEquation(row), RelationTree(row)});
        }
    }
    // The rows' names join two or three equations; one row needs none.
    if (cell.rows.size() > 1) {
        // Marks are numbered from 1 in row order: three rows get RowMark(1), RowMark(2) and
        // RowMark(3).
        for (std::size_t i = 0; i < cell.rows.size(); ++i) {
            cell.marks.push_back(drill::RowMark(static_cast<int>(i) + 1));
        }
    }
    if (!exercise.given.empty()) {
        cell.given = Formula{GivenValuesNote(exercise), ListTree(drill::GivenValues(exercise), true)};
    }
    cell.lineRows = space.lineRows;
    cell.workingRows = space.workingRows;
    cell.answerRows = space.answerRows;
    // Names and units are filled in only where the sheet has answer boxes; with answerRows 0 both
    // stay empty.
    if (space.answerRows > 0) {
        cell.answerNames = AnswerNames(exercise);
        cell.answerUnits = AnswerUnits(exercise);
    }
    return cell;
}

// Every problem of the sheet, in order.
std::vector<ProblemCell> ProblemCells(const Worksheet& worksheet)
{
    // `spaces` holds one entry per problem in sheet order across all sections, indexed here by the
    // count of cells made so far; numbers run on from each section's firstNumber.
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
    // writes it. A word problem's working has no answer line: its 答 is
    // words, closing it.
    std::string lead;
    // Where the entry has answers, its working's last line is the answer line: it is left out of
    // `working` and remade below as one piece per answer.
    if (!entry.working.empty()) {
        const auto end = entry.working.end() - (entry.answers.empty() ? 0 : 1);
        for (auto line = entry.working.begin(); line != end; ++line) {
            std::string text = drill::FormatWorkingLine(*line);
            std::string apart;
            // A label set apart is cut from the line's text: its bytes plus the full-width space
            // after it. The tree is then built without a label, so text and tree agree.
            if (LabelApart(*line)) {
                apart = drill::StepLabel(line->step);
                text.erase(0, apart.size() + std::string_view("　").size());
            }
            cell.working.push_back({std::move(text), WorkingLineTree(*line, apart.empty())});
            cell.apartLabels.push_back(std::move(apart));
        }
        // Taken from the last working line, which is the answer line when there are answers. With
        // no answers, the answer loop below never runs and this lead goes unused.
        lead = drill::StepLabel(entry.working.back().step) + "　";
    }
    for (std::size_t i = 0; i < entry.answers.size(); ++i) {
        const Formula answer{drill::FormatList({entry.answers[i]}), ListTree({entry.answers[i]}, false)};
        // With two answers, the first piece is the lead, then the first answer, then "，"; the
        // second piece is the second answer alone. A single answer gets the lead and no comma.
        cell.answers.push_back(Around(i == 0 ? lead : "", answer, i + 1 < entry.answers.size() ? "，" : ""));
    }
    cell.sums = entry.sums;
    cell.opening = KeyTextRows(entry.opening);
    cell.closing = KeyTextRows(entry.closing);
    cell.lines = EntryLines(entry);
    // In `lines`, the label takes index 0 and each item of the entry's opening takes one more
    // index; the working follows them.
    cell.firstWorkingLine = 1 + entry.opening.size();
    cell.lineRows = KeyLineRows(entry);
    cell.rows = KeyRows(entry);
    return cell;
}

// The column's rows beyond its problems' own, shared out among them to work
// in, in proportion to the room each needs.
void ShareRoom(std::vector<ProblemCell>& column)
{
    // `used` counts each cell's fixed rows (Rows), and `needed` counts their least working room.
    double used = 0;
    double needed = 0;
    for (const ProblemCell& cell : column) {
        used += cell.Rows();
        needed += cell.workingRows;
    }
    // The spare rows go out in proportion to each cell's working rows. For a column of 40 rows
    // with 30 used and working rows 4 and 1, share is 2, giving rooms of 8 and 2. An overfull
    // column clamps the share to 0, and a column needing no room also gets 0, so there is no
    // division by zero.
    const double share = needed > 0 ? std::max(0.0, kProblemColumnRows - used) / needed : 0;
    for (ProblemCell& cell : column) {
        cell.roomRows = cell.workingRows * share;
    }
}

// A sheet's cells, made once for all its pages.
struct SheetCells {
    std::vector<ProblemCell> problems;
    std::vector<ProblemCell> red;  // the problems with their answers in red, for the key in red
    std::vector<KeyCell> key;
};

SheetCells CellsOf(const Worksheet& worksheet)
{
    // The red copies exist only when the sheet has answers in the red-key form. Index i relies on
    // AllExercises listing the exercises in the same order as ProblemCells.
    SheetCells cells{ProblemCells(worksheet), {}, {}};
    if (worksheet.options.answers && worksheet.options.key == KeyForm::Red) {
        cells.red = cells.problems;
        const std::vector<NumberedExercise> exercises = AllExercises(worksheet);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            for (const drill::Relation& value : AnswerValues(*exercises[i].exercise)) {
                cells.red[i].redAnswers.push_back({drill::FormatList({value}), ListTree({value}, false)});
            }
        }
    }
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        cells.key.push_back(MakeKeyCell(entry));
    }
    return cells;
}

// The part of the class set's answer table that `page` holds.
AnswerTablePart TablePart(const std::vector<Worksheet>& sheets, const TableSpans& spans, const Page& page)
{
    // Only the page's first column is read; it gives the range of problems across the table.
    AnswerTablePart part;
    const auto from = static_cast<std::size_t>(page.columns.front().first);
    const std::size_t to = from + static_cast<std::size_t>(page.columns.front().count);
    // Labels and answer names come from the first sheet; every version is read at the same problem
    // indices.
    const std::vector<NumberedExercise> head = AllExercises(sheets.front());
    for (std::size_t p = from; p < to; ++p) {
        part.problemLabels.push_back(ProblemLabel(head[p].number));
        part.answerNames.push_back(AnswerNameList(*head[p].exercise));
        part.columnEms.push_back(spans.columnEms[p]);
    }
    const auto first = static_cast<std::size_t>(page.versions.first);
    for (std::size_t v = first; v < first + static_cast<std::size_t>(page.versions.count); ++v) {
        part.versionLabels.push_back(VersionLabel(sheets[v].version));
        part.rowRows.push_back(spans.rowRows[v]);
        std::vector<Formula>& row = part.cells.emplace_back();
        const std::vector<NumberedExercise> problems = AllExercises(sheets[v]);
        for (std::size_t p = from; p < to; ++p) {
            const drill::Exercise& exercise = *problems[p].exercise;
            // A word problem's cell shows its values with units; any other problem shows its
            // formatted answer values.
            const std::string text = exercise.story ? ValuesWithUnits(*exercise.story)
                                                    : drill::FormatList(AnswerValues(exercise));
            row.push_back({text, AnswerCellTree(exercise)});
        }
    }
    return part;
}

template <typename Cell>
std::vector<Cell> Slice(const std::vector<Cell>& cells, const Column& column)
{
    // Copies `count` cells from index `first`, so the column must lie within `cells`.
    const auto first = cells.begin() + column.first;
    return {first, first + column.count};
}

}  // namespace

double ProblemCell::Rows() const
{
    // Starts the sum at headingRows + answerRows and adds each line's rows. A heading of 2 lines,
    // lines {1, 1, 1} and 2 answer rows give 7 + kHeadingGapRows. Room to work is not counted.
    return std::accumulate(lineRows.begin(), lineRows.end(), headingRows + answerRows);
}

std::vector<std::vector<std::size_t>> PaperSides(const Document& document)
{
    std::vector<std::vector<std::size_t>> sides;
    // With two pages across, pages 0 and 1 of one run share a side. If page 2 opens another run,
    // it starts a side alone even when it is the run's only page.
    const auto across = static_cast<std::size_t>(PagesAcross(document.paper));
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const DocumentPage& page = document.pages[i];
        // A page opens a side where the last is full, or holds another run.
        if (sides.empty() || sides.back().size() == across || page.opensSheet) {
            sides.emplace_back();
        }
        sides.back().push_back(i);
    }
    return sides;
}

Document MakeDocument(const std::vector<Worksheet>& sheets, Medium medium)
{
    Document document;
    // Paper, title and level come from the first sheet's options, so every sheet is taken to share
    // them.
    const Options& options = sheets.front().options;
    document.paper = options.paper;
    document.size = SizeOf(options.paper);
    document.title = Title(options);
    document.levelNote = LevelNote(options.level);
    // Only an ODT with a red key carries the note.
    if (medium == Medium::Odt && options.answers && options.key == KeyForm::Red) {
        document.keyNote = kRedKeyNote;
    }
    // `made` caches each sheet's cells by index, so a sheet whose pages are printed apart is built
    // once. `spans` is computed on the first answer-table page only.
    std::map<std::size_t, SheetCells> made;
    std::optional<TableSpans> spans;
    // sheets.size() is no sheet's index, so the first page always opens a sheet.
    std::size_t lastSheet = sheets.size();
    Page::Kind lastKind = Page::Kind::Answers;
    for (const PrintedPage& printed : PrintOrder(sheets, medium)) {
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
        // The score box goes on problem pages and red-key pages only.
        if (page.kind != Page::Kind::Answers && page.kind != Page::Kind::AnswerTable && worksheet.options.score) {
            page.scoreField = kScoreField;
        }
        if (page.kind == Page::Kind::AnswerTable) {
            if (!spans) {
                spans = SpanTable(sheets);
            }
            // An answer-table page replaces the sheet's key heading with the table's heading.
            page.keyHeading = kAnswerTableHeading;
            page.table = TablePart(sheets, *spans, printed.page);
        }
        // Each problems column shares its own spare rows. Answer-table columns add nothing here,
        // as TablePart has already read the page's first column.
        for (const Column& column : printed.page.columns) {
            switch (page.kind) {
            case Page::Kind::Problems:
            case Page::Kind::RedKey: {
                const bool red = page.kind == Page::Kind::RedKey;
                DocumentColumn& placed = page.columns.emplace_back();
                placed.problems = Slice(red ? cells->second.red : cells->second.problems, column);
                ShareRoom(placed.problems);
                break;
            }
            case Page::Kind::Answers: page.columns.emplace_back().entries = Slice(cells->second.key, column); break;
            case Page::Kind::AnswerTable: break;
            }
        }
        page.remakeNote = RemakeNote(worksheet.options);
        page.levelNote = LevelNote(worksheet.options.level);
        // The two notes are joined by a full-width space.
        page.footer = page.remakeNote + "　" + page.levelNote;
        page.pageNumber = std::to_string(printed.number) + " / " + std::to_string(printed.of);
    }
    return document;
}

}  // namespace sheet
