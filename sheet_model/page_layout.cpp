#include "sheet/page_layout.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace sheet {
namespace {

constexpr double kContentWidth = kPaperWidth - 2 * kMargin;
constexpr double kRight = kPaperWidth - kMargin;

// Header: the title (beside the version's label), the date and name fields,
// a rule beneath.
constexpr double kTitleTop = 110;
constexpr double kTitleHeight = 90;
constexpr double kLabelWidth = 260;         // the version's box at the left of the title's line
constexpr double kScoreWidth = 260;         // the score's box at its right, as wide as a mark of 100 needs
constexpr double kRedHeadingBaseline = 85;  // the key in red's heading, above the title's line
constexpr double kFieldsBaseline = 300;
constexpr double kUnderlineDrop = 10;  // a blank's line below the fields' baseline
constexpr double kRuleY = 350;
// The blanks to write in, at the least 12 mm for a year, a class or a number
// and 55 mm for a name; the date's before its 月 and 日.
constexpr double kNumberBlank = 130;
constexpr double kNameBlank = 600;
constexpr double kDateBlank = 110;
constexpr double kBlankGap = 8;  // between a blank's line and its word

// Problems, each at the top of its cell in a column, the rest of the cell
// left free for working: the label, the brace, the rows, their marks.
constexpr double kBraceLeft = 112;
constexpr double kBraceReach = 5;  // beyond the rows' em boxes
constexpr double kEquationLeft = 167;
constexpr double kMarkerLeft = 640;  // unless a wide row pushes the marks on
constexpr double kMarkerGap = 30;    // and between a line and the next column
constexpr double kMarkerRoom = 170;  // the width of "……③" in the label font, and its gap

// The answer boxes under a problem: 答, then each value's name and its box,
// the box as wide as a stacked fraction needs and wider where there is room.
constexpr double kAnswerIndent = 90;       // "答" and a gap
constexpr double kLeastAnswerBlank = 140;  // a fraction of two digits over two, as a pupil writes it
constexpr double kAnswerBlank = 220;
constexpr double kAnswerBoxInset = 8;  // between the box and the rows it stands in
static_assert(kAnswerLineEms * kTextSize <= kColumnWidth - kAnswerIndent - kMarkerGap,
              "the plan lets a line of answer boxes run wider than its column");
static_assert(kAnswerBlankEms * kTextSize >= kLeastAnswerBlank + 2 * kBlankGap + kMarkerGap,
              "the plan counts a blank narrower than the least one drawn");

// A word problem's story: a paragraph after its label, in the headings' type.
constexpr double kStoryIndent = kAnswerIndent;
static_assert(kStoryBreaking.ems * kHeadingSize <= kColumnWidth - kStoryIndent - kMarkerGap,
              "a story's line runs wider than its column");

// The key: its heading's line and a rule, then its rows from kKeyTop, each
// entry's label in the column's margin and its lines after it.
constexpr double kKeyRuleY = 240;
constexpr double kKeyTop = 280;
constexpr double kKeyColumnWidth = kContentWidth / kKeyColumns;
// A row of the key, closer than the problems' rows: the key is read, not
// written in, and its lines are of a smaller type.
constexpr double kKeyRowPitch = 52;
constexpr double kKeyIndent = 90;  // "(40)" and a gap
constexpr double kAnswerGap = 12;  // between one answer's column and the next
static_assert(kKeyTop + kKeyColumnRows * kKeyRowPitch <= kPaperHeight - 150, "the key runs into the footer");

// Footer: the note that remakes the sheet, its level and the page number,
// small and grey.
constexpr double kFooterBaseline = 2890;

// ≈ 10 pt: the longest line of a working, 「②を①に代入　－25χ＋17（－12χ－28）＝－18」,
// is 22 fullwidth and 4 halfwidth characters, which at this size stand in a
// key column with room to spare.
constexpr int kKeyTextSize = 36;
static_assert(kKeyLineEms * kKeyTextSize <= kKeyColumnWidth - kKeyIndent - kMarkerGap,
              "the plan lets a working line run wider than its key column");
static_assert(kKeyTextBreaking.ems * kKeyTextSize <= kKeyColumnWidth - kKeyIndent - kMarkerGap,
              "the plan lets a word problem's words run wider than their key column");
// A table's cells, apart from its rules.
constexpr double kTableCellPad = 10;

constexpr TextStyle kVersionStyle{Face::Words, 52, true};
constexpr TextStyle kEquationStyle{Face::Equations, kTextSize};
constexpr TextStyle kKeyStyle{Face::Equations, kKeyTextSize};
constexpr TextStyle kLabelStyle{Face::Words, kTextSize};
constexpr TextStyle kKeyLabelStyle{Face::Words, kKeyTextSize};
constexpr TextStyle kHeadingStyle{Face::Words, kHeadingSize};
constexpr TextStyle kFieldsStyle{Face::Words, 40};
constexpr TextStyle kFooterStyle{Face::Words, 26, false, Ink::Grey};  // ≈ 7.5 pt
constexpr TextStyle kRedAnswerStyle{Face::Equations, kTextSize, false, Ink::Red};
constexpr TextStyle kRedHeadingStyle{Face::Words, 48, true, Ink::Red};

// The answer table: the versions' labels in a column of their own, the
// cells' text in the middle of their rows, between rules.
constexpr double kTableLabelWidth = 130;
static_assert(kTableLabelWidth + kTableEms * kKeyTextSize <= kContentWidth,
              "the answer table runs wider than its page");
static_assert(kKeyTop + kTableRows * kKeyRowPitch <= kPaperHeight - 150, "the answer table runs into the footer");

// One style of a PageMeasure, as a formula's layout measures.
class StyleMeasure final : public TextMeasure {
public:
    StyleMeasure(const PageMeasure& page, TextStyle style) : page_(page), style_(style) {}

