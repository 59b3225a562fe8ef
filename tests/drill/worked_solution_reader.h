// A reader of the lines of a worked solution, written apart from the
// program's own formatting so that generated workings can be checked against
// it. It reads a line's label and its equation, and refuses any line that
// strays from their grammar: a leading space, another character, a second
// U+3000, a label of another form, "1χ", "0χ", "1（", "＋－", "－－", a
// leading "＋", a leading zero, a product of two unknowns.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace drill_test {

// x·χ + y·ｙ + constant.
struct LinearForm {
    long long x;
    long long y;
    long long constant;

    friend bool operator==(const LinearForm&, const LinearForm&) = default;
};

struct NoLabel {
    friend bool operator==(const NoLabel&, const NoLabel&) = default;
};

// "①×3": one row multiplied.
struct MultiplyLabel {
    int row;
    int multiplier;

    friend bool operator==(const MultiplyLabel&, const MultiplyLabel&) = default;
};

// "①×3－②×2", "①＋②×2", "①－②": ① first; a multiplier not written is 1.
struct CombineLabel {
    int multiplier1;
    bool add;
    int multiplier2;

    friend bool operator==(const CombineLabel&, const CombineLabel&) = default;
};

// "②を①に代入": row `from` put into row `into`.
struct SubstituteLabel {
    int from;
    int into;

    friend bool operator==(const SubstituteLabel&, const SubstituteLabel&) = default;
};

// "①に代入": a value put into a row.
struct PutIntoLabel {
    int row;

    friend bool operator==(const PutIntoLabel&, const PutIntoLabel&) = default;
};

using Label = std::variant<NoLabel, MultiplyLabel, CombineLabel, SubstituteLabel, PutIntoLabel>;

struct WorkedLine {
    Label label;
    LinearForm equation;  // the left side minus the right: the line says it is 0
};

// The line in `text`, or nothing if the text is not one.
std::optional<WorkedLine> ReadWorkedLine(const std::string& text);

}  // namespace drill_test
