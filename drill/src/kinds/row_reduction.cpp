/*
 * Brings each row of an exercise to standard form aχ＋bｙ＝c as numbered working lines, and draws the
 * 加減法 pairs whose rows need that rewriting. ReduceRows hands each printed row to a kind's steps
 * function; MultipliedSteps and MovedSteps write their opening line and then pass the result to
 * Tidied, which always expands, collects, moves constants across and collects again, in that
 * order. DrawPair draws an answer and two rows through it, then draws again until the working fits
 * the level and every row the kind's own reduce produces is in lowest terms.
 */
#include "row_reduction.h"

#include "../attempt_steps.h"
#include "../common_factor.h"
#include "../draws.h"
#include "drill/linear_notation.h"
#include "kind_support.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace drill::kinds {
namespace {

// The form every product here is given: once a row is multiplied or a bracket opened, its numbers
// print as integers.
const NumberForm kWhole = NumberForm::Integer();

// Each bracket multiplied out in place, its terms in their order.
Side Expanded(const Side& side)
{
    Side expanded;
    for (const Addend& addend : side) {
        const auto* bracket = std::get_if<Bracket>(&addend);
        if (bracket == nullptr) {
            expanded.push_back(addend);
            continue;
        }
        // The inside of a bracket must hold terms only; a nested bracket makes std::get throw.
        for (const Addend& inside : bracket->inside) {
            Term term = std::get<Term>(inside);
            // The factor goes onto each inside term: (1/3)(χ＋1) gives χ/3 and 1/3, 2(χ＋1) gives 2χ
            // and 2.
            term.coefficient = bracket->factor * term.coefficient;
            term.form = kWhole;
            expanded.push_back(term);
        }
    }
    return expanded;
}

// Each unknown's terms added up where the first of them stands.
Side Collected(const Side& side)
{
    Side collected;
    std::vector<Unknown> seen;
    for (const Addend& addend : side) {
        // The side must already be expanded, since a bracket here makes std::get throw.
        const auto& term = std::get<Term>(addend);
        if (!term.unknown) {
            collected.push_back(term);
        } else if (std::find(seen.begin(), seen.end(), *term.unknown) == seen.end()) {
            seen.push_back(*term.unknown);
            // Evaluate adds every term of this unknown on the side, so 2χ＋3＋χ becomes 3χ＋3;
            // constants are not added up here but kept where they stand.
            collected.push_back(Times(Evaluate(side).Coefficient(*term.unknown), *term.unknown));
        }
    }
    return collected;
}

// The left side's constants moved to the right, after its own.
Relation Moved(const Side& left, const Side& right)
{
    // The right side is kept first and the left's constants follow it negated: χ＋3＝5 becomes
    // χ＝5－3.
    Relation moved{{{}, right}};
    for (const Addend& addend : left) {
        const auto& term = std::get<Term>(addend);
        if (term.unknown) {
            moved.sides[0].push_back(term);
        } else {
            moved.sides[1].push_back(Constant(-term.coefficient));
        }
    }
    return moved;
}

Relation Standard(const Relation& relation)
{
    // The form holds the constant as if on the left, so its negation is the right side: χ＝5－3
    // gives χ＋0ｙ＝2 written with χ, then ｙ, then the sum.
    const LinearForm form = Equations(relation).at(0);
    return {{{Times(form.Coefficient(Unknown::X), Unknown::X), Times(form.Coefficient(Unknown::Y), Unknown::Y)},
             {Constant(-form.ConstantTerm())}}};
}

Addend Multiplied(const Addend& addend, const Rational& multiplier)
{
    if (const auto* term = std::get_if<Term>(&addend)) {
        Term product = *term;
        product.coefficient = multiplier * term->coefficient;
        product.form = kWhole;
        return product;
    }
    // Only a bracket's factor is scaled and its inside left alone: ×6 turns (1/3)(χ＋1) into
    // 2(χ＋1), which Tidied then expands.
    Bracket product = std::get<Bracket>(addend);
    product.factor = multiplier * product.factor;
    product.form = kWhole;
    return product;
}

// aχ＋bｙ＝c through (x, y), drawn as the 加減法 problems draw theirs: a
// positive, b nonzero, common factors cancelled.
Relation DrawPlainRow(RandomSource& source, const LevelBounds& bounds, int x, int y)
{
    const int a = DrawBetween(source, 1, bounds.coefficient);
    const int b = DrawNonZero(source, bounds.coefficient);
    // c is worked out at the answer so the row passes through (x, y); a factor shared by all three
    // is divided out, so 2χ＋4ｙ＝10 prints as χ＋2ｙ＝5.
    const StandardEquation row = ReduceCommonFactor({a, b, a * x + b * y});
    return StandardForm(row.a, row.b, row.c);
}

// Whether every row the method works has no factor common to its
// coefficients and constant: a teacher would cancel it before going on.
bool ReducesToLowestTerms(const Exercise& exercise)
{
    // Runs the kind's own reduce, so these are the rows the method actually works, rewritten or as
    // printed.
    for (const Reduction::Row& row : exercise.kind->reduce(exercise).rows) {
        const LinearForm form = Equations(row.relation).at(0);
        // gcd(0, n) is |n|, so starting from 0 leaves the gcd of all three numbers; all zero
        // leaves 0, which fails below.
        std::int64_t divisor = 0;
        for (const Rational& number :
             {form.Coefficient(Unknown::X), form.Coefficient(Unknown::Y), form.ConstantTerm()}) {
            if (!number.IsInteger()) {
                return false;
            }
            divisor = std::gcd(divisor, number.Numerator());
        }
        // 6χ＋3ｙ＝9 has divisor 3 and is refused.
        if (divisor != 1) {
            return false;
        }
    }
    return true;
}

bool HasUnknown(const Side& side)
{
    // Expanded first, so an unknown inside a bracket on the right still counts.
    for (const Addend& addend : Expanded(side)) {
        if (std::get<Term>(addend).unknown) {
            return true;
        }
    }
    return false;
}

enum class Sort { Unknowns, Numbers };

// The side's terms of one sort appended to `to`, each with its sign turned
// where it `crosses` to the other side.
void Append(Side& to, const Side& side, Sort sort, bool crosses)
{
    for (const Addend& addend : side) {
        Term term = std::get<Term>(addend);
        if (term.unknown.has_value() == (sort == Sort::Unknowns)) {
            term.coefficient = crosses ? -term.coefficient : term.coefficient;
            to.push_back(term);
        }
    }
}

}  // namespace

