// The tests' one reader of the linear notation (drill/linear_notation.h has
// its grammar), written apart from the program's formatting so that what the
// program writes can be checked against it: it decodes the UTF-8 itself,
// works out each text's exact linear forms on its own, and refuses any text
// that strays from the grammar: another character, a second space, a missing
// leading space, "1χ", "0χ", "＋－", "－－", a leading "＋", a leading zero,
// "－0", "/0", "/1", a fraction not in lowest terms, a product of two
// unknowns, a number beyond 64 bits.
//
// It reads a problem's equations, answers, and the lines of a worked
// solution with their labels.
#pragma once

#include "drill/expression.h"
#include "drill/linear_form.h"
#include "drill/rational.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace drill_test {

// How an addend of a side was written.
enum class AddendKind {
    Number,   // "3", "0.5", "3/2"
    Letters,  // "3χ", "－ｙ", "0.3χ", "χ/2", "aχ"
    Product,  // "2×3", "－3×（－2）"
    Bracket,  // "2（χ＋3）", "（χ＋1）/3", "（－3）"
};

struct AddendReading {
    AddendKind kind;
    drill::LinearForm value;  // with the addend's sign
};

struct SideReading {
    std::vector<AddendReading> addends;
    drill::LinearForm sum;
};

struct RelationReading {
    std::vector<SideReading> sides;            // two or three
    std::vector<drill::LinearForm> equations;  // A − B, and B − C for a third side
};

// " A＝B" or " A＝B＝C", a problem's equation. A value put in for a letter
// has no place in one, so no addend but a lone side "0" may be 0. `known`
// gives the values that let "aχ" be read (see drill::KnownValues).
std::optional<RelationReading> ReadProblemEquation(const std::string& text, const drill::KnownValues& known = {});

// "χ＝3", "ｙ＝－1/3", "a＝0.5": one letter and a number.
struct AnswerReading {
    drill::Unknown unknown;
    drill::Rational value;

    friend bool operator==(const AnswerReading&, const AnswerReading&) = default;
};

std::optional<AnswerReading> ReadAnswer(const std::string& text);

// The labels of a worked solution's lines.

struct NoLabel {
    friend bool operator==(const NoLabel&, const NoLabel&) = default;
};

// "①×3": one row multiplied.
struct MultiplyLabel {
    int row;
    int multiplier;

    friend bool operator==(const MultiplyLabel&, const MultiplyLabel&) = default;
};

// "①×3－②×2", "①＋②×2", "③－④": two rows, the one named first first; a
// multiplier not written is 1.
struct CombineLabel {
    int multiplier1;
    bool add;
    int multiplier2;
    int first = 1;
    int second = 2;

    friend bool operator==(const CombineLabel&, const CombineLabel&) = default;
};

// "②を①に代入": row `from` put into row `into`.
struct SubstituteLabel {
    int from;
    int into;

    friend bool operator==(const SubstituteLabel&, const SubstituteLabel&) = default;
};

// "ｙ＝3を①に代入", "χ＝2，ｙ＝1を①に代入": values, found or given by the
// problem, put into a row.
struct PutIntoLabel {
    std::vector<AnswerReading> values;  // in the order written
    int row;

    friend bool operator==(const PutIntoLabel&, const PutIntoLabel&) = default;
};

// "④÷2": a row divided through by a factor its terms share.
struct DivideLabel {
    int row;
    int divisor;

    friend bool operator==(const DivideLabel&, const DivideLabel&) = default;
};

// "①を整理": a row's brackets expanded and its terms tidied.
struct TidyLabel {
    int row;

    friend bool operator==(const TidyLabel&, const TidyLabel&) = default;
};

// "①を移項": a row's unknowns moved to the left and its numbers to the right.
struct MoveLabel {
    int row;

    friend bool operator==(const MoveLabel&, const MoveLabel&) = default;
};

using Label = std::variant<NoLabel, MultiplyLabel, CombineLabel, DivideLabel, SubstituteLabel, PutIntoLabel, TidyLabel,
                           MoveLabel>;

struct WorkedLine {
    Label label;
    RelationReading relation;
    int names = 0;  // the row a closing "……③" names; 0 for none
};

// A line of a worked solution: an equation, or a label, one U+3000 and an
// equation; no space before it; and it may close with "……" and the row its
// equation is called by from then on ("……③"). Unlike a problem's equation,
// its addends may be a value put in that is 0 ("2χ＋0＝6", "－0＋3ｙ＝6"),
// and the letters a and b are unknowns of their own.
std::optional<WorkedLine> ReadWorkedLine(const std::string& text);

}  // namespace drill_test
