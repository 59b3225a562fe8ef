#include "sheet/page_plan.h"

#include "drill/exercise.h"
#include "drill/linear_notation.h"
#include "sheet/formula_layout.h"
#include "sheet/formula_tree.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace sheet {
namespace {

// The UTF-8 text split into its characters, each a string of its bytes.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A continuation byte (10xxxxxx) belongs to the character before it.
        if ((static_cast<unsigned char>(byte) & 0xC0U) == 0x80U && !characters.empty()) {
            characters.back() += byte;
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

bool Closes(const std::string& character)
{
    constexpr std::array<std::string_view, 5> kClosing{"。", "、", "，", "）", "」"};
    return std::find(kClosing.begin(), kClosing.end(), character) != kClosing.end();
}

// A character of a number as a story writes it, "1.5km": an ASCII letter,
// digit or point, which a line does not break after.
bool InNumber(const std::string& character)
{
    const char c = character.front();
    return character.size() == 1 && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.');
}

// The lines of the exercise's working and its answer line, and a word
// problem's 文字の決定, equations and 解の吟味; those of a usual working for
// a problem its method cannot work, as one set by hand may be.
std::size_t WorkingLines(const drill::Exercise& exercise)
{
    constexpr std::size_t kUsualWorkingLines = 10;
    const std::size_t storyLines = exercise.story ? exercise.rows.size() + 2 : 0;
    try {
        return drill::Work(exercise).size() + 1 + storyLines;
    } catch (const std::invalid_argument&) {
        return kUsualWorkingLines;
    }
}

// The room a section's working needs: the median of its problems' workings.
double WorkingRows(const DrawnSection& section)
{
    std::vector<std::size_t> lines;
    for (const drill::Exercise& exercise : section.exercises) {
        lines.push_back(WorkingLines(exercise));
    }
    const auto middle = lines.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2);
    std::nth_element(lines.begin(), middle, lines.end());
    return static_cast<double>(*middle);
}

// The equations' face as the plan counts it: an em a character, half an em
// for ASCII.
class EmWidths final : public TextMeasure {
public:
    [[nodiscard]] double Advance(std::string_view utf8) const override
    {
        double ems = 0;
        for (const char byte : utf8) {
            const auto code = static_cast<unsigned char>(byte);
            if (code < 0x80) {
                ems += 0.5;
            } else if ((code & 0xC0U) != 0x80) {  // a lead byte: one character
                ems += 1;
            }
        }
        return ems;
    }
    [[nodiscard]] double Em() const override { return 1; }
};

// The ems of a text in the equations' face.
double CharacterEms(std::string_view text)
{
    return EmWidths().Advance(text);
}

// Opens a new column, on a new page of `kind` when the last page is of
// another kind or already has all its columns.
Column& NewColumn(std::vector<Page>& pages, Page::Kind kind, int first, int columns)
{
    if (pages.empty() || pages.back().kind != kind || static_cast<int>(pages.back().columns.size()) == columns) {
        pages.push_back({kind, {}});
    }
    return pages.back().columns.emplace_back(Column{first, 0});
}

// How the items of one kind of page fill its columns: `columns` a page,
// each `room` rows, a column holding no more than `most(column)` items,
// the column counted from 0 at the page's left.
struct Filling {
    Page::Kind kind;
    int columns;
    double room;
    std::function<int(int)> most;
};

// Fills the columns with the items in order: a new column for the first
// item and for one that does not fit below the last, or would be one more
// than the column takes. An item longer than a column has one to itself.
void FillColumns(std::vector<Page>& pages, const Filling& filling, const std::vector<double>& sizes)
{
    Column* column = nullptr;
    int place = 0;  // the column's place on its page, from 0
    double left = 0;
    for (std::size_t item = 0; item < sizes.size(); ++item) {
        if (column == nullptr || sizes[item] > left || column->count == filling.most(place)) {
            column = &NewColumn(pages, filling.kind, static_cast<int>(item), filling.columns);
            place = static_cast<int>(pages.back().columns.size()) - 1;
            left = filling.room;
        }
        ++column->count;
        left -= sizes[item];
    }
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, const Breaking& breaking)
{
    const std::vector<std::string> characters = Characters(text);
    const auto join = [&characters](std::size_t from, std::size_t to) {
        return std::accumulate(characters.begin() + static_cast<std::ptrdiff_t>(from),
                               characters.begin() + static_cast<std::ptrdiff_t>(to), std::string());
    };
    const auto ems = [&characters, &breaking](std::size_t index) {
        return characters[index].size() == 1 ? breaking.asciiEms : 1.0;
    };
    const auto inNumber = [&characters, &breaking](std::size_t index) {
        return breaking.keepNumbers && InNumber(characters[index - 1]);
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < characters.size()) {
        // The first character past the line's room.
        std::size_t end = start;
        for (double used = 0; end < characters.size() && used + ems(end) <= breaking.ems; ++end) {
            used += ems(end);
        }
        if (end == characters.size()) {
            break;
        }
        while (end > start + 1 && (Closes(characters[end]) || inNumber(end))) {
            --end;
        }
        if (breaking.atCommas) {
            for (std::size_t comma = end - 1; comma > start + (end - start) / 3; --comma) {
                if (characters[comma] == "，") {
                    end = comma + 1;
                    break;
                }
            }
        }
        lines.push_back(join(start, end));
        start = end;
    }
    lines.push_back(join(start, characters.size()));
    return lines;
}

std::vector<std::string> HeadingLines(const std::string& heading)
{
    return BreakLines(heading, {kHeadingLineLength, 1, false, false});
}

std::vector<std::string> StoryLines(const drill::Exercise& exercise)
{
    if (!exercise.story) {
        return {};
    }
    return BreakLines(drill::StoryText(*exercise.story), kStoryBreaking);
}

int AnswerBoxRows(const drill::Exercise& exercise)
{
    if (!exercise.story) {
        return kAnswerBoxRows;
    }
    const std::vector<std::string> names = AnswerNames(exercise);
    const std::vector<std::string> units = AnswerUnits(exercise);
    double ems = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ems += CharacterEms(names[i]) + (i < units.size() ? CharacterEms(units[i]) : 0) + kAnswerBlankEms;
    }
    if (ems <= kAnswerLineEms) {
        return kAnswerBoxRows;
    }
    return kAnswerBoxRows - kAnswerBoxHeightRows + kAnswerBoxHeightRows * static_cast<int>(names.size());
}

