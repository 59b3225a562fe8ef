// Scripted problems: the fractions that make a replaying RandomSource hand out
// chosen draws, so a test can script a generator's attempts value by value,
// and a readable form of the texts for failure messages.
#pragma once

#include "drill/drill.h"

#include <initializer_list>
#include <ostream>
#include <vector>

namespace drill {

// Found by GoogleTest through the argument's namespace; without it a failure
// shows the texts as raw bytes.
inline void PrintTo(const ProblemTexts& texts, std::ostream* out)
{
    *out << "{\"" << texts.Equation1 << "\", \"" << texts.Equation2 << "\", \"" << texts.AnswerX << "\", \""
         << texts.AnswerY << "\"}";
}

}  // namespace drill

namespace drill_test {

// The middle of the interval that DrawValue maps to `value`:
// 50 r - 25 = value + 0.5, safely away from both floor boundaries.
inline double ValueFraction(int value)
{
    return (value + 25.5) / 50.0;
}

// A fraction that DrawCoin turns into `coin` (0 or 1).
inline double CoinFraction(int coin)
{
    return coin == 0 ? 0.25 : 0.75;
}

// The values of one attempt, in the order the generator draws them.
using Attempt = std::vector<int>;

// The fractions of `attempts` drawn one after the other.
inline std::vector<double> AttemptFractions(std::initializer_list<Attempt> attempts)
{
    std::vector<double> fractions;
    for (const Attempt& attempt : attempts) {
        for (const int value : attempt) {
            fractions.push_back(ValueFraction(value));
        }
    }
    return fractions;
}

}  // namespace drill_test
