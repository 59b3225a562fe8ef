#include "methods.h"

#include <numeric>
#include <stdexcept>

namespace drill::methods {
namespace {

// Numbers in these lines are written as fractions where they are not whole.
const NumberForm kExact = NumberForm::Fraction();

// p·u + q·v = r.
struct Pair {
    Rational p;
    Rational q;
    Rational r;
};

Pair PairOf(const Relation& relation, Unknown u, Unknown v)
{
    const LinearForm form = Equations(relation).at(0);
    return {form.Coefficient(u), form.Coefficient(v), -form.ConstantTerm()};
}

Relation Linear(Unknown u, const Rational& p, Unknown v, const Rational& q, const Rational& r)
{
    return {{{Times(p, u, kExact), Times(q, v, kExact)}, {Constant(r, kExact)}}};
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

std::int64_t WholeMagnitude(const Rational& value)
{
    if (!value.IsInteger() || value == 0) {
        throw std::invalid_argument("加減法 needs whole, nonzero coefficients");
    }
    return value.Numerator() < 0 ? -value.Numerator() : value.Numerator();
}

// "①", "①×3".
std::string RowTimes(int row, std::int64_t multiplier)
{
    return multiplier == 1 ? RowName(row) : RowName(row) + "×" + std::to_string(multiplier);
}

// From coefficient·unknown = coefficient·value to unknown = value.
Working Isolate(Unknown unknown, const Rational& coefficient, const Rational& value)
{
    return {{"", Equal({Times(coefficient, unknown, kExact)}, {Constant(coefficient * value, kExact)})},
            {"", Answer(unknown, value)}};
}

void Append(Working& lines, const Working& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// The first row with the value of `known` put in, then solved for the other
// unknown. The row's terms keep their places.
Working PutInto(const Row& row, Unknown known, Unknown unknown, bool knownFirst, const KnownValues& answer)
{
    const Pair pair = PairOf(row.relation, known, unknown);
    const Rational& knownValue = answer.at(known);
    const Rational knownPart = pair.p * knownValue;
    const Addend unknownTerm = Times(pair.q, unknown, kExact);
    const auto inOrder = [&](const Addend& knownTerm) {
        return knownFirst ? Side{knownTerm, unknownTerm} : Side{unknownTerm, knownTerm};
    };
    const Addend r = Constant(pair.r, kExact);
    Working lines{
        {RowName(row.number) + "に代入", Equal(inOrder(Substituted(pair.p, knownValue)), {r})},
        {"", Equal(inOrder(Constant(knownPart, kExact)), {r})},
        {"", Equal({unknownTerm}, {r, Constant(-knownPart, kExact)})},
    };
    Append(lines, Isolate(unknown, pair.q, answer.at(unknown)));
    return lines;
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
    const Rational& coefficient1 = eliminateFirst ? one.p : one.q;
    const Rational& coefficient2 = eliminateFirst ? two.p : two.q;
    const std::int64_t common = eliminateFirst ? forFirst : forSecond;
    const std::int64_t multiplier1 = common / WholeMagnitude(coefficient1);
    const std::int64_t multiplier2 = common / WholeMagnitude(coefficient2);
    // Always the first row first: plus the second when the signs differ,
    // minus it when not.
    const bool add = (coefficient1 < 0) != (coefficient2 < 0);

    Working lines;
    const auto scaled = [&](const Pair& pair, std::int64_t k) {
        return Linear(firstUnknown, pair.p * k, secondUnknown, pair.q * k, pair.r * k);
    };
    if (multiplier1 != 1) {
        lines.push_back({RowTimes(first.number, multiplier1), scaled(one, multiplier1)});
    }
    if (multiplier2 != 1) {
        lines.push_back({RowTimes(second.number, multiplier2), scaled(two, multiplier2)});
    }
    const Rational sign = add ? 1 : -1;
    const Rational remainingCoefficient = eliminateFirst ? one.q * multiplier1 + sign * two.q * multiplier2
                                                         : one.p * multiplier1 + sign * two.p * multiplier2;
    const Rational constant = one.r * multiplier1 + sign * two.r * multiplier2;
    lines.push_back({RowTimes(first.number, multiplier1) + (add ? "＋" : "－") + RowTimes(second.number, multiplier2),
                     Equal({Times(remainingCoefficient, remaining, kExact)}, {Constant(constant, kExact)})});

    Append(lines, Isolate(remaining, remainingCoefficient, answer.at(remaining)));
    const Unknown other = eliminateFirst ? firstUnknown : secondUnknown;
    Append(lines, PutInto(first, remaining, other, remaining == firstUnknown, answer));
    return lines;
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
        {RowName(slope.number) + "を" + RowName(standard.number) + "に代入", Equal(substituted, constant)},
        // Expanded, then the constant moved across; the terms are collected in Isolate.
        {"", Equal(expanded, constant)},
        {"", Equal(moved, {Constant(c, kExact), Constant(-(solvedCoefficient * n), kExact)})},
    };
    Append(lines, Isolate(other, otherCoefficient, answer.at(other)));

    const Rational& otherValue = answer.at(other);
    const Working putIntoSlope{
        {RowName(slope.number) + "に代入",
         Equal({Times(1, solved)}, {Substituted(m, otherValue), Constant(n, kExact)})},
        {"", Equal({Times(1, solved)}, {Constant(m * otherValue, kExact), Constant(n, kExact)})},
        {"", Answer(solved, answer.at(solved))},
    };
    Append(lines, putIntoSlope);
    return lines;
}

}  // namespace drill::methods
