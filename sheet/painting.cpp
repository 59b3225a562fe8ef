#include "sheet/painting.h"

#include "drill/drill.h"
#include "drill/linear_notation.h"
#include "look/colours.h"
#include "look/fonts.h"
#include "sheet/page_plan.h"
#include "sheet/wording.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sheet {
namespace {

// The page is drawn in tenths of a millimetre on A4: a font's pixel size is
// a whole number of these units, fine enough for any text size.
constexpr qreal kPaperWidth = 2100;
constexpr qreal kPaperHeight = 2970;
constexpr qreal kMargin = 150;
constexpr qreal kContentWidth = kPaperWidth - 2 * kMargin;

// Header: title, name fields, a rule beneath.
constexpr qreal kTitleTop = 130;
constexpr qreal kTitleHeight = 90;
constexpr qreal kFieldsBaseline = 300;
constexpr qreal kNameLineLength = 600;  // room to write a name
constexpr qreal kRuleY = 340;

// Problems: two columns of five cells; a problem at the top of its cell,
// the rest of the cell left free for working.
constexpr qreal kGridTop = 400;
constexpr qreal kGridBottom = 2820;
constexpr qreal kColumnWidth = kContentWidth / 2;
constexpr qreal kCellHeight = (kGridBottom - kGridTop) / kProblemsPerColumn;
constexpr qreal kEquation1Baseline = 55;  // within the cell
constexpr qreal kEquation2Baseline = 115;
constexpr qreal kBraceLeft = 105;
constexpr qreal kBraceWidth = 40;
constexpr qreal kEquationLeft = 160;
constexpr qreal kMarkerLeft = 640;

// Answer key: one line after another down each column.
constexpr qreal kKeyTop = 420;
constexpr qreal kKeyLineHeight = 72;
constexpr qreal kKeyIndent = 40;

// Footer: the seed note and the page number, small and grey.
constexpr qreal kFooterBaseline = 2890;

constexpr int kTitleSize = 62;  // ≈ 17.5 pt
constexpr int kTextSize = 42;   // ≈ 12 pt, the drill window's equation size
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
        : painter_(painter), worksheet_(worksheet), exercises_(AllExercises(worksheet)), key_(AnswerKey(worksheet)),
          pages_(PlanPages(worksheet)), title_(Text(Title(worksheet.options))),
          titleFont_(SizedFont(look::ProportionalGothicFont(12), kTitleSize)),
          textFont_(SizedFont(look::FixedGothicFont(12), kTextSize)),
          keyFont_(SizedFont(look::FixedGothicFont(12), kKeyTextSize)),
          labelFont_(SizedFont(look::ProportionalGothicFont(12), kTextSize)),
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
        painter_.setFont(titleFont_);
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

    void PaintProblems(const Column& column, qreal left)
    {
        for (int i = 0; i < column.count; ++i) {
            PaintProblem(column.first + i, left, kGridTop + i * kCellHeight);
        }
    }

    void PaintProblem(int index, qreal left, qreal top)
    {
        const drill::Exercise& exercise = *exercises_[static_cast<std::size_t>(index)].exercise;
        painter_.setFont(labelFont_);
        painter_.drawText(QPointF(left, top + (kEquation1Baseline + kEquation2Baseline) / 2 + kTextSize / 3.0),
                          Text(ProblemLabel(index + 1)));
        DrawBrace(painter_, left + kBraceLeft, top + kEquation1Baseline - kTextSize,
                  top + kEquation2Baseline + kTextSize / 4.0);
        painter_.setFont(textFont_);
        painter_.drawText(QPointF(left + kEquationLeft, top + kEquation1Baseline),
                          Text(drill::FormatProblemEquation(exercise.rows.at(0))));
        painter_.drawText(QPointF(left + kEquationLeft, top + kEquation2Baseline),
                          Text(drill::FormatProblemEquation(exercise.rows.at(1))));
        painter_.setFont(labelFont_);
        painter_.drawText(QPointF(left + kMarkerLeft, top + kEquation1Baseline), QStringLiteral("……①"));
        painter_.drawText(QPointF(left + kMarkerLeft, top + kEquation2Baseline), QStringLiteral("……②"));
    }

    void PaintAnswers(const Column& column, qreal left)
    {
        painter_.setFont(keyFont_);
        qreal baseline = kKeyTop;
        for (int i = column.first; i < column.first + column.count; ++i) {
            const AnswerEntry& entry = key_[static_cast<std::size_t>(i)];
            qreal line = baseline;
            for (const std::string& text : EntryLines(entry)) {
                painter_.drawText(QPointF(left + kKeyIndent, line), Text(text));
                line += kKeyLineHeight;
            }
            baseline += KeyRows(entry) * kKeyLineHeight;
        }
    }

    void PaintFooter(std::size_t index)
    {
        painter_.save();
        painter_.setPen(look::kGrey);
        painter_.setFont(footerFont_);
        const QRectF area(kMargin, kFooterBaseline - kFooterSize, kContentWidth, kFooterSize * 1.5);
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignTop, Text(SeedNote(worksheet_.options.seed)));
        painter_.drawText(area, Qt::AlignRight | Qt::AlignTop,
                          QStringLiteral("%1 / %2").arg(index + 1).arg(pages_.size()));
        painter_.restore();
    }

    QPainter& painter_;
    const Worksheet& worksheet_;
    const std::vector<NumberedExercise> exercises_;
    const std::vector<AnswerEntry> key_;
    const std::vector<Page> pages_;
    const QString title_;
    QFont titleFont_;
    QFont textFont_;
    QFont keyFont_;
    QFont labelFont_;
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
