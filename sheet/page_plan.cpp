#include "sheet/page_plan.h"

#include "sheet/typeset_page.h"

#include <functional>
#include <numeric>

namespace sheet {
namespace {

constexpr std::size_t kColumnsPerPage = 2;

// Opens a new column, on a new page of `kind` when the last page is of
// another kind or already has both its columns.
Column& NewColumn(std::vector<Page>& pages, Page::Kind kind, int first)
{
    if (pages.empty() || pages.back().kind != kind || pages.back().columns.size() == kColumnsPerPage) {
        pages.push_back({kind, {}});
    }
    return pages.back().columns.emplace_back(Column{first, 0});
}

// Fills columns of `kind` with the items, in order: a new column for the
// first item and for one that does not fit below the last, or would be one
// more than `most`. An item longer than a column has one to itself.
void FillColumns(std::vector<Page>& pages, Page::Kind kind, int items, const std::function<double(int)>& size,
                 double room, int most)
{
    Column* column = nullptr;
    double left = 0;
    for (int item = 0; item < items; ++item) {
        const double needs = size(item);
        if (column == nullptr || needs > left || column->count == most) {
            column = &NewColumn(pages, kind, item);
            left = room;
        }
        ++column->count;
        left -= needs;
    }
}

}  // namespace

int KeyLineRows(const std::string& line)
{
    return line.find('/') == std::string::npos ? 1 : 2;
}

int KeyRows(const AnswerEntry& entry)
{
    const std::vector<std::string> lines = EntryLines(entry);
    const int rows = std::accumulate(lines.begin(), lines.end(), 0,
                                     [](int sum, const std::string& line) { return sum + KeyLineRows(line); });
    return lines.size() == 1 ? rows : rows + 1;
}

std::vector<Page> PlanPages(const Worksheet& worksheet)
{
    std::vector<Page> pages;
    const std::vector<ProblemSetting> problems = SetProblems(worksheet);
    FillColumns(
        pages, Page::Kind::Problems, static_cast<int>(problems.size()),
        [&problems](int i) { return problems[static_cast<std::size_t>(i)].height + kWorkingRoom; },
        kGridBottom - kGridTop, kProblemsPerColumn);
    const std::vector<AnswerEntry> key = AnswerKey(worksheet);
    FillColumns(
        pages, Page::Kind::Answers, static_cast<int>(key.size()),
        [&key](int i) { return static_cast<double>(KeyRows(key[static_cast<std::size_t>(i)])); }, kAnswerRowsPerColumn,
        kAnswerRowsPerColumn);
    return pages;
}

}  // namespace sheet
