// A problem of any kind as a worksheet prints it, what it asks, its answer,
// and its worked solution, all in the equation model (expression.h), so the
// text form, the typesetter and the tests read the same thing.
#pragma once

#include "drill/drill.h"
#include "drill/expression.h"
#include "drill/story.h"
#include "drill/working_step.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drill {

struct Kind;

struct Exercise {
    const Kind* kind = nullptr;           // the kind that drew it, whose reduction its working starts with
    Method method = Method::AddSubtract;  // how the working solves the reduced equations
    std::vector<Relation> rows;           // ①, ② (and ③), as printed; an A＝B＝C problem is one row
    std::vector<Unknown> asked;           // what the problem asks for, in order: χ, ｙ (, ｚ), or a, b
    KnownValues given;                    // values the problem states (the solution, where it asks for a and b)
    KnownValues answer;                   // a value for each unknown asked for
    // A word problem's story, whose relations are its rows: the pupil is
    // shown the story alone, and writes the rows.
    std::optional<Story> story{};

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// A line of a worked solution: what was done (row ① times 2, ① plus ②, ②
// put into ①, or a rewrite going on from the line above), the equation it
// gives, and the row that equation is then called by, if it is given a new
// one.
struct WorkingLine {
    WorkingStep step;
    Relation relation;
    int names = 0;  // 3 for "……③"; 0 for none

    friend bool operator==(const WorkingLine&, const WorkingLine&) = default;
};

using Working = std::vector<WorkingLine>;

// How the working treats a row it makes whose whole coefficients and
// constant share a factor: divided through on the next line, as a new row
// (「④÷2　χ－2ｚ＝－13……⑤」), as a textbook does; or kept, as the working
// was written when the first draws were made. Those draws bound the numbers
// of that working, and a printed sheet's code names them for good.
enum class Dividing { CommonFactors, None };

// The exercise's working: its kind's reduction to equations in standard form,
// then its method, line by line, up to the line that finds the last value.
// No line repeats the line before it. Every equation holds at the answer.
// The answer line that closes it, with every value, is AnswerLine. Throws
// std::invalid_argument for an exercise its method cannot work (no single
// solution, a number beyond 64 bits on the way).
Working Work(const Exercise& exercise, Dividing dividing = Dividing::CommonFactors);

// The largest whole number the working writes, a fraction's numerator or
// denominator included: what a level's bound on the working limits.
std::int64_t LargestNumber(const Working& working);

// The rows the working's last elimination multiplies, 0, 1 or 2: the way of
// 加減法 it takes (as they stand, one row, both); -1 for a working without
// one (代入法).
int EliminationWay(const Working& working);

// The drill window's problem as an exercise: its two equations as rows, χ and
// ｙ asked for, worked by its own method; of no kind (its rows as printed are
// what its method works).
Exercise ExerciseOf(const Problem& problem);

// "①", "②", ... "⑳": the name of row `number`, 1 ... 20.
std::string RowName(int number);

// "……③": the mark beside an equation that row 3 is called by.
std::string RowMark(int number);

// "①×2　4χ＋6ｙ＝－10", "ｙ＝－3", "①×6　3χ＋2ｙ＝6……③", "答　χ＝2，ｙ＝－3":
// the step's label (StepLabel), one U+3000 where it has one, and the
// equation (an answer line's values, as FormatList writes them), then the
// new row's mark where it has one.
std::string FormatWorkingLine(const WorkingLine& line);

// The answers, one for each unknown asked for, in order: χ＝3/2, ｙ＝－1.
std::vector<Relation> Answers(const Exercise& exercise);

// The values the problem states, χ's first: χ＝2, ｙ＝1; none for most kinds.
std::vector<Relation> GivenValues(const Exercise& exercise);

// Relations on one line, joined by "，" (U+FF0C): "χ＝3/2，ｙ＝－1".
std::string FormatList(const std::vector<Relation>& relations);

// The answers on one line: "χ＝3/2，ｙ＝－1", "a＝2，b＝－1".
std::string FormatAnswers(const Exercise& exercise);

// "答　χ＝2，ｙ＝－3": the line that closes a worked solution, after Work's,
// a GiveAnswers step with the exercise's Answers.
WorkingLine AnswerLine(const Exercise& exercise);

}  // namespace drill