    [[nodiscard]] double Advance(std::string_view utf8) const override { return page_.Advance(style_, utf8); }
    [[nodiscard]] double Em() const override { return style_.size; }

private:
    const PageMeasure& page_;
    TextStyle style_;
};

// The baseline of a line that takes `rows` rows of `pitch` from `top`, its
// em box in their middle.
double CentredBaseline(double top, int rows, double pitch, double ascent, double descent, double size)
{
    return top + rows * pitch / 2 + (ascent - descent) * size / 2;
}

double KeyBaseline(double top, int rows, const FormulaBox& formula)
{
    return CentredBaseline(top, rows, kKeyRowPitch, FormulaAscent(formula), FormulaDescent(formula), kKeyTextSize);
}

// The words of a field line: its text between the blanks, "　年　　組" to
// 年 and 組.
std::vector<std::string> FieldWords(const std::string& fields)
{
    static constexpr std::string_view kSpace = "　";
    std::vector<std::string> words;
    std::size_t from = 0;
    while (from < fields.size()) {
        const std::size_t to = std::min(fields.find(kSpace, from), fields.size());
        if (to > from) {
            words.push_back(fields.substr(from, to - from));
        }
        from = to + kSpace.size();
    }
    return words;
}

class PageLayout {
public:
    explicit PageLayout(const PageMeasure& measure) : measure_(measure) {}

    std::vector<PageItem> LayOut(const DocumentPage& page)
    {
        const bool problems = page.kind == Page::Kind::Problems || page.kind == Page::Kind::RedKey;
        if (problems) {
            LayOutHeader(page);
        } else {
            LayOutKeyHeader(page);
        }
        if (page.kind == Page::Kind::RedKey) {
            items_.emplace_back(LaidText{page.keyHeading, kRedHeadingStyle, kMargin, kRedHeadingBaseline});
        }
        if (page.kind == Page::Kind::AnswerTable) {
            LayOutTable(page.table);
        }
        // Each column runs down the page, the left one first, as a pupil reads.
        for (std::size_t i = 0; i < page.columns.size(); ++i) {
            const DocumentColumn& column = page.columns[i];
            if (problems) {
                LayOutProblems(column.problems, kMargin + static_cast<double>(i) * kColumnWidth);
            } else {
                LayOutAnswers(column.entries, kMargin + static_cast<double>(i) * kKeyColumnWidth);
            }
        }
        LayOutFooter(page);
        return std::move(items_);
    }

private:
    // `style` made smaller where `text` would be wider than `room` in it.
    [[nodiscard]] TextStyle Fitted(TextStyle style, const std::string& text, double room) const
    {
        const double width = measure_.Advance(style, text);
        if (width > room) {
            style.size = std::max(1, static_cast<int>(style.size * room / width));
        }
        return style;
    }

