// The ODT's XML read back against the document it walks: every paragraph in
// the order of the document's pages, columns and cells, holding the
// document's words and formulas and no others; each line as tall as the
// rows the document gives it and each room to work as tall as its share; and
// the first page of each sheet's problems and of its key on a master page of
// its own, whose footer carries the sheet's words and its own page count.
// The pupil's page: the score framed in the title's line where the sheet
// has it, a box for each value under each problem, a class set's answers in
// a table, and the note at the head of a key the ODT cannot print in red.
#include "sheet_render/odt_layout.h"

#include "sheet/document.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include "drill/exercise.h"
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

// A drawn box's size, mm.
struct ReadBox {
    double width = 0;
    double height = 0;
};

// A paragraph as read back: its style and its text, <text:s/> as spaces and
// <text:tab/> as a tab; the boxes drawn in its line; and where it stands in
// a frame, the frame's style and the paragraph the frame is anchored to.
struct ReadParagraph {
    QString style;
    std::string text;
    std::vector<ReadBox> boxes;
    QString frame;
    std::optional<std::size_t> anchor;
};

// A table of the answer table's pages: each row's cells' text.
using ReadTable = std::vector<std::vector<std::string>>;

// What the tests need of a style: the height of its lines, the space above
// it, and the master page it opens.
struct ReadStyle {
    std::optional<double> lineHeight;  // mm
    std::optional<double> above;       // mm
    QString master;
};

