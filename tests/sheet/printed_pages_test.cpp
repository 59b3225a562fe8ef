// The printed pages as a teacher hands them out, read back from the PDF by
// poppler: the header's fields with room to write, the pages numbered, the
// key's worked entries and answers, class sets and paper sizes.
#include "pdf_words.h"
#include "sheet/page_plan.h"
#include "sheet/wording.h"
#include "sheet_options.h"
#include "sheet_render/pdf.h"

#include "drill/exercise.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace sheet {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

QString Squeezed(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QString Squeezed(const std::string& text)
{
    return Squeezed(QString::fromStdString(text));
}

// The page's words between `left` and `right` (points), top to bottom, a
// line's words run together left to right.
std::vector<QString> Lines(const PageWords& page, double left, double right, double top, double bottom)
{
    std::vector<const Word*> words;
    for (const Word& word : page) {
        if (word.left >= left && word.right <= right && word.top >= top && word.bottom <= bottom) {
            words.push_back(&word);
        }
    }
    std::sort(words.begin(), words.end(), [](const Word* a, const Word* b) {
        const double middleA = (a->top + a->bottom) / 2;
        const double middleB = (b->top + b->bottom) / 2;
        return std::abs(middleA - middleB) > 3 ? middleA < middleB : a->left < b->left;
    });
    std::vector<QString> lines;
    double middle = -100;
    for (const Word* word : words) {
        const double wordMiddle = (word->top + word->bottom) / 2;
        if (std::abs(wordMiddle - middle) > 3) {
            lines.emplace_back();
            middle = wordMiddle;
        }
        lines.back() += word->text;
    }
    return lines;
}

// The footer's words, run together: "コード…　レベル3" and "1/2".
QString Footer(const PageWords& page, double height)
{
    const std::vector<QString> lines = Lines(page, 0, 10000, height - 40, height);
    return lines.empty() ? QString() : lines.back();
}

const Word* Only(const PageWords& page, const QString& text)
{
    const std::vector<const Word*> found = Find(page, text);
    return found.size() == 1 ? found.front() : nullptr;
}

// A dark line drawn across from `left` to `right` (points) a little below
// `baseline`: every pixel of one row of the image dark.
bool Underlined(const QImage& image, double scale, double left, double right, double baseline)
{
    for (int y = static_cast<int>(baseline * scale); y < static_cast<int>((baseline + 6) * scale); ++y) {
        bool dark = true;
        for (int x = static_cast<int>(left * scale) + 2; dark && x < static_cast<int>(right * scale) - 2; ++x) {
            dark = qGray(image.pixel(x, y)) < 160;
        }
        if (dark) {
            return true;
        }
    }
    return false;
}

// The fields a pupil writes in: the blank before each of 月, 日, 年, 組 and
// 番, and after 名前, underlined and wide enough to write in.
TEST(PrintedPagesTest, TheHeaderHasUnderlinedBlanksWideEnoughToWriteIn)
{
    const QByteArray pdf = WritePdf({MakeWorksheet(SheetOf("mix", 4, 1))}, std::nullopt);
    const std::vector<PageWords> pages = ReadWords(pdf);
    ASSERT_FALSE(pages.empty());
    const PageWords& page = pages.front();
    struct Blank {
        const char* word;
        bool before;   // the blank stands before the word, else after it
        double least;  // mm
    };
    const Blank blanks[] = {
        {"月", true, 8}, {"日", true, 8}, {"年", true, 12}, {"組", true, 12}, {"番", true, 12}, {"名前", false, 55},
    };
    const int dpi = 144;
    const double scale = dpi / 72.0;
    const QImage image = PageImage(pdf, 1, dpi);
    ASSERT_FALSE(image.isNull());
    for (const Blank& blank : blanks) {
        SCOPED_TRACE(blank.word);
        const Word* word = Only(page, QString::fromUtf8(blank.word));
        ASSERT_NE(word, nullptr);
        const double least = blank.least * kPointsPerMm;
        const double left = blank.before ? word->left - least : word->right;
        const double right = blank.before ? word->left : word->right + least;
        // Nothing written in the blank, and a line drawn all along it.
        EXPECT_TRUE(std::none_of(page.begin(), page.end(), [&](const Word& other) {
            return other.bottom > word->top && other.top < word->bottom && other.right > left + 1 &&
                   other.left < right - 1;
        }));
        EXPECT_TRUE(Underlined(image, scale, left + 2, right - 2, word->bottom - 2));
    }
    // The instruction stands on the page, under the header.
    const std::vector<QString> lines = Lines(page, 0, 297.6, 0, 842);
    const QString heading = Squeezed(SectionHeading(0, *drill::FindKind("mix")));
    EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end());
}

