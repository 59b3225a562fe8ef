// The lines of a worked solution and the terms its equations are written
// from, in the drill sheet's notation.
#pragma once

#include <string>
#include <vector>

namespace drill::working {

enum class Variable { X, Y };

Variable Other(Variable variable);

// The solution the working arrives at.
struct Solution {
    int x;
    int y;

    [[nodiscard]] int Of(Variable variable) const { return variable == Variable::X ? x : y; }
};

// One line of the working; an empty label is none.
struct Line {
    std::string label;
    std::string equation;
};

using Lines = std::vector<Line>;

// One term of a side: whether it is subtracted, and its magnitude as written.
// A term with an empty magnitude is no term at all.
struct Term {
    bool negative;
    std::string magnitude;
};

// "①" or "②".
std::string Row(int row);

// "7" or "－7"; 0 is no term.
Term Constant(int value);

// "3χ", "－ｙ"; a coefficient of 0 is no term.
Term VariableTerm(int coefficient, Variable variable);

// A coefficient times the value put in for its variable: "2×3", "2×（－3）",
// "－（－2）", "3". A negative value always stands in brackets.
Term Substituted(int coefficient, int value);

// A coefficient times a bracket: "3（－χ＋3）", "－（χ＋2）".
Term Bracketed(int coefficient, const std::string& inside);

// "left＝right", each side its terms in order; a side without terms is "0".
std::string EquationText(const std::vector<Term>& left, const std::vector<Term>& right);

// a·χ + b·ｙ = c as the notation writes it, without its leading space.
std::string StandardText(int a, int b, int c);

// The right side of ｙ = m·χ + n as the notation writes it: "－χ＋3".
std::string SlopeRightSide(int m, int n);

// From coefficient·variable = coefficient·value to variable = value.
Lines Isolate(Variable variable, int coefficient, int value);

}  // namespace drill::working