Reduction ReduceRows(const Exercise& exercise, Working (*steps)(const Relation& row, int number))
{
    Reduction reduction;
    // New rows are numbered after the printed ones: with two printed rows, ③ and ④.
    int next = static_cast<int>(exercise.rows.size()) + 1;
    int number = 0;
    for (const Relation& row : exercise.rows) {
        // number counts printed rows from 1, so the steps can label their first line ①×6 or ②を移項.
        Working lines = steps(row, ++number);
        if (lines.empty()) {
            // A row that needs no rewriting is worked under its printed number.
            reduction.rows.push_back({number, row});
            continue;
        }
        // The last line's equation becomes the new row, and that line names it.
        lines.back().names = next;
        reduction.rows.push_back({next++, lines.back().relation});
        reduction.lines.insert(reduction.lines.end(), lines.begin(), lines.end());
    }
    return reduction;
}

Working Tidied(const Relation& relation)
{
    Working steps;
    Relation current = relation;
    // A line is recorded only when the printed equation changes, yet current always moves on, so a
    // later step starts from the last rewriting even when it wrote nothing.
    const auto step = [&](Rewriting how, Relation next) {
        if (FormatRelation(next) != FormatRelation(current)) {
            steps.push_back({Rewrite{how}, next});
        }
        current = std::move(next);
    };
    // Expansion must come first because Collected and Moved accept terms only; Standard last puts
    // χ, then ｙ, and adds up the moved constants.
    step(Rewriting::Expand, {{Expanded(current.sides.at(0)), Expanded(current.sides.at(1))}});
    step(Rewriting::Collect, {{Collected(current.sides[0]), current.sides[1]}});
    step(Rewriting::MoveAcross, Moved(current.sides[0], current.sides[1]));
    step(Rewriting::Collect, Standard(current));
    return steps;
}

