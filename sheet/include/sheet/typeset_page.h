// The problems and the key's entries set for the page: which formulas a
// problem's cell holds and where they stand in it, and the formulas of an
// entry of the key. The heights are known without a font (see typeset.h),
// so the page plan and the painting place everything alike.
#pragma once

#include "sheet/typeset.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <optional>
#include <vector>

namespace sheet {

// The page is drawn in tenths of a millimetre on A4: a font's pixel size is
// a whole number of these units, fine enough for any text size.
inline constexpr double kPaperWidth = 2100;
inline constexpr double kMargin = 150;
inline constexpr double kColumnWidth = (kPaperWidth - 2 * kMargin) / 2;

// The band of the problem pages that holds the problems' columns.
inline constexpr double kGridTop = 400;
inline constexpr double kGridBottom = 2820;

inline constexpr int kTextSize = 42;     // ≈ 12 pt, the drill window's equation size
inline constexpr int kHeadingSize = 38;  // a section's instruction, a little below the equations

// The room below a problem left for working: a column takes no more
// problems than leave each this much at least.
inline constexpr double kWorkingRoom = 300;

// A problem as its cell holds it, in the page's units from the cell's top.
struct ProblemSetting {
    int number;                    // as labelled, from 1
    std::vector<QString> heading;  // its section's heading, line by line, where it opens its section
    std::vector<double> headingBaselines;
    std::vector<Formula> rows;      // ①, ② (, ③); one for an A＝B＝C problem
    std::optional<Formula> given;   // the values the problem states, under its rows
    std::vector<double> baselines;  // of each row, then of the given values
    double rowsTop;                 // the top of the first row
    double height;                  // heading and problem, without the room to work
};

// Every problem of the sheet, in order.
std::vector<ProblemSetting> SetProblems(const Worksheet& worksheet);

// The formulas of the key's entries, one for each line of EntryLines: the
// answers on the label's line, or the label alone over the working's lines.
// None when the sheet has no key.
std::vector<std::vector<Formula>> SetAnswerKey(const Worksheet& worksheet);

}  // namespace sheet
