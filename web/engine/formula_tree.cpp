/*
 * Builds formula box trees from the drill's equations. Each addend is set as a sign plus a
 * magnitude box, sides join addends with full-width signs, and relations join sides with ＝. Every
 * run of text comes from the drill's own notation functions. Append merges neighbouring text, so a
 * line with no fraction ends as one text run. A coefficient or number is stacked only when its
 * form is Fraction and its value is not whole. WriteBox then turns the finished tree into JSON.
 */
#include "formula_tree.h"

#include "drill/linear_notation.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace web {
namespace {

using drill::NumberForm;
using drill::Rational;

// A Text box has no pieces.
Box TextBox(std::string text)
{
    return {Box::Kind::Text, std::move(text), {}};
}

// Appends `piece` to `row`, text joined to the text before it, so a line
// without a fraction stays one run of text as the notation writes it.
void Append(Box& row, Box piece)
{
    // A nested row is flattened into `row` piece by piece, so a row built by Append never holds a
    // row directly. Appending Row["＋", "3ｙ"] to a row ending in text "2χ" leaves the single text
    // "2χ＋3ｙ".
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

// The check is recursive: a box counts as stacked if it, or any piece at any depth, is a Fraction.
// So a row that holds a fraction gets a tall bracket.
bool IsStacked(const Box& box)
{
    return box.kind == Box::Kind::Fraction ||
           std::any_of(box.pieces.begin(), box.pieces.end(), [](const Box& piece) { return IsStacked(piece); });
}

// Brackets in the text around text; a tall pair around a stacked fraction.
Box Bracketed(Box inside)
{
    // For inside "χ＋1", RowOf merges "（", "χ＋1" and "）" into the one text run "（χ＋1）". A fraction
    // anywhere inside gives a Bracket box instead.
    if (IsStacked(inside)) {
        return {Box::Kind::Bracket, {}, {std::move(inside)}};
    }
    return RowOf({TextBox("（"), std::move(inside), TextBox("）")});
}

Box FractionOf(Box numerator, Box denominator)
{
    return {Box::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}

// The addend is wrapped as a one-addend side, so FormatSide writes it exactly as a whole side
// would.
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
    // With form Fraction but a whole value, such as 4/2, the value is written as text, not
    // stacked.
    return form.kind == NumberForm::Kind::Fraction && !magnitude.IsInteger();
}

Box Number(const Rational& magnitude, NumberForm form)
{
    // For 3/4 with form Fraction, this builds a Fraction box with "3" over "4". Otherwise the
    // notation writes the constant in its own form.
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
    // A zero coefficient drops the term entirely, so SetSide writes neither the term nor a sign
    // for it.
    if (term.coefficient == 0) {
        return std::nullopt;
    }
    const Rational magnitude = Magnitude(term.coefficient);
    // The sign is split off here and the magnitude written positive, so SetSide alone decides
    // between "－" and "＋".
    const bool negative = term.coefficient < 0;
    const bool letters = term.unknown || term.letterCoefficient;
    // Takes the text path for a plain number, or for letters whose coefficient is not stacked. A
    // term with letters is then written whole, with its coefficient made positive.
    if (!StacksAsFraction(magnitude, term.form) || !letters) {
        drill::Term positive = term;
        positive.coefficient = magnitude;
        return Signed{negative, letters ? TextBox(Written(positive)) : Number(magnitude, term.form)};
    }
    // A stacked coefficient with letters puts the term over the denominator. For −2/3 this gives
    // negative, with the term written with integer coefficient 2, over "3".
    drill::Term numerator = term;
    numerator.coefficient = magnitude.Numerator();
    numerator.form = NumberForm::Integer();
    return Signed{negative, FractionOf(TextBox(Written(numerator)), Digits(magnitude.Denominator()))};
}

// Declared ahead because SetBracket sets its inside with SetSide, and SetSide reaches SetBracket
// through SetAddend.
Box SetSide(const drill::Side& side);

Signed SetProduct(const drill::Product& product)
{
    std::vector<Box> pieces;
    const Rational coefficient = Magnitude(product.coefficient);
    // A coefficient of magnitude 1 writes no "1×". The coefficient's sign goes into Signed, not
    // into these pieces.
    if (coefficient != 1) {
        pieces.push_back(Number(coefficient, product.coefficientForm));
        pieces.push_back(TextBox("×"));
    }
    // A negative value is bracketed. Coefficient 3 with value −2 merges into the one run "3×（－2）",
    // since nothing in it is stacked.
    if (product.value < 0) {
        pieces.push_back(Bracketed(RowOf({TextBox("－"), Number(-product.value, product.valueForm)})));
    } else {
        pieces.push_back(Number(product.value, product.valueForm));
    }
    return {product.coefficient < 0, RowOf(std::move(pieces))};
}

std::optional<Signed> SetBracket(const drill::Bracket& bracket)
{
    // A zero factor drops the whole bracket, inside and all.
    if (bracket.factor == 0) {
        return std::nullopt;
    }
    const Rational factor = Magnitude(bracket.factor);
    Box inside = SetSide(bracket.inside);
    // For factor −2/3 around χ－1: negative, numerator "2（χ－1）" as text, over "3". For factor 1/3
    // the bare χ－1 becomes the numerator.
    if (StacksAsFraction(factor, bracket.form)) {
        // (χ－1)/3 stands as χ－1 over 3: the bar groups the numerator, and
        // only a factor before the bracket keeps it.
        Box numerator = factor.Numerator() == 1 ? std::move(inside)
                                                : RowOf({Digits(factor.Numerator()), Bracketed(std::move(inside))});
        return Signed{bracket.factor < 0, FractionOf(std::move(numerator), Digits(factor.Denominator()))};
    }
    std::vector<Box> pieces;
    // A factor of magnitude 1 writes the bracket with no number before it.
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
    // For addends 2χ and −3ｙ this gives "2χ－3ｙ". The first addend gets "－" if it is negative, but
    // never a leading "＋".
    Box row{Box::Kind::Row, {}, {}};
    for (const drill::Addend& addend : side) {
        std::optional<Signed> set = SetAddend(addend);
        if (!set) {
            continue;
        }
        if (set->negative) {
            Append(row, TextBox("－"));
        } else if (!row.pieces.empty()) {
            Append(row, TextBox("＋"));
        }
        Append(row, std::move(set->magnitude));
    }
    // If every addend was dropped, as with all-zero coefficients, the side is written as "0"
    // instead of an empty row.
    return row.pieces.empty() ? TextBox("0") : row;
}

}  // namespace

Box SetRelation(const drill::Relation& relation)
{
    std::vector<Box> pieces;
    for (const drill::Side& side : relation.sides) {
        // ＝ goes only between sides, so three sides give A＝B＝C with nothing at either end.
        if (!pieces.empty()) {
            pieces.push_back(TextBox("＝"));
        }
        pieces.push_back(SetSide(side));
    }
    return RowOf(std::move(pieces));
}

Box SetWorkingLine(const drill::WorkingLine& line)
{
    std::vector<Box> pieces;
    // An empty label writes nothing, not even the trailing space.
    if (!line.label.empty()) {
        pieces.push_back(TextBox(line.label + "　"));
    }
    pieces.push_back(SetRelation(line.relation));
    // A names value of 0 means the line gets no row mark.
    if (line.names != 0) {
        pieces.push_back(TextBox("……" + drill::RowName(line.names)));
    }
    return RowOf(std::move(pieces));
}

Box SetList(const std::vector<drill::Relation>& relations, bool bracketed)
{
    std::vector<Box> pieces;
    for (const drill::Relation& relation : relations) {
        if (!pieces.empty()) {
            // The comma goes only between relations. An empty list gives an empty row, or empty
            // brackets where `bracketed`.
            pieces.push_back(TextBox("，"));
        }
        pieces.push_back(SetRelation(relation));
    }
    Box list = RowOf(std::move(pieces));
    return bracketed ? Bracketed(std::move(list)) : list;
}

// A Fraction reads pieces 0 and 1 and a Bracket reads piece 0, exactly as FractionOf and Bracketed
// build them.
void WriteBox(JsonWriter& json, const Box& box)
{
    switch (box.kind) {
    case Box::Kind::Text: json.String(box.text); return;
    case Box::Kind::Row:
        json.BeginObject();
        json.Key("row");
        json.BeginArray();
        for (const Box& piece : box.pieces) {
            WriteBox(json, piece);
        }
        json.EndArray();
        json.EndObject();
        return;
    case Box::Kind::Fraction:
        json.BeginObject();
        json.Key("frac");
        json.BeginArray();
        WriteBox(json, box.pieces[0]);
        WriteBox(json, box.pieces[1]);
        json.EndArray();
        json.EndObject();
        return;
    case Box::Kind::Bracket:
        json.BeginObject();
        json.Key("br");
        WriteBox(json, box.pieces[0]);
        json.EndObject();
        return;
    }
}

}  // namespace web