double ProblemSpace::Rows() const
{
    const double headingRows = heading.empty() ? 0 : static_cast<double>(heading.size()) + kHeadingGapRows;
    return std::accumulate(lineRows.begin(), lineRows.end(), headingRows + answerRows);
}

std::vector<ProblemSpace> ProblemSpaces(const Worksheet& worksheet)
{
    std::vector<ProblemSpace> problems;
    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        const double working = worksheet.options.perPage == 0 ? WorkingRows(section) : kLeastWorkingRows;
        const bool boxes = HasAnswerBoxes(worksheet.options);
        for (const drill::Exercise& exercise : section.exercises) {
            ProblemSpace& problem = problems.emplace_back(
                ProblemSpace{{}, {}, working, boxes ? AnswerBoxRows(exercise) : 0});
            if (&exercise == &section.exercises.front()) {
                problem.heading = HeadingLines(SectionHeading(static_cast<int>(index), *section.kind));
            }
            if (exercise.story) {
                problem.lineRows.assign(StoryLines(exercise).size(), 1);
                continue;
            }
            for (const drill::Relation& row : exercise.rows) {
                problem.lineRows.push_back(PlanRows(RelationTree(row)));
            }
            if (!exercise.given.empty()) {
                problem.lineRows.push_back(PlanRows(ListTree(drill::GivenValues(exercise), true)));
            }
        }
    }
    return problems;
}

