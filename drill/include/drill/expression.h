// The equation model: what an equation of a worksheet or a line of a worked
// solution says, piece by piece, together with how each number is written. The
// text notation (linear_notation.h) is written from it, and each addend comes
// to an exact linear form (linear_form.h), so a text's meaning never has to
// be read back out of the text.
#pragma once

#include "drill/linear_form.h"
#include "drill/rational.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace drill {

// How a number is written. The value is kept exactly in a Rational either
// way; the form only chooses between "0.5χ", "χ/2" and so on.
struct NumberForm {
    enum class Kind {
        Integer,   // "3"; the value must be an integer
        Decimal,   // "0.25": exactly `places` digits after the point, the last not 0
        Fraction,  // over the denominator, "3χ/4", "3/2"; an integer as Integer writes it
    };

    Kind kind = Kind::Integer;
    int places = 0;  // for Decimal

    static NumberForm Integer() { return {}; }
    static NumberForm Decimal(int places) { return {Kind::Decimal, places}; }
    static NumberForm Fraction() { return {Kind::Fraction, 0}; }

    friend bool operator==(const NumberForm&, const NumberForm&) = default;
};

// A number, a number times an unknown ("3χ", "－ｙ", "0.3χ", "χ/2"), or a
// number times an unknown coefficient and an unknown ("aχ", with a an
// Unknown::A or Unknown::B). A coefficient of 1 or −1 is not written with an
// unknown; a term with a coefficient of 0 is left out of its side.
struct Term {
    Rational coefficient;
    std::optional<Unknown> unknown;
    std::optional<Unknown> letterCoefficient;  // the a of "aχ", written before `unknown`
    NumberForm form;

    friend bool operator==(const Term&, const Term&) = default;
};

// A coefficient times a value put in for an unknown, as a working writes it
// before multiplying out: "2×3", "2×（－3）", "－（－2）", "3", "（－3）",
// "2×0". A negative value stands in brackets; a coefficient of 1 or −1 is
// not written, nor then the "×". Unlike a term, it is written even when it
// comes to 0: the working shows the value it put in.
struct Product {
    Rational coefficient;
    Rational value;
    NumberForm coefficientForm;
    NumberForm valueForm;

    friend bool operator==(const Product&, const Product&) = default;
};

struct Bracket;

// One addend of a side, joined to the addend before it by ＋ or －.
using Addend = std::variant<Term, Product, Bracket>;

// A side of a relation: its addends added. An empty side, or one whose addends
// are all left out, is written "0".
using Side = std::vector<Addend>;

// A factor times a bracketed side: "2（χ＋3）", "－（χ－1）"; with a
// Fraction factor, over its denominator: "（χ＋1）/3", "3（χ－1）/4",
// "－（ｙ－1）/3".
struct Bracket {
    Rational factor;
    Side inside;
    NumberForm form;

    friend bool operator==(const Bracket&, const Bracket&) = default;
};

// Two or three sides said to be equal: A＝B, or A＝B＝C.
struct Relation {
    std::vector<Side> sides;

    friend bool operator==(const Relation&, const Relation&) = default;
};

// A relation of two sides of terms alone, held in place, in arrays, rather
// than in a Relation's vectors of addends. StandardForm, SlopeForm and Answer
// (below) make one: the drill window writes four of them a problem, and
// linear_notation.h writes one straight from its arrays, with no Relation
// built and freed for it. Wherever a Relation is needed, it converts to one.
template <std::size_t LeftSize, std::size_t RightSize>
struct SmallRelation {
    std::array<Term, LeftSize> left;
    std::array<Term, RightSize> right;

    // Implicit: a small relation is a relation, held otherwise.
    operator Relation() const { return {{{left.begin(), left.end()}, {right.begin(), right.end()}}}; }
};

// Values known for some unknowns, as a problem that asks for a and b gives
// the solution χ, ｙ: they let "aχ" come to a linear form.
using KnownValues = std::map<Unknown, Rational>;

// The exact linear form of an addend or a side. Throws std::invalid_argument for
// a product of two unknowns ("aχ") of which neither is known, and
// std::overflow_error as Rational does.
LinearForm Evaluate(const Addend& addend, const KnownValues& known = {});
LinearForm Evaluate(const Side& side, const KnownValues& known = {});

// The linear equations of a relation, each as its left side minus its right:
// one for A＝B; two, A − B and B − C, for A＝B＝C. Throws
// std::invalid_argument for a relation of fewer than two sides or more than
// three, and as Evaluate does.
std::vector<LinearForm> Equations(const Relation& relation, const KnownValues& known = {});

// Building blocks for the generators and the workings.

// A number: "5", "－1.3", "3/2".
Term Constant(const Rational& value, NumberForm form = {});
// A number times an unknown: "3χ", "－ｙ", "0.3χ", "χ/2".
Term Times(const Rational& coefficient, Unknown unknown, NumberForm form = {});

// a·χ + b·ｙ = c: " 2χ＋3ｙ＝－5".
SmallRelation<2, 1> StandardForm(int a, int b, int c);

// `solved` = m·`other` + n: ｙ＝mχ＋n (" ｙ＝2χ＋1") or χ＝mｙ＋n.
SmallRelation<1, 2> SlopeForm(Unknown solved, Unknown other, int m, int n);

// `unknown` = value, an answer: "χ＝3", "ｙ＝－1/3", a value that is no
// integer written as a fraction.
SmallRelation<1, 1> Answer(Unknown unknown, const Rational& value);

}  // namespace drill
