// The lines of a worked solution, their equations built in the equation
// model (drill/expression.h) and written by its one formatter.
#pragma once

#include "drill/expression.h"

#include <string>
#include <vector>

namespace drill::working {

// χ for ｙ, ｙ for χ.
Unknown Other(Unknown unknown);

// The solution the working arrives at.
struct Solution {
    int x;
    int y;

    [[nodiscard]] int Of(Unknown unknown) const { return unknown == Unknown::X ? x : y; }
};

// One line of the working; an empty label is none.
struct Line {
    std::string label;
    std::string equation;
};

using Lines = std::vector<Line>;

// "①" or "②".
std::string Row(int row);

// A coefficient times the value put in for its unknown: "2×3", "2×（－3）",
// "－（－2）", "3".
Addend Substituted(int coefficient, int value);

// "left＝right".
std::string EquationText(const Side& left, const Side& right);

// From coefficient·unknown = coefficient·value to unknown = value.
Lines Isolate(Unknown unknown, int coefficient, int value);

}  // namespace drill::working