// The entry's lines as the pages print them, each run together: its
// label's, then its working's, each column sum in its three rows (the
// second with its sign), and its answer line.
std::vector<QString> PrintedLines(const AnswerEntry& entry)
{
    const std::vector<std::string> lines = EntryLines(entry);
    std::vector<QString> printed{Squeezed(lines.front())};
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto sum = std::find_if(entry.sums.begin(), entry.sums.end(),
                                      [i](const ColumnSum& s) { return s.line - s.multiplied == i; });
        if (sum == entry.sums.end()) {
            // A long label on a row of its own, above its equation.
            const std::size_t apart = LabelApart(entry.working[i]) ? lines[i + 1].find("　") : std::string::npos;
            if (apart != std::string::npos) {
                printed.push_back(Squeezed(lines[i + 1].substr(0, apart)));
            }
            printed.push_back(Squeezed(apart == std::string::npos ? lines[i + 1] : lines[i + 1].substr(apart)));
            continue;
        }
        for (const ColumnSum::Row* row : {&sum->first, &sum->second, &sum->result}) {
            std::string text = row->label + (row == &sum->second ? sum->sign : "");
            for (const std::string& cell : row->cells) {
                text += cell;
            }
            printed.push_back(Squeezed(text + row->mark));
        }
        i = sum->line;
    }
    return printed;
}

// A key of forty worked entries: every entry, read line by line down its
// column, is the engine's working with no line twice in a row, its
// eliminations as column sums, ending in its answer line; and the whole key
// takes no more than eight pages.
TEST(PrintedPagesTest, WorkedEntriesEndInTheirAnswerLineAndFortyTakeAtMostEightPages)
{
    Options options = SheetOf("mix", kMaxCount, 3);
    options.steps = true;
    const Worksheet worksheet = MakeWorksheet(options);
    const std::vector<PageWords> pages = ReadWords(WritePdf({worksheet}, std::nullopt));
    std::vector<QString> read;
    int keyPages = 0;
    for (const PageWords& page : pages) {
        if (Find(page, QString::fromUtf8(kAnswerHeading)).empty()) {
            continue;
        }
        ++keyPages;
        for (const auto& [left, right] : {std::pair{0.0, 292.0}, std::pair{292.0, 600.0}}) {
            const std::vector<QString> column = Lines(page, left, right, 70, 800);
            read.insert(read.end(), column.begin(), column.end());
        }
    }
    EXPECT_LE(keyPages, 8);
    std::vector<QString> wanted;
    int sums = 0;
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        const std::vector<QString> lines = PrintedLines(entry);
        wanted.insert(wanted.end(), lines.begin(), lines.end());
        sums += static_cast<int>(entry.sums.size());
    }
    EXPECT_GT(sums, 0);  // so the pages read back hold column sums
    const auto [readAt, wantedAt] = std::mismatch(read.begin(), read.end(), wanted.begin(), wanted.end());
    ASSERT_TRUE(readAt == read.end() && wantedAt == wanted.end())
        << "line " << readAt - read.begin() << ": "
        << (readAt == read.end() ? std::string("(none)") : readAt->toStdString()) << " against "
        << (wantedAt == wanted.end() ? std::string("(none)") : wantedAt->toStdString());
    // Split at the labels, each entry's lines as read.
    std::map<QString, std::vector<QString>> entries;
    QString label;
    for (const QString& line : read) {
        if (line.startsWith(u'(')) {
            label = line;
        } else {
            entries[label].push_back(line);
        }
    }
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMaxCount));
    for (const NumberedExercise& numbered : AllExercises(worksheet)) {
        const std::vector<QString>& lines = entries[QString::fromStdString(ProblemLabel(numbered.number))];
        SCOPED_TRACE(numbered.number);
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines.back(), Squeezed(drill::FormatWorkingLine(drill::AnswerLine(*numbered.exercise))));
        EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
    }
}

