// The two methods of solving a pair of equations in standard form, line by
// line, for any two unknowns (χ and ｙ, or the a and b of a problem that asks
// for coefficients) and any rational solution.
#pragma once

#include "drill/kinds.h"

#include <optional>
#include <span>

namespace drill::methods {

using Row = Reduction::Row;

// 加減法: eliminates the unknown whose two coefficients have the smaller
// least common multiple in magnitude (`second` on a tie), multiplying each
// row by the smallest number that makes those coefficients equal in
// magnitude and showing a row only when its multiplier is not 1; then the
// first row minus the second when their signs are the same, plus when they
// differ; then the value found is put back into the first row. Both rows
// are "p·first＋q·second＝r" with integer p, q, r.
Working AddSubtract(const Row& first, const Row& second, Unknown firstUnknown, Unknown secondUnknown,
                    const KnownValues& answer);

// 加減法 for three unknowns: the unknown that is cheapest to take out (the
// smallest common multiples of its coefficients) is taken out of two pairs
// of rows, or of one pair where a row lacks it already, each result a new
// row numbered on from the last ("①＋②　3χ＋2ｙ＝9……④"); then AddSubtract
// works the two rows left, and both values are put into a row that holds the
// third unknown. `unknowns` are the three in the order the rows write them.
// Each row it makes whose terms share a factor is divided through, unless
// `dividing` says not to.
Working AddSubtractThree(std::span<const Row> rows, std::span<const Unknown> unknowns, const KnownValues& answer,
                         Dividing dividing);

// 「④÷2　χ－2ｚ＝－13……⑤」: `row` divided through by the common factor of
// its whole coefficients and constant, named `number`, its terms in the
// order of `unknowns`; nothing where they share none.
std::optional<WorkingLine> DividedThrough(const Row& row, std::span<const Unknown> unknowns, int number);

// 代入法: `slope` ("ｙ＝mχ＋n" or "χ＝mｙ＋n") is put into `standard`, which
// is expanded and solved for the other unknown, whose value is then put into
// `slope`.
Working Substitution(const Row& standard, const Row& slope, const KnownValues& answer);

// Whether `relation` is a slope form: one unknown alone on the left.
bool IsSlopeForm(const Relation& relation);

}  // namespace drill::methods
