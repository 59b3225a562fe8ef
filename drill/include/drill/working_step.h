// What each line of a worked solution does, as typed values: the rows it
// works on by number, and its multipliers or values. The text that heads a
// line (「①×2」「②を①に代入」) is written from these by StepLabel alone, so
// nothing needs to read a label back to learn what a line did.
#pragma once

#include "drill/expression.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace drill {

// 「①×2」: row `row` multiplied by `by`.
struct MultiplyRow {
    int row = 0;
    std::int64_t by = 1;

    friend bool operator==(const MultiplyRow&, const MultiplyRow&) = default;
};

// 「①×3＋②×2」, 「①－②」: the first row times its multiplier, plus or minus
// the second times its own; a multiplier of 1 is not written.
struct CombineRows {
    MultiplyRow first;
    bool add = true;
    MultiplyRow second;

    friend bool operator==(const CombineRows&, const CombineRows&) = default;
};

// 「④÷2」: row `row`, whose whole coefficients and constant share the factor
// `by`, divided through by it.
struct DivideRow {
    int row = 0;
    std::int64_t by = 1;

    friend bool operator==(const DivideRow&, const DivideRow&) = default;
};

// 「ｙ＝3を①に代入」: values found so far put into row `row`, in the order of
// the unknowns.
struct PutValues {
    std::vector<Relation> values;
    int row = 0;

    friend bool operator==(const PutValues&, const PutValues&) = default;
};

// 「②を①に代入」: row `expression`, an unknown alone on its left, put into
// row `into` in place of that unknown.
struct PutExpression {
    int expression = 0;
    int into = 0;

    friend bool operator==(const PutExpression&, const PutExpression&) = default;
};

// 「①を整理」: row `row` expanded, collected and its terms moved across; the
// lines that go on from it are Rewrites.
struct TidyRow {
    int row = 0;

    friend bool operator==(const TidyRow&, const TidyRow&) = default;
};

// 「①を移項」: row `row`, with unknowns on both sides, its unknowns' terms
// moved to the left and its numbers to the right; the lines that go on from
// it are Rewrites.
struct MoveTerms {
    int row = 0;

    friend bool operator==(const MoveTerms&, const MoveTerms&) = default;
};

// 「3χ＋ｙ＝－13……①」: one of the equations the problem's one row A＝B＝C
// holds, named as a row of its own. It has no label: the problem's row has
// no name on the page for a label to refer to.
struct SplitRow {
    friend bool operator==(const SplitRow&, const SplitRow&) = default;
};

// 「χ＝2，ｙ＝1を①に代入」: the values the problem states put into row `row`.
struct PutGiven {
    std::vector<Relation> values;
    int row = 0;

    friend bool operator==(const PutGiven&, const PutGiven&) = default;
};

// 「答　χ＝2，ｙ＝－3」: the line that closes a worked solution, with a value
// for each unknown asked for. Its values are the line's equations.
struct GiveAnswers {
    std::vector<Relation> values;

    friend bool operator==(const GiveAnswers&, const GiveAnswers&) = default;
};

// How a line that goes on from the one above rewrote it.
enum class Rewriting {
    Expand,      // brackets multiplied out
    Collect,     // each unknown's terms, or the numbers, added up
    MoveAcross,  // 移項: terms moved to the other side
    Divide,      // both sides divided by the coefficient: an unknown's value
};

// A line without a heading of its own, going on from the one above.
struct Rewrite {
    Rewriting how = Rewriting::Collect;

    friend bool operator==(const Rewrite&, const Rewrite&) = default;
};

using WorkingStep = std::variant<MultiplyRow, CombineRows, DivideRow, PutValues, PutExpression, TidyRow, MoveTerms,
                                 SplitRow, PutGiven, Rewrite, GiveAnswers>;

// The text that heads a line doing `step`: 「①×2」, 「①×3＋②」, 「④÷2」, 「ｙ＝3を①に代入」,
// 「②を①に代入」, 「①を整理」, 「①を移項」, 「χ＝2，ｙ＝1を①に代入」, 「答」;
// empty for a SplitRow and a Rewrite.
std::string StepLabel(const WorkingStep& step);

}  // namespace drill
