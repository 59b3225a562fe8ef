#include "methods.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

namespace drill::methods {
namespace {

// Numbers in these lines are written as fractions where they are not whole.
const NumberForm kExact = NumberForm::Fraction();

// The coefficients p and q of a row p·u + q·v = r.
struct Pair {
    Rational p;
    Rational q;
};

LinearForm FormOf(const Relation& relation)
{
    return Equations(relation).at(0);
}

Pair PairOf(const Relation& relation, Unknown u, Unknown v)
{
    const LinearForm form = FormOf(relation);
    return {form.Coefficient(u), form.Coefficient(v)};
}

// The form's equation as a row is written: its terms in the order of
// `unknowns`, those of 0 left out, then its constant on the right.
Relation Written(const LinearForm& form, std::span<const Unknown> unknowns)
{
    Side terms;
    for (const Unknown unknown : unknowns) {
        if (form.Coefficient(unknown) != 0) {
            terms.push_back(Times(form.Coefficient(unknown), unknown, kExact));
        }
    }
    return {{terms, {Constant(-form.ConstantTerm(), kExact)}}};
}

Relation Equal(Side left, Side right)
{
    return {{std::move(left), std::move(right)}};
}

// A coefficient times the value put in for its unknown: "2×3", "2×（－3）".
Addend Substituted(const Rational& coefficient, const Rational& value)
{
    return Product{coefficient, value, kExact, kExact};
}

// A value put in that opens its side with no factor written needs no
// brackets, 「－4－ｙ＋3×（－1）」 and 「χ＝－2＋1」, as a textbook writes them:
// there it is a number like any other.
Side Unbracketed(Side side)
{
    if (const auto* product = side.empty() ? nullptr : std::get_if<Product>(&side.front());
        product != nullptr && product->coefficient == 1) {
        side.front() = Constant(product->value, product->valueForm);
    }
    return side;
}

// The side without the numbers and products worth 0 that putting in a value
// of 0 leaves, "－3×0", "＋0", which a textbook does not write; "0" where
// nothing else is left.
Side WithoutZeros(Side side)
{
    const auto zero = [](const Addend& addend) {
        if (const auto* term = std::get_if<Term>(&addend)) {
            return !term->unknown && term->coefficient == 0;
        }
        const auto* product = std::get_if<Product>(&addend);
        return product != nullptr && (product->coefficient == 0 || product->value == 0);
    };
    std::erase_if(side, zero);
    if (side.empty()) {
        side.push_back(Constant(0));
    }
    return side;
}

std::int64_t WholeMagnitude(const Rational& value)
{
    if (!value.IsInteger() || value == 0) {
        throw std::invalid_argument("加減法 needs whole, nonzero coefficients");
    }
    return value.Numerator() < 0 ? -value.Numerator() : value.Numerator();
}

// From coefficient·unknown = coefficient·value to unknown = value.
Working Isolate(Unknown unknown, const Rational& coefficient, const Rational& value)
{
    return {{Rewrite{Rewriting::Collect},
             Equal({Times(coefficient, unknown, kExact)}, {Constant(coefficient * value, kExact)})},
            {Rewrite{Rewriting::Divide}, Answer(unknown, value)}};
}

void Append(Working& lines, const Working& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// How 加減法 takes an unknown out of two rows: each row multiplied by the
// smallest number that makes the unknown's two coefficients equal in
// magnitude, and always the first row first: plus the second when the signs
// differ, minus it when not.
struct Combination {
    std::int64_t common;  // the magnitude both coefficients are brought to
    std::int64_t multiplier1;
    std::int64_t multiplier2;
    bool add;
};

Combination CombinationFor(const Rational& coefficient1, const Rational& coefficient2)
{
    const std::int64_t common = std::lcm(WholeMagnitude(coefficient1), WholeMagnitude(coefficient2));
    return {common, common / WholeMagnitude(coefficient1), common / WholeMagnitude(coefficient2),
            (coefficient1 < 0) != (coefficient2 < 0)};
}

LinearForm Combined(const LinearForm& one, const LinearForm& two, const Combination& combination)
{
    const LinearForm first = Rational(combination.multiplier1) * one;
    const LinearForm second = Rational(combination.multiplier2) * two;
    return combination.add ? first + second : first - second;
}

// ① plus ②, ①×3 minus ②×2.
CombineRows CombinedStep(int first, int second, const Combination& combination)
{
    return {{first, combination.multiplier1}, combination.add, {second, combination.multiplier2}};
}

// The multiplied rows, where a multiplier is not 1, each written in the order
// of `unknowns`.
Working MultipliedLines(const Row& first, const Row& second, const Combination& combination,
                        std::span<const Unknown> unknowns)
{
    Working lines;
    for (const auto& [row, multiplier] :
         {std::pair{&first, combination.multiplier1}, std::pair{&second, combination.multiplier2}}) {
        if (multiplier != 1) {
            lines.push_back({MultiplyRow{row->number, multiplier},
                             Written(Rational(multiplier) * FormOf(row->relation), unknowns)});
        }
    }
    return lines;
}

// The row with the values of its other unknowns put in, then solved for
// `unknown`. The row's terms keep their places, written in the order of
// `unknowns`; the values put in come to one number where the first of them
// stood.
Working PutInto(const Row& row, std::span<const Unknown> unknowns, Unknown unknown, const KnownValues& answer)
{
    const LinearForm form = FormOf(row.relation);
    Rational knownPart = 0;
    std::vector<Relation> values;  // what is put in, named in the label
    for (const Unknown known : unknowns) {
        if (known != unknown && form.Coefficient(known) != 0) {
            knownPart = knownPart + form.Coefficient(known) * answer.at(known);
            values.push_back(Answer(known, answer.at(known)));
        }
    }
    const Addend unknownTerm = Times(form.Coefficient(unknown), unknown, kExact);
    Side substituted;
    Side collected;
    bool knownPartPlaced = false;
    for (const Unknown known : unknowns) {
        if (known == unknown) {
            substituted.push_back(unknownTerm);
            collected.push_back(unknownTerm);
        } else if (form.Coefficient(known) != 0) {
            if (!knownPartPlaced) {
                collected.push_back(Constant(knownPart, kExact));
                knownPartPlaced = true;
            }
            substituted.push_back(Substituted(form.Coefficient(known), answer.at(known)));
        }
    }
    const Addend r = Constant(-form.ConstantTerm(), kExact);
    // A value of 0 puts nothing in: its term goes, and the lines it leaves
    // the same are written once.
    Working lines{
        {PutValues{std::move(values), row.number}, Equal(Unbracketed(WithoutZeros(substituted)), {r})},
        {Rewrite{Rewriting::Collect}, Equal(WithoutZeros(collected), {r})},
        {Rewrite{Rewriting::MoveAcross}, Equal({unknownTerm}, WithoutZeros({r, Constant(-knownPart, kExact)}))},
    };
    Append(lines, Isolate(unknown, form.Coefficient(unknown), answer.at(unknown)));
    return lines;
}

// `unknowns` but `left out`, in their order.
std::vector<Unknown> Without(std::span<const Unknown> unknowns, Unknown leftOut)
{
    std::vector<Unknown> rest;
    std::copy_if(unknowns.begin(), unknowns.end(), std::back_inserter(rest),
                 [&](Unknown unknown) { return unknown != leftOut; });
    return rest;
}

Rational Magnitude(const Rational& value)
{
    return value < 0 ? -value : value;
}

// One step of 加減法 on the way from three rows to two: the lines that take
// `unknown` out of two rows, the last named as row `number`, and that row.
struct Elimination {
    Working lines;
    Row row;
};

Elimination Eliminate(const Row& first, const Row& second, Unknown unknown, std::span<const Unknown> unknowns,
                      int number)
{
    const LinearForm one = FormOf(first.relation);
    const LinearForm two = FormOf(second.relation);
    const Combination combination = CombinationFor(one.Coefficient(unknown), two.Coefficient(unknown));
    Working lines = MultipliedLines(first, second, combination, unknowns);
    const Row row{number, Written(Combined(one, two, combination), unknowns)};
    lines.push_back({CombinedStep(first.number, second.number, combination), row.relation, number});
    return {lines, row};
}

// A way to bring three rows to a pair: the unknown taken out, the pairs of
// rows (by index) each combined into a new row, and the rows that lack the
// unknown already and go into the pair as they are.
struct Plan {
    Unknown eliminated;
    std::vector<std::array<std::size_t, 2>> pairs;
    std::vector<std::size_t> lacking;
    std::int64_t cost;  // the common magnitudes of the pairs, summed
};

// Whether AddSubtract can work the pair in `u` and `v`: whole, nonzero
// coefficients and a single solution.
bool Workable(const LinearForm& one, const LinearForm& two, Unknown u, Unknown v)
{
    for (const Rational& coefficient :
         {one.Coefficient(u), one.Coefficient(v), two.Coefficient(u), two.Coefficient(v)}) {
        if (!coefficient.IsInteger() || coefficient == 0) {
            return false;
        }
    }
    return one.Coefficient(u) * two.Coefficient(v) != one.Coefficient(v) * two.Coefficient(u);
}

// The plan with the smallest cost that leaves a pair AddSubtract can work;
// on a tie the later unknown is taken out (ｚ before ｙ before χ), leaving
// the earlier pair the two-unknown drills work, and the earlier pairs of rows
// are combined.
std::optional<Plan> CheapestPlan(const std::vector<LinearForm>& forms, std::span<const Unknown> unknowns)
{
    std::optional<Plan> best;
    for (auto eliminated = unknowns.rbegin(); eliminated != unknowns.rend(); ++eliminated) {
        std::vector<std::size_t> holding;
        std::vector<std::size_t> lacking;
        for (std::size_t i = 0; i < forms.size(); ++i) {
            (forms[i].Coefficient(*eliminated) != 0 ? holding : lacking).push_back(i);
        }
        std::vector<std::vector<std::array<std::size_t, 2>>> choices;
        if (holding.size() == 3) {
            choices = {{{0, 1}, {0, 2}}, {{0, 1}, {1, 2}}, {{0, 2}, {1, 2}}};
        } else if (holding.size() == 2) {
            choices = {{{holding[0], holding[1]}}};
        } else if (holding.size() == 1) {
            choices = {{}};
        }
        const std::vector<Unknown> remaining = Without(unknowns, *eliminated);
        for (const auto& pairs : choices) {
            std::vector<LinearForm> left;
            left.reserve(lacking.size() + pairs.size());
            for (const std::size_t i : lacking) {
                left.push_back(forms[i]);
            }
            std::int64_t cost = 0;
            for (const auto& [i, j] : pairs) {
                const Combination combination = CombinationFor(forms[i].Coefficient(*eliminated),
                                                               forms[j].Coefficient(*eliminated));
                cost += combination.common;
                left.push_back(Combined(forms[i], forms[j], combination));
            }
            if (Workable(left[0], left[1], remaining[0], remaining[1]) && (!best || cost < best->cost)) {
                best = Plan{*eliminated, pairs, lacking, cost};
            }
        }
    }
    return best;
}

}  // namespace

Working AddSubtract(const Row& first, const Row& second, Unknown firstUnknown, Unknown secondUnknown,
                    const KnownValues& answer)
{
    const Pair one = PairOf(first.relation, firstUnknown, secondUnknown);
    const Pair two = PairOf(second.relation, firstUnknown, secondUnknown);
    if (one.p * two.q == one.q * two.p) {
        throw std::invalid_argument("equations without a single solution");
    }
    const std::int64_t forFirst = std::lcm(WholeMagnitude(one.p), WholeMagnitude(two.p));
    const std::int64_t forSecond = std::lcm(WholeMagnitude(one.q), WholeMagnitude(two.q));
    const bool eliminateFirst = forFirst < forSecond;
    const Unknown remaining = eliminateFirst ? secondUnknown : firstUnknown;
    const Combination combination = eliminateFirst ? CombinationFor(one.p, two.p) : CombinationFor(one.q, two.q);

    const std::array unknowns{firstUnknown, secondUnknown};
    Working lines = MultipliedLines(first, second, combination, unknowns);
    const LinearForm combined = Combined(FormOf(first.relation), FormOf(second.relation), combination);
    const Rational& remainingCoefficient = combined.Coefficient(remaining);
    lines.push_back(
        {CombinedStep(first.number, second.number, combination),
         Equal({Times(remainingCoefficient, remaining, kExact)}, {Constant(-combined.ConstantTerm(), kExact)})});

    Append(lines, Isolate(remaining, remainingCoefficient, answer.at(remaining)));
    const Unknown other = eliminateFirst ? firstUnknown : secondUnknown;
    Append(lines, PutInto(first, unknowns, other, answer));
    return lines;
}

Working AddSubtractThree(std::span<const Row> rows, std::span<const Unknown> unknowns, const KnownValues& answer,
                         Dividing dividing)
{
    if (rows.size() != 3 || unknowns.size() != 3) {
        throw std::invalid_argument("three rows in three unknowns are needed");
    }
    std::vector<LinearForm> forms;
    for (const Row& row : rows) {
        forms.push_back(FormOf(row.relation));
    }
    const std::optional<Plan> plan = CheapestPlan(forms, unknowns);
    if (!plan) {
        throw std::invalid_argument("equations without a single solution, or none 加減法 brings to a pair");
    }
    const Unknown eliminated = plan->eliminated;

    Working lines;
    std::vector<Row> pair;
    for (const std::size_t i : plan->lacking) {
        pair.push_back(rows[i]);
    }
    // std::max_element rather than std::ranges::max, which the WebAssembly
    // toolchain's libc++ lacks.
    int number = std::max_element(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
                     return a.number < b.number;
                 })->number;
    for (const auto& [i, j] : plan->pairs) {
        const Elimination step = Eliminate(rows[i], rows[j], eliminated, unknowns, ++number);
        Append(lines, step.lines);
        Row made = step.row;
        if (dividing == Dividing::CommonFactors) {
            if (const std::optional<WorkingLine> divided = DividedThrough(made, unknowns, number + 1)) {
                lines.push_back(*divided);
                made = {++number, divided->relation};
            }
        }
        pair.push_back(made);
    }
    const std::vector<Unknown> remaining = Without(unknowns, eliminated);
    Append(lines, AddSubtract(pair[0], pair[1], remaining[0], remaining[1], answer));

