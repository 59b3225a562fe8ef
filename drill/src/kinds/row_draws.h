// Draws among the few values a row may take. Where a row's coefficients must
// meet a condition at the answer (an integer constant, a constant shared with
// another side), the pairs that meet it are listed and one of them drawn, so
// an attempt never has to be refused for them.
#pragma once

#include "../draws.h"

#include <cstddef>
#include <vector>

namespace drill::kinds {

// The coefficients of a row p·χ＋q·ｙ.
struct Coefficients {
    int x;
    int y;

    friend bool operator==(const Coefficients&, const Coefficients&) = default;
};

// One of `choices`, each equally likely, from one fraction; `choices` must
// not be empty.
template <typename T>
T DrawOneOf(RandomSource& source, const std::vector<T>& choices)
{
    const int last = static_cast<int>(choices.size()) - 1;
    return choices.at(static_cast<std::size_t>(DrawBetween(source, 0, last)));
}

// The coefficients a row of the level may have, the χ coefficient in
// 1 … largest and the ｙ coefficient nonzero within ±largest, that `keep`
// keeps, in a fixed order.
template <typename Keep>
std::vector<Coefficients> CoefficientsKept(int largest, Keep keep)
{
    std::vector<Coefficients> kept;
    for (int x = 1; x <= largest; ++x) {
        for (int y = -largest; y <= largest; ++y) {
            if (y != 0 && keep(Coefficients{x, y})) {
                kept.push_back({x, y});
            }
        }
    }
    return kept;
}

}  // namespace drill::kinds
