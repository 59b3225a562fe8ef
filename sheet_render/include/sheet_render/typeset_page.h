// The document's problem cells and key entries set for the page: the
// formulas a cell holds and where they stand in it, and the formulas of an
// entry of the key. Everything stands in the rows the document gives it
// (sheet/document.h), so the plan and the painting place everything alike.
#pragma once

#include "sheet/document.h"
#include "sheet/page_plan.h"
#include "sheet_render/typeset.h"

#include <optional>
#include <vector>

namespace sheet {

// The page is drawn in tenths of a millimetre on A4, and scaled to the
// paper: a font's pixel size is a whole number of these units, fine enough
// for any text size.
inline constexpr double kPaperWidth = 2100;
inline constexpr double kPaperHeight = 2970;
inline constexpr double kMargin = 150;
inline constexpr double kColumnWidth = (kPaperWidth - 2 * kMargin) / kProblemColumns;

// A row of the plan on the problem pages: 6 mm, the ruled line of a school
// notebook, on A4.
inline constexpr double kRowPitch = 60;

// The band of the problem pages that holds the problems' columns.
inline constexpr double kGridTop = 400;
inline constexpr double kGridBottom = kGridTop + kProblemColumnRows * kRowPitch;

inline constexpr int kTextSize = 42;     // ≈ 12 pt, the drill window's equation size
inline constexpr int kHeadingSize = 38;  // a section's instruction, a little below the equations
static_assert(kHeadingLineLength * kHeadingSize <= kColumnWidth, "a heading's line runs wider than its column");

// A problem as its cell holds it, in the page's units from the cell's top.
struct ProblemSetting {
    std::string label;             // "(1)"
    std::vector<QString> heading;  // its section's heading, line by line, where it opens its section
    std::vector<double> headingBaselines;
    std::vector<TypesetFormula> rows;     // ①, ② (, ③); one for an A＝B＝C problem
    std::vector<QString> marks;           // "……①" beside each row; none for one row
    std::optional<TypesetFormula> given;  // the values the problem states, under its rows
    std::vector<double> baselines;        // of each row, then of the given values
    double height;                        // heading and problem, without the room to work: its rows in the plan
    double workingRoom;                   // the least room to work below it
    double room;                          // the room to work below it on its page
};

ProblemSetting SetProblem(const ProblemCell& cell);

// An entry of the key: its label, and the formulas of its lines: the
// working's, then the answer line as one formula for each answer, "答　χ＝2，"
// and "ｙ＝－3", so that the painter can stand the answers of a column
// under one another.
struct KeyEntrySetting {
    QString label;
    std::vector<TypesetFormula> lines;    // the working's
    std::vector<TypesetFormula> answers;  // the answer line's pieces
    std::vector<int> lineRows;            // of each line, the answer line last
};

KeyEntrySetting SetKeyEntry(const KeyCell& cell);

}  // namespace sheet
