#include "sheet/painting.h"

#include "look/colours.h"
#include "look/fonts.h"
#include "sheet/page_plan.h"
#include "sheet/typeset_page.h"
#include "sheet/wording.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sheet {
namespace {

constexpr qreal kPaperHeight = 2970;
constexpr qreal kContentWidth = kPaperWidth - 2 * kMargin;

// Header: title, name fields, a rule beneath.
constexpr qreal kTitleTop = 130;
constexpr qreal kTitleHeight = 90;
constexpr qreal kFieldsBaseline = 300;
constexpr qreal kNameLineLength = 600;  // room to write a name
constexpr qreal kRuleY = 340;

// Problems, each at the top of its cell in a column, the rest of the cell
// left free for working: the label, the brace, the rows, their marks.
constexpr qreal kBraceLeft = 112;
constexpr qreal kBraceWidth = 40;
constexpr qreal kBraceReach = 5;  // beyond the rows' em boxes
constexpr qreal kEquationLeft = 167;
constexpr qreal kMarkerLeft = 640;  // unless a wide row pushes the marks on
constexpr qreal kMarkerGap = 30;    // and between a line and the next column
constexpr qreal kMarkerRoom = 170;  // the width of "……③" in the label font, and its gap

// Answer key: one line after another down each column, a line with a
// stacked fraction taking two.
constexpr qreal kKeyTop = 420;
constexpr qreal kKeyLineHeight = 72;
constexpr qreal kKeyIndent = 40;

// Footer: the seed note and the page number, small and grey.
constexpr qreal kFooterBaseline = 2890;

constexpr int kTitleSize = 62;  // ≈ 17.5 pt
// ≈ 10 pt: the longest line of a working, 「②を①に代入　－25χ＋17（－12χ－28）＝－18」,
// is 22 fullwidth and 4 halfwidth characters, which at this size stand in a
// key column with room to spare.
constexpr int kKeyTextSize = 36;
constexpr int kFieldsSize = 40;
constexpr int kFooterSize = 26;  // ≈ 7.5 pt

QFont SizedFont(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Paints `formula` at `origin` in the painter's font, scaled down about the
// origin where it is wider than `room`, so that a long line keeps to its
// column. Returns the width it takes.
qreal PaintWithin(QPainter& painter, const Formula& formula, QPointF origin, qreal room)
{
    const qreal width = formula.Width(painter.font());
    if (width <= room) {
        formula.Paint(painter, origin);
        return width;
    }
    painter.save();
    painter.translate(origin);
    painter.scale(room / width, room / width);
    formula.Paint(painter, QPointF(0, 0));
    painter.restore();
    return room;
}

// `font` made smaller where `text` would be wider than `room` in it.
QFont FittedFont(QFont font, const QString& text, qreal room)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > room) {
        font.setPixelSize(static_cast<int>(font.pixelSize() * room / width));
    }
    return font;
}

