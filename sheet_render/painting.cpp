/*
 * Paints a worksheet document onto a paged device such as a PDF writer or printer. UseSheetPaper
 * sets the paper size and orientation before painting begins. PaintSheet walks the paper's sides
 * from PaperSides, each holding the indices of the document pages printed side by side on it. For
 * each page it uses MapPaper to fit the A4 drawing into its slot, lays the page out into items,
 * and hands each item to ItemPainter through std::visit. UnprintableCharacters checks a title
 * against the installed fonts.
 */
#include "sheet_render/painting.h"

#include "look/colours.h"
#include "look/fonts.h"
#include "sheet/document.h"
#include "sheet/page_layout.h"
#include "sheet_render/typeset.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <variant>

namespace sheet {
namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QRectF RectOf(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Draws a page's items in the fonts of their styles, with a black pen 0.3 mm
// wide, grey for grey text.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, const PageFonts& fonts) : painter_(painter), fonts_(fonts) {}

    void operator()(const LaidText& text)
    {
        Styled(text.style, [&] { painter_.drawText(QPointF(text.x, text.baseline), Text(text.text)); });
    }

    void operator()(const BoxedText& text)
    {
        // Any vertical placement other than Top centres the text in its box.
        Qt::Alignment alignment = text.down == BoxedText::Down::Top ? Qt::AlignTop : Qt::AlignVCenter;
        switch (text.across) {
        case BoxedText::Across::Left: alignment |= Qt::AlignLeft; break;
        case BoxedText::Across::Middle: alignment |= Qt::AlignHCenter; break;
        case BoxedText::Across::Right: alignment |= Qt::AlignRight; break;
        }
        Styled(text.style,
               [&] { painter_.drawText(RectOf(text.box), static_cast<int>(alignment.toInt()), Text(text.text)); });
    }

    void operator()(const Rule& rule) { painter_.drawLine(QPointF(rule.x1, rule.y1), QPointF(rule.x2, rule.y2)); }

    void operator()(const Frame& frame) { painter_.drawRect(RectOf(frame.box)); }

    // Its point at the middle, as the window joins the two equations.
    void operator()(const Brace& brace)
    {
        const qreal left = brace.left;
        const qreal top = brace.top;
        const qreal bottom = brace.bottom;
        const qreal right = left + kBraceWidth;
        const qreal middleX = left + kBraceWidth / 2;
        const qreal middleY = (top + bottom) / 2;
        QPainterPath path(QPointF(right, top));
        // The path runs from the top-right corner, curves into the middle, comes out to the point
        // at the left, and goes back out to the bottom-right.
        path.cubicTo(middleX, top, middleX, top + 10, middleX, top + 30);
        path.lineTo(middleX, middleY - 25);
        path.cubicTo(middleX, middleY - 5, left + 5, middleY, left, middleY);
        path.cubicTo(left + 5, middleY, middleX, middleY + 5, middleX, middleY + 25);
        path.lineTo(middleX, bottom - 30);
        path.cubicTo(middleX, bottom - 10, middleX, bottom, right, bottom);
        // No brush, so the closed-looking curve is stroked and never filled.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
    }

    void operator()(const LaidFormula& formula)
    {
        Styled(formula.style, [&] {
            if (formula.scale == 1) {
                DrawFormula(painter_, formula.layout);
                return;
            }
            painter_.save();
            // Scaling about the formula's own origin, its x and baseline, keeps that point where
            // it is while the formula grows or shrinks; restore() undoes both transforms.
            painter_.translate(formula.x, formula.baseline);
            painter_.scale(formula.scale, formula.scale);
            DrawFormula(painter_, formula.layout);
            painter_.restore();
        });
    }

private:
    template <typename Draw>
    void Styled(const TextStyle& style, Draw draw)
    {
        // The font is set for every item, since items in different styles follow one another.
        painter_.setFont(fonts_.Font(style));
        if (style.ink == Ink::Black) {
            draw();
            return;
        }
        // Only non-black ink saves the state, so that restore() puts the pen back to black for the
        // next item; red ink draws in vermilion, and any other ink in grey.
        painter_.save();
        painter_.setPen(style.ink == Ink::Red ? look::kVermilion : look::kGrey);
        draw();
        painter_.restore();
    }

    QPainter& painter_;
    const PageFonts& fonts_;
};

// Maps the A4 drawing onto page `slot` of the `across` side by side on the
// device's paper, in its middle: the painter starts at the device's
// printable area, the drawing at the paper's corner.
void MapPaper(QPainter& painter, QPagedPaintDevice& device, int slot, int across)
{
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRectF paper = layout.fullRectPixels(dpi);
    const QRectF printable = layout.paintRectPixels(dpi);
    // With `across` set to 2, each slot gets half the paper's width; the scale is the smaller
    // ratio of width and height, so the whole drawing fits, and what is left over is split evenly
    // on both sides.
    const qreal width = paper.width() / across;
    const qreal scale = std::min(width / kPaperWidth, paper.height() / kPaperHeight);
    // Undoes the printable area's offset, so that the drawing is placed against the paper's own
    // corner.
    painter.translate(-printable.topLeft());
    painter.translate(slot * width + (width - kPaperWidth * scale) / 2, (paper.height() - kPaperHeight * scale) / 2);
    painter.scale(scale, scale);
}

QPageSize PageSizeOf(Paper paper)
{
    switch (paper) {
    case Paper::A4: break;
    case Paper::B5: return {QPageSize::JisB5};
    case Paper::B4:
    // Landscape B4 uses the same page size; UseSheetPaper turns it on its side.
    case Paper::B4Landscape: return {QPageSize::JisB4};
    }
    // A4, and any value the switch does not return for, gets A4.
    return {QPageSize::A4};
}

}  // namespace