    // Back into the row with the smallest coefficient of the unknown left, so
    // that the last division is the easiest; the first such row on a tie.
    std::optional<std::size_t> into;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Rational& coefficient = forms[i].Coefficient(eliminated);
        if (coefficient != 0 && (!into || Magnitude(coefficient) < Magnitude(forms[*into].Coefficient(eliminated)))) {
            into = i;
        }
    }
    Append(lines, PutInto(rows[*into], unknowns, eliminated, answer));
    return lines;
}

std::optional<WorkingLine> DividedThrough(const Row& row, std::span<const Unknown> unknowns, int number)
{
    const LinearForm form = FormOf(row.relation);
    std::int64_t factor = 0;
    const auto share = [&factor](const Rational& value) {
        if (!value.IsInteger()) {
            return false;
        }
        factor = std::gcd(factor, value.Numerator());
        return true;
    };
    for (const Unknown unknown : unknowns) {
        if (!share(form.Coefficient(unknown))) {
            return std::nullopt;
        }
    }
    if (!share(form.ConstantTerm()) || factor < 2) {
        return std::nullopt;
    }
    return WorkingLine{DivideRow{row.number, factor}, Written(Rational(1, factor) * form, unknowns), number};
}

bool IsSlopeForm(const Relation& relation)
{
    if (relation.sides.size() != 2 || relation.sides[0].size() != 1) {
        return false;
    }
    const auto* term = std::get_if<Term>(&relation.sides[0][0]);
    return term != nullptr && term->unknown && !term->letterCoefficient && term->coefficient == 1;
}