    // `formula` at (x, baseline) in `style`, made smaller about its origin
    // where it is wider than `room`, so that a long line keeps to its
    // column. Returns the width it takes.
    double AddFormula(const FormulaBox& formula, TextStyle style, double x, double baseline, double room)
    {
        const StyleMeasure measure(measure_, style);
        const double width = FormulaWidth(formula, measure);
        if (width <= room) {
            items_.emplace_back(LaidFormula{LayOutFormula(formula, measure, x, baseline), style, x, baseline});
            return width;
        }
        items_.emplace_back(LaidFormula{LayOutFormula(formula, measure), style, x, baseline, room / width});
        return room;
    }

    void LayOutHeader(const DocumentPage& page)
    {
        // The version's label boxed at the left, where a teacher handing out
        // a class set looks for it; the title centred in what the box leaves
        // on either side. The names of many kinds may run wider than that.
        // The score's box at the right, its 点 in the corner as a mark is
        // written before it.
        double titleRoom = kContentWidth;
        if (!page.versionLabel.empty() || !page.scoreField.empty()) {
            titleRoom -= 2 * (std::max(kLabelWidth, kScoreWidth) + kMarkerGap);
        }
        if (!page.versionLabel.empty()) {
            const Rect box{kMargin, kTitleTop, kLabelWidth, kTitleHeight};
            items_.emplace_back(Frame{box});
            items_.emplace_back(BoxedText{page.versionLabel, kVersionStyle, box});
        }
        if (!page.scoreField.empty()) {
            const Rect box{kRight - kScoreWidth, kTitleTop, kScoreWidth, kTitleHeight};
            items_.emplace_back(Frame{box});
            const Rect inside{box.x, box.y, box.width - kBlankGap * 2, box.height};
            items_.emplace_back(BoxedText{page.scoreField, kFieldsStyle, inside, BoxedText::Across::Right});
        }
        items_.emplace_back(BoxedText{page.title, Fitted(kTitleStyle, page.title, titleRoom),
                                      Rect{kMargin, kTitleTop, kContentWidth, kTitleHeight}});
        // The date at the left; year, class, number and name at the right,
        // running on to the margin.
        const std::vector<FieldPiece> date = LayFields(FieldWords(page.dateField), kDateBlank, 0);
        AddFields(date, kMargin);
        const std::vector<FieldPiece> name = LayFields(FieldWords(page.nameFields), kNumberBlank, kNameBlank);
        AddFields(name, kRight - name.back().right);
        items_.emplace_back(Rule{kMargin, kRuleY, kRight, kRuleY});
    }

    // A word of a field line, or a blank (no word) to write in.
    struct FieldPiece {
        std::string word;
        double left;
        double right;
    };

    // The words along the fields' line from 0, each after a blank of
    // `blank`; the last after a wider gap and before a blank of `lastBlank`
    // instead, where that is not 0: 名前 and the name.
    [[nodiscard]] std::vector<FieldPiece> LayFields(const std::vector<std::string>& words, double blank,
                                                    double lastBlank) const
    {
        std::vector<FieldPiece> pieces;
        double x = 0;
        const auto add = [&pieces, &x](const std::string& word, double width) {
            pieces.push_back({word, x, x + width});
            x += width + kBlankGap;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool last = i + 1 == words.size() && lastBlank > 0;
            if (last) {
                x += kMarkerGap;
            } else {
                add({}, blank);
            }
            add(words[i], measure_.Advance(kFieldsStyle, words[i]));
            if (last) {
                add({}, lastBlank);
            }
        }
        return pieces;
    }

