#include "sheet_render/typeset.h"

#include <QFontMetricsF>
#include <QPainter>

#include <variant>

namespace sheet {
namespace {

// A font's widths for the layout. The pages size their fonts in pixels,
// which are the layout's units.
class FontMeasure final : public TextMeasure {
public:
    explicit FontMeasure(const QFont& font) : metrics_(font), em_(font.pixelSize()) {}

    [[nodiscard]] double Advance(std::string_view utf8) const override
    {
        return metrics_.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    [[nodiscard]] double Em() const override { return em_; }

private:
    QFontMetricsF metrics_;
    double em_;
};

void Draw(QPainter& painter, const PlacedRun& run)
{
    const QString text = QString::fromStdString(run.text);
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
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(bar.x1, bar.y), QPointF(bar.x2, bar.y));
    painter.restore();
}

}  // namespace

double TypesetFormula::Ascent() const
{
    return FormulaAscent(box_);
}

double TypesetFormula::Descent() const
{
    return FormulaDescent(box_);
}

bool TypesetFormula::Stacked() const
{
    return IsStacked(box_);
}

double TypesetFormula::Width(const QFont& font) const
{
    return FormulaWidth(box_, FontMeasure(font));
}

void TypesetFormula::Paint(QPainter& painter, QPointF origin) const
{
    for (const Placed& placed : LayOutFormula(box_, FontMeasure(painter.font()), origin.x(), origin.y()).placed) {
        std::visit([&painter](const auto& item) { Draw(painter, item); }, placed);
    }
}

TypesetFormula SetText(const QString& text)
{
    return TypesetFormula(TextTree(text.toStdString()));
}

}  // namespace sheet
