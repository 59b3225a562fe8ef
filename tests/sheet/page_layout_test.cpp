// The printed page laid out in standard C++: problems set in cells their
// columns have room for, lines stacked exactly where they hold fractions,
// and the page's items kept within the paper and their columns, measured
// by a fixed-width fixture whose widths are easy to reason about.
#include "hand_set_sheet.h"
#include "sheet/page_layout.h"
#include "sheet_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

namespace sheet {
namespace {

// Half an em for an ASCII character, a whole em for any other.
class FixedWidths final : public PageMeasure {
public:
    [[nodiscard]] double Advance(const TextStyle& style, std::string_view utf8) const override
    {
        double ems = 0;
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                ems += 0.5;
            } else if (byte >= 0xC0) {
                ems += 1;  // the first byte of a character beyond ASCII
            }
        }
        return ems * style.size;
    }
};

struct SetCell {
    ProblemCell cell;
    ProblemSetting setting;
};

std::vector<SetCell> SetProblems(const Worksheet& worksheet)
{
    std::vector<SetCell> problems;
    for (const DocumentPage& page : MakeDocument({worksheet}).pages) {
        for (const DocumentColumn& column : page.columns) {
            for (const ProblemCell& cell : column.problems) {
                problems.push_back({cell, SetProblem(cell)});
            }
        }
    }
    return problems;
}

// The rows the plan gives a line of the linear text: two where it writes a fraction.
int LineRows(const std::string& line)
{
    return line.find('/') == std::string::npos ? 1 : 2;
}

// Every line of every kind's sheet, problems and key: a line without a
// fraction is one run of the linear notation's text, and a line is stacked
// exactly where the text has a fraction bar, which is what the plan gives a
// key line two rows for.
TEST(PageLayoutTest, LinesWithoutFractionsAreTheLinearTextAndTheKeysRowsFitItsFractions)
{
    const auto text = [](const FormulaBox& root) {
        return root.pieces.size() == 1 && root.pieces.front().kind == FormulaBox::Kind::Text
                   ? root.pieces.front().text
                   : std::string("(not one text)");
    };
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const bool steps : {false, true}) {
            SCOPED_TRACE(std::string(kind->name) + (steps ? " with steps" : ""));
            Options options = SheetOf(std::string(kind->name).c_str(), 12, 5, true, drill::Level::Standard);
            options.steps = steps;
            const Worksheet worksheet = MakeWorksheet(options);
            for (const SetCell& problem : SetProblems(worksheet)) {
                for (const Formula& row : problem.cell.rows) {
                    EXPECT_EQ(IsStacked(row.tree), text(row.tree) == "(not one text)");
                }
            }
            std::vector<KeyCell> cells;
            for (const DocumentPage& page : MakeDocument({worksheet}).pages) {
                for (const DocumentColumn& column : page.columns) {
                    cells.insert(cells.end(), column.entries.begin(), column.entries.end());
                }
            }
            const std::vector<AnswerEntry> key = AnswerKey(worksheet);
            ASSERT_EQ(cells.size(), key.size());
            for (std::size_t i = 0; i < key.size(); ++i) {
                const KeyCell& cell = cells[i];
                EXPECT_EQ(cell.label, key[i].label);
                if (!key[i].closing.empty()) {
                    continue;  // a word problem's entry, words around its working: DocumentTest reads it
                }
                ASSERT_EQ(cell.working.size() + 1, key[i].lines.size());
                ASSERT_EQ(cell.lineRows.size(), key[i].lines.size());
                // The answer line's pieces, read one after another, are the line.
                std::string answerLine;
                bool answersStacked = false;
                double answersHeight = 0;
                for (const Formula& answer : cell.answers) {
                    answerLine += text(answer.tree);
                    answersStacked = answersStacked || IsStacked(answer.tree);
                    answersHeight = std::max(answersHeight, FormulaAscent(answer.tree) + FormulaDescent(answer.tree));
                }
                std::vector<std::tuple<std::string, bool, double>> lines;  // text, stacked, height in ems
                for (std::size_t k = 0; k < cell.working.size(); ++k) {
                    // A label apart stands before the tree, on a row of its own.
                    const FormulaBox& tree = cell.working[k].tree;
                    const std::string& apart = cell.apartLabels.at(k);
                    lines.emplace_back((apart.empty() ? "" : apart + "　") + text(tree), IsStacked(tree),
                                       FormulaAscent(tree) + FormulaDescent(tree));
                }
                lines.emplace_back(answerLine, answersStacked, answersHeight);
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    const auto& [written, stacked, height] = lines[j];
                    const std::string& line = key[i].lines[j];
                    EXPECT_EQ(cell.lineRows[j], LineRows(line));
                    EXPECT_EQ(LineRows(line), stacked ? 2 : 1) << line;
                    EXPECT_LE(height, LineRows(line) * kRowPitch / kTextSize) << line;
                    if (!stacked) {
                        EXPECT_EQ(written, line);
                    }
                }
            }
        }
    }
}

