// An elimination as a textbook sets it down, a column sum (筆算):
//
//   ①×2　    10χ－6ｙ＝44
//   ②×3　＋） 9χ＋6ｙ＝－6
//           ─────────────
//            19χ      ＝38
//
// the two rows it combines, term under term, the second after 「＋）」 or
// 「－）」, a rule, and the row they make, the eliminated unknown's place
// left empty. It stands for the working's line that combines the rows and
// for the lines just before it that multiply them, which it writes as its
// own rows. The printed pages draw it; the text form keeps the lines.
#pragma once

#include "drill/exercise.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sheet {

struct ColumnSum {
    struct Row {
        std::string label;  // "①×2", "②"; empty for the row they make
        // Each unknown's term in the unknowns' order, empty where the row
        // has none; then "＝" and the constant. A term after another has
        // its sign, "＋6ｙ"; the first only a minus.
        std::vector<std::string> cells;
        std::string mark;  // "……③" where the row is named; else empty

        friend bool operator==(const Row&, const Row&) = default;
    };

    std::size_t line = 0;        // the combining line's index in the working
    std::size_t multiplied = 0;  // the lines just before it, multiplying its rows, that it writes: 0 ... 2
    std::string sign;            // "＋）" or "－）", before the second row
    Row first;
    Row second;
    Row result;

    friend bool operator==(const ColumnSum&, const ColumnSum&) = default;
};

// The rows a column sum takes in the key's column: its three rows, the rule
// drawn between the second and the result.
inline constexpr int kColumnSumRows = 3;

// Every combining line of `working`, the exercise's, that sets as a column
// sum, in order: each whose rows are terms of the unknowns on the left and
// a number on the right, as eliminations' rows are. A line whose rows are
// not (a fraction stays stacked on its line) is left as it is.
std::vector<ColumnSum> ColumnSums(const drill::Exercise& exercise, const drill::Working& working);

}  // namespace sheet
