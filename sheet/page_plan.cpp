#include "sheet/page_plan.h"

#include "sheet/wording.h"

#include <algorithm>

namespace sheet {

std::vector<Page> PlanPages(const Worksheet& worksheet)
{
    std::vector<Page> pages;
    const int problems = static_cast<int>(worksheet.problems.size());
    for (int first = 0; first < problems; first += kProblemsPerPage) {
        pages.push_back({Page::Kind::Problems, first, std::min(kProblemsPerPage, problems - first)});
    }
    const std::vector<AnswerEntry> key = AnswerKey(worksheet);
    int linesLeft = 0;
    for (int entry = 0; entry < static_cast<int>(key.size()); ++entry) {
        const int lines = static_cast<int>(EntryLines(key[static_cast<std::size_t>(entry)]).size());
        // A new page for the first entry, and for one that does not fit
        // below the last; an entry longer than a page has one to itself.
        if (pages.empty() || pages.back().kind != Page::Kind::Answers || lines > linesLeft) {
            pages.push_back({Page::Kind::Answers, entry, 0});
            linesLeft = kAnswerLinesPerPage;
        }
        ++pages.back().count;
        linesLeft -= lines;
    }
    return pages;
}

}  // namespace sheet
