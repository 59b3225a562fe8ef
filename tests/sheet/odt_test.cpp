// The ODT's XML read back against the document it walks: every paragraph in
// the order of the document's pages, columns and cells, holding the
// document's words and formulas and no others; each line as tall as the
// rows the document gives it and each room to work as tall as its share; and
// the first page of each sheet's problems and of its key on a master page of
// its own, whose footer carries the sheet's words and its own page count.
#include "sheet_render/odt_layout.h"

#include "sheet/document.h"
#include "sheet/worksheet.h"

#include "drill/kinds.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sheet {
namespace {

// A paragraph as read back: its style and its text, <text:s/> as spaces and
// <text:tab/> as a tab.
struct ReadParagraph {
    QString style;
    std::string text;
};

// What the tests need of a style: the height of its lines, the space above
// it, and the master page it opens.
struct ReadStyle {
    std::optional<double> lineHeight;  // mm
    std::optional<double> above;       // mm
    QString master;
};

struct ReadXml {
    std::map<QString, ReadStyle> styles;
    std::vector<ReadParagraph> paragraphs;   // every one, in order
    std::map<QString, std::string> footers;  // by master page
};

double Millimetres(QStringView value)
{
    EXPECT_TRUE(value.endsWith(u"mm")) << value.toString().toStdString();
    return value.chopped(2).toDouble();
}

ReadXml Read(const QByteArray& xml)
{
    ReadXml read;
    QXmlStreamReader reader(xml);
    QString style;
    QString master;
    bool inParagraph = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const QStringView name = reader.qualifiedName();
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto attribute = [&attributes](const char* key) { return attributes.value(QLatin1StringView(key)); };
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"style:style") {
                style = attribute("style:name").toString();
                read.styles[style].master = attribute("style:master-page-name").toString();
            } else if (name == u"style:paragraph-properties" && !style.isEmpty()) {
                if (attributes.hasAttribute(QLatin1StringView("fo:line-height"))) {
                    read.styles[style].lineHeight = Millimetres(attribute("fo:line-height"));
                }
                if (attributes.hasAttribute(QLatin1StringView("fo:margin-top"))) {
                    read.styles[style].above = Millimetres(attribute("fo:margin-top"));
                }
            } else if (name == u"style:master-page") {
                master = attribute("style:name").toString();
            } else if (name == u"text:p") {
                read.paragraphs.push_back({attribute("text:style-name").toString(), {}});
                inParagraph = true;
            } else if (name == u"text:s") {
                const QStringView count = attribute("text:c");
                read.paragraphs.back().text += std::string(count.isEmpty() ? 1 : count.toULong(), ' ');
            } else if (name == u"text:tab") {
                read.paragraphs.back().text += '\t';
            }
        } else if (token == QXmlStreamReader::Characters && inParagraph) {
            read.paragraphs.back().text += reader.text().toString().toStdString();
        } else if (token == QXmlStreamReader::EndElement) {
            if (name == u"style:style") {
                style.clear();
            } else if (name == u"text:p") {
                inParagraph = false;
                if (!master.isEmpty()) {
                    read.footers[master] = read.paragraphs.back().text;
                }
            } else if (name == u"style:master-page") {
                master.clear();
            }
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return read;
}

// A paragraph as the document gives it.
struct Wanted {
    std::string text;
    bool words = false;                // only its words count, apart by ideographic spaces: the header's blanks
    std::optional<double> lineHeight;  // mm, where the document gives the line its rows
    std::optional<double> room;        // mm, the room to work below a problem
    std::string footer;                // where it opens a sheet's pages: their footer, on page 1
};

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    for (const QString& word : QString::fromStdString(text).split(QChar(u'　'), Qt::SkipEmptyParts)) {
        words.push_back(word.toStdString());
    }
    return words;
}

// A line of `text`, `height` mm tall where the document gives its rows.
Wanted Line(std::string text, std::optional<double> height = {})
{
    Wanted wanted;
    wanted.text = std::move(text);
    wanted.lineHeight = height;
    return wanted;
}

// The first paragraph of a sheet's problems or of its key, which opens its
// pages: their footer on page 1.
Wanted Opening(std::string text, const std::string& note, const DocumentPage& page)
{
    Wanted wanted = Line(std::move(text));
    if (page.opensSheet) {
        wanted.footer = note + "\t1 / " + std::to_string(page.of);
    }
    return wanted;
}

void WantProblems(std::vector<Wanted>& wanted, const DocumentPage& page, const odt::Measures& measures)
{
    const std::string title = page.versionLabel.empty() ? page.title : page.versionLabel + "　" + page.title;
    wanted.push_back(Opening(title, page.footer, page));
    Wanted& fields = wanted.emplace_back(Line(page.dateField + "　" + page.nameFields));
    fields.words = true;
    for (const DocumentColumn& column : page.columns) {
        for (const ProblemCell& cell : column.problems) {
            if (!cell.heading.empty()) {
                wanted.push_back(Line(cell.heading));
            }
            wanted.push_back(Line(cell.label));
            for (std::size_t i = 0; i < cell.rows.size(); ++i) {
                const std::string mark = i < cell.marks.size() ? "\t" + cell.marks[i] : "";
                wanted.push_back(Line(cell.rows[i].text + mark, cell.lineRows[i] * measures.problemRow));
            }
            if (cell.given) {
                wanted.push_back(Line(cell.given->text));
            }
            wanted.emplace_back(Line("")).room = cell.roomRows * measures.problemRow;
        }
    }
}

