#include "sheet_render/painting.h"

#include "look/colours.h"
#include "look/fonts.h"
#include "sheet/document.h"
#include "sheet_render/typeset_page.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>

namespace sheet {
namespace {

constexpr qreal kContentWidth = kPaperWidth - 2 * kMargin;
constexpr qreal kRight = kPaperWidth - kMargin;

// Header: the title (beside the version's label), the date and name fields,
// a rule beneath.
constexpr qreal kTitleTop = 110;
constexpr qreal kTitleHeight = 90;
constexpr qreal kLabelWidth = 260;  // the version's box at the left of the title's line
constexpr qreal kFieldsBaseline = 300;
constexpr qreal kUnderlineDrop = 10;  // a blank's line below the fields' baseline
constexpr qreal kRuleY = 350;
// The blanks to write in, at the least 12 mm for a year, a class or a number
// and 55 mm for a name; the date's before its 月 and 日.
constexpr qreal kNumberBlank = 130;
constexpr qreal kNameBlank = 600;
constexpr qreal kDateBlank = 110;
constexpr qreal kBlankGap = 8;  // between a blank's line and its word

// Problems, each at the top of its cell in a column, the rest of the cell
// left free for working: the label, the brace, the rows, their marks.
constexpr qreal kBraceLeft = 112;
constexpr qreal kBraceWidth = 40;
constexpr qreal kBraceReach = 5;  // beyond the rows' em boxes
constexpr qreal kEquationLeft = 167;
constexpr qreal kMarkerLeft = 640;  // unless a wide row pushes the marks on
constexpr qreal kMarkerGap = 30;    // and between a line and the next column
constexpr qreal kMarkerRoom = 170;  // the width of "……③" in the label font, and its gap

// The key: its heading's line and a rule, then its rows from kKeyTop, each
// entry's label in the column's margin and its lines after it.
constexpr qreal kKeyRuleY = 240;
constexpr qreal kKeyTop = 280;
constexpr qreal kKeyColumnWidth = kContentWidth / kKeyColumns;
// A row of the key, closer than the problems' rows: the key is read, not
// written in, and its lines are of a smaller type.
constexpr qreal kKeyRowPitch = 52;
constexpr qreal kKeyIndent = 90;  // "(40)" and a gap
constexpr qreal kAnswerGap = 12;  // between one answer's column and the next
static_assert(kKeyTop + kKeyColumnRows * kKeyRowPitch <= kPaperHeight - 150, "the key runs into the footer");

// Footer: the note that remakes the sheet, its level and the page number,
// small and grey.
constexpr qreal kFooterBaseline = 2890;

constexpr int kTitleSize = 62;  // ≈ 17.5 pt
constexpr int kLabelSize = 52;
// ≈ 10 pt: the longest line of a working, 「②を①に代入　－25χ＋17（－12χ－28）＝－18」,
// is 22 fullwidth and 4 halfwidth characters, which at this size stand in a
// key column with room to spare.
constexpr int kKeyTextSize = 36;
constexpr int kFieldsSize = 40;
constexpr int kFooterSize = 26;  // ≈ 7.5 pt

QFont SizedFont(QFont font, int size, bool bold = false)
{
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QFont TitleFont()
{
    return SizedFont(look::ProportionalGothicFont(12), kTitleSize, true);
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The words of a field line: its text between the blanks, "　年　　組" to
// 年 and 組.
QStringList FieldWords(const std::string& fields)
{
    return Text(fields).split(QChar(u'　'), Qt::SkipEmptyParts);
}

// Paints `formula` at `origin` in the painter's font, scaled down about the
// origin where it is wider than `room`, so that a long line keeps to its
// column. Returns the width it takes.
qreal PaintWithin(QPainter& painter, const TypesetFormula& formula, QPointF origin, qreal room)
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
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / width)));
    }
    return font;
}