Working MultipliedSteps(const Relation& row, int number, const Rational& multiplier)
{
    Relation multiplied;
    for (const Side& side : row.sides) {
        Side& product = multiplied.sides.emplace_back();
        for (const Addend& addend : side) {
            product.push_back(Multiplied(addend, multiplier));
        }
    }
    // The line shows the multiplier's numerator, the whole number (an lcm of denominators) the
    // callers pass.
    Working lines{{MultiplyRow{number, multiplier.Numerator()}, multiplied}};
    const Working tidied = Tidied(multiplied);
    lines.insert(lines.end(), tidied.begin(), tidied.end());
    return lines;
}

Working MovedSteps(const Relation& row, int number)
{
    if (!HasUnknown(row.sides.at(1))) {
        return {};
    }
    // A bracket (an age some years on, 2（ｙ＋12）) is multiplied out first,
    // 「②を整理」, so that 移項 moves terms alone and goes on from it.
    const Relation expanded{{Expanded(row.sides[0]), Expanded(row.sides[1])}};
    Working lines;
    // The bracket line appears only when expanding changed the row; the move then becomes a plain
    // rewrite under it rather than the heading line.
    if (expanded != row) {
        lines.push_back({TidyRow{number}, expanded});
    }
    const Side& left = expanded.sides[0];
    const Side& right = expanded.sides[1];
    Relation moved{{{}, {}}};
    // The order gives, for 2χ＋3＝ｙ＋1, the moved row 2χ－ｙ＝1－3, which Tidied then adds up.
    Append(moved.sides[0], left, Sort::Unknowns, false);
    Append(moved.sides[0], right, Sort::Unknowns, true);
    Append(moved.sides[1], right, Sort::Numbers, false);
    Append(moved.sides[1], left, Sort::Numbers, true);
    if (lines.empty()) {
        lines.push_back({MoveTerms{number}, moved});
    } else {
        lines.push_back({Rewrite{Rewriting::MoveAcross}, moved});
    }
    const Working tidied = Tidied(moved);
    lines.insert(lines.end(), tidied.begin(), tidied.end());
    return lines;
}

bool WorkingFitsLevel(const Exercise& exercise, const DrawRules& rules)
{
    return WorkingFits(exercise, BoundsOf(rules.level), rules.draws);
}

Exercise DrawPair(const Kind& kind, const DrawRules& rules, RandomSource& source, FeaturedRow featured, PairFits fits)
{
    const Level level = rules.level;
    const LevelBounds bounds = BoundsOf(level);
    const auto draw = [&](RandomSource& from) {
        const int x = DrawAnswer(from, bounds);
        const int y = DrawAnswer(from, bounds);
        // Below level 3 one row is featured and the other plain; level 3 features both.
        std::vector<Relation> rows{featured(from, level, x, y), level == Level::Advanced
                                                                    ? featured(from, level, x, y)
                                                                    : DrawPlainRow(from, bounds, x, y)};
        // A coin puts the featured row second half the time.
        if (from.DrawCoin() == 1) {
            std::swap(rows[0], rows[1]);
        }
        return Exercise{
            &kind, Method::AddSubtract, rows, {Unknown::X, Unknown::Y}, {}, {{Unknown::X, x}, {Unknown::Y, y}}};
    };
    const auto accept = [&](const Exercise& exercise) {
        // Both tests see the whole pair: the working's numbers at the level and each reduced row's
        // lowest terms.
        return fits(exercise, rules) && ReducesToLowestTerms(exercise);
    };
    return DrawUntilAccepted(source, draw, accept);
}

}  // namespace drill::kinds
