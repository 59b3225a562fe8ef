// The document every output walks: each problem and entry of the key once,
// in order, on the pages the plan gives; each column's spare rows shared out
// to work in; the words of the header and footer; and each formula's text
// and tree telling the same rows.
#include "sheet/document.h"

#include "sheet/sheet_code.h"
#include "sheet/worksheet.h"

#include "drill/kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sheet {
namespace {

// `before` and then `number`, appended to a named string: GCC 12 at -O3
// warns falsely (-Wrestrict) about `"(" + std::to_string(n)`.
std::string Joined(const char* before, std::uint64_t number, const char* after = "")
{
    std::string joined = before;
    return joined.append(std::to_string(number)).append(after);
}

std::vector<Options> Choices()
{
    std::vector<Options> choices;
    Options every;
    for (const drill::Kind* kind : drill::Kinds()) {
        every.sections.push_back({kind, 2});
    }
    every.seed = 11;
    every.steps = true;
    choices.push_back(every);
    Options set = DefaultOptions();
    set.versions = 3;
    set.perPage = 3;
    set.paper = Paper::B5;
    choices.push_back(set);
    Options noKey = OneKind(*drill::FindKind("fractions"), 40);
    noKey.answers = false;
    noKey.seed = 4294967296;  // beyond codes: the seed shows instead
    choices.push_back(noKey);
    return choices;
}

TEST(DocumentTest, HoldsEveryProblemAndEntryOnceInOrderOnThePlannedPages)
{
    for (const Options& options : Choices()) {
        const std::vector<Worksheet> sheets = MakeClassSet(options);
        const Document document = MakeDocument(sheets);
        const std::vector<PrintedPage> order = PrintOrder(sheets);
        ASSERT_EQ(document.pages.size(), order.size());
        std::vector<std::vector<int>> problems(sheets.size());
        std::vector<int> entries(sheets.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const DocumentPage& page = document.pages[i];
            EXPECT_EQ(page.sheet, order[i].sheet);
            EXPECT_EQ(page.kind, order[i].page.kind);
            EXPECT_EQ(page.pageNumber, std::to_string(order[i].number) + " / " + std::to_string(order[i].of));
            EXPECT_EQ(page.opensSheet, order[i].number == 1);
            if (page.kind == Page::Kind::AnswerTable) {
                // Its versions' answers to its problems, every one.
                const Column across = order[i].page.columns.front();
                ASSERT_EQ(page.table.cells.size(), static_cast<std::size_t>(order[i].page.versions.count));
                for (const std::vector<Formula>& row : page.table.cells) {
                    EXPECT_EQ(row.size(), static_cast<std::size_t>(across.count));
                }
                for (std::size_t v = 0; v < page.table.cells.size(); ++v) {
                    entries[static_cast<std::size_t>(order[i].page.versions.first) + v] += across.count;
                }
                continue;
            }
            ASSERT_EQ(page.columns.size(), order[i].page.columns.size());
            for (std::size_t c = 0; c < page.columns.size(); ++c) {
                const DocumentColumn& column = page.columns[c];
                const std::size_t count = static_cast<std::size_t>(order[i].page.columns[c].count);
                EXPECT_EQ(page.kind == Page::Kind::Problems ? column.problems.size() : column.entries.size(), count);
                for (const ProblemCell& cell : column.problems) {
                    problems[page.sheet].push_back(cell.number);
                    EXPECT_EQ(cell.label, Joined("(", static_cast<std::uint64_t>(cell.number), ")"));
                }
                entries[page.sheet] += static_cast<int>(column.entries.size());
            }
            const Worksheet& worksheet = sheets[page.sheet];
            EXPECT_EQ(page.footer, page.remakeNote + "　" + page.levelNote);
            const CodeWriting code = SheetCode(worksheet.options);
            EXPECT_EQ(page.remakeNote,
                      code.none == NoCode::None ? "コード " + code.code : Joined("シード ", worksheet.options.seed));
        }
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto total = static_cast<int>(ProblemCount(options));
            std::vector<int> expected(static_cast<std::size_t>(total));
            for (int n = 0; n < total; ++n) {
                expected[static_cast<std::size_t>(n)] = n + 1;
            }
            EXPECT_EQ(problems[s], expected);
            EXPECT_EQ(entries[s], options.answers ? total : 0);
        }
    }
}

