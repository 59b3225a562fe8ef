#include "sheet/page_plan.h"

#include <algorithm>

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

}  // namespace

int KeyRows(const AnswerEntry& entry)
{
    const int lines = static_cast<int>(EntryLines(entry).size());
    return lines == 1 ? 1 : lines + 1;
}

std::vector<Page> PlanPages(const Worksheet& worksheet)
{
    std::vector<Page> pages;
    const int problems = ProblemCount(worksheet.options);
    for (int first = 0; first < problems; first += kProblemsPerColumn) {
        NewColumn(pages, Page::Kind::Problems, first).count = std::min(kProblemsPerColumn, problems - first);
    }
    const std::vector<AnswerEntry> key = AnswerKey(worksheet);
    Column* column = nullptr;
    int rowsLeft = 0;
    for (int entry = 0; entry < static_cast<int>(key.size()); ++entry) {
        const int rows = KeyRows(key[static_cast<std::size_t>(entry)]);
        // A new column for the first entry, and for one that does not fit
        // below the last; an entry longer than a column has one to itself.
        if (column == nullptr || rows > rowsLeft) {
            column = &NewColumn(pages, Page::Kind::Answers, entry);
            rowsLeft = kAnswerRowsPerColumn;
        }
        ++column->count;
        rowsLeft -= rows;
    }
    return pages;
}

}  // namespace sheet