    void AddFields(const std::vector<FieldPiece>& pieces, double left)
    {
        for (const FieldPiece& piece : pieces) {
            if (piece.word.empty()) {
                const double y = kFieldsBaseline + kUnderlineDrop;
                items_.emplace_back(Rule{left + piece.left, y, left + piece.right, y});
            } else {
                items_.emplace_back(LaidText{piece.word, kFieldsStyle, left + piece.left, kFieldsBaseline});
            }
        }
    }

    void LayOutKeyHeader(const DocumentPage& page)
    {
        const Rect line{kMargin, kTitleTop, kContentWidth, kTitleHeight};
        items_.emplace_back(BoxedText{page.keyHeading, kTitleStyle, line, BoxedText::Across::Left});
        const double room = kContentWidth - measure_.Advance(kTitleStyle, page.keyHeading) - kMarkerRoom;
        items_.emplace_back(
            BoxedText{page.title, Fitted(kFieldsStyle, page.title, room), line, BoxedText::Across::Right});
        items_.emplace_back(Rule{kMargin, kKeyRuleY, kRight, kKeyRuleY});
    }

    // The problems down the column, each followed by its room to work.
    void LayOutProblems(const std::vector<ProblemCell>& cells, double left)
    {
        double top = kGridTop;
        for (const ProblemCell& cell : cells) {
            const ProblemSetting setting = SetProblem(cell);
            LayOutProblem(cell, setting, left, top);
            if (cell.answerRows > 0) {
                LayOutAnswerBoxes(cell, left, top + setting.answerTop);
            }
            top += setting.height + setting.room;
        }
    }

    // 答 and a box for each value, in the rows from `top`, a quarter of a
    // row below the working and the rest of the spare row under them; on
    // the key in red, each value in red in the middle of its box. A word
    // problem's boxes have its quantities' names before them and their
    // units after, each box on a line of its own where the plan gave them
    // more rows than one line's.
    void LayOutAnswerBoxes(const ProblemCell& cell, double left, double top)
    {
        double boxesTop = top + kRowPitch / 4;
        const auto baseline = [&boxesTop](double ascent, double descent) {
            return CentredBaseline(boxesTop, kAnswerBoxHeightRows, kRowPitch, ascent, descent, kTextSize);
        };
        items_.emplace_back(LaidText{kAnswerMark, kLabelStyle, left, baseline(kTextAscent, kTextDescent)});
        const bool words = !cell.answerUnits.empty();
        const TextStyle style = words ? kLabelStyle : kEquationStyle;
        const bool apart = cell.answerRows > kAnswerBoxRows;
        const double room = kColumnWidth - kAnswerIndent - kMarkerGap;
        const auto count = static_cast<double>(apart ? 1 : cell.answerNames.size());
        double texts = 0;
        for (std::size_t i = 0; i < cell.answerNames.size() && words && !apart; ++i) {
            texts += measure_.Advance(style, cell.answerNames[i]) + measure_.Advance(style, cell.answerUnits[i]) +
                     kBlankGap;
        }
        double x = left + kAnswerIndent;
        for (std::size_t i = 0; i < cell.answerNames.size(); ++i) {
            if (apart && i > 0) {
                boxesTop += kAnswerBoxHeightRows * kRowPitch;
                x = left + kAnswerIndent;
            }
            const std::string& name = cell.answerNames[i];
            const std::string unit = words ? cell.answerUnits[i] : std::string();
            const double nameWidth = measure_.Advance(style, name);
            const double unitWidth = words ? measure_.Advance(style, unit) + kBlankGap : 0;
            // A word problem's boxes share what their words leave evenly.
            const double share = words && !apart ? (room - texts) / count : room / count - nameWidth - unitWidth;
            const double blank = std::clamp(share - kBlankGap - kMarkerGap, kLeastAnswerBlank, kAnswerBlank);
            items_.emplace_back(LaidText{name, style, x, baseline(kTextAscent, kTextDescent)});
            x += nameWidth + kBlankGap;
            items_.emplace_back(Frame{
                Rect{x, boxesTop + kAnswerBoxInset, blank, kAnswerBoxHeightRows * kRowPitch - 2 * kAnswerBoxInset}});
            if (i < cell.redAnswers.size()) {
                const FormulaBox& value = cell.redAnswers[i].tree;
                const double width = FormulaWidth(value, StyleMeasure(measure_, kRedAnswerStyle));
                AddFormula(value, kRedAnswerStyle, x + std::max(0.0, (blank - width) / 2),
                           baseline(FormulaAscent(value), FormulaDescent(value)), blank);
            }
            x += blank;
            if (words) {
                items_.emplace_back(LaidText{unit, style, x + kBlankGap, baseline(kTextAscent, kTextDescent)});
                x += unitWidth;
            }
            x += kMarkerGap;
        }
    }

