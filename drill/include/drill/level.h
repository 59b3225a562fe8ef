// How hard a worksheet's problems are: the sizes its draws stay within.
#pragma once

namespace drill {

enum class Level {
    Basic = 1,     // 基本
    Standard = 2,  // 標準
    Advanced = 3,  // 発展
};

// The sizes a level's problems keep to. Each bound is a largest magnitude.
struct LevelBounds {
    int coefficient;        // of an unknown in a problem as printed
    int answer;             // of an integer answer
    bool zeroAnswer;        // whether an answer may be 0
    int denominator;        // of a fraction in a problem: 2 ... this
    int decimalPlaces;      // of a decimal in a problem: 1 ... this
    int answerDenominator;  // of a fractional answer: 2 ... this
    int working;            // of any number in the worked solution
};

// Level 1: coefficients 1-5, answers -5...5 but never 0; level 2:
// coefficients up to 9, answers -9...9, no number in the working beyond 100;
// level 3: coefficients up to 12, answers -12...12. Fractions have
// denominators up to 6 (level 3: 12), decimals one place (level 3: two) and
// fractional answers denominators up to 5 (level 3: 9).
//
// The addition-subtraction and substitution problems of level 3 are the drill
// window's own draws, which keep to other sizes (see drill.h).
LevelBounds BoundsOf(Level level);

}  // namespace drill
