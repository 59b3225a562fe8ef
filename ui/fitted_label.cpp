#include "ui/fitted_label.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ui {
namespace {

// The ink of a line's glyphs, measured from the left of the layout and the
// line's baseline, glyph by glyph: QGlyphRun's own bounding rectangle is the
// line's box, and QFontMetricsF::tightBoundingRect counts a space's empty box
// as ink at its origin.
QRectF LineInk(const QTextLine& line)
{
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
        }
    }
    return ink.translated(0, -(line.y() + line.ascent()));
}

}  // namespace

QRectF FittedLabel::InkRect() const
{
    QTextLayout layout;
    return LayOut(layout).ink;
}

void FittedLabel::paintEvent(QPaintEvent* event)
{
    if (DrawnAsQLabel()) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

bool FittedLabel::DrawnAsQLabel() const
{
    Setting setting{text(), font(), contentsRect().size(), alignment(), wordWrap()};
    if (setting != decidedFor_) {
        QTextLayout layout;
        drawnAsQLabel_ = LayOut(layout).asQLabel;
        decidedFor_ = std::move(setting);
    }
    return drawnAsQLabel_;
}

FittedLabel::Placement FittedLabel::LayOut(QTextLayout& layout) const
{
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);

    // The lines one below the other as QPainter::drawText, which QLabel
    // uses, sets them, and each line's ink.
    std::vector<QRectF> inks;
    qreal height = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += metrics.leading();
        line.setPosition(QPointF(area.left(), height));
        height += line.height();
        inks.push_back(LineInk(line));
    }
    layout.endLayout();
    const int lines = layout.lineCount();

    // QLabel centres the block of the lines' boxes. Where that cuts no glyph
    // (or there is none, as in a blank or empty text), QLabel draws them.
    const qreal boxesTop = area.top() + (area.height() - height) / 2;
    QRectF ink;
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        ink |= inks[static_cast<std::size_t>(i)].translated(0, boxesTop + line.y() + line.ascent());
    }
    if (ink.isNull() || area.contains(ink)) {
        return {ink, true};
    }

    // Otherwise the ink is centred: every line given the ink extent common
    // to all, and equal gaps above, between and below them (none between
    // where even the ink is too tall). Whole-pixel baselines, as the glyphs
    // are drawn.
    QRectF common;
    for (const QRectF& lineInk : inks) {
        common |= lineInk;
    }
    const qreal inkHeight = common.height();
    const qreal gap = std::max<qreal>(0, (area.height() - lines * inkHeight) / (lines + 1));
    const qreal inkTop = area.top() + (area.height() - lines * inkHeight - (lines - 1) * gap) / 2;
    ink = QRectF();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal baseline = std::round(inkTop - common.top() + i * (inkHeight + gap));
        line.setPosition(QPointF(area.left(), baseline - line.ascent()));
        ink |= inks[static_cast<std::size_t>(i)].translated(0, baseline);
    }
    return {ink, false};
}

}  // namespace ui