    void LayOutProblem(const ProblemCell& cell, const ProblemSetting& setting, double left, double top)
    {
        for (std::size_t i = 0; i < cell.headingLines.size(); ++i) {
            items_.emplace_back(LaidText{cell.headingLines[i], kHeadingStyle, left, top + setting.headingBaselines[i]});
        }
        if (!cell.storyLines.empty()) {
            // The label on the story's first line, as a textbook numbers a paragraph.
            items_.emplace_back(LaidText{cell.label, kLabelStyle, left, top + setting.baselines.front()});
            for (std::size_t i = 0; i < cell.storyLines.size(); ++i) {
                items_.emplace_back(
                    LaidText{cell.storyLines[i], kHeadingStyle, left + kStoryIndent, top + setting.baselines[i]});
            }
            return;
        }
        const std::size_t rows = cell.rows.size();
        const double rowsTop = top + setting.baselines.front() - FormulaAscent(cell.rows.front().tree) * kTextSize;
        const double rowsBottom = top + setting.baselines[rows - 1] + FormulaDescent(cell.rows.back().tree) * kTextSize;
        // The label's middle level with the middle of the rows it numbers.
        items_.emplace_back(LaidText{cell.label, kLabelStyle, left,
                                     (rowsTop + rowsBottom) / 2 + kTextSize * (kTextAscent - kTextDescent) / 2});
        const double room = kColumnWidth - kEquationLeft - (rows > 1 ? kMarkerRoom : kMarkerGap);
        double widest = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            widest = std::max(widest, AddFormula(cell.rows[i].tree, kEquationStyle, left + kEquationLeft,
                                                 top + setting.baselines[i], room));
        }
        if (cell.given) {
            AddFormula(cell.given->tree, kEquationStyle, left + kEquationLeft, top + setting.baselines.back(), room);
        }
        // A brace and the rows' names join two or three equations; an
        // A＝B＝C problem is one row and needs neither.
        if (rows > 1) {
            items_.emplace_back(Brace{left + kBraceLeft, rowsTop - kBraceReach, rowsBottom + kBraceReach});
            const double markerLeft = std::max(kMarkerLeft, kEquationLeft + widest + kMarkerGap);
            for (std::size_t i = 0; i < cell.marks.size(); ++i) {
                items_.emplace_back(
                    LaidText{cell.marks[i], kLabelStyle, left + markerLeft, top + setting.baselines[i]});
            }
        }
    }