// The room to work is what the column has beyond its problems, shared in
// proportion to each problem's need: the column is filled to its foot.
TEST(DocumentTest, SharesEachColumnsSpareRowsOutToWorkIn)
{
    for (const Options& options : Choices()) {
        for (const DocumentPage& page : MakeDocument(MakeClassSet(options)).pages) {
            for (const DocumentColumn& column : page.columns) {
                if (column.problems.empty()) {
                    continue;
                }
                double rows = 0;
                for (const ProblemCell& cell : column.problems) {
                    rows += cell.Rows() + cell.roomRows;
                    EXPECT_GE(cell.roomRows, cell.workingRows - 1e-9);
                    EXPECT_NEAR(cell.roomRows / cell.workingRows,
                                column.problems.front().roomRows / column.problems.front().workingRows, 1e-9);
                }
                EXPECT_NEAR(rows, kProblemColumnRows, 1e-9);
            }
        }
    }
}

// The lines joined again, as the text writes them whole.
std::string JoinedRows(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        text += row.at(0);
    }
    return text;
}

// A line's rows come from its tree: two exactly where the text writes a
// fraction ("/"). Marks join two or three rows; one row has none. A word
// problem's story and its words in the key are a row a line, and read
// whole again where they are broken.
TEST(DocumentTest, EachLinesRowsAndMarksAgreeWithItsText)
{
    const auto rowsOf = [](const std::string& text) { return text.find('/') == std::string::npos ? 1 : 2; };
    for (const Options& options : Choices()) {
        for (const DocumentPage& page : MakeDocument(MakeClassSet(options)).pages) {
            for (const DocumentColumn& column : page.columns) {
                for (const ProblemCell& cell : column.problems) {
                    if (!cell.story.empty()) {
                        EXPECT_TRUE(cell.rows.empty());
                        EXPECT_EQ(cell.lineRows, std::vector<int>(cell.storyLines.size(), 1));
                        std::string story;
                        for (const std::string& line : cell.storyLines) {
                            story += line;
                        }
                        EXPECT_EQ(story, cell.story);
                        continue;
                    }
                    ASSERT_EQ(cell.lineRows.size(), cell.rows.size() + (cell.given ? 1 : 0));
                    for (std::size_t i = 0; i < cell.rows.size(); ++i) {
                        EXPECT_EQ(cell.lineRows[i], rowsOf(cell.rows[i].text)) << cell.rows[i].text;
                    }
                    EXPECT_EQ(cell.marks.size(), cell.rows.size() > 1 ? cell.rows.size() : 0U);
                }
                for (const KeyCell& entry : column.entries) {
                    const bool story = !entry.closing.empty();
                    ASSERT_EQ(entry.lineRows.size(), entry.working.size() + (story ? 0 : 1));
                    int rows = entry.Worked() ? 2 : 0;
                    for (std::size_t i = 0; i < entry.working.size(); ++i) {
                        EXPECT_EQ(entry.lineRows[i], rowsOf(entry.working[i].text)) << entry.working[i].text;
                        const std::string& apart = entry.apartLabels.at(i);
                        EXPECT_EQ(entry.lines[entry.firstWorkingLine + i],
                                  (apart.empty() ? "" : apart + "　") + entry.working[i].text);
                        rows += entry.lineRows[i];
                    }
                    // A column sum's rows in place of the lines it writes, one each.
                    for (const ColumnSum& sum : entry.sums) {
                        rows += kColumnSumRows - static_cast<int>(sum.multiplied + 1);
                    }
                    // A label apart takes a row of its own.
                    for (const std::string& apart : entry.apartLabels) {
                        rows += apart.empty() ? 0 : 1;
                    }
                    if (story) {
                        rows += static_cast<int>(entry.opening.size() + entry.closing.size());
                        EXPECT_EQ(entry.rows, rows);
                        const std::size_t after = entry.firstWorkingLine + entry.working.size();
                        std::string closing;
                        for (std::size_t i = after; i < entry.lines.size(); ++i) {
                            closing += entry.lines[i];
                        }
                        EXPECT_EQ(JoinedRows(entry.closing),
                                  entry.Worked() ? closing : entry.lines.front().substr(entry.label.size() + 1));
                        continue;
                    }
                    std::string answerLine;
                    for (const Formula& piece : entry.answers) {
                        answerLine += piece.text;
                    }
                    EXPECT_EQ(entry.lineRows.back(), rowsOf(answerLine)) << answerLine;
                    EXPECT_EQ(entry.rows, rows + entry.lineRows.back());
                    EXPECT_EQ(entry.lines.back(), entry.Worked() ? answerLine : entry.label + " " + answerLine);
                }
            }
        }
    }
}

