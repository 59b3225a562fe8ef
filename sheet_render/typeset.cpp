/*
 * Draws laid-out formulas with QPainter. DrawFormula visits each placed item and hands text runs
 * and horizontal bars to their own Draw overload. PageFonts builds each text style's font and
 * metrics once, so measuring and drawing use the same ones.
 */
#include "sheet_render/typeset.h"

#include "look/fonts.h"

#include <QPainter>

#include <algorithm>
#include <variant>

namespace sheet {
namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void Draw(QPainter& painter, const PlacedRun& run)
{
    const QString text = QString::fromStdString(run.text);
    // At stretch 1 the run is drawn as it is. Otherwise it is scaled vertically about the line at
    // run.axis: translate, scale, then draw at baseline − axis, which lands at axis +
    // stretch·(baseline − axis). For example, axis 10, baseline 14 and stretch 2 give 18.
    if (run.stretch == 1) {
        painter.drawText(QPointF(run.x, run.baseline), text);
        return;
    }
    painter.save();
    painter.translate(0, run.axis);
    painter.scale(1, run.stretch);
    painter.drawText(QPointF(run.x, run.baseline - run.axis), text);
    painter.restore();
}

void Draw(QPainter& painter, const PlacedBar& bar)
{
    painter.save();
    QPen pen = painter.pen();
    pen.setWidthF(bar.thickness);
    // Flat caps end the bar exactly at x1 and x2, with no overhang of half the thickness.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(bar.x1, bar.y), QPointF(bar.x2, bar.y));
    painter.restore();
}

}  // namespace

QFont FontOf(const TextStyle& style)
{
    QFont font = style.face == Face::Words ? look::ProportionalGothicFont(12) : look::FixedGothicFont(12);
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    return font;
}

double PageFonts::Advance(const TextStyle& style, std::string_view utf8) const
{
    return Of(style).metrics.horizontalAdvance(Text(utf8));
}

const QFont& PageFonts::Font(const TextStyle& style) const
{
    return Of(style).font;
}

const PageFonts::Styled& PageFonts::Of(const TextStyle& style) const
{
    // A linear search over the styles made so far; a style not yet seen is built and appended on
    // first use.
    const auto found = std::find_if(made_.begin(), made_.end(),
                                    [&style](const Styled& made) { return made.style == style; });
    if (found != made_.end()) {
        return *found;
    }
    const QFont font = FontOf(style);
    return made_.emplace_back(Styled{style, font, QFontMetricsF(font)});
}

void DrawFormula(QPainter& painter, const FormulaLayout& layout)
{
    for (const Placed& placed : layout.placed) {
        std::visit([&painter](const auto& item) { Draw(painter, item); }, placed);
    }
}

}  // namespace sheet