// The baseline of a line of the key that takes `rows` rows from `top`, its
// em box in their middle.
qreal KeyBaseline(qreal top, int rows, const TypesetFormula& formula)
{
    return top + rows * kKeyRowPitch / 2 + (formula.Ascent() - formula.Descent()) * kKeyTextSize / 2;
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
    explicit PagePainter(QPainter& painter)
        : painter_(painter), titleFont_(TitleFont()),
          versionFont_(SizedFont(look::ProportionalGothicFont(12), kLabelSize, true)),
          textFont_(SizedFont(look::FixedGothicFont(12), kTextSize)),
          keyFont_(SizedFont(look::FixedGothicFont(12), kKeyTextSize)),
          labelFont_(SizedFont(look::ProportionalGothicFont(12), kTextSize)),
          keyLabelFont_(SizedFont(look::ProportionalGothicFont(12), kKeyTextSize)),
          headingFont_(SizedFont(look::ProportionalGothicFont(12), kHeadingSize)),
          fieldsFont_(SizedFont(look::ProportionalGothicFont(12), kFieldsSize)),
          footerFont_(SizedFont(look::ProportionalGothicFont(12), kFooterSize))
    {
    }

    void Paint(const DocumentPage& page)
    {
        painter_.setPen(QPen(Qt::black, 3));
        const bool problems = page.kind == Page::Kind::Problems;
        if (problems) {
            PaintHeader(page);
        } else {
            PaintKeyHeader(page);
        }
        // Each column runs down the page, the left one first, as a pupil reads.
        for (std::size_t i = 0; i < page.columns.size(); ++i) {
            const DocumentColumn& column = page.columns[i];
            if (problems) {
                PaintProblems(column.problems, kMargin + static_cast<qreal>(i) * kColumnWidth);
            } else {
                PaintAnswers(column.entries, kMargin + static_cast<qreal>(i) * kKeyColumnWidth);
            }
        }
        PaintFooter(page);
    }

private:
    void PaintHeader(const DocumentPage& page)
    {
        // The version's label boxed at the left, where a teacher handing out
        // a class set looks for it; the title centred in what the box leaves
        // on either side. The names of many kinds may run wider than that.
        qreal titleRoom = kContentWidth;
        if (!page.versionLabel.empty()) {
            const QRectF box(kMargin, kTitleTop, kLabelWidth, kTitleHeight);
            painter_.drawRect(box);
            painter_.setFont(versionFont_);
            painter_.drawText(box, Qt::AlignCenter, Text(page.versionLabel));
            titleRoom -= 2 * (kLabelWidth + kMarkerGap);
        }
        const QString title = Text(page.title);
        painter_.setFont(FittedFont(titleFont_, title, titleRoom));
        painter_.drawText(QRectF(kMargin, kTitleTop, kContentWidth, kTitleHeight), Qt::AlignCenter, title);
        // The date at the left; year, class, number and name at the right,
        // running on to the margin.
        painter_.setFont(fieldsFont_);
        const std::vector<FieldPiece> date = LayFields(FieldWords(page.dateField), kDateBlank, 0);
        PaintFields(date, kMargin);
        const std::vector<FieldPiece> name = LayFields(FieldWords(page.nameFields), kNumberBlank, kNameBlank);
        PaintFields(name, kRight - name.back().right);
        painter_.drawLine(QPointF(kMargin, kRuleY), QPointF(kRight, kRuleY));
    }

    // A word of a field line, or a blank (no word) to write in.
    struct FieldPiece {
        QString word;
        qreal left;
        qreal right;
    };

    // The words along the fields' line from 0, each after a blank of
    // `blank`; the last after a wider gap and before a blank of `lastBlank`
    // instead, where that is not 0: 名前 and the name.
    [[nodiscard]] std::vector<FieldPiece> LayFields(const QStringList& words, qreal blank, qreal lastBlank) const
    {
        std::vector<FieldPiece> pieces;
        qreal x = 0;
        const auto add = [&pieces, &x](const QString& word, qreal width) {
            pieces.push_back({word, x, x + width});
            x += width + kBlankGap;
        };
        for (qsizetype i = 0; i < words.size(); ++i) {
            const bool last = i + 1 == words.size() && lastBlank > 0;
            if (last) {
                x += kMarkerGap;
            } else {
                add({}, blank);
            }
            add(words[i], painter_.fontMetrics().horizontalAdvance(words[i]));
            if (last) {
                add({}, lastBlank);
            }
        }
        return pieces;
    }

    void PaintFields(const std::vector<FieldPiece>& pieces, qreal left)
    {
        for (const FieldPiece& piece : pieces) {
            if (piece.word.isEmpty()) {
                const qreal y = kFieldsBaseline + kUnderlineDrop;
                painter_.drawLine(QPointF(left + piece.left, y), QPointF(left + piece.right, y));
            } else {
                painter_.drawText(QPointF(left + piece.left, kFieldsBaseline), piece.word);
            }
        }
    }

    void PaintKeyHeader(const DocumentPage& page)
    {
        painter_.setFont(titleFont_);
        const QString heading = Text(page.keyHeading);
        painter_.drawText(QRectF(kMargin, kTitleTop, kContentWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          heading);
        const qreal room = kContentWidth - painter_.fontMetrics().horizontalAdvance(heading) - kMarkerRoom;
        const QString title = Text(page.title);
        painter_.setFont(FittedFont(fieldsFont_, title, room));
        painter_.drawText(QRectF(kMargin, kTitleTop, kContentWidth, kTitleHeight), Qt::AlignRight | Qt::AlignVCenter,
                          title);
        painter_.drawLine(QPointF(kMargin, kKeyRuleY), QPointF(kRight, kKeyRuleY));
    }

    // The problems down the column, each followed by its room to work.
    void PaintProblems(const std::vector<ProblemCell>& cells, qreal left)
    {
        qreal top = kGridTop;
        for (const ProblemCell& cell : cells) {
            const ProblemSetting setting = SetProblem(cell);
            PaintProblem(setting, left, top);
            top += setting.height + setting.room;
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
                          Text(problem.label));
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
            for (std::size_t i = 0; i < problem.marks.size(); ++i) {
                painter_.drawText(QPointF(left + markerLeft, top + problem.baselines[i]), problem.marks[i]);
            }
        }
    }

    // Each entry down the column: its label in the column's margin, on the
    // row of a one-line answer or above a working; each line in the middle
    // of the rows the plan gives it. The answers of the column stand in
    // columns of their own, every ｙ＝ under the one above it.
    void PaintAnswers(const std::vector<KeyCell>& cells, qreal left)
    {
        std::vector<KeyEntrySetting> entries;
        entries.reserve(cells.size());
        for (const KeyCell& cell : cells) {
            entries.push_back(SetKeyEntry(cell));
        }
        painter_.setFont(keyFont_);
        std::vector<qreal> answerWidths;
        for (const KeyEntrySetting& entry : entries) {
            answerWidths.resize(std::max(answerWidths.size(), entry.answers.size()));
            for (std::size_t i = 0; i < entry.answers.size(); ++i) {
                answerWidths[i] = std::max(answerWidths[i], entry.answers[i].Width(keyFont_) + kAnswerGap);
            }
        }
        const qreal linesLeft = left + kKeyIndent;
        const qreal room = kKeyColumnWidth - kKeyIndent - kMarkerGap;
        qreal top = kKeyTop;
        for (const KeyEntrySetting& entry : entries) {
            const bool worked = !entry.lines.empty();
            painter_.setFont(keyLabelFont_);
            const int labelRows = worked ? 1 : entry.lineRows.back();
            painter_.drawText(QPointF(left, KeyBaseline(top, labelRows, SetText(entry.label))), entry.label);
            painter_.setFont(keyFont_);
            top += worked ? kKeyRowPitch : 0;
            for (std::size_t i = 0; i < entry.lines.size(); ++i) {
                const TypesetFormula& line = entry.lines[i];
                PaintWithin(painter_, line, QPointF(linesLeft, KeyBaseline(top, entry.lineRows[i], line)), room);
                top += entry.lineRows[i] * kKeyRowPitch;
            }
            qreal x = linesLeft;
            const int rows = entry.lineRows.back();
            for (std::size_t i = 0; i < entry.answers.size(); ++i) {
                entry.answers[i].Paint(painter_, QPointF(x, KeyBaseline(top, rows, entry.answers[i])));
                x += answerWidths[i];
            }
            top += (rows + (worked ? 1 : 0)) * kKeyRowPitch;
        }
    }

    void PaintFooter(const DocumentPage& page)
    {
        painter_.save();
        painter_.setPen(look::kGrey);
        painter_.setFont(footerFont_);
        const QRectF area(kMargin, kFooterBaseline - kFooterSize, kContentWidth, kFooterSize * 1.5);
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignTop, Text(page.footer));
        painter_.drawText(area, Qt::AlignRight | Qt::AlignTop, Text(page.pageNumber));
        painter_.restore();
    }

    QPainter& painter_;
    QFont titleFont_;
    QFont versionFont_;
    QFont textFont_;
    QFont keyFont_;
    QFont labelFont_;
    QFont keyLabelFont_;
    QFont headingFont_;
    QFont fieldsFont_;
    QFont footerFont_;
};