// Each sheet of a class set numbers its problem pages by themselves, and its
// key's pages by themselves, on pages headed with its version; its own code
// stands in the footer of every one of its pages.
TEST(PrintedPagesTest, AClassSetPrintsEachSheetsProblemsThenTheKeysInOrderEachNumberedAndCoded)
{
    Options options = SheetOf("mix", 8, 6);
    options.versions = 3;
    const std::vector<Worksheet> sheets = MakeClassSet(options);
    ASSERT_EQ(sheets.size(), 3U);
    // Problems of their own: no two sheets share their first problem.
    for (std::size_t i = 1; i < sheets.size(); ++i) {
        EXPECT_NE(ExercisesOf(sheets[i]).front(), ExercisesOf(sheets[i - 1]).front());
    }
    const std::vector<PageWords> pages = ReadWords(WritePdf(sheets, std::nullopt));
    struct Read {
        int version;
        bool key;
        QString footer;
    };
    std::vector<Read> read;
    for (const PageWords& page : pages) {
        int version = 0;
        for (const Word& word : page) {
            if (word.text.startsWith(QStringLiteral("No.")) && word.bottom < 100) {
                version = word.text.mid(3).toInt();
            }
        }
        read.push_back({version, !Find(page, QString::fromUtf8(kAnswerTableHeading)).empty(), Footer(page, 841.9)});
    }
    // Mix at level 3 sets six problems a page: eight take two pages, and
    // their keys one table, coded as the first version.
    const auto footer = [&sheets](int version, const char* number) {
        const Options& made = sheets.at(static_cast<std::size_t>(version - 1)).options;
        return Squeezed(RemakeNote(made) + LevelNote(made.level) + number);
    };
    const std::vector<std::tuple<int, bool, QString>> expected = {
        {1, false, footer(1, "1/2")}, {1, false, footer(1, "2/2")}, {2, false, footer(2, "1/2")},
        {2, false, footer(2, "2/2")}, {3, false, footer(3, "1/2")}, {3, false, footer(3, "2/2")},
        {0, true, footer(1, "1/1")},
    };
    std::vector<std::tuple<int, bool, QString>> actual;
    for (const Read& page : read) {
        actual.emplace_back(page.version, page.key, page.footer);
    }
    EXPECT_EQ(actual, expected);
    // Each version's first problem on its own first page.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QString row = QString::fromStdString(drill::FormatRelation(ExercisesOf(sheets[i]).front().rows.front()));
        EXPECT_FALSE(Find(pages.at(2 * i), row).empty()) << i;
    }
}

// A sheet alone has no version: its pages are numbered as the sheet's own,
// the key's by itself, with no label in the header.
TEST(PrintedPagesTest, ASheetAloneNumbersItsProblemPagesAndItsKeyPagesApart)
{
    const Worksheet worksheet = MakeWorksheet(SheetOf("mix", 13, 2));
    const std::vector<PageWords> pages = ReadWords(WritePdf({worksheet}, std::nullopt));
    std::vector<QString> numbers;
    for (const PageWords& page : pages) {
        EXPECT_TRUE(std::none_of(page.begin(), page.end(),
                                 [](const Word& word) { return word.text.startsWith(QStringLiteral("No.")); }));
        numbers.push_back(Footer(page, 841.9).section(Squeezed(LevelNote(worksheet.options.level)), 1));
    }
    EXPECT_EQ(numbers, (std::vector<QString>{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3"),
                                             QStringLiteral("1/1")}));
}

