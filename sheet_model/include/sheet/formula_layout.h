// A formula's tree (formula_tree.h) laid out as a textbook sets it: runs of
// text, fraction bars, and brackets stretched to the height of what they
// hold, each placed from the formula's origin on its baseline.
//
// Standard C++. What a font alone knows, how wide a run of text stands,
// comes through TextMeasure; heights are in ems and need no font, so the
// pages are planned where no font is loaded. A painter (Qt's, for the PDF,
// the printer and the preview) only draws what the layout places.
#pragma once

#include "sheet/formula_tree.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheet {

// Where a plain line of text stands about its baseline, in ems: the em box
// of a Japanese face, whose middle is the axis the bars of "＝", "－" and a
// fraction sit on.
inline constexpr double kTextAscent = 0.88;
inline constexpr double kTextDescent = 0.12;

// The widths of text in one face at one size.
class TextMeasure {
public:
    TextMeasure() = default;
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    TextMeasure(TextMeasure&&) = delete;
    TextMeasure& operator=(TextMeasure&&) = delete;
    virtual ~TextMeasure() = default;
    // How far `utf8` advances, in the layout's units.
    [[nodiscard]] virtual double Advance(std::string_view utf8) const = 0;
    // The face's size: an em in the layout's units.
    [[nodiscard]] virtual double Em() const = 0;
};

// Above and below the baseline, in ems.
double FormulaAscent(const FormulaBox& box);
double FormulaDescent(const FormulaBox& box);

double FormulaWidth(const FormulaBox& box, const TextMeasure& measure);

// A run of text at (x, baseline); a bracket's glyph is stretched
// vertically by `stretch` about the height `axis`.
struct PlacedRun {
    std::string text;
    double x = 0;
    double baseline = 0;
    double stretch = 1;
    double axis = 0;
};

// A fraction's bar, from x1 to x2 at height y, `thickness` thick.
struct PlacedBar {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
    double thickness = 0;
};

using Placed = std::variant<PlacedRun, PlacedBar>;

struct FormulaLayout {
    std::vector<Placed> placed;  // in the order they are drawn
    double width = 0;
};

// The formula placed with its origin, on its baseline, at (x, baseline);
// y grows down.
FormulaLayout LayOutFormula(const FormulaBox& box, const TextMeasure& measure, double x = 0, double baseline = 0);

}  // namespace sheet
