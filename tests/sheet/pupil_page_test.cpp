// The pupil's page as printed, read back from the PDF by poppler: the score
// box, the answer boxes, the key in red, a class set's answer table and B4
// landscape, each found where a teacher looks for it.
#include "pdf_words.h"
#include "sheet/document.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_code.h"
#include "sheet/wording.h"
#include "sheet_options.h"
#include "sheet_render/pdf.h"

#include "drill/exercise.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sheet {
namespace {

constexpr int kDpi = 144;
constexpr double kScale = kDpi / 72.0;  // pixels a point

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The words on the line of `word`, left to right.
std::vector<const Word*> LineOf(const PageWords& page, const Word& word)
{
    std::vector<const Word*> line;
    const double middle = (word.top + word.bottom) / 2;
    for (const Word& other : page) {
        if (std::abs((other.top + other.bottom) / 2 - middle) < 3) {
            line.push_back(&other);
        }
    }
    std::sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->left < b->left; });
    return line;
}

bool IsRed(QRgb pixel)
{
    const QColor colour(pixel);
    return colour.red() > 170 && colour.green() < 130 && colour.blue() < 130;
}

// The pixels of the box (points) that are red.
int RedPixels(const QImage& image, double left, double top, double right, double bottom)
{
    int red = 0;
    for (int y = static_cast<int>(top * kScale); y < static_cast<int>(bottom * kScale); ++y) {
        for (int x = static_cast<int>(left * kScale); x < static_cast<int>(right * kScale); ++x) {
            red += IsRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return red;
}

// The dark lines crossed going right along the row `y` (points) from `left`
// to `right`, leaving out the words on the way: a box's sides.
int LinesCrossed(const QImage& image, const std::vector<const Word*>& words, double y, double left, double right)
{
    int lines = 0;
    bool dark = false;
    for (int x = static_cast<int>(left * kScale); x < static_cast<int>(right * kScale); ++x) {
        const double point = x / kScale;
        const bool inWord = std::any_of(words.begin(), words.end(), [point](const Word* w) {
            return point >= w->left - 1 && point <= w->right + 1;
        });
        const bool now = !inWord && qGray(image.pixel(x, static_cast<int>(y * kScale))) < 128;
        lines += now && !dark ? 1 : 0;
        dark = now;
    }
    return lines;
}

struct Printed {
    std::vector<Worksheet> sheets;
    QByteArray pdf;
    std::vector<PageWords> pages;
    std::vector<QSizeF> sizes;
};

Printed Print(const Options& options)
{
    Printed printed{MakeClassSet(options), {}, {}, {}};
    printed.pdf = WritePdf(printed.sheets, std::nullopt);
    printed.pages = ReadWords(printed.pdf, &printed.sizes);
    return printed;
}

// The score box's 点 stands at the right of the title's line on every page
// a pupil writes on, and on no page of the key; --no-score leaves it out.
TEST(PupilPageTest, TheHeaderHoldsTheScoreBoxUnlessLeftOut)
{
    for (const bool score : {true, false}) {
        SCOPED_TRACE(score ? "with a score box" : "without");
        Options options = SheetOf("add", 12, 5);
        options.score = score;
        const Printed printed = Print(options);
        const std::vector<Page> plan = PlanPages(printed.sheets.front());
        ASSERT_EQ(printed.pages.size(), plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const std::vector<const Word*> marks = Find(printed.pages[i], QStringLiteral("点"));
            if (!score || plan[i].kind != Page::Kind::Problems) {
                EXPECT_TRUE(marks.empty()) << "page " << i + 1;
                continue;
            }
            ASSERT_EQ(marks.size(), 1U) << "page " << i + 1;
            // On the title's line, at its right.
            const std::vector<const Word*> title = Find(printed.pages[i], QStringLiteral("連立方程式"));
            ASSERT_FALSE(title.empty());
            EXPECT_GT(marks.front()->left, printed.sizes[i].width() * 0.8);
            EXPECT_NEAR(marks.front()->top + marks.front()->bottom, title.front()->top + title.front()->bottom, 16);
        }
    }
}

// Under each problem, 答 and a box for each value it asks, named as the key
// names it: two for χ and ｙ, three with ｚ, a and b where the problem asks
// for them; each box drawn with both its sides.
TEST(PupilPageTest, EachProblemHasABoxForEachValueItAsks)
{
    Options options;
    options.sections = {
        {drill::FindKind("add"), 2}, {drill::FindKind("three-unknowns"), 2}, {drill::FindKind("find-coefficients"), 2}};
    options.seed = 11;
    options.answerBoxes = true;
    const Printed printed = Print(options);
    const std::vector<NumberedExercise> exercises = AllExercises(printed.sheets.front());
    int seen = 0;
    for (std::size_t p = 0; p < printed.pages.size(); ++p) {
        const PageWords& page = printed.pages[p];
        if (Find(page, QStringLiteral("点")).empty()) {
            continue;  // the key's pages
        }
        const QImage image = PageImage(printed.pdf, static_cast<int>(p) + 1, kDpi);
        ASSERT_FALSE(image.isNull());
        const std::vector<const Word*> answers = Find(page, QString::fromUtf8(kAnswerMark));
        for (const NumberedExercise& numbered : exercises) {
            const std::vector<const Word*> labels = Find(page, Q(ProblemLabel(numbered.number)));
            if (labels.empty()) {
                continue;
            }
            SCOPED_TRACE(numbered.number);
            const Word& label = *labels.front();
            // The first 答 below the label, in its column.
            const Word* answer = nullptr;
            for (const Word* candidate : answers) {
                if (std::abs(candidate->left - label.left) < 3 && candidate->top > label.bottom &&
                    (answer == nullptr || candidate->top < answer->top)) {
                    answer = candidate;
                }
            }
            ASSERT_NE(answer, nullptr);
            std::vector<const Word*> line = LineOf(page, *answer);
            const double columnRight = answer->left + printed.sizes[p].width() / 2 - 50;
            std::erase_if(line, [&](const Word* w) { return w->left < answer->left || w->left > columnRight; });
            std::vector<QString> names;
            for (const Word* word : line) {
                if (word != answer) {
                    names.push_back(word->text);
                }
            }
            std::vector<QString> expected;
            for (const std::string& name : AnswerNames(*numbered.exercise)) {
                expected.push_back(Q(name));
            }
            EXPECT_EQ(names, expected);
            const double middle = (answer->top + answer->bottom) / 2;
            EXPECT_EQ(LinesCrossed(image, line, middle, answer->right, columnRight),
                      2 * static_cast<int>(names.size()));
            ++seen;
        }
    }
    EXPECT_EQ(seen, static_cast<int>(exercises.size()));
}

// The page's words in reading order: line by line from the top, a line
// being words whose middles stand within a few points, each from the left.
std::vector<const Word*> ReadingOrder(std::vector<const Word*> words)
{
    constexpr double kSameLine = 4;
    std::sort(words.begin(), words.end(), [](const Word* a, const Word* b) { return a->bottom < b->bottom; });
    std::vector<std::vector<const Word*>> lines;
    for (const Word* word : words) {
        if (lines.empty() || word->bottom - lines.back().front()->bottom > kSameLine) {
            lines.emplace_back();
        }
        lines.back().push_back(word);
    }
    std::vector<const Word*> ordered;
    for (std::vector<const Word*>& line : lines) {
        std::sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->left < b->left; });
        ordered.insert(ordered.end(), line.begin(), line.end());
    }
    return ordered;
}