// Answers alone stand in columns down a key column: every second answer (ｙ＝,
// b＝) starts at one x, and so does every third (ｚ＝).
TEST(PrintedPagesTest, TheAnswersOfAKeyColumnStandUnderOneAnother)
{
    Options options = SheetOf("mix", 6, 8, true, drill::Level::Standard);
    options.sections = {{drill::FindKind("mix"), 6},
                        {drill::FindKind("three-unknowns"), 3},
                        {drill::FindKind("find-coefficients"), 3},
                        {drill::FindKind("fraction-answers"), 3}};
    const std::vector<PageWords> pages = ReadWords(WritePdf({MakeWorksheet(options)}, std::nullopt));
    int columns = 0;
    for (const PageWords& page : pages) {
        if (Find(page, QString::fromUtf8(kAnswerHeading)).empty()) {
            continue;
        }
        for (const auto& bounds : {std::pair{0.0, 292.0}, std::pair{292.0, 600.0}}) {
            // Named, not bound: clang 14 cannot capture a structured binding.
            const double left = bounds.first;
            const double right = bounds.second;
            // The answers' pieces after the first, on a line its label opens.
            const QRegularExpression opening(QStringLiteral("^\\(\\d+\\)"));
            const auto onAnswerLine = [&](const Word& word) {
                return std::any_of(page.begin(), page.end(), [&](const Word& other) {
                    return other.left >= left && other.right <= right &&
                           std::abs(other.top + other.bottom - word.top - word.bottom) < 14 &&
                           opening.match(other.text).hasMatch();
                });
            };
            std::map<QString, std::vector<double>> starts;  // ｙ (and b) or ｚ
            for (const Word& word : page) {
                if (word.left < left || word.right > right || !onAnswerLine(word)) {
                    continue;
                }
                if (word.text.startsWith(QStringLiteral("ｙ＝")) || word.text.startsWith(QStringLiteral("b＝"))) {
                    starts[QStringLiteral("ｙ")].push_back(word.left);
                } else if (word.text.startsWith(QStringLiteral("ｚ＝"))) {
                    starts[QStringLiteral("ｚ")].push_back(word.left);
                }
            }
            for (const auto& [letter, lefts] : starts) {
                const auto [least, most] = std::minmax_element(lefts.begin(), lefts.end());
                EXPECT_LT(*most - *least, 0.5) << letter.toStdString() << " in a column of page " << columns;
            }
            columns += starts.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(columns, 0);
}

// After a working, the answer line is read as one line: 「答　χ＝6，ｙ＝－4」
// with no gap after a comma, however wide the answers of other entries.
TEST(PrintedPagesTest, AWorkingsAnswerLineHasNoGapInside)
{
    Options options = SheetOf("three-unknowns", 6, 8, true, drill::Level::Standard);
    options.sections.push_back({drill::FindKind("add"), 6});
    options.steps = true;
    int lines = 0;
    for (const PageWords& page : ReadWords(WritePdf({MakeWorksheet(options)}, std::nullopt))) {
        for (const Word& answer : page) {
            if (answer.text != QStringLiteral("答")) {
                continue;
            }
            ++lines;
            // The words after 答 on its line in its column, left to right.
            const double columnEnd = answer.left < 292 ? 292 : 600;
            std::vector<Word> line;
            std::copy_if(page.begin(), page.end(), std::back_inserter(line), [&](const Word& word) {
                return word.left > answer.left && word.right < columnEnd &&
                       std::abs(word.top + word.bottom - answer.top - answer.bottom) < 4;
            });
            std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
            ASSERT_FALSE(line.empty());
            for (std::size_t i = 1; i < line.size(); ++i) {
                EXPECT_LT(line[i].left - line[i - 1].right, 1.0)
                    << line[i - 1].text.toStdString() << " | " << line[i].text.toStdString();
            }
        }
    }
    EXPECT_EQ(lines, 12);
}

// B5 and B4 pages of their own size, everything on them inside the margins
// the A4 page keeps, scaled.
TEST(PrintedPagesTest, BFiveAndBFourPagesHaveTheirSizeAndEverythingOnThem)
{
    struct PaperCase {
        Paper paper;
        double width, height;  // mm
    };
    for (const PaperCase& c : {PaperCase{Paper::B5, 182, 257}, PaperCase{Paper::B4, 257, 364}}) {
        Options options = SheetOf("mix", 12, 5);
        options.paper = c.paper;
        options.steps = true;
        options.title = "連立方程式の復習プリント　2学期期末テスト対策　その3（加減法と代入法の混合）";
        std::vector<QSizeF> sizes;
        const std::vector<PageWords> pages = ReadWords(WritePdf({MakeWorksheet(options)}, std::nullopt), &sizes);
        ASSERT_EQ(sizes.size(), pages.size());
        ASSERT_FALSE(pages.empty());
        const double margin = 15 * c.width / 210 * kPointsPerMm - 1;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(sizes[i].width(), c.width * kPointsPerMm, 1);
            EXPECT_NEAR(sizes[i].height(), c.height * kPointsPerMm, 1);
            for (const Word& word : pages[i]) {
                EXPECT_GE(word.left, margin) << word.text.toStdString();
                EXPECT_LE(word.right, sizes[i].width() - margin) << word.text.toStdString();
                EXPECT_GE(word.top, margin / 2) << word.text.toStdString();
                EXPECT_LE(word.bottom, sizes[i].height() - margin / 2) << word.text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace sheet
