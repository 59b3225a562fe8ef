// The hand-set sheet's PDF read back by poppler's pdftotext -bbox, word by
// word with its place: fractions stacked as text, every problem on the page
// the plan gives it under its section's heading, three rows where a problem
// has three.
#include "hand_set_sheet.h"
#include "pdf_words.h"
#include "sheet/page_plan.h"
#include "sheet/wording.h"
#include "sheet_options.h"
#include "sheet_render/pdf.h"

#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace sheet {
namespace {

// A sheet's PDF read back, with the page the plan gives each problem.
struct ReadSheet {
    explicit ReadSheet(Worksheet made)
        : worksheet(std::move(made)), pages(ReadWords(WritePdf({worksheet}, std::nullopt)))
    {
        int page = 0;
        for (const Page& planned : PlanPages(worksheet)) {
            if (planned.kind == Page::Kind::Answers && firstKeyPage == 0) {
                firstKeyPage = page;
            }
            for (const Column& column : planned.columns) {
                for (int i = column.first; planned.kind == Page::Kind::Problems && i < column.first + column.count;
                     ++i) {
                    pageOf[i + 1] = page;
                }
            }
            ++page;
        }
    }

    [[nodiscard]] const PageWords& PageOf(int number) const
    {
        return pages.at(static_cast<std::size_t>(pageOf.at(number)));
    }

    // The problem's label "(n)" on the page the plan gives it.
    [[nodiscard]] const Word& Label(int number) const
    {
        const std::vector<const Word*> labels = Find(PageOf(number), QString::fromStdString(ProblemLabel(number)));
        if (labels.size() != 1) {
            throw std::runtime_error("no single label " + ProblemLabel(number));
        }
        return *labels.front();
    }