// A word problem prints its story, not its rows: every word of the problems'
// band stands inside its column; the story reads whole after its label; below
// it the room its working needs is kept before 答, whose line reads each
// quantity's name, its box and its unit.
TEST(PupilPageTest, AWordProblemsStoryKeepsToItsColumnAboveItsRoomToWork)
{
    Options options = SheetOf("word-price", 6, 5, true, drill::Level::Standard);
    options.answerBoxes = true;
    const Printed printed = Print(options);
    const Document document = MakeDocument(printed.sheets);
    ASSERT_EQ(printed.pages.size(), document.pages.size());
    int seen = 0;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        if (document.pages[p].kind != Page::Kind::Problems) {
            continue;
        }
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const double scale = printed.sizes[p].width() / kPaperWidth;
        const PageWords& page = printed.pages[p];
        for (std::size_t c = 0; c < document.pages[p].columns.size(); ++c) {
            const double left = (kMargin + static_cast<double>(c) * kColumnWidth) * scale;
            const double right = left + kColumnWidth * scale;
            std::vector<const Word*> inColumn;
            for (const Word& word : page) {
                const bool band = word.top >= kGridTop * scale && word.bottom <= kGridBottom * scale;
                if (band && word.Middle() > left && word.Middle() < right) {
                    EXPECT_GE(word.left, left - 0.5) << word.text.toStdString();
                    EXPECT_LE(word.right, right) << word.text.toStdString();
                    inColumn.push_back(&word);
                }
            }
            const std::vector<const Word*> ordered = ReadingOrder(inColumn);
            std::size_t at = 0;
            for (const ProblemCell& cell : document.pages[p].columns[c].problems) {
                SCOPED_TRACE(cell.label);
                const auto label = std::find_if(ordered.begin() + static_cast<std::ptrdiff_t>(at), ordered.end(),
                                                [&](const Word* w) { return w->text == Q(cell.label); });
                const auto answer = std::find_if(
                    label, ordered.end(), [](const Word* w) { return w->text == QString::fromUtf8(kAnswerMark); });
                ASSERT_NE(answer, ordered.end());
                // The story, and nothing else, between the label and 答.
                QString story;
                std::for_each(label + 1, answer, [&story](const Word* w) { story += w->text; });
                EXPECT_EQ(story, Q(cell.story).remove(QChar(u' ')));
                EXPECT_EQ(story.count(QStringLiteral("＝")), 0);
                const double room = (*answer)->top - (*(answer - 1))->bottom;
                EXPECT_GE(room, cell.workingRows * kRowPitch * scale);
                // 答, then each name and its unit, the boxes between them.
                QString boxes;
                auto end = answer;
                for (; end != ordered.end() && !(*end)->text.startsWith(QChar(u'(')); ++end) {
                    boxes += (*end)->text;
                }
                QString expected = QString::fromUtf8(kAnswerMark);
                for (std::size_t i = 0; i < cell.answerNames.size(); ++i) {
                    expected += Q(cell.answerNames[i]) + Q(cell.answerUnits.at(i));
                }
                EXPECT_EQ(boxes, expected);
                at = static_cast<std::size_t>(end - ordered.begin());
                ++seen;
            }
        }
    }
    EXPECT_EQ(seen, 6);
}