void UseSheetPaper(QPagedPaintDevice& device, Paper paper)
{
    const auto orientation = PagesAcross(paper) > 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    device.setPageLayout(QPageLayout(PageSizeOf(paper), orientation, QMarginsF()));
}

std::u32string UnprintableCharacters(const std::string& title)
{
    // The substitutions are installed first, so the title's font resolves as it will when painted.
    look::InstallFontSubstitutions();
    const QRawFont titleFont = QRawFont::fromFont(FontOf(kTitleStyle));
    std::u32string missing;
    QStringList families;  // read only for a character the title's face lacks
    for (const char32_t c : QString::fromStdString(title).toStdU32String()) {
        // A character the face has, or one already found missing, is skipped, so each missing
        // character appears once, in the order it first appears.
        if (titleFont.supportsCharacter(c) || missing.find(c) != std::u32string::npos) {
            continue;
        }
        // Qt falls back on any face that has the character.
        if (families.isEmpty()) {
            families = QFontDatabase::families();
        }
        const bool somewhere = std::any_of(families.begin(), families.end(), [c](const QString& family) {
            // A character counts as missing only if no installed family supports it.
            return QRawFont::fromFont(QFont(family)).supportsCharacter(c);
        });
        if (!somewhere) {
            missing += c;
        }
    }
    return missing;
}

bool PaintSheet(QPagedPaintDevice& device, const Document& document)
{
    look::InstallFontSubstitutions();
    QPainter painter;
    if (document.pages.empty() || !painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PageFonts fonts;
    ItemPainter draw(painter, fonts);
    const int across = PagesAcross(document.paper);
    bool first = true;
    for (const std::vector<std::size_t>& side : PaperSides(document)) {
        // The device starts with one page open, so a new page is requested only before the second
        // side and later ones.
        if (!first && !device.newPage()) {
            return false;
        }
        first = false;
        for (std::size_t slot = 0; slot < side.size(); ++slot) {
            // save() and restore() around each slot keep MapPaper's transforms from adding up
            // across slots.
            painter.save();
            MapPaper(painter, device, static_cast<int>(slot), across);
            painter.setPen(QPen(Qt::black, 3));
            for (const PageItem& item : LayOutPage(document.pages[side[slot]], fonts)) {
                std::visit(draw, item);
            }
            painter.restore();
        }
    }
    // Returns whether ending the painter succeeded, which is where the device finishes its output.
    return painter.end();
}

bool PaintSheet(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets)
{
    // An empty list returns false without opening the device.
    return !sheets.empty() && PaintSheet(device, MakeDocument(sheets));
}

}  // namespace sheet
