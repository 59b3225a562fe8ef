// The hand-set sheet's PDF read back by poppler's pdftotext -bbox, word by
// word with its place: fractions stacked as text, every problem on the page
// the plan gives it under its section's heading, three rows where a problem
// has three.
#include "hand_set_sheet.h"
#include "sheet/page_plan.h"
#include "sheet/pdf.h"
#include "sheet/wording.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace sheet {
namespace {

struct Word {
    QString text;
    double left, top, right, bottom;  // in points, from the page's top left

    [[nodiscard]] double Middle() const { return (left + right) / 2; }
};

using PageWords = std::vector<Word>;

// The words of each page, as pdftotext -bbox finds them.
std::vector<PageWords> ReadWords(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return {};
    }
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PageWords> pages;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        if (match.captured(0) == QStringLiteral("<page ")) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            pages.back().push_back({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                                    match.captured(3).toDouble(), match.captured(4).toDouble()});
        }
    }
    return pages;
}

std::vector<const Word*> Find(const PageWords& page, const QString& text)
{
    std::vector<const Word*> found;
    for (const Word& word : page) {
        if (word.text == text) {
            found.push_back(&word);
        }
    }
    return found;
}

class TypesetPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pages_ = ReadWords(WritePdf(worksheet_, std::nullopt));
        ASSERT_EQ(pages_.size(), PlanPages(worksheet_).size());
        int page = 0;
        for (const Page& planned : PlanPages(worksheet_)) {
            if (planned.kind == Page::Kind::Answers && firstKeyPage_ == 0) {
                firstKeyPage_ = page;
            }
            for (const Column& column : planned.columns) {
                for (int i = column.first; planned.kind == Page::Kind::Problems && i < column.first + column.count;
                     ++i) {
                    pageOf_[i + 1] = page;
                }
            }
            ++page;
        }
    }

    // The problem's label "(n)" on the page the plan gives it.
    const Word& Label(int number)
    {
        const std::vector<const Word*> labels = Find(pages_.at(static_cast<std::size_t>(pageOf_.at(number))),
                                                     QString::fromStdString(ProblemLabel(number)));
        if (labels.size() != 1) {
            throw std::runtime_error("no single label " + ProblemLabel(number));
        }
        return *labels.front();
    }

    const Worksheet worksheet_ = hand_set::Sheet(2);
    std::vector<PageWords> pages_;
    std::map<int, int> pageOf_;  // problem number to page index
    int firstKeyPage_ = 0;
};

// A numerator stands over its denominator, centred on it, as words of their
// own: the bar between them is drawn, not written.
TEST_F(TypesetPdfTest, FractionsAreStackedText)
{
    struct Case {
        const char* numerator;
        const char* denominator;
        int page;
    };
    const Case cases[] = {
        {"χ－1", "3", 0},        // （χ－1）/3 of problem (1), its brackets dropped
        {"3χ", "4", 0},          // 3χ/4 of (2)
        {"3（ｙ－1）", "5", 0},  // 3（ｙ－1）/5 of (2)
        {"15", "7", 2},          // ｙ＝15/7 in the key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numerator);
        const PageWords& page = pages_.at(static_cast<std::size_t>(c.page));
        const std::vector<const Word*> numerators = Find(page, QString::fromUtf8(c.numerator));
        ASSERT_FALSE(numerators.empty());
        const Word& numerator = *numerators.front();
        const std::vector<const Word*> denominators = Find(page, QString::fromUtf8(c.denominator));
        const auto below = std::find_if(denominators.begin(), denominators.end(), [&numerator](const Word* word) {
            return std::abs(word->Middle() - numerator.Middle()) < 1 && word->top > numerator.bottom - 1 &&
                   word->top < numerator.bottom + 12;
        });
        EXPECT_NE(below, denominators.end()) << "no " << c.denominator << " under it";
    }
}

// Each problem on its planned page; each section's heading, line by line,
// above its first problem.
TEST_F(TypesetPdfTest, EveryProblemStandsOnItsPageUnderItsSectionsHeading)
{
    for (const auto& [number, page] : pageOf_) {
        EXPECT_NO_THROW(Label(number)) << number;
    }
    for (std::size_t section = 0; section < worksheet_.sections.size(); ++section) {
        const DrawnSection& drawn = worksheet_.sections[section];
        SCOPED_TRACE(section);
        const Word& label = Label(drawn.firstNumber);
        QString heading = QString::fromStdString(SectionHeading(static_cast<int>(section), *drawn.kind));
        heading.remove(QChar(0x3000));
        // The page's words above the label, read in order and run together.
        QString above;
        for (const Word& word : pages_.at(static_cast<std::size_t>(pageOf_.at(drawn.firstNumber)))) {
            if (word.bottom <= label.top && std::abs(word.left - label.left) < 300) {
                above += word.text;
            }
        }
        EXPECT_TRUE(above.contains(heading)) << above.toStdString();
    }
}

// Nothing runs off the paper's margins, the long title least of all.
TEST_F(TypesetPdfTest, EveryWordStandsWithinTheMargins)
{
    constexpr double kPageWidth = 595.3;
    constexpr double kMargin = 42.5;  // 15 mm
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        for (const Word& word : pages_[page]) {
            EXPECT_GE(word.left, kMargin - 1) << "page " << page + 1 << ": " << word.text.toStdString();
            EXPECT_LE(word.right, kPageWidth - kMargin + 1) << "page " << page + 1 << ": " << word.text.toStdString();
        }
    }
}

TEST_F(TypesetPdfTest, AProblemInThreeUnknownsHasThreeRowsBesideItsLabel)
{
    const int number = worksheet_.sections.at(1).firstNumber;
    const Word& label = Label(number);
    const PageWords& page = pages_.at(static_cast<std::size_t>(pageOf_.at(number)));
    double previous = 0;
    std::vector<double> rows;
    for (const char* row : {"χ＋ｙ＋ｚ＝6", "2χ－ｙ＋ｚ＝3", "χ＋2ｙ－ｚ＝2"}) {
        SCOPED_TRACE(row);
        const std::vector<const Word*> found = Find(page, QString::fromUtf8(row));
        const auto beside = std::find_if(found.begin(), found.end(), [&label](const Word* word) {
            return word->left > label.right && word->left < label.right + 60 && std::abs(word->top - label.top) < 40;
        });
        ASSERT_NE(beside, found.end());
        EXPECT_GT((*beside)->top, previous);
        previous = (*beside)->top;
        rows.push_back(((*beside)->top + (*beside)->bottom) / 2);
    }
    EXPECT_NEAR((label.top + label.bottom) / 2, rows[1], 2);  // the label level with the middle row
}

}  // namespace
}  // namespace sheet