    Worksheet worksheet;
    std::vector<PageWords> pages;
    std::map<int, int> pageOf;  // problem number to page index
    int firstKeyPage = 0;
};

// The denominator centred under `numerator`, just below it, on `page`.
bool StackedOver(const PageWords& page, const Word& numerator, const QString& denominator)
{
    const std::vector<const Word*> denominators = Find(page, denominator);
    return std::any_of(denominators.begin(), denominators.end(), [&numerator](const Word* word) {
        return std::abs(word->Middle() - numerator.Middle()) < 1 && word->top > numerator.bottom - 1 &&
               word->top < numerator.bottom + 12;
    });
}

// Each problem on its planned page; each section's heading, line by line,
// above its first problem.
void ExpectProblemsUnderTheirHeadings(const ReadSheet& sheet)
{
    ASSERT_EQ(sheet.pages.size(), PlanPages(sheet.worksheet).size());
    for (const auto& [number, page] : sheet.pageOf) {
        EXPECT_NO_THROW(static_cast<void>(sheet.Label(number))) << number;
    }
    for (std::size_t section = 0; section < sheet.worksheet.sections.size(); ++section) {
        const DrawnSection& drawn = sheet.worksheet.sections[section];
        SCOPED_TRACE(section);
        const Word& label = sheet.Label(drawn.firstNumber);
        QString heading = QString::fromStdString(SectionHeading(static_cast<int>(section), *drawn.kind));
        heading.removeIf([](QChar c) { return c.isSpace(); });  // pdftotext splits words at spaces
        // The words of the label's column above it, read in order and run together.
        QString above;
        for (const Word& word : sheet.PageOf(drawn.firstNumber)) {
            if (word.bottom <= label.top && word.left > label.left - 1 && word.left < label.left + 240) {
                above += word.text;
            }
        }
        EXPECT_TRUE(above.contains(heading)) << above.toStdString();
    }
}

class TypesetPdfTest : public ::testing::Test {
protected:
    const ReadSheet sheet_{hand_set::Sheet(2)};
};

// A numerator stands over its denominator, centred on it, as words of their
// own: the bar between them is drawn, not written.
TEST_F(TypesetPdfTest, FractionsAreStackedText)
{
    struct Case {
        const char* numerator;
        const char* denominator;
        bool key;  // on the key's first page, else on the first page
    };
    const Case cases[] = {
        {"χ－1", "3", false},        // （χ－1）/3 of problem (1), its brackets dropped
        {"3χ", "4", false},          // 3χ/4 of (2)
        {"3（ｙ－1）", "5", false},  // 3（ｙ－1）/5 of (2)
        {"15", "7", true},           // ｙ＝15/7 in the key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numerator);
        const PageWords& page = sheet_.pages.at(static_cast<std::size_t>(c.key ? sheet_.firstKeyPage : 0));
        const std::vector<const Word*> numerators = Find(page, QString::fromUtf8(c.numerator));
        ASSERT_FALSE(numerators.empty());
        EXPECT_TRUE(StackedOver(page, *numerators.front(), QString::fromUtf8(c.denominator)));
    }
}

TEST_F(TypesetPdfTest, EveryProblemStandsOnItsPageUnderItsSectionsHeading)
{
    ExpectProblemsUnderTheirHeadings(sheet_);
}

// Nothing runs off the paper's margins, the long title least of all.
TEST_F(TypesetPdfTest, EveryWordStandsWithinTheMargins)
{
    constexpr double kPageWidth = 595.3;
    constexpr double kMargin = 42.5;  // 15 mm
    for (std::size_t page = 0; page < sheet_.pages.size(); ++page) {
        for (const Word& word : sheet_.pages[page]) {
            EXPECT_GE(word.left, kMargin - 1) << "page " << page + 1 << ": " << word.text.toStdString();
            EXPECT_LE(word.right, kPageWidth - kMargin + 1) << "page " << page + 1 << ": " << word.text.toStdString();
        }
    }
}

// The problem's rows, each a word as the linear notation writes it, one
// below the other beside its label, the label level with their middle.
void ExpectRowsBesideTheLabel(const ReadSheet& sheet, int number, const drill::Exercise& exercise)
{
    SCOPED_TRACE(number);
    const Word& label = sheet.Label(number);
    std::vector<double> middles;
    for (const drill::Relation& row : exercise.rows) {
        const QString text = QString::fromStdString(drill::FormatRelation(row));
        const std::vector<const Word*> found = Find(sheet.PageOf(number), text);
        const auto beside = std::find_if(found.begin(), found.end(), [&label](const Word* word) {
            return word->left > label.right && word->left < label.right + 60 && std::abs(word->top - label.top) < 40;
        });
        ASSERT_NE(beside, found.end()) << text.toStdString();
        EXPECT_GT(((*beside)->top + (*beside)->bottom) / 2, middles.empty() ? 0 : middles.back() + 5);
        middles.push_back(((*beside)->top + (*beside)->bottom) / 2);
    }
    EXPECT_NEAR((label.top + label.bottom) / 2, (middles.front() + middles.back()) / 2, 2);
}

TEST_F(TypesetPdfTest, AProblemInThreeUnknownsHasThreeRowsBesideItsLabel)
{
    const DrawnSection& threeUnknowns = sheet_.worksheet.sections.at(1);
    ASSERT_EQ(threeUnknowns.exercises.front().rows.size(), 3U);
    ExpectRowsBesideTheLabel(sheet_, threeUnknowns.firstNumber, threeUnknowns.exercises.front());
}

// A sheet of the program's own kinds: every fraction its rows and its key
// write with "/" stands stacked where the plan puts it; every other row,
// three of them in three unknowns, is a word beside its label; every
// section stands under its heading.
TEST(KindsPdfTest, EveryFractionTheTextWritesStandsStackedAndEveryOtherRowAsWritten)
{
    Options options = SheetOf("fractions", 6, 7);
    for (const auto& [kind, count] :
         {std::pair{"three-unknowns", 3}, {"fraction-answers", 3}, {"three-sides", 2}, {"find-coefficients", 2}}) {
        options.sections.push_back({drill::FindKind(kind), count});
    }
    const ReadSheet sheet(MakeWorksheet(options));
    ExpectProblemsUnderTheirHeadings(sheet);
    for (const DrawnSection& section : sheet.worksheet.sections) {
        for (std::size_t i = 0; section.kind != drill::FindKind("fractions") && i < section.exercises.size(); ++i) {
            ExpectRowsBesideTheLabel(sheet, section.firstNumber + static_cast<int>(i), section.exercises[i]);
        }
    }
    // "（χ－1）/3" prints χ－1 over 3; "2（χ－1）/3", "3χ/4" and "3/2" keep
    // all before the "/" over what follows it.
    const QRegularExpression fraction(QStringLiteral("(\\d*（[^（）]*）|\\d*[χｙｚ]|\\d+)/(\\d+)"));
    int stacked = 0;
    const auto expectStacked = [&](const std::vector<const PageWords*>& pages, const std::string& text) {
        for (const QRegularExpressionMatch& match : fraction.globalMatch(QString::fromStdString(text))) {
            QString numerator = match.captured(1);
            if (numerator.startsWith(QStringLiteral("（"))) {
                numerator = numerator.mid(1, numerator.size() - 2);
            }
            const bool found = std::any_of(pages.begin(), pages.end(), [&](const PageWords* page) {
                const std::vector<const Word*> numerators = Find(*page, numerator);
                return std::any_of(numerators.begin(), numerators.end(),
                                   [&](const Word* word) { return StackedOver(*page, *word, match.captured(2)); });
            });
            EXPECT_TRUE(found) << match.captured(0).toStdString() << " of " << text;
            stacked += found ? 1 : 0;
        }
    };
    for (const NumberedExercise& numbered : AllExercises(sheet.worksheet)) {
        for (const drill::Relation& row : numbered.exercise->rows) {
            expectStacked({&sheet.PageOf(numbered.number)}, drill::FormatRelation(row));
        }
    }
    std::vector<const PageWords*> keyPages;
    for (std::size_t page = static_cast<std::size_t>(sheet.firstKeyPage); page < sheet.pages.size(); ++page) {
        keyPages.push_back(&sheet.pages[page]);
    }
    for (const AnswerEntry& entry : AnswerKey(sheet.worksheet)) {
        expectStacked(keyPages, entry.lines.front());
    }
    EXPECT_GE(stacked, 6 + 3);  // a fraction in each problem of fractions and each answer of fraction-answers
}

}  // namespace
}  // namespace sheet