void WantKey(std::vector<Wanted>& wanted, const DocumentPage& page, const odt::Measures& measures)
{
    if (page.opensSheet) {
        wanted.push_back(Opening(page.keyHeading, page.keyHeading, page));
    }
    for (const DocumentColumn& column : page.columns) {
        for (const KeyCell& entry : column.entries) {
            const double answerHeight = entry.lineRows.back() * measures.keyRow;
            if (!entry.Worked()) {
                std::string line = entry.label;
                for (const Formula& answer : entry.answers) {
                    line += "\t" + answer.text;
                }
                wanted.push_back(Line(line, answerHeight));
                continue;
            }
            wanted.push_back(Line(entry.label, measures.keyRow));
            for (std::size_t i = 0; i < entry.working.size(); ++i) {
                wanted.push_back(Line(entry.lines[i + 1], entry.lineRows[i] * measures.keyRow));
            }
            std::string answerLine;
            for (const Formula& answer : entry.answers) {
                answerLine += answer.text;
            }
            wanted.push_back(Line(answerLine, answerHeight));
            wanted.push_back(Line("", measures.keyRow));  // the empty row after a worked entry
        }
    }
}

std::vector<Wanted> WantedParagraphs(const Document& document, const odt::Measures& measures)
{
    std::vector<Wanted> wanted;
    for (const DocumentPage& page : document.pages) {
        if (page.kind == Page::Kind::Problems) {
            WantProblems(wanted, page, measures);
        } else {
            WantKey(wanted, page, measures);
        }
    }
    return wanted;
}

std::vector<Options> Choices()
{
    std::vector<Options> choices;
    Options every;
    for (const drill::Kind* kind : drill::Kinds()) {
        every.sections.push_back({kind, 3});
    }
    every.seed = 11;
    choices.push_back(every);  // answers alone, at tabs; A＝B＝C, stated values, fractions
    every.steps = true;
    every.level = drill::Level::Basic;
    choices.push_back(every);  // worked entries
    Options set = DefaultOptions();
    set.versions = 3;
    set.perPage = 3;
    set.paper = Paper::B5;
    choices.push_back(set);
    Options noKey = OneKind(*drill::FindKind("fractions"), 40);
    noKey.answers = false;
    noKey.seed = 4294967296;  // beyond codes: the seed shows instead
    noKey.paper = Paper::B4;
    choices.push_back(noKey);
    return choices;
}

// The document of `options`, and its content.xml and styles.xml read back.
struct Written {
    Document document;
    odt::Measures measures;
    ReadXml content;
    ReadXml styles;
};

Written Write(const Options& options)
{
    Document document = MakeDocument(MakeClassSet(options));
    const odt::Measures measures(document.size);
    const std::vector<odt::SheetMasters> sheets = odt::MastersOf(document);
    ReadXml content = Read(odt::ContentXml(document, sheets, measures));
    return {std::move(document), measures, std::move(content), Read(odt::StylesXml(sheets, measures))};
}

TEST(OdtTest, WritesEveryParagraphOfTheDocumentInOrderAtItsHeight)
{
    for (const Options& options : Choices()) {
        const auto [document, measures, content, styles] = Write(options);
        const std::vector<Wanted> wanted = WantedParagraphs(document, measures);
        ASSERT_EQ(content.paragraphs.size(), wanted.size()) << "seed " << options.seed;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const ReadParagraph& paragraph = content.paragraphs[i];
            SCOPED_TRACE("seed " + std::to_string(options.seed) + ", paragraph " + std::to_string(i) + " " +
                         paragraph.text);
            if (wanted[i].words) {
                EXPECT_EQ(Words(paragraph.text), Words(wanted[i].text));
            } else {
                EXPECT_EQ(paragraph.text, wanted[i].text);
            }
            const auto style = content.styles.find(paragraph.style);
            const ReadStyle found = style == content.styles.end() ? ReadStyle{} : style->second;
            if (wanted[i].lineHeight) {
                ASSERT_TRUE(found.lineHeight);
                EXPECT_NEAR(*found.lineHeight, *wanted[i].lineHeight, 0.005);
            }
            if (wanted[i].room) {
                // Set to the tenth of a millimetre below it.
                ASSERT_TRUE(found.above);
                EXPECT_LE(*found.above, *wanted[i].room + 1e-9);
                EXPECT_GT(*found.above, *wanted[i].room - 0.1);
            }
            if (wanted[i].footer.empty()) {
                EXPECT_TRUE(found.master.isEmpty()) << found.master.toStdString();
            } else {
                const auto footer = styles.footers.find(found.master);
                ASSERT_NE(footer, styles.footers.end()) << found.master.toStdString();
                EXPECT_EQ(footer->second, wanted[i].footer);
            }
        }
    }
}

// Each sheet's problems and its key number their pages on their own, so each
// opens a master page of its own: one for every first page.
TEST(OdtTest, GivesEachSheetsProblemsAndKeyAMasterPageOfTheirOwn)
{
    for (const Options& options : Choices()) {
        const auto [document, measures, content, styles] = Write(options);
        std::map<QString, int> opened;
        for (const ReadParagraph& paragraph : content.paragraphs) {
            const auto style = content.styles.find(paragraph.style);
            if (style != content.styles.end() && !style->second.master.isEmpty()) {
                ++opened[style->second.master];
            }
        }
        const auto firstPages = static_cast<std::size_t>(std::count_if(
            document.pages.begin(), document.pages.end(), [](const DocumentPage& page) { return page.opensSheet; }));
        EXPECT_EQ(opened.size(), firstPages);
        EXPECT_EQ(styles.footers.size(), firstPages);
        for (const auto& [master, count] : opened) {
            EXPECT_EQ(count, 1) << master.toStdString();
            EXPECT_TRUE(styles.footers.contains(master)) << master.toStdString();
        }
    }
}

}  // namespace
}  // namespace sheet
