// Which problems and answers go on which printed page. The plan depends on
// the worksheet alone, so the PDF, the printer and the preview agree on it.
#pragma once

#include "sheet/worksheet.h"

#include <vector>

namespace sheet {

// Two columns of five problems, each with room to work below it.
inline constexpr int kProblemsPerPage = 10;
// Printed lines of the answer key on one page.
inline constexpr int kAnswerLinesPerPage = 30;

struct Page {
    enum class Kind { Problems, Answers };
    Kind kind;
    int first;  // index of the page's first problem, or answer entry
    int count;  // problems or entries on the page

    friend bool operator==(const Page&, const Page&) = default;
};

// The problem pages, then (if the sheet has answers) the key's pages. An
// entry of the key is never split across pages.
std::vector<Page> PlanPages(const Worksheet& worksheet);

}  // namespace sheet
