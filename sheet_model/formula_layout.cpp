#include "sheet/formula_layout.h"

#include <algorithm>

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

constexpr std::string_view kOpen = "（";
constexpr std::string_view kClose = "）";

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

class Layout {
public:
    explicit Layout(const TextMeasure& measure) : measure_(measure), em_(measure.Em()) {}

    [[nodiscard]] double Width(const Box& box) const
    {
        switch (box.kind) {
        case Box::Kind::Text: return measure_.Advance(box.text);
        case Box::Kind::Row: {
            double width = 0;
            for (const Box& piece : box.pieces) {
                width += Width(piece);
            }
            return width;
        }
        case Box::Kind::Fraction:
            return std::max(Width(box.pieces[0]), Width(box.pieces[1])) + 2 * kFractionOverhang * em_;
        case Box::Kind::Bracket: return measure_.Advance(kOpen) + Width(box.pieces[0]) + measure_.Advance(kClose);
        }
        return 0;
    }

    void Place(const Box& box, double x, double baseline)
    {
        switch (box.kind) {
        case Box::Kind::Text: placed_.placed.emplace_back(PlacedRun{box.text, x, baseline, 1, 0}); return;
        case Box::Kind::Row:
            for (const Box& piece : box.pieces) {
                Place(piece, x, baseline);
                x += Width(piece);
            }
            return;
        case Box::Kind::Fraction: PlaceFraction(box, x, baseline); return;
        case Box::Kind::Bracket: PlaceBracket(box, x, baseline); return;
        }
    }

    FormulaLayout Take(double width)
    {
        placed_.width = width;
        return std::move(placed_);
    }

private:
    void PlaceFraction(const Box& box, double x, double baseline)
    {
        const double width = Width(box);
        const double axis = baseline - kAxis * em_;
        for (const bool top : {true, false}) {
            const Box& piece = box.pieces[top ? 0 : 1];
            const double pieceBaseline = top ? axis - NumeratorRise(box) * em_ : axis + DenominatorDrop(box) * em_;
            Place(piece, x + (width - Width(piece)) / 2, pieceBaseline);
        }
        placed_.placed.emplace_back(
            PlacedBar{x + kFractionOverhang * em_ / 2, x + width - kFractionOverhang * em_ / 2, axis, kBar * em_});
    }

    // The brackets' own glyphs, stretched about the axis to the height of
    // what they hold: still the text "（" and "）" in a file.
    void PlaceBracket(const Box& box, double x, double baseline)
    {
        const double stretch = BracketHalf(box.pieces[0]) / kPlainHalf;
        const double axis = baseline - kAxis * em_;
        const double insideLeft = x + measure_.Advance(kOpen);
        const double closeLeft = insideLeft + Width(box.pieces[0]);
        placed_.placed.emplace_back(PlacedRun{std::string(kOpen), x, baseline, stretch, axis});
        placed_.placed.emplace_back(PlacedRun{std::string(kClose), closeLeft, baseline, stretch, axis});
        Place(box.pieces[0], insideLeft, baseline);
    }

    const TextMeasure& measure_;
    double em_;
    FormulaLayout placed_;
};

}  // namespace

double FormulaAscent(const FormulaBox& box)
{
    return VerticalOf(box).ascent;
}

double FormulaDescent(const FormulaBox& box)
{
    return VerticalOf(box).descent;
}

double FormulaWidth(const FormulaBox& box, const TextMeasure& measure)
{
    return Layout(measure).Width(box);
}

FormulaLayout LayOutFormula(const FormulaBox& box, const TextMeasure& measure, double x, double baseline)
{
    Layout layout(measure);
    layout.Place(box, x, baseline);
    return layout.Take(layout.Width(box));
}

}  // namespace sheet