// A long line that puts values in, as three unknowns' at level 3 have, has
// its label on a row of its own, its equation set in by an em below it and
// at full size; a line that puts values in is never shrunk to fit.
TEST(PageLayoutTest, ALongLabelStandsApartAndNoLineThatPutsValuesInShrinks)
{
    const FixedWidths measure;
    int apart = 0;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        Options options = SheetOf("three-unknowns", 6, seed, true, drill::Level::Advanced);
        options.steps = true;
        for (const DocumentPage& page : MakeDocument({MakeWorksheet(options)}).pages) {
            const std::vector<PageItem> items = LayOutPage(page, measure);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (const auto* label = std::get_if<LaidText>(&items[i]); label && label->text.ends_with("に代入")) {
                    ++apart;
                    ASSERT_LT(i + 1, items.size());
                    const auto& line = std::get<LaidFormula>(items[i + 1]);
                    EXPECT_DOUBLE_EQ(line.x, label->x + label->style.size);
                    EXPECT_GT(line.baseline, label->baseline);
                    EXPECT_EQ(line.scale, 1);
                }
                if (const auto* formula = std::get_if<LaidFormula>(&items[i])) {
                    for (const auto& piece : formula->layout.placed) {
                        const auto* run = std::get_if<PlacedRun>(&piece);
                        if (run != nullptr && run->text.find("に代入") != std::string::npos) {
                            EXPECT_EQ(formula->scale, 1) << run->text;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(apart, 0);
}

// The hand-set sheet runs over pages: each problem's cell holds its rows
// one below the other, farther apart around fractions; a section's heading
// heads its first problem alone; and no column holds more than it has room for.
TEST(PageLayoutTest, ProblemsAreSetInCellsTheirColumnsHaveRoomFor)
{
    const Worksheet worksheet = hand_set::Sheet(4);
    const std::vector<SetCell> problems = SetProblems(worksheet);
    ASSERT_EQ(problems.size(), 4U * 6);
    std::vector<std::size_t> opening;  // each section's first problem
    for (const DrawnSection& section : worksheet.sections) {
        opening.push_back(static_cast<std::size_t>(section.firstNumber - 1));
    }
    const auto gaps = [](const SetCell& problem) {
        std::vector<double> between;
        const std::vector<double>& baselines = problem.setting.baselines;
        for (std::size_t i = 1; i < baselines.size(); ++i) {
            between.push_back(baselines[i] - baselines[i - 1]);
        }
        return between;
    };
    // The second problem of each section, which no heading opens.
    const SetCell& fractions = problems[opening[0] + 1];
    const SetCell& threeUnknowns = problems[opening[1] + 1];
    const SetCell& threeSides = problems[opening[2] + 1];
    const SetCell& coefficients = problems[opening[3] + 1];
    const SetCell& decimals = problems[opening[4] + 1];
    EXPECT_EQ(threeUnknowns.cell.rows.size(), 3U);
    EXPECT_EQ(threeSides.cell.rows.size(), 1U);
    EXPECT_TRUE(coefficients.cell.given.has_value());
    EXPECT_EQ(coefficients.setting.baselines.size(), 3U);  // its rows, then the given values
    const double textGap = gaps(decimals).at(0);
    for (const double gap : gaps(threeUnknowns)) {
        EXPECT_DOUBLE_EQ(gap, textGap);
    }
    EXPECT_GT(gaps(fractions).at(0), textGap * 1.5);
    EXPECT_GT(threeUnknowns.setting.height, decimals.setting.height);
    EXPECT_LT(threeSides.setting.height, decimals.setting.height);

    for (std::size_t i = 0; i < problems.size(); ++i) {
        const ProblemSetting& problem = problems[i].setting;
        EXPECT_EQ(problems[i].cell.label, std::string("(").append(std::to_string(i + 1)).append(")"));
        const bool opens = std::find(opening.begin(), opening.end(), i) != opening.end();
        EXPECT_EQ(problem.headingBaselines.empty(), !opens) << i;
        // Each line's em box below the one before and within the cell.
        const double firstTop = problem.baselines.front() - kTextSize * kTextAscent;
        EXPECT_GE(firstTop, problem.headingBaselines.empty()
                                ? 0.0
                                : problem.headingBaselines.back() + kHeadingSize * kTextDescent)
            << i;
        EXPECT_LE(problem.baselines.back() + kTextSize * kTextDescent, problem.height) << i;
    }
    EXPECT_EQ(problems[opening[3]].setting.headingBaselines.size(), 2U);  // its instruction is longer than a column

    // Each column holds its problems and the room each needs to work, and
    // closes only where the next would not fit.
    int next = 0;
    const auto needs = [&problems](int i) {
        const ProblemSetting& setting = problems[static_cast<std::size_t>(i)].setting;
        return setting.height + setting.workingRoom;
    };
    for (const Page& page : PlanPages(worksheet)) {
        if (page.kind != Page::Kind::Problems) {
            continue;
        }
        for (const Column& column : page.columns) {
            EXPECT_EQ(column.first, next);
            double height = 0;
            for (int i = column.first; i < column.first + column.count; ++i) {
                height += needs(i);
            }
            EXPECT_LE(height, kGridBottom - kGridTop) << "column from " << column.first;
            next += column.count;
            if (next < static_cast<int>(problems.size())) {
                EXPECT_GT(height + needs(next), kGridBottom - kGridTop);
            }
        }
    }
    EXPECT_EQ(next, static_cast<int>(problems.size()));
}

// Where each item starts and ends across the page, at the measure's widths;
// a formula drawn smaller ends where its scale takes it.
struct Span {
    double left;
    double right;
};

Span SpanOf(const PageItem& item, const PageMeasure& measure)
{
    struct Visitor {
        const PageMeasure& measure;
        Span operator()(const LaidText& text) const
        {
            return {text.x, text.x + measure.Advance(text.style, text.text)};
        }
        Span operator()(const BoxedText& text) const
        {
            const double width = measure.Advance(text.style, text.text);
            switch (text.across) {
            case BoxedText::Across::Left: return {text.box.x, text.box.x + width};
            case BoxedText::Across::Middle: {
                const double middle = text.box.x + text.box.width / 2;
                return {middle - width / 2, middle + width / 2};
            }
            case BoxedText::Across::Right: break;
            }
            return {text.box.x + text.box.width - width, text.box.x + text.box.width};
        }
        Span operator()(const Rule& rule) const { return {std::min(rule.x1, rule.x2), std::max(rule.x1, rule.x2)}; }
        Span operator()(const Frame& frame) const { return {frame.box.x, frame.box.x + frame.box.width}; }
        Span operator()(const Brace& brace) const { return {brace.left, brace.left + kBraceWidth}; }
        Span operator()(const LaidFormula& formula) const
        {
            return {formula.x, formula.x + formula.layout.width * formula.scale};
        }
    };
    return std::visit(Visitor{measure}, item);
}

const char* const kLongTitle =
    "とても長い題の連立方程式のドリルとても長い題の連立方程式のドリルとても長い題の連立方程式";

// Every page keeps within the margins, whatever the title's length, a class
// set's label, and the widest lines of every kind's working at level 3.
TEST(PageLayoutTest, EveryItemStaysWithinTheMargins)
{
    std::vector<Options> sheets;
    for (const drill::Kind* kind : drill::Kinds()) {
        Options steps = SheetOf(std::string(kind->name).c_str(), 40, 9);
        steps.steps = true;
        sheets.push_back(steps);
    }
    Options longTitle = SheetOf("brackets", 20, 4);
    longTitle.title = kLongTitle;
    longTitle.versions = 3;
    sheets.push_back(longTitle);
    const FixedWidths measure;
    constexpr double kTolerance = 1e-6;
    int scaled = 0;
    for (const Options& options : sheets) {
        SCOPED_TRACE(options.sections.front().kind->name);
        for (const DocumentPage& page : MakeDocument(MakeClassSet(options)).pages) {
            for (const PageItem& item : LayOutPage(page, measure)) {
                const Span span = SpanOf(item, measure);
                EXPECT_GE(span.left, kMargin - kTolerance);
                EXPECT_LE(span.right, kPaperWidth - kMargin + kTolerance) << item.index();
                const auto* formula = std::get_if<LaidFormula>(&item);
                scaled += formula != nullptr && formula->scale < 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(scaled, 0);  // some lines only fit made smaller
}

// A title is made smaller only where it would not fit: beside a class set's
// label its room is narrower still, and the key's title keeps clear of its
// heading.
TEST(PageLayoutTest, ATitleShrinksOnlyToFitItsRoom)
{
    const FixedWidths measure;
    const auto titleSize = [&measure](const std::string& title, int versions, Page::Kind kind, bool score = false) {
        Options options = SheetOf("add", 4, 3);
        options.title = title;
        options.versions = versions;
        options.score = score;
        for (const DocumentPage& page : MakeDocument(MakeClassSet(options)).pages) {
            if (page.kind != kind) {
                continue;
            }
            for (const PageItem& item : LayOutPage(page, measure)) {
                const auto* text = std::get_if<BoxedText>(&item);
                if (text != nullptr && text->text == title) {
                    return std::pair(text->style.size, SpanOf(item, measure));
                }
            }
        }
        throw std::runtime_error("no title on the page");
    };
    const int full = kTitleStyle.size;
    EXPECT_EQ(titleSize("連立方程式", 1, Page::Kind::Problems).first, full);
    const auto [alone, aloneSpan] = titleSize(kLongTitle, 1, Page::Kind::Problems);
    const auto [beside, besideSpan] = titleSize(kLongTitle, 2, Page::Kind::Problems);
    EXPECT_LT(alone, full);
    EXPECT_LT(beside, alone);
    // Beside the label's box, which starts at the margin and is 26 mm wide;
    // the score's box at the right takes as much.
    EXPECT_GE(besideSpan.left, kMargin + 260);
    const auto [scored, scoredSpan] = titleSize(kLongTitle, 1, Page::Kind::Problems, true);
    EXPECT_EQ(scored, beside);
    EXPECT_LE(scoredSpan.right, kPaperWidth - kMargin - 260);
    const auto [key, keySpan] = titleSize(kLongTitle, 1, Page::Kind::Answers);
    EXPECT_LT(key, full);
    EXPECT_GE(keySpan.left, kMargin + measure.Advance(kTitleStyle, "解答"));
}

// In a column of the key, each answer of a line starts where the one of
// the line above starts: every ｙ＝ under the ｙ＝ above it, however wide the
// χ＝ before it.
TEST(PageLayoutTest, TheKeysAnswersStandInColumns)
{
    const FixedWidths measure;
    const Document document = MakeDocument({MakeWorksheet(SheetOf("fractions", 40, 8, true, drill::Level::Advanced))});
    constexpr double kKeyColumnWidth = (kPaperWidth - 2 * kMargin) / kKeyColumns;
    int columns = 0;
    for (const DocumentPage& page : document.pages) {
        if (page.kind != Page::Kind::Answers) {
            continue;
        }
        // Without the working, the key's formulas are its answers, two to a line.
        const std::vector<PageItem> items = LayOutPage(page, measure);
        std::vector<const LaidFormula*> answers;
        for (const PageItem& item : items) {
            if (const auto* formula = std::get_if<LaidFormula>(&item)) {
                answers.push_back(formula);
            }
        }
        ASSERT_EQ(answers.size() % 2, 0U);
        std::map<int, std::vector<double>> seconds;  // where each line's ｙ＝ starts, by column
        std::map<int, double> widestFirst;
        for (std::size_t i = 0; i < answers.size(); i += 2) {
            const int column = static_cast<int>((answers[i]->x - kMargin) / kKeyColumnWidth);
            seconds[column].push_back(answers[i + 1]->x);
            widestFirst[column] = std::max(widestFirst[column], answers[i]->x + answers[i]->layout.width);
        }
        for (const auto& [column, lefts] : seconds) {
            SCOPED_TRACE(column);
            ++columns;
            EXPECT_GT(lefts.size(), 1U);
            EXPECT_EQ(std::count(lefts.begin(), lefts.end(), lefts.front()), static_cast<std::ptrdiff_t>(lefts.size()));
            EXPECT_GT(lefts.front(), widestFirst[column]);
        }
    }
    EXPECT_GT(columns, 0);
}

// After a working, the answer line is read as one line: its answers follow
// each other with no gap, however wide the answers of other entries.
TEST(PageLayoutTest, AWorkingsAnswerLineRunsOnWithoutAGap)
{
    const FixedWidths measure;
    Options options = SheetOf("three-unknowns", 12, 4, true, drill::Level::Advanced);
    options.steps = true;
    int lines = 0;
    for (const DocumentPage& page : MakeDocument({MakeWorksheet(options)}).pages) {
        if (page.kind != Page::Kind::Answers) {
            continue;
        }
        std::vector<const KeyCell*> cells;
        for (const DocumentColumn& column : page.columns) {
            for (const KeyCell& cell : column.entries) {
                cells.push_back(&cell);
            }
        }
        const std::vector<PageItem> items = LayOutPage(page, measure);
        std::vector<const LaidFormula*> formulas;
        for (const PageItem& item : items) {
            if (const auto* formula = std::get_if<LaidFormula>(&item)) {
                formulas.push_back(formula);
            }
        }
        std::size_t next = 0;
        for (const KeyCell* cell : cells) {
            // A column sum's rows are words, not formulas.
            next += cell->working.size();
            for (const ColumnSum& sum : cell->sums) {
                next -= sum.multiplied + 1;
            }
            ASSERT_LE(next + cell->answers.size(), formulas.size());
            for (std::size_t i = 1; i < cell->answers.size(); ++i) {
                const LaidFormula& before = *formulas[next + i - 1];
                EXPECT_DOUBLE_EQ(formulas[next + i]->x, before.x + before.layout.width) << cell->label;
            }
            next += cell->answers.size();
            ++lines;
        }
        EXPECT_EQ(next, formulas.size());
    }
    EXPECT_EQ(lines, 12);
}

// A speed story's table in the key is ruled and set in columns: every cell of
// a column starts at one x, inside the key's column, each row on a row of
// the key below 文字の決定; a table too wide for the column is set smaller
// to fit it, never across the next column.
TEST(PageLayoutTest, AStorysTableInTheKeyStandsInColumnsWithinItsColumn)
{
    const FixedWidths measure;
    constexpr double kKeyColumnWidth = (kPaperWidth - 2 * kMargin) / kKeyColumns;
    const std::vector<std::string> narrow{"", "歩いたとき", "走ったとき", "合計"};
    const std::vector<std::string> wide{"", "行きに歩いたとき", "帰りに走ったとき", "往復の合計"};
    for (const std::vector<std::string>& head : {narrow, wide}) {
        SCOPED_TRACE(head[1]);
        KeyCell cell;
        cell.label = "(1)";
        cell.opening = {{"歩いた道のりをχm，走った道のりをｙmとすると"},
                        head,
                        {"道のり（m）", "χ", "ｙ", "1800"},
                        {"速さ（m/分）", "60", "150", ""}};
        cell.working = {{"χ＋ｙ＝1800", TextTree("χ＋ｙ＝1800")}};
        cell.apartLabels = {""};
        cell.lineRows = {1};
        cell.closing = {{"答　歩いた道のり　600m"}};
        DocumentPage page;
        page.kind = Page::Kind::Answers;
        page.columns.push_back({{}, {cell}});
        std::map<std::string, const LaidText*> texts;
        std::vector<const Rule*> rules;
        const std::vector<PageItem> items = LayOutPage(page, measure);
        for (const PageItem& item : items) {
            if (const auto* text = std::get_if<LaidText>(&item)) {
                texts[text->text] = text;
            } else if (const auto* rule = std::get_if<Rule>(&item)) {
                rules.push_back(rule);
            }
        }
        // The table's rules, under the key's heading and its rule.
        std::erase_if(rules, [&](const Rule* rule) { return rule->y1 < texts[cell.opening[0][0]]->baseline; });
        for (const std::string& cellText : {head[1], head[2], head[3], std::string("χ"), std::string("1800")}) {
            ASSERT_TRUE(texts.contains(cellText)) << cellText;
            const LaidText& text = *texts[cellText];
            EXPECT_GE(text.x, kMargin);
            EXPECT_LE(text.x + measure.Advance(text.style, text.text), kMargin + kKeyColumnWidth);
        }
        EXPECT_EQ(texts[head[1]]->x, texts["χ"]->x);
        EXPECT_EQ(texts[head[3]]->x, texts["1800"]->x);
        EXPECT_NEAR(texts["60"]->baseline - texts["χ"]->baseline, texts["χ"]->baseline - texts[head[1]]->baseline,
                    0.01);
        EXPECT_GT(texts[head[1]]->baseline, texts[cell.opening[0][0]]->baseline);
        // Ruled: a rule over each row and under the last, and beside each column.
        EXPECT_GE(rules.size(), 4 + 5U);
        for (const Rule* rule : rules) {
            EXPECT_LE(std::max(rule->x1, rule->x2), kMargin + kKeyColumnWidth);
        }
    }
}

}  // namespace
}  // namespace sheet