// Maps the A4 drawing onto the device's paper, in its middle: the painter
// starts at the device's printable area, the drawing at the paper's corner.
void MapPaper(QPainter& painter, QPagedPaintDevice& device)
{
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRectF paper = layout.fullRectPixels(dpi);
    const QRectF printable = layout.paintRectPixels(dpi);
    const qreal scale = std::min(paper.width() / kPaperWidth, paper.height() / kPaperHeight);
    painter.translate(-printable.topLeft());
    painter.translate((paper.width() - kPaperWidth * scale) / 2, (paper.height() - kPaperHeight * scale) / 2);
    painter.scale(scale, scale);
}

QPageSize PageSizeOf(Paper paper)
{
    switch (paper) {
    case Paper::A4: break;
    case Paper::B5: return {QPageSize::JisB5};
    case Paper::B4: return {QPageSize::JisB4};
    }
    return {QPageSize::A4};
}

}  // namespace

void UseSheetPaper(QPagedPaintDevice& device, Paper paper)
{
    device.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
}

std::u32string UnprintableCharacters(const std::string& title)
{
    look::InstallFontSubstitutions();
    const QRawFont titleFont = QRawFont::fromFont(TitleFont());
    std::u32string missing;
    QStringList families;  // read only for a character the title's face lacks
    for (const char32_t c : QString::fromStdString(title).toStdU32String()) {
        if (titleFont.supportsCharacter(c) || missing.find(c) != std::u32string::npos) {
            continue;
        }
        // Qt falls back on any face that has the character.
        if (families.isEmpty()) {
            families = QFontDatabase::families();
        }
        const bool somewhere = std::any_of(families.begin(), families.end(), [c](const QString& family) {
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
    MapPaper(painter, device);
    PagePainter pages(painter);
    bool first = true;
    for (const DocumentPage& page : document.pages) {
        if (!first && !device.newPage()) {
            return false;
        }
        first = false;
        pages.Paint(page);
    }
    return painter.end();
}

bool PaintSheet(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets)
{
    return !sheets.empty() && PaintSheet(device, MakeDocument(sheets));
}

}  // namespace sheet
