// 混合: before each problem a coin chooses 加減法 or 代入法, as the drill
// window's two buttons would.
#include "kind_support.h"

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kMix;
namespace {

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const Kind& chosen = source.DrawCoin() == 0 ? kAdd : kSub;
    Exercise exercise = chosen.draw(rules, source);
    // Worked by its own method; its rows need no reduction either way.
    exercise.kind = &kMix;
    return exercise;
}

}  // namespace

const Kind kMix{2, "mix", "混合", "次の連立方程式を解きなさい。", Draw, AsPrinted, Solving::Either, true};

}  // namespace drill::kinds