    // Each entry down the column: its label in the column's margin, on the
    // row of a one-line answer or above a working; each line in the middle
    // of the rows the plan gives it. The one-line answers of the column
    // stand in columns of their own, every ｙ＝ under the one above it; an
    // answer line closing a working runs on as one line, as it is read.
    void LayOutAnswers(const std::vector<KeyCell>& cells, double left)
    {
        const StyleMeasure measure(measure_, kKeyStyle);
        std::vector<double> answerWidths;
        for (const KeyCell& cell : cells) {
            if (cell.Worked()) {
                continue;
            }
            answerWidths.resize(std::max(answerWidths.size(), cell.answers.size()));
            for (std::size_t i = 0; i < cell.answers.size(); ++i) {
                answerWidths[i] = std::max(answerWidths[i], FormulaWidth(cell.answers[i].tree, measure) + kAnswerGap);
            }
        }
        const double linesLeft = left + kKeyIndent;
        const double room = kKeyColumnWidth - kKeyIndent - kMarkerGap;
        double top = kKeyTop;
        for (const KeyCell& cell : cells) {
            const bool worked = cell.Worked();
            const int labelRows = worked || cell.lineRows.empty() ? 1 : cell.lineRows.back();
            items_.emplace_back(
                LaidText{cell.label, kKeyLabelStyle, left, KeyBaseline(top, labelRows, TextTree(cell.label))});
            top += worked ? kKeyRowPitch : 0;
            top = AddTextRows(cell.opening, linesLeft, top, room);
            for (std::size_t i = 0; i < cell.working.size(); ++i) {
                const auto sum = std::find_if(cell.sums.begin(), cell.sums.end(),
                                              [i](const ColumnSum& s) { return s.line - s.multiplied == i; });
                if (sum == cell.sums.end()) {
                    AddLine(cell, i, linesLeft, top, room);
                    continue;
                }
                // The rows the plan gives it, which its lines, set one by
                // one where it is too wide, take no more than.
                const double sumTop = top;
                if (!AddColumnSum(*sum, linesLeft, top, room)) {
                    for (; i <= sum->line; ++i) {
                        AddLine(cell, i, linesLeft, top, room);
                    }
                }
                i = sum->line;
                top = std::max(top, sumTop + kColumnSumRows * kKeyRowPitch);
            }
            double x = linesLeft;
            const int rows = cell.answers.empty() ? 0 : cell.lineRows.back();
            for (std::size_t i = 0; i < cell.answers.size(); ++i) {
                const FormulaBox& answer = cell.answers[i].tree;
                const double baseline = KeyBaseline(top, rows, answer);
                FormulaLayout laid = LayOutFormula(answer, measure, x, baseline);
                const double next = x + (worked ? laid.width : answerWidths[i]);
                items_.emplace_back(LaidFormula{std::move(laid), kKeyStyle, x, baseline});
                x = next;
            }
            top += rows * kKeyRowPitch;
            top = AddTextRows(cell.closing, linesLeft, top, room);
            top += worked ? kKeyRowPitch : 0;
        }
    }

    // A word problem's words in the key from `top`, a row each, and returns
    // the top under them. A run of rows of several cells is a table: ruled,
    // its cells in columns as wide as their widest, its type made smaller
    // where it would be wider than `room`.
    double AddTextRows(const std::vector<std::vector<std::string>>& rows, double left, double top, double room)
    {
        for (std::size_t r = 0; r < rows.size();) {
            if (rows[r].size() == 1) {
                const FormulaBox text = TextTree(rows[r].front());
                items_.emplace_back(LaidText{rows[r].front(), kKeyStyle, left, KeyBaseline(top, 1, text)});
                top += kKeyRowPitch;
                ++r;
                continue;
            }
            std::size_t end = r;
            while (end < rows.size() && rows[end].size() > 1) {
                ++end;
            }
            AddTable({rows.begin() + static_cast<std::ptrdiff_t>(r), rows.begin() + static_cast<std::ptrdiff_t>(end)},
                     left, top, room);
            top += static_cast<double>(end - r) * kKeyRowPitch;
            r = end;
        }
        return top;
    }

