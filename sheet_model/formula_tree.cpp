/*
 * Turns drill relations, working lines and lists of values into FormulaBox trees made of text
 * runs, rows, stacked fractions and tall brackets. Every run of text comes from drill's
 * linear-notation formatter, one addend at a time, so the tree and the text form agree. Rows
 * flatten nested rows and merge neighbouring text, so a line without a fraction becomes a single
 * run. Each addend is set as a sign plus a magnitude. The side then places "－" before negatives
 * and "＋" between positives, drops zero addends, and writes an empty side as "0".
 */
#include "sheet/formula_tree.h"

#include "drill/linear_notation.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace sheet {
namespace {

using Box = FormulaBox;
using drill::NumberForm;
using drill::Rational;

Box TextBox(std::string text)
{
    return {Box::Kind::Text, std::move(text), {}};
}

// Appends `piece` to the row `row`, text joined to the text before it: a line
// without a fraction is one run of text, as the linear notation writes it,
// and is read back as one word.
void Append(Box& row, Box piece)
{
    // Nested rows are spliced in piece by piece. Text after text extends the last run, so
    // appending "－" and then "3χ" to a row ending in "2" leaves the single run "2－3χ".
    if (piece.kind == Box::Kind::Row) {
        for (Box& inner : piece.pieces) {
            Append(row, std::move(inner));
        }
    } else if (piece.kind == Box::Kind::Text && !row.pieces.empty() && row.pieces.back().kind == Box::Kind::Text) {
        row.pieces.back().text += piece.text;
    } else {
        row.pieces.push_back(std::move(piece));
    }
}

Box RowOf(std::vector<Box> pieces)
{
    Box row{Box::Kind::Row, {}, {}};
    for (Box& piece : pieces) {
        Append(row, std::move(piece));
    }
    return row;
}

// "（" and "）" about `inside`: text like any other around text, a pair of
// tall brackets around a stacked fraction.
Box Bracketed(Box inside)
{
    // IsStacked searches the whole subtree, so a fraction nested anywhere inside calls for tall
    // brackets.
    if (IsStacked(inside)) {
        return {Box::Kind::Bracket, {}, {std::move(inside)}};
    }
    return RowOf({TextBox("（"), std::move(inside), TextBox("）")});
}

Box FractionOf(Box numerator, Box denominator)
{
    return {Box::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}

// Every character is written by the linear notation itself, a piece at a
// time, so the typeset text and the text form cannot drift apart.
std::string Written(const drill::Addend& addend)
{
    return drill::FormatSide({addend});
}

Box Digits(std::int64_t value)
{
    return TextBox(Written(drill::Constant(value)));
}

bool StacksAsFraction(const Rational& magnitude, NumberForm form)
{
    // A whole number in fraction form still prints as plain digits.
    return form.kind == NumberForm::Kind::Fraction && !magnitude.IsInteger();
}

// A magnitude standing as a number of its own: "3", "0.25", or 3 over 2.
Box Number(const Rational& magnitude, NumberForm form)
{
    if (StacksAsFraction(magnitude, form)) {
        return FractionOf(Digits(magnitude.Numerator()), Digits(magnitude.Denominator()));
    }
    return TextBox(Written(drill::Constant(magnitude, form)));
}

Rational Magnitude(const Rational& value)
{
    return value < 0 ? -value : value;
}

// An addend as set after its sign.
struct Signed {
    bool negative;
    Box magnitude;
};

std::optional<Signed> SetTerm(const drill::Term& term)
{
    // A zero term yields nothing, and SetSide skips it together with its sign.
    if (term.coefficient == 0) {
        return std::nullopt;
    }
    const Rational magnitude = Magnitude(term.coefficient);
    const bool negative = term.coefficient < 0;
    const bool letters = term.unknown || term.letterCoefficient;
    // Letters that do not stack are written as the term with its sign removed. A number alone goes
    // through Number, which may still stack it.
    if (!StacksAsFraction(magnitude, term.form) || !letters) {
        drill::Term positive = term;
        positive.coefficient = magnitude;
        return Signed{negative, letters ? TextBox(Written(positive)) : Number(magnitude, term.form)};
    }
    // 3χ over 4: the numerator is the term of the fraction's numerator.
    drill::Term numerator = term;
    numerator.coefficient = magnitude.Numerator();
    numerator.form = NumberForm::Integer();
    return Signed{negative, FractionOf(TextBox(Written(numerator)), Digits(magnitude.Denominator()))};
}

Box SetSide(const drill::Side& side);

Signed SetProduct(const drill::Product& product)
{
    std::vector<Box> pieces;
    const Rational coefficient = Magnitude(product.coefficient);
    // A coefficient of 1 is left out together with its "×". A negative value is bracketed with its
    // minus, as in 2×(－3). The product's sign comes from its coefficient alone.
    if (coefficient != 1) {
        pieces.push_back(Number(coefficient, product.coefficientForm));
        pieces.push_back(TextBox("×"));
    }
    if (product.value < 0) {
        pieces.push_back(Bracketed(RowOf({TextBox("－"), Number(-product.value, product.valueForm)})));
    } else {
        pieces.push_back(Number(product.value, product.valueForm));
    }
    return {product.coefficient < 0, RowOf(std::move(pieces))};
}

std::optional<Signed> SetBracket(const drill::Bracket& bracket)
{
    // A zero factor drops the whole bracket.
    if (bracket.factor == 0) {
        return std::nullopt;
    }
    const Rational factor = Magnitude(bracket.factor);
    Box inside = SetSide(bracket.inside);
    if (StacksAsFraction(factor, bracket.form)) {
        // (χ－1)/3 prints as χ－1 over 3: the bar groups the numerator, and
        // only a factor before the bracket keeps it.
        Box numerator = factor.Numerator() == 1 ? std::move(inside)
                                                : RowOf({Digits(factor.Numerator()), Bracketed(std::move(inside))});
        return Signed{bracket.factor < 0, FractionOf(std::move(numerator), Digits(factor.Denominator()))};
    }
    std::vector<Box> pieces;
    // A factor of 1 is left out, leaving the bracket alone.
    if (factor != 1) {
        pieces.push_back(Number(factor, bracket.form));
    }
    pieces.push_back(Bracketed(std::move(inside)));
    return Signed{bracket.factor < 0, RowOf(std::move(pieces))};
}

std::optional<Signed> SetAddend(const drill::Addend& addend)
{
    if (const auto* term = std::get_if<drill::Term>(&addend)) {
        return SetTerm(*term);
    }
    if (const auto* product = std::get_if<drill::Product>(&addend)) {
        return SetProduct(*product);
    }
    return SetBracket(std::get<drill::Bracket>(addend));
}

Box SetSide(const drill::Side& side)
{
    Box row{Box::Kind::Row, {}, {}};
    for (const drill::Addend& addend : side) {
        std::optional<Signed> set = SetAddend(addend);
        if (!set) {
            continue;
        }
        // A negative addend gets "－" even when it comes first; a positive one gets "＋" only after
        // another piece.
        if (set->negative) {
            Append(row, TextBox("－"));
        } else if (!row.pieces.empty()) {
            Append(row, TextBox("＋"));
        }
        Append(row, std::move(set->magnitude));
    }
    return row.pieces.empty() ? TextBox("0") : row;
}

Box SetSides(const drill::Relation& relation)
{
    std::vector<Box> pieces;
    for (const drill::Side& side : relation.sides) {
        // Sides are joined by "＝", so a relation of three sides sets as A＝B＝C.
        if (!pieces.empty()) {
            pieces.push_back(TextBox("＝"));
        }
        pieces.push_back(SetSide(side));
    }
    return RowOf(std::move(pieces));
}

}  // namespace

FormulaBox RowTree(std::vector<FormulaBox> pieces)
{
    return RowOf(std::move(pieces));
}

FormulaBox TextTree(std::string text)
{
    return RowOf({TextBox(std::move(text))});
}

FormulaBox RelationTree(const drill::Relation& relation)
{
    return SetSides(relation);
}

FormulaBox WorkingLineTree(const drill::WorkingLine& line, bool labelled)
{
    std::vector<Box> pieces;
    const std::string label = labelled ? drill::StepLabel(line.step) : std::string();
    if (!label.empty()) {
        pieces.push_back(TextBox(label + "\u3000"));
    }
    const auto* answers = std::get_if<drill::GiveAnswers>(&line.step);
    pieces.push_back(answers != nullptr ? ListTree(answers->values, false) : SetSides(line.relation));
    // A nonzero `names` adds the row's mark after it.
    if (line.names != 0) {
        pieces.push_back(TextBox(drill::RowMark(line.names)));
    }
    return RowOf(std::move(pieces));
}

FormulaBox ListTree(const std::vector<drill::Relation>& relations, bool bracketed)
{
    std::vector<Box> pieces;
    for (const drill::Relation& relation : relations) {
        if (!pieces.empty()) {
            pieces.push_back(TextBox("，"));
        }
        pieces.push_back(SetSides(relation));
    }
    Box list = RowOf(std::move(pieces));
    // When asked for, brackets go around the whole list, with tall ones if any value is stacked.
    return bracketed ? Bracketed(std::move(list)) : list;
}

bool IsStacked(const Box& box)
{
    // True for a fraction anywhere in the tree, including one held inside a bracket or a nested
    // row.
    return box.kind == Box::Kind::Fraction ||
           std::any_of(box.pieces.begin(), box.pieces.end(), [](const Box& piece) { return IsStacked(piece); });
}

}  // namespace sheet