std::vector<std::vector<std::string>> KeyTextRows(const std::vector<std::string>& lines)
{
    static constexpr std::string_view kCellMark = "｜";
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        if (line.find(kCellMark) == std::string::npos) {
            for (std::string& part : BreakLines(line, kKeyTextBreaking)) {
                rows.push_back({std::move(part)});
            }
            continue;
        }
        std::vector<std::string>& cells = rows.emplace_back();
        std::size_t from = 0;
        for (std::size_t to = line.find(kCellMark); to != std::string::npos; to = line.find(kCellMark, from)) {
            cells.push_back(line.substr(from, to - from));
            from = to + kCellMark.size();
        }
        cells.push_back(line.substr(from));
    }
    return rows;
}

std::vector<int> KeyLineRows(const AnswerEntry& entry)
{
    if (entry.working.empty()) {
        if (entry.answers.empty()) {
            return {};
        }
        return {PlanRows(ListTree(entry.answers, false))};
    }
    std::vector<int> rows;
    for (const drill::WorkingLine& line : entry.working) {
        rows.push_back(PlanRows(WorkingLineTree(line)));
    }
    return rows;
}

bool LabelApart(const drill::WorkingLine& line)
{
    return std::holds_alternative<drill::PutValues>(line.step) &&
           FormulaWidth(WorkingLineTree(line), EmWidths()) > kKeyLineEms;
}

int KeyRows(const AnswerEntry& entry)
{
    const std::vector<int> lines = KeyLineRows(entry);
    int rows = std::accumulate(lines.begin(), lines.end(), 0);
    // A column sum takes its rows in place of the lines it writes.
    for (const ColumnSum& sum : entry.sums) {
        const auto from = lines.begin() + static_cast<std::ptrdiff_t>(sum.line - sum.multiplied);
        const auto to = lines.begin() + static_cast<std::ptrdiff_t>(sum.line + 1);
        rows += std::max(0, kColumnSumRows - std::accumulate(from, to, 0));
    }
    rows += static_cast<int>(std::count_if(entry.working.begin(), entry.working.end(), LabelApart));
    rows += static_cast<int>(KeyTextRows(entry.opening).size() + KeyTextRows(entry.closing).size());
    // A worked entry: its label on a line of its own, and an empty row after it.
    return entry.working.empty() ? rows : rows + 2;
}

std::vector<Page> PlanPages(const Worksheet& worksheet, Medium medium)
{
    std::vector<Page> pages;
    const int perPage = worksheet.options.perPage;
    std::vector<double> problemRows;
    for (const ProblemSpace& problem : ProblemSpaces(worksheet)) {
        problemRows.push_back(problem.Rows() + problem.workingRows);
    }
    const auto perColumn = [perPage](int place) {
        if (perPage == 0) {
            return kMaxCount;
        }
        // The left column takes the odd one: 3 and 2 of 5.
        return perPage / kProblemColumns + (place < perPage % kProblemColumns ? 1 : 0);
    };
    FillColumns(pages, {Page::Kind::Problems, kProblemColumns, kProblemColumnRows, perColumn}, problemRows);
    const Options& options = worksheet.options;
    const bool red = options.answers && options.key == KeyForm::Red && medium == Medium::Print;
    if (red) {
        const std::size_t problemPages = pages.size();
        for (std::size_t i = 0; i < problemPages; ++i) {
            pages.push_back({Page::Kind::RedKey, pages[i].columns});
        }
        if (!options.steps) {
            return pages;
        }
    }
    std::vector<double> keyRows;
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        keyRows.push_back(KeyRows(entry));
    }
    FillColumns(pages, {Page::Kind::Answers, kKeyColumns, kKeyColumnRows, [](int) { return kMaxCount; }}, keyRows);
    return pages;
}

FormulaBox AnswerCellTree(const drill::Exercise& exercise)
{
    if (exercise.story) {
        return TextTree(ValuesWithUnits(*exercise.story));
    }
    return ListTree(AnswerValues(exercise), false);
}

