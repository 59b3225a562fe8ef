#include "sheet_render/typeset.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace sheet {
namespace {

using Box = FormulaBox;

// In ems. The axis stands at the middle of the em box, where a Japanese
// face draws the bar of "－"; a fraction's bar sits on it, and a tall
// bracket is stretched about it.
constexpr double kAxis = (kTextAscent - kTextDescent) / 2;
constexpr double kPlainHalf = (kTextAscent + kTextDescent) / 2;  // from the axis to the em box's edge
constexpr double kBar = 0.05;                                    // the bar's thickness
constexpr double kBarGap = 0.1;                                  // between the bar and the numerator or denominator
constexpr double kFractionOverhang = 0.12;                       // the bar's reach beyond the wider of the two
constexpr double kBracketReach = 0.08;                           // a tall bracket's reach beyond what it holds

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
    case Box::Kind::Text: return metrics.horizontalAdvance(QString::fromStdString(box.text));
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
        case Box::Kind::Text: painter_.drawText(QPointF(x, baseline), QString::fromStdString(box.text)); return;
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

double TypesetFormula::Ascent() const
{
    return VerticalOf(box_).ascent;
}

double TypesetFormula::Descent() const
{
    return VerticalOf(box_).descent;
}

bool TypesetFormula::Stacked() const
{
    return IsStacked(box_);
}

double TypesetFormula::Width(const QFont& font) const
{
    return WidthOf(box_, QFontMetricsF(font), Em(font));
}

void TypesetFormula::Paint(QPainter& painter, QPointF origin) const
{
    BoxPainter(painter).Paint(box_, origin.x(), origin.y());
}

TypesetFormula SetRelation(const drill::Relation& relation)
{
    return TypesetFormula(RelationTree(relation));
}

TypesetFormula SetWorkingLine(const drill::WorkingLine& line)
{
    return TypesetFormula(WorkingLineTree(line));
}

TypesetFormula SetList(const std::vector<drill::Relation>& relations, bool bracketed)
{
    return TypesetFormula(ListTree(relations, bracketed));
}

TypesetFormula SetText(const QString& text)
{
    return TypesetFormula(TextTree(text.toStdString()));
}

TypesetFormula Prefixed(const QString& text, const TypesetFormula& formula)
{
    return TypesetFormula(RowTree({TextTree(text.toStdString()), formula.Root()}));
}

TypesetFormula Suffixed(const TypesetFormula& formula, const QString& text)
{
    return TypesetFormula(RowTree({formula.Root(), TextTree(text.toStdString())}));
}

}  // namespace sheet
