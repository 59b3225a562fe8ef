// The kinds of problem a worksheet can hold, in one table. Each kind is one
// source file with its row: its names, its instruction line, its draw and its
// reduction. The command line, the window, the sheet's sections and the tests
// all go through this table, so a new kind is a new file and a new row.
#pragma once

#include "drill/drill.h"
#include "drill/exercise.h"
#include "drill/level.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace drill {

// What a kind's reduction hands the method: the lines that bring the printed
// rows to standard form (expanding, clearing denominators, splitting
// A＝B＝C), and the rows the method then works, each with its number.
struct Reduction {
    struct Row {
        int number = 0;  // 1 for ①
        Relation relation;
    };
    Working lines;
    std::vector<Row> rows;
};

// The version of the kinds' draws. Any change to what a kind draws from a
// seed raises it, and the draws it replaces stay, unchanged, for the sheet
// codes that name them: a printed code makes its sheet again for good.
inline constexpr int kDraws = 1;

// What a draw keeps to: the level, and the version of the draws.
struct DrawRules {
    Level level = Level::Standard;
    int draws = kDraws;
};

// How a kind's problems are worked.
enum class Solving {
    AddSubtract,   // 加減法, in two unknowns or three
    Substitution,  // 代入法
    Either,        // 混合: some by each
};

struct Kind {
    // The kind's number in sheet codes, for good: a new kind takes the next
    // number, and no number is ever given to another kind.
    int number;
    std::string_view name;         // on the command line: "add"
    std::string_view title;        // in Japanese: "加減法"
    std::string_view instruction;  // above its problems: "次の連立方程式を加減法で解きなさい。"
    // A problem of the level, as the draws of that version make it. Each
    // draw takes its fractions from `source` alone, so one seed makes the
    // same problems everywhere.
    Exercise (*draw)(const DrawRules& rules, RandomSource& source);
    // The exercise's rows brought to the equations its method works.
    Reduction (*reduce)(const Exercise& exercise);
    Solving solving = Solving::AddSubtract;
    // Its level 3 is the drill window's own draws, which a sheet keeps as
    // they come, zeros and all.
    bool windowsDraws = false;
    // Its problems are word problems (story.h): each tells a story, keeps
    // its numbers tidy by its own rules, and is solved in four parts.
    bool tellsStories = false;
};

// Every kind, in the order a unit teaches them. Each row lives in its kind's
// own file; the table holds where, so a kind has one address, the one its
// exercises name.
std::span<const Kind* const> Kinds();

// The kind called `name` on the command line, or nullptr.
const Kind* FindKind(std::string_view name);

// The kind whose number is `number`, or nullptr.
const Kind* KindNumbered(std::uint64_t number);

// A reduction with nothing to do: the rows as printed, numbered from ①.
Reduction AsPrinted(const Exercise& exercise);

}  // namespace drill