struct ReadXml {
    std::map<QString, ReadStyle> styles;
    std::vector<ReadParagraph> paragraphs;   // every one, in order, a frame's after the one it is in
    std::map<QString, std::string> footers;  // by master page
    std::vector<ReadTable> tables;           // the answer table's, one a page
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
    QString frame;
    std::vector<std::size_t> open;  // the paragraphs being read, a frame's inside its anchor's
    bool inTable = false;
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
                ReadParagraph& paragraph = read.paragraphs.emplace_back();
                paragraph.style = attribute("text:style-name").toString();
                paragraph.frame = frame;
                if (!open.empty()) {
                    paragraph.anchor = open.back();
                }
                open.push_back(read.paragraphs.size() - 1);
            } else if (name == u"text:s") {
                const QStringView count = attribute("text:c");
                read.paragraphs[open.back()].text += std::string(count.isEmpty() ? 1 : count.toULong(), ' ');
            } else if (name == u"text:tab") {
                read.paragraphs[open.back()].text += '\t';
            } else if (name == u"draw:frame") {
                frame = attribute("draw:style-name").toString();
            } else if (name == u"draw:rect") {
                read.paragraphs[open.back()].boxes.push_back(
                    {Millimetres(attribute("svg:width")), Millimetres(attribute("svg:height"))});
            } else if (name == u"table:table") {
                inTable = attribute("table:style-name").startsWith(u"AnswerTable");
                if (inTable) {
                    read.tables.emplace_back();
                }
            } else if (name == u"table:table-row" && inTable) {
                read.tables.back().emplace_back();
            } else if (name == u"table:table-cell" && inTable) {
                read.tables.back().back().emplace_back();
            }
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            read.paragraphs[open.back()].text += reader.text().toString().toStdString();
        } else if (token == QXmlStreamReader::EndElement) {
            if (name == u"style:style") {
                style.clear();
            } else if (name == u"text:p") {
                const std::string& text = read.paragraphs[open.back()].text;
                if (!master.isEmpty()) {
                    read.footers[master] = text;
                }
                if (inTable) {
                    read.tables.back().back().back() += text;
                }
                open.pop_back();
            } else if (name == u"draw:frame") {
                frame.clear();
            } else if (name == u"table:table") {
                inTable = false;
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
    if (!page.scoreField.empty()) {
        wanted.push_back(Line("\t" + page.scoreField));  // 点 at the right, by a tab stop
    }
    Wanted& fields = wanted.emplace_back(Line(page.dateField + "　" + page.nameFields));
    fields.words = true;
    for (const DocumentColumn& column : page.columns) {
        for (const ProblemCell& cell : column.problems) {
            if (!cell.heading.empty()) {
                wanted.push_back(Line(cell.heading));
            }
            wanted.push_back(Line(cell.label));
            if (!cell.story.empty()) {
                wanted.push_back(Line(cell.story, measures.problemRow));
            }
            for (std::size_t i = 0; i < cell.rows.size(); ++i) {
                const std::string mark = i < cell.marks.size() ? "\t" + cell.marks[i] : "";
                wanted.push_back(Line(cell.rows[i].text + mark, cell.lineRows[i] * measures.problemRow));
            }
            if (cell.given) {
                wanted.push_back(Line(cell.given->text));
            }
            wanted.emplace_back(Line("")).room = cell.roomRows * measures.problemRow;
            if (cell.answerNames.empty()) {
                continue;
            }
            // A word problem's boxes with their units, on a line each where
            // the plan gave them more than one line's rows.
            const bool apart = cell.answerRows > kAnswerBoxRows;
            std::string line = kAnswerMark;
            for (std::size_t i = 0; i < cell.answerNames.size(); ++i) {
                line += "　" + cell.answerNames[i] + (i < cell.answerUnits.size() ? cell.answerUnits[i] : "");
                const bool last = i + 1 == cell.answerNames.size();
                if (apart && !last) {
                    wanted.push_back(Line(line, kAnswerBoxHeightRows * measures.problemRow));
                    line = "　";
                }
            }
            const int lastRows = apart ? kAnswerBoxRows : cell.answerRows;
            wanted.push_back(Line(line, lastRows * measures.problemRow));
        }
    }
}

// A word problem's entry: its 答 with units after the label's tab; or its
// label, its words and equations a line each, the working's lines at the
// plan's rows, and an empty row.
void WantStoryEntry(std::vector<Wanted>& wanted, const KeyCell& entry, const odt::Measures& measures)
{
    if (!entry.Worked()) {
        const std::string answer = entry.lines.front().substr(entry.label.size() + 1);
        wanted.push_back(Line(entry.label + "\t" + answer, measures.keyRow));
        return;
    }
    wanted.push_back(Line(entry.label, measures.keyRow));
    const std::size_t working = entry.firstWorkingLine;
    for (std::size_t i = 1; i < entry.lines.size(); ++i) {
        const bool inWorking = i >= working && i - working < entry.lineRows.size();
        wanted.push_back(Line(entry.lines[i], (inWorking ? entry.lineRows[i - working] : 1) * measures.keyRow));
    }
    wanted.push_back(Line("", measures.keyRow));
}

void WantKey(std::vector<Wanted>& wanted, const DocumentPage& page, const odt::Measures& measures,
             const std::string& note)
{
    if (page.opensSheet) {
        wanted.push_back(Opening(page.keyHeading, page.keyHeading, page));
    }
    if (!note.empty()) {
        wanted.push_back(Line(note));
    }
    for (const DocumentColumn& column : page.columns) {
        for (const KeyCell& entry : column.entries) {
            if (!entry.closing.empty()) {
                WantStoryEntry(wanted, entry, measures);
                continue;
            }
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

// A page of the answer table: its heading and the title, then each cell,
// row by row, the head's two rows first.
void WantTable(std::vector<Wanted>& wanted, const DocumentPage& page, const odt::Measures& measures,
               const std::string& note)
{
    wanted.push_back(Opening(page.keyHeading + "\t" + page.title, page.keyHeading, page));
    if (!note.empty()) {
        wanted.push_back(Line(note));
    }
    const AnswerTablePart& table = page.table;
    for (const std::vector<std::string>* head : {&table.problemLabels, &table.answerNames}) {
        wanted.push_back(Line("", measures.keyRow));
        for (const std::string& text : *head) {
            wanted.push_back(Line(text, measures.keyRow));
        }
    }
    for (std::size_t v = 0; v < table.versionLabels.size(); ++v) {
        const double height = table.rowRows[v] * measures.keyRow;
        wanted.push_back(Line(table.versionLabels[v], height));
        for (const Formula& cell : table.cells[v]) {
            wanted.push_back(Line(cell.text, height));
        }
    }
}

std::vector<Wanted> WantedParagraphs(const Document& document, const odt::Measures& measures)
{
    std::vector<Wanted> wanted;
    bool keyOpened = false;
    for (const DocumentPage& page : document.pages) {
        if (page.kind == Page::Kind::Problems) {
            WantProblems(wanted, page, measures);
            continue;
        }
        const std::string note = keyOpened ? std::string() : document.keyNote;
        keyOpened = true;
        if (page.kind == Page::Kind::AnswerTable) {
            WantTable(wanted, page, measures, note);
        } else {
            WantKey(wanted, page, measures, note);
        }
    }
    return wanted;
}

std::vector<Options> Choices()
{
    std::vector<Options> choices;
    Options every;
    for (const drill::Kind* kind : drill::Kinds()) {
        every.sections.push_back({kind, 2});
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
    choices.push_back(set);  // the key as a table
    Options boxes = OneKind(*drill::FindKind("three-unknowns"), 4);
    boxes.sections.push_back({drill::FindKind("add"), 4});
    boxes.key = KeyForm::Red;  // in an ODT: answer boxes, the key on pages and its note
    boxes.versions = 2;
    boxes.seed = 8;
    choices.push_back(boxes);
    Options unscored = DefaultOptions();
    unscored.score = false;
    unscored.answerBoxes = true;
    unscored.steps = true;
    choices.push_back(unscored);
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
    Document document = MakeDocument(MakeClassSet(options), Medium::Odt);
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

// The score box: a frame anchored in the title's line of every page of
// problems where the sheet has it, holding 「　　点」; none without it.
TEST(OdtTest, FramesTheScoreInTheTitlesLineOfEveryPageOfProblems)
{
    for (const bool score : {true, false}) {
        Options options = DefaultOptions();
        options.versions = 2;
        options.score = score;
        const auto [document, measures, content, styles] = Write(options);
        std::vector<std::string> titles;
        for (const DocumentPage& page : document.pages) {
            if (page.kind == Page::Kind::Problems) {
                titles.push_back(page.versionLabel + "　" + page.title);
            }
        }
        std::vector<std::string> framed;
        for (const ReadParagraph& paragraph : content.paragraphs) {
            if (paragraph.frame.isEmpty()) {
                continue;
            }
            EXPECT_EQ(paragraph.frame, u"ScoreBox");
            EXPECT_EQ(paragraph.text, std::string("\t") + kScoreField);
            ASSERT_TRUE(paragraph.anchor);
            framed.push_back(content.paragraphs[*paragraph.anchor].text);
        }
        EXPECT_EQ(framed, score ? titles : std::vector<std::string>{}) << "score " << score;
    }
}

// Under each problem, 答 and an empty box for each value it asks, three for
// three unknowns, each two rows tall and as wide as a pupil writes a
// fraction in; none where the sheet has no boxes.
TEST(OdtTest, SetsAnEmptyBoxForEveryValueUnderEachProblem)
{
    struct Case {
        const char* kind;
        bool boxes;
        std::size_t values;
    };
    for (const Case& c : {Case{"three-unknowns", true, 3}, Case{"add", true, 2}, Case{"add", false, 0}}) {
        SCOPED_TRACE(c.kind);
        Options options = OneKind(*drill::FindKind(c.kind), 6);
        options.answerBoxes = c.boxes;
        options.paper = Paper::B4;
        const auto [document, measures, content, styles] = Write(options);
        std::size_t rows = 0;
        for (const ReadParagraph& paragraph : content.paragraphs) {
            if (paragraph.boxes.empty()) {
                continue;
            }
            ++rows;
            EXPECT_EQ(paragraph.boxes.size(), c.values) << paragraph.text;
            const double height = kAnswerBoxHeightRows * measures.problemRow;
            for (const ReadBox& box : paragraph.boxes) {
                EXPECT_GT(box.height, height - 2 * measures.scale);
                EXPECT_LE(box.height, height);
                EXPECT_GE(box.width, 14 * measures.scale - 0.01);
                EXPECT_LE(box.width, 22 * measures.scale + 0.01);
            }
        }
        EXPECT_EQ(rows, c.boxes ? 6U : 0U);
    }
}

// A class set's table: each version's answers to each problem, as the
// notation writes the values alone, whichever page holds them; the versions
// run on down the pages, each page a table of its own.
TEST(OdtTest, TablesEveryVersionsAnswersAcrossItsPages)
{
    Options options = DefaultOptions();
    options.versions = 50;
    const std::vector<Worksheet> sheets = MakeClassSet(options);
    const auto [document, measures, content, styles] = Write(options);
    const auto tablePages = static_cast<std::size_t>(
        std::count_if(document.pages.begin(), document.pages.end(),
                      [](const DocumentPage& page) { return page.kind == Page::Kind::AnswerTable; }));
    ASSERT_GT(tablePages, 1U);
    ASSERT_EQ(content.tables.size(), tablePages);
    std::map<std::pair<std::string, std::string>, std::string> read;  // (version, problem) -> cell
    for (const ReadTable& table : content.tables) {
        ASSERT_GT(table.size(), 2U);
        for (std::size_t row = 2; row < table.size(); ++row) {
            ASSERT_EQ(table[row].size(), table[0].size());
            for (std::size_t column = 1; column < table[row].size(); ++column) {
                const bool added = read.emplace(std::pair{table[row][0], table[0][column]}, table[row][column]).second;
                EXPECT_TRUE(added) << table[row][0] << " " << table[0][column] << " twice";
            }
        }
    }
    std::size_t cells = 0;
    for (const Worksheet& sheet : sheets) {
        for (const NumberedExercise& problem : AllExercises(sheet)) {
            const auto cell = read.find({VersionLabel(sheet.version), ProblemLabel(problem.number)});
            ASSERT_NE(cell, read.end()) << sheet.version << " " << problem.number;
            EXPECT_EQ(cell->second, drill::FormatList(AnswerValues(*problem.exercise)));
            ++cells;
        }
    }
    EXPECT_EQ(read.size(), cells);
}

// The key asked for in red: one line saying so at the head of the key's
// first page, under its heading, and nowhere else; no line without it.
TEST(OdtTest, NotesAtTheKeysHeadThatItIsNotInRed)
{
    for (const KeyForm key : {KeyForm::Red, KeyForm::Pages}) {
        Options options = DefaultOptions();
        options.versions = 2;
        options.key = key;
        const auto [document, measures, content, styles] = Write(options);
        std::vector<std::size_t> notes;
        for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
            if (content.paragraphs[i].text == kRedKeyNote) {
                notes.push_back(i);
            }
        }
        if (key == KeyForm::Pages) {
            EXPECT_TRUE(notes.empty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1U);
        ASSERT_GT(notes.front(), 0U);
        const auto firstKey = std::find_if(document.pages.begin(), document.pages.end(),
                                           [](const DocumentPage& page) { return page.kind == Page::Kind::Answers; });
        ASSERT_NE(firstKey, document.pages.end());
        EXPECT_EQ(content.paragraphs[notes.front() - 1].text, firstKey->keyHeading);
    }
}

}  // namespace
}  // namespace sheet