void CheckAskedQuantities(const char* kind)
{
    Options options = OneKind(*drill::FindKind(kind), 4);
    options.level = drill::Level::Advanced;
    options.seed = 5;
    options.key = KeyForm::Red;
    options.versions = 2;
    const std::vector<Worksheet> sheets = MakeClassSet(options);
    const Document document = MakeDocument(sheets);
    int asksOtherThanLetters = 0;
    int seen = 0;
    for (const DocumentPage& page : document.pages) {
        if (page.kind == Page::Kind::AnswerTable) {
            EXPECT_EQ(page.table.answerNames, std::vector<std::string>(page.table.problemLabels.size()));
            for (std::size_t v = 0; v < page.table.cells.size(); ++v) {
                const std::vector<NumberedExercise> exercises = AllExercises(sheets.at(v));
                for (std::size_t p = 0; p < page.table.cells[v].size(); ++p) {
                    const drill::Story& story = *exercises.at(p).exercise->story;
                    std::string cell;
                    for (const drill::Asked& asked : story.asked) {
                        cell.append(cell.empty() ? "" : "，").append(drill::Amount(asked.value, asked.quantity.unit));
                    }
                    EXPECT_EQ(page.table.cells[v][p].text, cell);
                }
            }
        }
        if (page.kind != Page::Kind::RedKey) {
            continue;
        }
        const std::vector<NumberedExercise> exercises = AllExercises(sheets.at(page.sheet));
        for (const DocumentColumn& column : page.columns) {
            for (const ProblemCell& cell : column.problems) {
                const drill::Story& story = *exercises.at(static_cast<std::size_t>(cell.number - 1)).exercise->story;
                asksOtherThanLetters += story.asked.front().quantity == story.letters.front().quantity ? 0 : 1;
                ASSERT_EQ(cell.answerNames.size(), story.asked.size());
                ASSERT_EQ(cell.redAnswers.size(), story.asked.size());
                for (std::size_t i = 0; i < story.asked.size(); ++i) {
                    const std::string comma = i + 1 < story.asked.size() ? "，" : "";
                    // 「兄の速さ　時速［　］km」: a speed's box follows 時速 or 分速.
                    const std::string prefix(drill::UnitPrefix(story.asked[i].quantity.unit));
                    EXPECT_EQ(cell.answerNames[i],
                              story.asked[i].quantity.what + (prefix.empty() ? "" : "　" + prefix));
                    EXPECT_EQ(cell.answerUnits.at(i),
                              std::string(drill::UnitText(story.asked[i].quantity.unit)) + comma);
                    EXPECT_EQ(cell.redAnswers[i].text, drill::NumberText(story.asked[i].value));
                }
                EXPECT_TRUE(cell.rows.empty());
                ++seen;
            }
        }
    }
    EXPECT_EQ(seen, 8);
    EXPECT_GT(asksOtherThanLetters, 0);
}

// A word problem that asks what the letters give (level 3: the cost of
// each, not how many; a speed in 時速 km, decimals and all) has its boxes,
// its red values and a class set's answer table name and hold the
// quantities asked, with their units, never χ and ｙ.
TEST(DocumentTest, AWordProblemsBoxesAndTableHoldTheQuantitiesItAsks)
{
    for (const char* kind : {"word-price", "word-speed", "word-salt"}) {
        SCOPED_TRACE(kind);
        CheckAskedQuantities(kind);
    }
}

}  // namespace
}  // namespace sheet
