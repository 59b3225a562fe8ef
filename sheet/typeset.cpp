#include "sheet/typeset.h"

#include "drill/linear_notation.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace sheet {
namespace {

using Box = Formula::Box;
using drill::NumberForm;
using drill::Rational;

// In ems. The axis stands at the middle of the em box, where a Japanese
// face draws the bar of "－"; a fraction's bar sits on it, and a tall
// bracket is stretched about it.
constexpr double kAxis = (kTextAscent - kTextDescent) / 2;
constexpr double kPlainHalf = (kTextAscent + kTextDescent) / 2;  // from the axis to the em box's edge
constexpr double kBar = 0.05;                                    // the bar's thickness
constexpr double kBarGap = 0.1;                                  // between the bar and the numerator or denominator
constexpr double kFractionOverhang = 0.12;                       // the bar's reach beyond the wider of the two
constexpr double kBracketReach = 0.08;                           // a tall bracket's reach beyond what it holds

Box TextBox(QString text)
{
    return {Box::Kind::Text, std::move(text), {}};
}

// Appends `piece` to the row `row`, text joined to the text before it: a line
// without a fraction is one run of text, as the linear notation writes it,
// and is read back as one word.
void Append(Box& row, Box piece)
{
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

bool IsStacked(const Box& box)
{
    return box.kind == Box::Kind::Fraction ||
           std::any_of(box.pieces.begin(), box.pieces.end(), [](const Box& piece) { return IsStacked(piece); });
}

// "（" and "）" about `inside`: text like any other around text, a pair of
// tall brackets around a stacked fraction.
Box Bracketed(Box inside)
{
    if (IsStacked(inside)) {
        return {Box::Kind::Bracket, {}, {std::move(inside)}};
    }
    return RowOf({TextBox(QStringLiteral("（")), std::move(inside), TextBox(QStringLiteral("）"))});
}

Box FractionOf(Box numerator, Box denominator)
{
    return {Box::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}

// Every character is written by the linear notation itself, a piece at a
// time, so the typeset text and the text form cannot drift apart.
QString Written(const drill::Addend& addend)
{
    return QString::fromStdString(drill::FormatSide({addend}));
}

Box Digits(std::int64_t value)
{
    return TextBox(Written(drill::Constant(value)));
}

bool StacksAsFraction(const Rational& magnitude, NumberForm form)
{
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
    if (term.coefficient == 0) {
        return std::nullopt;
    }
    const Rational magnitude = Magnitude(term.coefficient);
    const bool negative = term.coefficient < 0;
    const bool letters = term.unknown || term.letterCoefficient;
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
    if (coefficient != 1) {
        pieces.push_back(Number(coefficient, product.coefficientForm));
        pieces.push_back(TextBox(QStringLiteral("×")));
    }
    if (product.value < 0) {
        pieces.push_back(Bracketed(RowOf({TextBox(QStringLiteral("－")), Number(-product.value, product.valueForm)})));
    } else {
        pieces.push_back(Number(product.value, product.valueForm));
    }
    return {product.coefficient < 0, RowOf(std::move(pieces))};
}

std::optional<Signed> SetBracket(const drill::Bracket& bracket)
{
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
        if (set->negative) {
            Append(row, TextBox(QStringLiteral("－")));
        } else if (!row.pieces.empty()) {
            Append(row, TextBox(QStringLiteral("＋")));
        }
        Append(row, std::move(set->magnitude));
    }
    return row.pieces.empty() ? TextBox(QStringLiteral("0")) : row;
}

Box SetSides(const drill::Relation& relation)
{
    std::vector<Box> pieces;
    for (const drill::Side& side : relation.sides) {
        if (!pieces.empty()) {
            pieces.push_back(TextBox(QStringLiteral("＝")));
        }
        pieces.push_back(SetSide(side));
    }
    return RowOf(std::move(pieces));
}

struct Vertical {
    double ascent;
    double descent;
};

Vertical VerticalOf(const Box& box);

// From the axis to a tall bracket's ends, in ems.
double BracketHalf(const Box& inside)
{
    const Vertical extent = VerticalOf(inside);
    return std::max(extent.ascent - kAxis, extent.descent + kAxis) + kBracketReach;
}

// The numerator's baseline above the axis, the denominator's below it.
double NumeratorRise(const Box& fraction)
{
    return kBar / 2 + kBarGap + VerticalOf(fraction.pieces[0]).descent;
}

double DenominatorDrop(const Box& fraction)
{
    return kBar / 2 + kBarGap + VerticalOf(fraction.pieces[1]).ascent;
}

Vertical VerticalOf(const Box& box)
{
    switch (box.kind) {
    case Box::Kind::Text: return {kTextAscent, kTextDescent};
    case Box::Kind::Row: {
        Vertical extent{kTextAscent, kTextDescent};
        for (const Box& piece : box.pieces) {
            const Vertical inner = VerticalOf(piece);
            extent = {std::max(extent.ascent, inner.ascent), std::max(extent.descent, inner.descent)};
        }
        return extent;
    }
    case Box::Kind::Fraction:
        return {kAxis + NumeratorRise(box) + VerticalOf(box.pieces[0]).ascent,
                DenominatorDrop(box) - kAxis + VerticalOf(box.pieces[1]).descent};
    case Box::Kind::Bracket: {
        const double half = BracketHalf(box.pieces[0]);
        return {kAxis + half, half - kAxis};
    }
    }
    return {kTextAscent, kTextDescent};
}

double WidthOf(const Box& box, const QFontMetricsF& metrics, double em)
{
    switch (box.kind) {
    case Box::Kind::Text: return metrics.horizontalAdvance(box.text);
    case Box::Kind::Row: {
        double width = 0;
        for (const Box& piece : box.pieces) {
            width += WidthOf(piece, metrics, em);
        }
        return width;
    }
    case Box::Kind::Fraction:
        return std::max(WidthOf(box.pieces[0], metrics, em), WidthOf(box.pieces[1], metrics, em)) +
               2 * kFractionOverhang * em;
    case Box::Kind::Bracket:
        return metrics.horizontalAdvance(QStringLiteral("（")) + WidthOf(box.pieces[0], metrics, em) +
               metrics.horizontalAdvance(QStringLiteral("）"));
    }
    return 0;
}

// The pages size their fonts in pixels, which are the formula's units.
double Em(const QFont& font)
{
    return font.pixelSize();
}

class BoxPainter {
public:
    explicit BoxPainter(QPainter& painter) : painter_(painter), metrics_(painter.font()), em_(Em(painter.font())) {}

    void Paint(const Box& box, double x, double baseline)
    {
        switch (box.kind) {
        case Box::Kind::Text: painter_.drawText(QPointF(x, baseline), box.text); return;
        case Box::Kind::Row:
            for (const Box& piece : box.pieces) {
                Paint(piece, x, baseline);
                x += WidthOf(piece, metrics_, em_);
            }
            return;
        case Box::Kind::Fraction: PaintFraction(box, x, baseline); return;
        case Box::Kind::Bracket: PaintBracket(box, x, baseline); return;
        }
    }

private:
    void PaintFraction(const Box& box, double x, double baseline)
    {
        const double width = WidthOf(box, metrics_, em_);
        const double axis = baseline - kAxis * em_;
        for (const bool top : {true, false}) {
            const Box& piece = box.pieces[top ? 0 : 1];
            const double pieceBaseline = top ? axis - NumeratorRise(box) * em_ : axis + DenominatorDrop(box) * em_;
            Paint(piece, x + (width - WidthOf(piece, metrics_, em_)) / 2, pieceBaseline);
        }
        painter_.save();
        QPen pen = painter_.pen();
        pen.setWidthF(kBar * em_);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(x + kFractionOverhang * em_ / 2, axis),
                          QPointF(x + width - kFractionOverhang * em_ / 2, axis));
        painter_.restore();
    }

    // The brackets' own glyphs, stretched about the axis to the height of
    // what they hold: still the text "（" and "）" in the file.
    void PaintBracket(const Box& box, double x, double baseline)
    {
        const double stretch = BracketHalf(box.pieces[0]) / kPlainHalf;
        const double axis = baseline - kAxis * em_;
        const QString open = QStringLiteral("（");
        const double insideLeft = x + metrics_.horizontalAdvance(open);
        const double closeLeft = insideLeft + WidthOf(box.pieces[0], metrics_, em_);
        for (const auto& [left, glyph] : {std::pair{x, open}, std::pair{closeLeft, QStringLiteral("）")}}) {
            painter_.save();
            painter_.translate(0, axis);
            painter_.scale(1, stretch);
            painter_.drawText(QPointF(left, baseline - axis), glyph);
            painter_.restore();
        }
        Paint(box.pieces[0], insideLeft, baseline);
    }

    QPainter& painter_;
    QFontMetricsF metrics_;
    double em_;
};

}  // namespace