Working Substitution(const Row& standard, const Row& slope, const KnownValues& answer)
{
    if (!IsSlopeForm(slope.relation)) {
        throw std::invalid_argument("代入法 needs a slope form");
    }
    const Unknown solved = *std::get<Term>(slope.relation.sides[0][0]).unknown;
    const LinearForm slopeForm = Equations(slope.relation).at(0);
    const Side& slopeRight = slope.relation.sides[1];
    // The standard row's terms in their order, the solved unknown's replaced.
    const Side& terms = standard.relation.sides.at(0);
    const Side& constant = standard.relation.sides.at(1);
    const Rational c = -Equations(standard.relation).at(0).ConstantTerm();
    Side substituted;
    Side expanded;
    Side moved;
    Unknown other = solved;
    Rational otherCoefficient = 0;  // after substitution
    Rational solvedCoefficient = 0;
    for (const Addend& addend : terms) {
        const auto& term = std::get<Term>(addend);
        if (term.unknown == solved) {
            solvedCoefficient = term.coefficient;
            substituted.push_back(Bracket{term.coefficient, slopeRight, {}});
            for (const Addend& inside : slopeRight) {
                const auto& part = std::get<Term>(inside);
                Term product = part;
                product.coefficient = term.coefficient * part.coefficient;
                product.form = kExact;
                expanded.push_back(product);
                if (part.unknown) {
                    moved.push_back(product);
                }
            }
        } else {
            other = *term.unknown;
            substituted.push_back(addend);
            expanded.push_back(addend);
            moved.push_back(addend);
        }
    }
    const Rational m = -slopeForm.Coefficient(other);
    const Rational n = -slopeForm.ConstantTerm();
    otherCoefficient = Equations(standard.relation).at(0).Coefficient(other) + solvedCoefficient * m;
    if (otherCoefficient == 0) {
        throw std::invalid_argument("equations without a single solution");
    }
    Working lines{
        {PutExpression{slope.number, standard.number}, Equal(substituted, constant)},
        // Expanded, then the constant moved across; the terms are collected in Isolate.
        {Rewrite{Rewriting::Expand}, Equal(expanded, constant)},
        {Rewrite{Rewriting::MoveAcross},
         Equal(moved, WithoutZeros({Constant(c, kExact), Constant(-(solvedCoefficient * n), kExact)}))},
    };
    Append(lines, Isolate(other, otherCoefficient, answer.at(other)));

    const Rational& otherValue = answer.at(other);
    const Working putIntoSlope{
        {PutValues{{Answer(other, otherValue)}, slope.number},
         Equal({Times(1, solved)}, Unbracketed(WithoutZeros({Substituted(m, otherValue), Constant(n, kExact)})))},
        {Rewrite{Rewriting::Collect},
         Equal({Times(1, solved)}, WithoutZeros({Constant(m * otherValue, kExact), Constant(n, kExact)}))},
        {Rewrite{Rewriting::Collect}, Answer(solved, answer.at(solved))},
    };
    Append(lines, putIntoSlope);
    return lines;
}

}  // namespace drill::methods
