// A sheet set by hand with every shape of problem a page sets: stacked
// fractions in the rows and the answers, a bracket over an integer, three
// rows in χ, ｙ, ｚ, one row A＝B＝C, coefficients a and b with the solution
// given, decimals. Each problem's answer solves its rows.
#pragma once

#include "sheet/worksheet.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sheet::hand_set {

using drill::Bracket;
using drill::NumberForm;
using drill::Rational;
using drill::Relation;
using drill::Side;
using drill::Term;
using drill::Unknown;

inline Term Over(std::int64_t numerator, std::int64_t denominator, Unknown unknown)
{
    return drill::Times(Rational(numerator, denominator), unknown, NumberForm::Fraction());
}

inline Term Letters(std::int64_t coefficient, Unknown letter, Unknown unknown)
{
    return {coefficient, unknown, letter, NumberForm::Integer()};
}

inline Term Decimal(std::int64_t tenths, std::optional<Unknown> unknown = std::nullopt)
{
    return {Rational(tenths, 10), unknown, std::nullopt, NumberForm::Decimal(1)};
}

inline Relation Equal(std::vector<Side> sides)
{
    return {std::move(sides)};
}

// No kind of the table has it: a hand-set sheet has no code.
inline constexpr int kHandKindNumber = 1000;

// Each kind prints its rows as they are: their title and instruction are
// all a page takes from them.
inline const drill::Kind& KindOf(std::string_view title, std::string_view instruction)
{
    static std::vector<std::unique_ptr<drill::Kind>> kinds;
    return *kinds.emplace_back(std::make_unique<drill::Kind>(
        drill::Kind{kHandKindNumber, "hand", title, instruction, nullptr, drill::AsPrinted}));
}

inline drill::Exercise Problem(std::vector<Relation> rows, drill::KnownValues answer, drill::KnownValues given = {})
{
    std::vector<Unknown> asked;
    for (const auto& [unknown, value] : answer) {
        asked.push_back(unknown);
    }
    return {nullptr, drill::Method::AddSubtract, std::move(rows), asked, std::move(given), std::move(answer)};
}

// χ/2＋ｙ/3＝1 and （χ－1）/3＋ｙ＝2; 3χ/4－ｙ＝1/2 and 2χ＋3（ｙ－1）/5＝4.
inline std::vector<drill::Exercise> Fractions()
{
    const Unknown x = Unknown::X;
    const Unknown y = Unknown::Y;
    const Bracket xLessOne{Rational(1, 3), {drill::Times(1, x), drill::Constant(-1)}, NumberForm::Fraction()};
    const Bracket yLessOne{Rational(3, 5), {drill::Times(1, y), drill::Constant(-1)}, NumberForm::Fraction()};
    return {Problem({Equal({{Over(1, 2, x), Over(1, 3, y)}, {drill::Constant(1)}}),
                     Equal({{xLessOne, drill::Times(1, y)}, {drill::Constant(2)}})},
                    {{x, Rational(4, 7)}, {y, Rational(15, 7)}}),
            Problem({Equal({{Over(3, 4, x), drill::Times(-1, y)},
                            {drill::Constant(Rational(1, 2), NumberForm::Fraction())}}),
                     Equal({{drill::Times(2, x), yLessOne}, {drill::Constant(4)}})},
                    {{x, 2}, {y, 1}})};
}

// χ＋ｙ＋ｚ＝6, 2χ－ｙ＋ｚ＝3, χ＋2ｙ－ｚ＝2.
inline drill::Exercise ThreeUnknowns()
{
    const auto row = [](int a, int b, int c, int d) {
        return Equal({{drill::Times(a, Unknown::X), drill::Times(b, Unknown::Y), drill::Times(c, Unknown::Z)},
                      {drill::Constant(d)}});
    };
    return Problem({row(1, 1, 1, 6), row(2, -1, 1, 3), row(1, 2, -1, 2)},
                   {{Unknown::X, 1}, {Unknown::Y, 2}, {Unknown::Z, 3}});
}

// 2χ＋ｙ＝χ－ｙ＝3.
inline drill::Exercise ThreeSides()
{
    return Problem({Equal({{drill::Times(2, Unknown::X), drill::Times(1, Unknown::Y)},
                           {drill::Times(1, Unknown::X), drill::Times(-1, Unknown::Y)},
                           {drill::Constant(3)}})},
                   {{Unknown::X, 2}, {Unknown::Y, -1}});
}

// aχ＋bｙ＝7 and bχ－aｙ＝4, whose solution is χ＝2, ｙ＝1.
inline drill::Exercise FindCoefficients()
{
    return Problem(
        {Equal({{Letters(1, Unknown::A, Unknown::X), Letters(1, Unknown::B, Unknown::Y)}, {drill::Constant(7)}}),
         Equal({{Letters(1, Unknown::B, Unknown::X), Letters(-1, Unknown::A, Unknown::Y)}, {drill::Constant(4)}})},
        {{Unknown::A, 2}, {Unknown::B, 3}}, {{Unknown::X, 2}, {Unknown::Y, 1}});
}

// 0.3χ＋0.2ｙ＝1.3 and χ－ｙ＝1.
inline drill::Exercise Decimals()
{
    return Problem({Equal({{Decimal(3, Unknown::X), Decimal(2, Unknown::Y)}, {Decimal(13)}}),
                    Equal({{drill::Times(1, Unknown::X), drill::Times(-1, Unknown::Y)}, {drill::Constant(1)}})},
                   {{Unknown::X, 3}, {Unknown::Y, 2}});
}

// A section of each, `repeats` times over, so a sheet runs on over pages
// and columns.
inline Worksheet Sheet(int repeats = 1)
{
    const auto times = [repeats](const std::vector<drill::Exercise>& exercises) {
        std::vector<drill::Exercise> repeated;
        for (int i = 0; i < repeats; ++i) {
            repeated.insert(repeated.end(), exercises.begin(), exercises.end());
        }
        return repeated;
    };
    struct Made {
        std::string_view title;  // together a title wider than the page at its size
        std::string_view instruction;
        std::vector<drill::Exercise> exercises;
    };
    const Made made[] = {
        {"分数を含む", "次の連立方程式を解きなさい。", times(Fractions())},
        {"三元", "次の連立方程式を解きなさい。", times({ThreeUnknowns()})},
        {"A＝B＝C", "次の方程式を解きなさい。", times({ThreeSides()})},
        {"係数を求める", "次の連立方程式の解が（χ＝2，ｙ＝1）であるとき、a，bの値を求めなさい。",
         times({FindCoefficients()})},
        {"小数を含む", "次の連立方程式を解きなさい。", times({Decimals()})},
    };
    Worksheet sheet{{}, {}};
    sheet.options.seed = 7;
    int number = 1;
    for (const auto& [title, instruction, exercises] : made) {
        const drill::Kind& kind = KindOf(title, instruction);
        sheet.options.sections.push_back({&kind, static_cast<int>(exercises.size())});
        sheet.sections.push_back({&kind, number, exercises});
        for (drill::Exercise& exercise : sheet.sections.back().exercises) {
            exercise.kind = &kind;
        }
        number += static_cast<int>(exercises.size());
    }
    return sheet;
}

}  // namespace sheet::hand_set