TableSpans SpanTable(const std::vector<Worksheet>& sheets)
{
    TableSpans spans;
    const EmWidths ems;
    const std::vector<NumberedExercise> head = AllExercises(sheets.front());
    for (const NumberedExercise& problem : head) {
        spans.columnEms.push_back(std::max(FormulaWidth(TextTree(ProblemLabel(problem.number)), ems),
                                           FormulaWidth(TextTree(AnswerNameList(*problem.exercise)), ems)));
    }
    for (const Worksheet& sheet : sheets) {
        int rows = 1;
        const std::vector<NumberedExercise> problems = AllExercises(sheet);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const FormulaBox cell = AnswerCellTree(*problems[i].exercise);
            spans.columnEms[i] = std::max(spans.columnEms[i], FormulaWidth(cell, ems));
            rows = std::max(rows, PlanRows(cell));
        }
        spans.rowRows.push_back(rows);
    }
    for (double& width : spans.columnEms) {
        width += kTableGapEms;
    }
    return spans;
}

namespace {

// The problems across the table's pages: the fewest runs that each fit
// kTableEms, as even in their numbers as that allows.
std::vector<Column> AcrossRuns(const std::vector<double>& columnEms)
{
    const int count = static_cast<int>(columnEms.size());
    for (int runs = 1;; ++runs) {
        std::vector<Column> across;
        bool fits = true;
        int first = 0;
        for (int run = 0; run < runs && fits; ++run) {
            const int size = count / runs + (run < count % runs ? 1 : 0);
            const auto from = columnEms.begin() + first;
            // A column wider than a page has a page to itself.
            fits = size == 1 || std::accumulate(from, from + size, 0.0) <= kTableEms;
            across.push_back({first, size});
            first += size;
        }
        if (fits) {
            return across;
        }
    }
}

}  // namespace

std::vector<Page> AnswerTablePages(const std::vector<Worksheet>& sheets)
{
    const TableSpans spans = SpanTable(sheets);
    const std::vector<Column> across = AcrossRuns(spans.columnEms);
    std::vector<Page> pages;
    std::size_t version = 0;
    while (version < spans.rowRows.size()) {
        Column down{static_cast<int>(version), 0};
        int rows = kTableHeadRows;
        while (version < spans.rowRows.size() && (down.count == 0 || rows + spans.rowRows[version] <= kTableRows)) {
            rows += spans.rowRows[version++];
            ++down.count;
        }
        for (const Column& problems : across) {
            pages.push_back({Page::Kind::AnswerTable, {problems}, down});
        }
    }
    return pages;
}

std::vector<PrintedPage> PrintOrder(const std::vector<Worksheet>& sheets, Medium medium)
{
    std::vector<PrintedPage> printed;
    // Each page numbered among the pages of its run: one sheet's pages of
    // one kind, or the whole answer table.
    const auto add = [&printed](std::size_t sheet, std::vector<Page> pages) {
        int number = 0;
        for (Page& page : pages) {
            printed.push_back({sheet, std::move(page), ++number, static_cast<int>(pages.size())});
        }
    };
    std::vector<std::vector<Page>> plans(sheets.size());
    std::transform(sheets.begin(), sheets.end(), plans.begin(),
                   [medium](const Worksheet& sheet) { return PlanPages(sheet, medium); });
    const bool table = sheets.size() > 1 && KeyAsTable(sheets.front().options) && medium != Medium::Text;
    for (const Page::Kind kind : {Page::Kind::Problems, Page::Kind::RedKey, Page::Kind::Answers}) {
        if (table && kind == Page::Kind::Answers) {
            add(0, AnswerTablePages(sheets));
            break;
        }
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
            std::vector<Page> pages;
            std::copy_if(plans[sheet].begin(), plans[sheet].end(), std::back_inserter(pages),
                         [kind](const Page& page) { return page.kind == kind; });
            add(sheet, std::move(pages));
        }
    }
    return printed;
}

}  // namespace sheet