    void AddTable(const std::vector<std::vector<std::string>>& rows, double left, double top, double room)
    {
        std::vector<double> widths;
        for (const std::vector<std::string>& row : rows) {
            widths.resize(std::max(widths.size(), row.size()), 0.0);
            for (std::size_t c = 0; c < row.size(); ++c) {
                widths[c] = std::max(widths[c], measure_.Advance(kKeyStyle, row[c]) + 2 * kTableCellPad);
            }
        }
        const double whole = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double scale = std::min(1.0, room / whole);
        TextStyle style = kKeyStyle;
        style.size = static_cast<int>(kKeyTextSize * scale);
        std::vector<double> lefts{left};
        for (const double width : widths) {
            lefts.push_back(lefts.back() + width * scale);
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double y = top + static_cast<double>(r) * kKeyRowPitch;
            const double baseline = CentredBaseline(y, 1, kKeyRowPitch, kTextAscent, kTextDescent, style.size);
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                items_.emplace_back(LaidText{rows[r][c], style, lefts[c] + kTableCellPad * scale, baseline});
            }
            items_.emplace_back(Rule{lefts.front(), y, lefts.back(), y});
        }
        const double bottom = top + static_cast<double>(rows.size()) * kKeyRowPitch;
        items_.emplace_back(Rule{lefts.front(), bottom, lefts.back(), bottom});
        for (const double x : lefts) {
            items_.emplace_back(Rule{x, top, x, bottom});
        }
    }

    // Working line `i` of the entry, from `top`, which moves past it: its
    // label first on a row of its own where it stands apart, the equation
    // then set in by an em.
    void AddLine(const KeyCell& cell, std::size_t i, double left, double& top, double room)
    {
        if (const std::string& label = cell.apartLabels[i]; !label.empty()) {
            items_.emplace_back(LaidText{label, kKeyStyle, left, KeyBaseline(top, 1, TextTree(label))});
            top += kKeyRowPitch;
            left += kKeyTextSize;
            room -= kKeyTextSize;
        }
        const FormulaBox& line = cell.working[i].tree;
        AddFormula(line, kKeyStyle, left, KeyBaseline(top, cell.lineRows[i], line), room);
        top += cell.lineRows[i] * kKeyRowPitch;
    }

    // A column sum in its three rows from `top`: the rows' labels, then each
    // column's cells ranged right, the terms under each other and "＝" under
    // "＝", the second row's sign before its cells, a rule over the result,
    // the marks after the constants. False, and nothing laid out, where it
    // would be wider than `room`.
    bool AddColumnSum(const ColumnSum& sum, double left, double top, double room)
    {
        const auto width = [this](const std::string& text) { return measure_.Advance(kKeyStyle, text); };
        const std::array<const ColumnSum::Row*, kColumnSumRows> rows{&sum.first, &sum.second, &sum.result};
        double labels = 0;
        double marks = 0;
        std::vector<double> columns(sum.result.cells.size(), 0.0);
        for (const ColumnSum::Row* row : rows) {
            labels = std::max(labels, width(row->label));
            marks = std::max(marks, width(row->mark));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                columns[c] = std::max(columns[c], width(row->cells.at(c)));
            }
        }
        const double signLeft = left + labels + kKeyTextSize / 2.0;
        const double cellsLeft = signLeft + width(sum.sign);
        const double cellsRight = cellsLeft + std::accumulate(columns.begin(), columns.end(), 0.0);
        if (cellsRight + marks - left > room) {
            return false;
        }
        const FormulaBox plain = TextTree(sum.sign);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double baseline = KeyBaseline(top + static_cast<double>(r) * kKeyRowPitch, 1, plain);
            const ColumnSum::Row& row = *rows.at(r);
            if (!row.label.empty()) {
                items_.emplace_back(LaidText{row.label, kKeyStyle, left, baseline});
            }
            double x = cellsLeft;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (!row.cells[c].empty()) {
                    items_.emplace_back(
                        LaidText{row.cells[c], kKeyStyle, x + columns[c] - width(row.cells[c]), baseline});
                }
                x += columns[c];
            }
            if (!row.mark.empty()) {
                items_.emplace_back(LaidText{row.mark, kKeyStyle, cellsRight, baseline});
            }
        }
        items_.emplace_back(LaidText{sum.sign, kKeyStyle, signLeft, KeyBaseline(top + kKeyRowPitch, 1, plain)});
        const double ruleY = top + 2 * kKeyRowPitch;
        items_.emplace_back(Rule{signLeft, ruleY, cellsRight, ruleY});
        return true;
    }

    // The class set's answer table from the key's top: its head, "(1)" over
    // "χ，ｙ", then a row for each version, ruled between, each cell's
    // answers in its middle.
    void LayOutTable(const AnswerTablePart& table)
    {
        std::vector<double> lefts{kMargin, kMargin + kTableLabelWidth};
        for (const double ems : table.columnEms) {
            lefts.push_back(lefts.back() + ems * kKeyTextSize);
        }
        // `text` in the middle of column `c` (0: the versions'), `rows` rows from `y`.
        const auto centred = [this, &lefts](std::size_t c, double y, int rows, const std::string& text) {
            items_.emplace_back(
                BoxedText{text, kKeyLabelStyle, Rect{lefts[c], y, lefts[c + 1] - lefts[c], rows * kKeyRowPitch}});
        };
        std::vector<double> rules{kKeyTop};
        double top = kKeyTop;
        for (std::size_t p = 0; p < table.problemLabels.size(); ++p) {
            centred(p + 1, top, 1, table.problemLabels[p]);
            centred(p + 1, top + kKeyRowPitch, 1, table.answerNames[p]);
        }
        top += kTableHeadRows * kKeyRowPitch;
        rules.push_back(top);
        const StyleMeasure measure(measure_, kKeyStyle);
        for (std::size_t v = 0; v < table.versionLabels.size(); ++v) {
            const int rows = table.rowRows[v];
            centred(0, top, rows, table.versionLabels[v]);
            for (std::size_t p = 0; p < table.cells[v].size(); ++p) {
                const FormulaBox& cell = table.cells[v][p].tree;
                const double x = (lefts[p + 1] + lefts[p + 2] - FormulaWidth(cell, measure)) / 2;
                AddFormula(cell, kKeyStyle, x, KeyBaseline(top, rows, cell), lefts[p + 2] - x);
            }
            top += rows * kKeyRowPitch;
            rules.push_back(top);
        }
        for (const double y : rules) {
            items_.emplace_back(Rule{lefts.front(), y, lefts.back(), y});
        }
        for (const double x : lefts) {
            items_.emplace_back(Rule{x, kKeyTop, x, top});
        }
    }

    void LayOutFooter(const DocumentPage& page)
    {
        const Rect area{kMargin, kFooterBaseline - kFooterStyle.size, kContentWidth, kFooterStyle.size * 1.5};
        items_.emplace_back(BoxedText{page.footer, kFooterStyle, area, BoxedText::Across::Left, BoxedText::Down::Top});
        items_.emplace_back(
            BoxedText{page.pageNumber, kFooterStyle, area, BoxedText::Across::Right, BoxedText::Down::Top});
    }

    const PageMeasure& measure_;
    std::vector<PageItem> items_;
};

}  // namespace