// The key in red is the pupil's pages again, each answer in red inside its
// box, after its name and before the next; the pupil's own pages have no red.
TEST(PupilPageTest, TheKeyInRedPrintsEachAnswerInRedInsideItsBox)
{
    Options options = SheetOf("mix", 8, 21, true, drill::Level::Standard);
    options.key = KeyForm::Red;
    const Printed printed = Print(options);
    const std::vector<Page> plan = PlanPages(printed.sheets.front());
    ASSERT_EQ(printed.pages.size(), plan.size());
    const std::vector<NumberedExercise> exercises = AllExercises(printed.sheets.front());
    int checked = 0;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        const PageWords& page = printed.pages[p];
        const QImage image = PageImage(printed.pdf, static_cast<int>(p) + 1, kDpi);
        ASSERT_FALSE(image.isNull());
        if (plan[p].kind == Page::Kind::Problems) {
            EXPECT_EQ(RedPixels(image, 0, 0, printed.sizes[p].width(), printed.sizes[p].height()), 0);
            continue;
        }
        ASSERT_EQ(plan[p].kind, Page::Kind::RedKey);
        const std::vector<const Word*> heading = Find(page, QString::fromUtf8(kAnswerHeading));
        ASSERT_EQ(heading.size(), 1U);
        EXPECT_GT(RedPixels(image, heading[0]->left, heading[0]->top, heading[0]->right, heading[0]->bottom), 0);
        for (const Word* answer : Find(page, QString::fromUtf8(kAnswerMark))) {
            // Which problem: the last label above it in its column.
            const NumberedExercise* problem = nullptr;
            double labelTop = 0;
            for (const NumberedExercise& numbered : exercises) {
                for (const Word* label : Find(page, Q(ProblemLabel(numbered.number)))) {
                    if (std::abs(label->left - answer->left) < 3 && label->top < answer->top && label->top > labelTop) {
                        problem = &numbered;
                        labelTop = label->top;
                    }
                }
            }
            ASSERT_NE(problem, nullptr);
            const std::vector<const Word*> line = LineOf(page, *answer);
            const std::vector<std::string> names = AnswerNames(*problem->exercise);
            const std::vector<drill::Relation> values = AnswerValues(*problem->exercise);
            for (std::size_t v = 0; v < names.size(); ++v) {
                const auto name = std::find_if(line.begin(), line.end(), [&](const Word* w) {
                    return w->text == Q(names[v]) && w->left > answer->left;
                });
                ASSERT_NE(name, line.end());
                const auto value = name + 1;
                ASSERT_NE(value, line.end());
                EXPECT_EQ((*value)->text, Q(drill::FormatList({values[v]})));
                if (v + 1 < names.size()) {
                    ASSERT_NE(value + 1, line.end());
                    EXPECT_LT((*value)->right, (*(value + 1))->left);
                }
                EXPECT_GT(RedPixels(image, (*value)->left, (*value)->top, (*value)->right, (*value)->bottom), 20);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 2 * static_cast<int>(exercises.size()));
}

// A class set's key is one table: each version's row holds its answers to
// every problem in order, across as many pages as the table needs.
TEST(PupilPageTest, AClassSetsTableHoldsEveryVersionsAnswers)
{
    Options options = SheetOf("mix", 14, 7, true, drill::Level::Standard);
    options.versions = 30;
    const Printed printed = Print(options);
    std::vector<QString> rows(printed.sheets.size());
    int tablePages = 0;
    for (const PageWords& page : printed.pages) {
        if (Find(page, QString::fromUtf8(kAnswerTableHeading)).empty()) {
            continue;
        }
        ++tablePages;
        for (std::size_t v = 0; v < printed.sheets.size(); ++v) {
            const std::vector<const Word*> labels = Find(page, Q(VersionLabel(printed.sheets[v].version)));
            ASSERT_EQ(labels.size(), 1U) << "No." << v + 1;
            for (const Word* word : LineOf(page, *labels.front())) {
                if (word != labels.front()) {
                    rows[v] += word->text;
                }
            }
        }
    }
    EXPECT_GT(tablePages, 1);  // fourteen problems do not fit across one page
    for (std::size_t v = 0; v < printed.sheets.size(); ++v) {
        QString expected;
        for (const NumberedExercise& numbered : AllExercises(printed.sheets[v])) {
            expected += Q(drill::FormatList(AnswerValues(*numbered.exercise)));
        }
        EXPECT_EQ(rows[v], expected) << "No." << v + 1;
    }
}

// B4 landscape is two B5 pages side by side: every word of each B5 page,
// where the B5 sheet prints it, on the left or the right half; only the
// code in the footer differs, for it holds the paper.
TEST(PupilPageTest, B4LandscapeHoldsTwoB5PagesSideBySide)
{
    Options options = SheetOf("sub", 12, 9, true, drill::Level::Standard);
    options.paper = Paper::B5;
    const Printed b5 = Print(options);
    options.paper = Paper::B4Landscape;
    const Printed b4 = Print(options);
    constexpr double kB5Width = 182 * 72 / 25.4;
    ASSERT_GE(b5.pages.size(), 3U);  // two of problems, and a key of its own
    for (const QSizeF& size : b4.sizes) {
        EXPECT_NEAR(size.width(), 2 * kB5Width, 1);
        EXPECT_NEAR(size.height(), 257 * 72 / 25.4, 1);
    }
    // The B5 sheet's pages, two a side: the problems' together, the key alone.
    const std::vector<std::vector<std::size_t>> sides = PaperSides(MakeDocument(b4.sheets));
    ASSERT_EQ(sides.size(), b4.pages.size());
    for (std::size_t s = 0; s < sides.size(); ++s) {
        for (std::size_t slot = 0; slot < sides[s].size(); ++slot) {
            const double shift = static_cast<double>(slot) * kB5Width;
            for (const Word& word : b5.pages[sides[s][slot]]) {
                if (word.top > b5.sizes.front().height() - 30) {
                    continue;  // the footer
                }
                const bool found = std::any_of(b4.pages[s].begin(), b4.pages[s].end(), [&](const Word& other) {
                    return other.text == word.text && std::abs(other.left - word.left - shift) < 1 &&
                           std::abs(other.top - word.top) < 1;
                });
                EXPECT_TRUE(found) << "side " << s + 1 << ", page " << slot + 1 << ": " << word.text.toStdString();
            }
        }
    }
    EXPECT_EQ(sides.front().size(), 2U);
    EXPECT_EQ(Find(b4.pages.front(), Q(SheetCode(options).code)).size(), 2U);
}

}  // namespace
}  // namespace sheet
