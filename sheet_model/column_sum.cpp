#include "sheet/column_sum.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

namespace sheet {
namespace {

using drill::Relation;
using drill::Term;
using drill::Unknown;

// A row as a column sum writes it: a term for each unknown, none twice, on
// the left, and one number on the right, none of them a fraction, which
// would stand stacked. Nothing for any other relation.
struct PlainRow {
    std::array<std::optional<Term>, 3> terms;  // χ, ｙ, ｚ
    Term constant;
};

bool Flat(const Term& term)
{
    return (term.coefficient.IsInteger() || term.form.kind == drill::NumberForm::Kind::Decimal) &&
           !term.letterCoefficient;
}

std::optional<PlainRow> PlainRowOf(const Relation& relation)
{
    if (relation.sides.size() != 2 || relation.sides[1].size() > 1) {
        return std::nullopt;
    }
    PlainRow row;
    for (const drill::Addend& addend : relation.sides[0]) {
        const auto* term = std::get_if<Term>(&addend);
        if (term == nullptr || !Flat(*term) || !term->unknown) {
            return std::nullopt;
        }
        const auto index = static_cast<std::size_t>(*term->unknown);
        if (index >= row.terms.size() || row.terms.at(index)) {
            return std::nullopt;
        }
        row.terms.at(index) = *term;
    }
    if (!relation.sides[1].empty()) {
        const auto* constant = std::get_if<Term>(&relation.sides[1].front());
        if (constant == nullptr || !Flat(*constant) || constant->unknown) {
            return std::nullopt;
        }
        row.constant = *constant;
    }
    return row;
}

// The row's cells in the columns `used`: each term signed as it follows
// the one before it, then "＝" and the constant.
ColumnSum::Row Cells(const PlainRow& row, const std::array<bool, 3>& used, std::string label, int names)
{
    ColumnSum::Row cells{std::move(label), {}, names != 0 ? drill::RowMark(names) : std::string()};
    bool first = true;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used.at(i)) {
            continue;
        }
        std::string cell;
        if (const std::optional<Term>& term = row.terms.at(i)) {
            cell = drill::FormatSide({*term});
            if (!first && term->coefficient > 0) {
                cell.insert(0, "＋");
            }
            first = false;
        }
        cells.cells.push_back(std::move(cell));
    }
    cells.cells.emplace_back("＝");
    cells.cells.push_back(drill::FormatSide({row.constant}));
    return cells;
}

// What row `number` says where the working at `before` combines it: the
// line that last named it, or else the reduction's row.
std::optional<Relation> RowBefore(int number, const drill::Working& working, std::size_t before,
                                  const drill::Reduction& reduction)
{
    for (std::size_t i = before; i-- > 0;) {
        if (working[i].names == number) {
            return working[i].relation;
        }
    }
    for (const drill::Reduction::Row& row : reduction.rows) {
        if (row.number == number) {
            return row.relation;
        }
    }
    return std::nullopt;
}

struct Operand {
    ColumnSum::Row row;
    PlainRow plain;
};

}  // namespace

std::vector<ColumnSum> ColumnSums(const drill::Exercise& exercise, const drill::Working& working)
{
    const drill::Reduction reduction = exercise.kind != nullptr ? exercise.kind->reduce(exercise)
                                                                : drill::AsPrinted(exercise);
    std::vector<ColumnSum> sums;
    std::size_t free = 0;  // the first line no earlier sum has taken
    for (std::size_t line = 0; line < working.size(); ++line) {
        const auto* combine = std::get_if<drill::CombineRows>(&working[line].step);
        if (combine == nullptr) {
            continue;
        }
        ColumnSum sum{line, 0, combine->add ? "＋）" : "－）", {}, {}, {}};
        // Each row as multiplied on a line just before (that line written
        // as the sum's row), or as it stands.
        std::array<std::optional<Relation>, 2> relations;
        std::array<int, 2> names{};
        const std::array<drill::MultiplyRow, 2> operands{combine->first, combine->second};
        for (std::size_t k = 0; k < operands.size(); ++k) {
            if (operands.at(k).by == 1) {
                relations.at(k) = RowBefore(operands.at(k).row, working, line, reduction);
                continue;
            }
            const std::size_t back = std::min<std::size_t>(2, line - free);
            for (std::size_t i = line - back; i < line; ++i) {
                if (working[i].step == drill::WorkingStep(operands.at(k))) {
                    relations.at(k) = working[i].relation;
                    names.at(k) = working[i].names;
                    sum.multiplied = std::max(sum.multiplied, line - i);
                }
            }
        }
        if (!relations[0] || !relations[1]) {
            continue;
        }
        const std::optional<PlainRow> first = PlainRowOf(*relations[0]);
        const std::optional<PlainRow> second = PlainRowOf(*relations[1]);
        const std::optional<PlainRow> result = PlainRowOf(working[line].relation);
        // The lines it writes must be the ones it takes: nothing between.
        const std::size_t written = (operands[0].by != 1 ? 1U : 0U) + (operands[1].by != 1 ? 1U : 0U);
        const bool together = sum.multiplied == written;
        if (!first || !second || !result || !together) {
            continue;
        }
        std::array<bool, 3> used{};
        for (std::size_t i = 0; i < used.size(); ++i) {
            used.at(i) = first->terms.at(i) || second->terms.at(i) || result->terms.at(i);
        }
        const auto label = [](const drill::MultiplyRow& row) {
            return row.by == 1 ? drill::RowName(row.row) : drill::StepLabel(row);
        };
        sum.first = Cells(*first, used, label(operands[0]), names[0]);
        sum.second = Cells(*second, used, label(operands[1]), names[1]);
        sum.result = Cells(*result, used, {}, working[line].names);
        sums.push_back(std::move(sum));
        free = line + 1;
    }
    return sums;
}

}  // namespace sheet
