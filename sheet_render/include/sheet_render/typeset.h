// The page's text styles as Qt fonts, their widths for the standard C++
// layouts (sheet/formula_layout.h, sheet/page_layout.h), and a formula drawn
// as its layout places it.
#pragma once

#include "sheet/formula_layout.h"
#include "sheet/page_layout.h"

#include <QFont>
#include <QFontMetricsF>

#include <deque>
#include <string_view>

class QPainter;

namespace sheet {

// The font of a style, sized in pixels: the page's units.
QFont FontOf(const TextStyle& style);

// Each style's font and its widths, for a page's layout; each font is made
// once, when first asked for, and stays where it is made.
class PageFonts final : public PageMeasure {
public:
    [[nodiscard]] double Advance(const TextStyle& style, std::string_view utf8) const override;
    [[nodiscard]] const QFont& Font(const TextStyle& style) const;

private:
    struct Styled {
        TextStyle style;
        QFont font;
        QFontMetricsF metrics;
    };
    [[nodiscard]] const Styled& Of(const TextStyle& style) const;

    mutable std::deque<Styled> made_;
};

// The formula's runs and bars in the painter's font and pen.
void DrawFormula(QPainter& painter, const FormulaLayout& layout);

}  // namespace sheet