double Formula::Ascent() const
{
    return VerticalOf(box_).ascent;
}

double Formula::Descent() const
{
    return VerticalOf(box_).descent;
}

bool Formula::Stacked() const
{
    return IsStacked(box_);
}

double Formula::Width(const QFont& font) const
{
    return WidthOf(box_, QFontMetricsF(font), Em(font));
}

void Formula::Paint(QPainter& painter, QPointF origin) const
{
    BoxPainter(painter).Paint(box_, origin.x(), origin.y());
}

Formula SetRelation(const drill::Relation& relation)
{
    return Formula(SetSides(relation));
}

Formula SetWorkingLine(const drill::WorkingLine& line)
{
    std::vector<Box> pieces;
    if (!line.label.empty()) {
        pieces.push_back(TextBox(QString::fromStdString(line.label) + QStringLiteral("　")));
    }
    pieces.push_back(SetSides(line.relation));
    if (line.names != 0) {
        pieces.push_back(TextBox(QStringLiteral("……") + QString::fromStdString(drill::RowName(line.names))));
    }
    return Formula(RowOf(std::move(pieces)));
}

Formula SetList(const std::vector<drill::Relation>& relations, bool bracketed)
{
    std::vector<Box> pieces;
    for (const drill::Relation& relation : relations) {
        if (!pieces.empty()) {
            pieces.push_back(TextBox(QStringLiteral("，")));
        }
        pieces.push_back(SetSides(relation));
    }
    Box list = RowOf(std::move(pieces));
    return Formula(bracketed ? Bracketed(std::move(list)) : std::move(list));
}

Formula SetText(const QString& text)
{
    return Formula(RowOf({TextBox(text)}));
}

Formula Prefixed(const QString& text, const Formula& formula)
{
    return Formula(RowOf({TextBox(text), formula.Root()}));
}

Formula Suffixed(const Formula& formula, const QString& text)
{
    return Formula(RowOf({formula.Root(), TextBox(text)}));
}

}  // namespace sheet