ProblemSetting SetProblem(const ProblemCell& cell)
{
    ProblemSetting setting{{}, {}, cell.Rows() * kRowPitch, cell.workingRows * kRowPitch, cell.roomRows * kRowPitch};
    setting.answerTop = setting.height + setting.room - cell.answerRows * kRowPitch;
    double top = 0;
    for (std::size_t i = 0; i < cell.headingLines.size(); ++i) {
        setting.headingBaselines.push_back(CentredBaseline(top, 1, kRowPitch, kTextAscent, kTextDescent, kHeadingSize));
        top += kRowPitch;
    }
    top = cell.headingRows * kRowPitch;
    for (std::size_t i = 0; i < cell.storyLines.size(); ++i) {
        setting.baselines.push_back(CentredBaseline(top, 1, kRowPitch, kTextAscent, kTextDescent, kHeadingSize));
        top += kRowPitch;
    }
    std::vector<const FormulaBox*> lines;
    for (const Formula& row : cell.rows) {
        lines.push_back(&row.tree);
    }
    if (cell.given) {
        lines.push_back(&cell.given->tree);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int rows = cell.lineRows[i];
        setting.baselines.push_back(
            CentredBaseline(top, rows, kRowPitch, FormulaAscent(*lines[i]), FormulaDescent(*lines[i]), kTextSize));
        top += rows * kRowPitch;
    }
    return setting;
}

std::vector<PageItem> LayOutPage(const DocumentPage& page, const PageMeasure& measure)
{
    return PageLayout(measure).LayOut(page);
}

}  // namespace sheet