// A curly brace "{" from (left, top) down to bottom, its point at the middle
// facing left, as the window joins the two equations.
void DrawBrace(QPainter& painter, qreal left, qreal top, qreal bottom)
{
    const qreal right = left + kBraceWidth;
    const qreal middleX = left + kBraceWidth / 2;
    const qreal middleY = (top + bottom) / 2;
    QPainterPath path(QPointF(right, top));
    path.cubicTo(middleX, top, middleX, top + 10, middleX, top + 30);
    path.lineTo(middleX, middleY - 25);
    path.cubicTo(middleX, middleY - 5, left + 5, middleY, left, middleY);
    path.cubicTo(left + 5, middleY, middleX, middleY + 5, middleX, middleY + 25);
    path.lineTo(middleX, bottom - 30);
    path.cubicTo(middleX, bottom - 10, middleX, bottom, right, bottom);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

class PagePainter {
public:
    PagePainter(QPainter& painter, const Worksheet& worksheet)
        : painter_(painter), worksheet_(worksheet), problems_(SetProblems(worksheet)), key_(AnswerKey(worksheet)),
          keyFormulas_(SetAnswerKey(worksheet)), pages_(PlanPages(worksheet)), title_(Text(Title(worksheet.options))),
          titleFont_(SizedFont(look::ProportionalGothicFont(12), kTitleSize)),
          textFont_(SizedFont(look::FixedGothicFont(12), kTextSize)),
          keyFont_(SizedFont(look::FixedGothicFont(12), kKeyTextSize)),
          labelFont_(SizedFont(look::ProportionalGothicFont(12), kTextSize)),
          headingFont_(SizedFont(look::ProportionalGothicFont(12), kHeadingSize)),
          fieldsFont_(SizedFont(look::ProportionalGothicFont(12), kFieldsSize)),
          footerFont_(SizedFont(look::ProportionalGothicFont(12), kFooterSize))
    {
        titleFont_.setBold(true);
    }

    [[nodiscard]] const std::vector<Page>& Pages() const { return pages_; }

    void Paint(std::size_t index)
    {
        const Page& page = pages_[index];
        painter_.setPen(QPen(Qt::black, 3));
        const bool problems = page.kind == Page::Kind::Problems;
        PaintHeader(problems ? title_ : title_ + QStringLiteral("　") + Text(kAnswerHeading), problems);
        // Each column runs down the page, the left one first, as a pupil reads.
        for (std::size_t i = 0; i < page.columns.size(); ++i) {
            const qreal left = kMargin + static_cast<qreal>(i) * kColumnWidth;
            if (problems) {
                PaintProblems(page.columns[i], left);
            } else {
                PaintAnswers(page.columns[i], left);
            }
        }
        PaintFooter(index);
    }

private:
    void PaintHeader(const QString& title, bool nameFields)
    {
        // The names of many kinds may run wider than the page.
        painter_.setFont(FittedFont(titleFont_, title, kContentWidth));
        painter_.drawText(QRectF(kMargin, kTitleTop, kContentWidth, kTitleHeight), Qt::AlignCenter, title);
        if (nameFields) {
            // The fields written on one line that runs on to the right margin,
            // the room after 名前 for the name.
            const qreal lineLeft = kPaperWidth - kMargin - kNameLineLength;
            painter_.setFont(fieldsFont_);
            const QRectF fields = painter_.boundingRect(
                QRectF(kMargin, kFieldsBaseline - kFieldsSize, lineLeft - kMargin, kFieldsSize * 1.5),
                Qt::AlignRight | Qt::AlignTop, Text(kNameFields));
            painter_.drawText(fields, Qt::AlignRight | Qt::AlignTop, Text(kNameFields));
            painter_.drawLine(QPointF(fields.left(), kFieldsBaseline + 8),
                              QPointF(kPaperWidth - kMargin, kFieldsBaseline + 8));
        }
        painter_.drawLine(QPointF(kMargin, kRuleY), QPointF(kPaperWidth - kMargin, kRuleY));
    }

    // The problems down the column, the room the column has beyond their
    // own and their least room to work shared out among them.
    void PaintProblems(const Column& column, qreal left)
    {
        const auto setting = [this](int i) -> const ProblemSetting& { return problems_[static_cast<std::size_t>(i)]; };
        qreal used = 0;
        for (int i = column.first; i < column.first + column.count; ++i) {
            used += setting(i).height + kWorkingRoom;
        }
        const qreal spare = std::max(0.0, (kGridBottom - kGridTop - used) / column.count);
        qreal top = kGridTop;
        for (int i = column.first; i < column.first + column.count; ++i) {
            PaintProblem(setting(i), left, top);
            top += setting(i).height + kWorkingRoom + spare;
        }
    }

    void PaintProblem(const ProblemSetting& problem, qreal left, qreal top)
    {
        painter_.setFont(headingFont_);
        for (std::size_t i = 0; i < problem.heading.size(); ++i) {
            painter_.drawText(QPointF(left, top + problem.headingBaselines[i]), problem.heading[i]);
        }
        const std::size_t rows = problem.rows.size();
        const qreal rowsTop = top + problem.baselines.front() - problem.rows.front().Ascent() * kTextSize;
        const qreal rowsBottom = top + problem.baselines[rows - 1] + problem.rows.back().Descent() * kTextSize;
        // The label's middle level with the middle of the rows it numbers.
        painter_.setFont(labelFont_);
        painter_.drawText(QPointF(left, (rowsTop + rowsBottom) / 2 + kTextSize * (kTextAscent - kTextDescent) / 2),
                          Text(ProblemLabel(problem.number)));
        painter_.setFont(textFont_);
        const qreal room = kColumnWidth - kEquationLeft - (rows > 1 ? kMarkerRoom : kMarkerGap);
        qreal widest = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            widest = std::max(widest, PaintWithin(painter_, problem.rows[i],
                                                  QPointF(left + kEquationLeft, top + problem.baselines[i]), room));
        }
        if (problem.given) {
            PaintWithin(painter_, *problem.given, QPointF(left + kEquationLeft, top + problem.baselines.back()), room);
        }
        // A brace and the rows' names join two or three equations; an
        // A＝B＝C problem is one row and needs neither.
        if (rows > 1) {
            DrawBrace(painter_, left + kBraceLeft, rowsTop - kBraceReach, rowsBottom + kBraceReach);
            painter_.setFont(labelFont_);
            const qreal markerLeft = std::max(kMarkerLeft, kEquationLeft + widest + kMarkerGap);
            for (std::size_t i = 0; i < rows; ++i) {
                painter_.drawText(QPointF(left + markerLeft, top + problem.baselines[i]),
                                  QStringLiteral("……") + Text(drill::RowName(static_cast<int>(i) + 1)));
            }
        }
    }

    // Each entry's lines down the column, a line taking the rows the plan
    // gives it and standing in the middle of them: a line of text on the
    // first row's baseline at kKeyTop, one row after another.
    void PaintAnswers(const Column& column, qreal left)
    {
        painter_.setFont(keyFont_);
        // A formula's baseline below its middle; the middle of the first
        // row's line of text.
        const auto middleToBaseline = [](const Formula& formula) {
            return (formula.Ascent() - formula.Descent()) * kKeyTextSize / 2;
        };
        const qreal firstMiddle = kKeyTop - (kTextAscent - kTextDescent) * kKeyTextSize / 2;
        int row = 0;
        for (int i = column.first; i < column.first + column.count; ++i) {
            const AnswerEntry& entry = key_[static_cast<std::size_t>(i)];
            const std::vector<std::string> lines = EntryLines(entry);
            const int firstRow = row;
            for (std::size_t line = 0; line < lines.size(); ++line) {
                const Formula& formula = keyFormulas_[static_cast<std::size_t>(i)][line];
                const int rows = KeyLineRows(lines[line]);
                const qreal middle = firstMiddle + (row + (rows - 1) / 2.0) * kKeyLineHeight;
                PaintWithin(painter_, formula, QPointF(left + kKeyIndent, middle + middleToBaseline(formula)),
                            kColumnWidth - kKeyIndent - kMarkerGap);
                row += rows;
            }
            row = firstRow + KeyRows(entry);
        }
    }

    void PaintFooter(std::size_t index)
    {
        painter_.save();
        painter_.setPen(look::kGrey);
        painter_.setFont(footerFont_);
        const QRectF area(kMargin, kFooterBaseline - kFooterSize, kContentWidth, kFooterSize * 1.5);
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignTop, Text(RemakeNote(worksheet_.options)));
        painter_.drawText(area, Qt::AlignRight | Qt::AlignTop,
                          QStringLiteral("%1 / %2").arg(index + 1).arg(pages_.size()));
        painter_.restore();
    }

    QPainter& painter_;
    const Worksheet& worksheet_;
    const std::vector<ProblemSetting> problems_;
    const std::vector<AnswerEntry> key_;
    const std::vector<std::vector<Formula>> keyFormulas_;
    const std::vector<Page> pages_;
    const QString title_;
    QFont titleFont_;
    QFont textFont_;
    QFont keyFont_;
    QFont labelFont_;
    QFont headingFont_;
    QFont fieldsFont_;
    QFont footerFont_;
};

// Maps the A4 drawing onto the device's paper: the painter starts at the
// device's printable area, the drawing at the paper's corner.
void MapPaper(QPainter& painter, QPagedPaintDevice& device)
{
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRectF paper = layout.fullRectPixels(dpi);
    const QRectF printable = layout.paintRectPixels(dpi);
    const qreal scale = std::min(paper.width() / kPaperWidth, paper.height() / kPaperHeight);
    painter.translate(-printable.topLeft());
    painter.scale(scale, scale);
}

}  // namespace

void UseSheetPaper(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

bool PaintSheet(QPagedPaintDevice& device, const Worksheet& worksheet)
{
    look::InstallFontSubstitutions();
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    MapPaper(painter, device);
    PagePainter pages(painter, worksheet);
    for (std::size_t i = 0; i < pages.Pages().size(); ++i) {
        if (i > 0 && !device.newPage()) {
            return false;
        }
        pages.Paint(i);
    }
    return painter.end();
}

}  // namespace sheet
