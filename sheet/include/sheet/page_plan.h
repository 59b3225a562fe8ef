// Which problems and answers go on which printed page, and in which of its
// two columns. The plan depends on the worksheet alone, so the PDF, the
// printer and the preview agree on it.
#pragma once

#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <vector>

namespace sheet {

// Two columns of at most five problems, each with room to work below it
// (kWorkingRoom at least); taller problems, and a section's heading, leave
// room for fewer.
inline constexpr int kProblemsPerColumn = 5;
// Rows of the answer key in one of a page's two columns.
inline constexpr int kAnswerRowsPerColumn = 30;

// The rows a line of the key takes: two for a line with a fraction, which
// stands stacked ("/" is the linear notation's fraction bar and nothing
// else), one for any other.
int KeyLineRows(const std::string& line);

// The rows an entry of the key takes in its column: its printed lines and,
// after a worked solution, an empty row that sets it apart from the next.
int KeyRows(const AnswerEntry& entry);

// A run of problems, or of answer entries, down one column of a page.
struct Column {
    int first;  // index of the column's first problem, or answer entry
    int count;

    friend bool operator==(const Column&, const Column&) = default;
};

struct Page {
    enum class Kind { Problems, Answers };
    Kind kind;
    std::vector<Column> columns;  // the left column, then the right one if any

    friend bool operator==(const Page&, const Page&) = default;
};

// The problem pages, then (if the sheet has answers) the key's pages, each
// filling its left column before its right. Neither a problem nor an entry
// of the key is ever split across columns.
std::vector<Page> PlanPages(const Worksheet& worksheet);

}  // namespace sheet
