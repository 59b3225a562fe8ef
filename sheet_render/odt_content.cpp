#include "sheet_render/odt_layout.h"

#include <QStringList>

#include "sheet/wording.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace sheet::odt {
namespace {

// The em of 1 pt of type, in mm.
constexpr double kMmPerPoint = 25.4 / 72;

// The width of `text` in ems in a face whose ASCII is half an em and the
// rest a whole one, as the Japanese gothic faces set it.
double Ems(const std::string& text)
{
    double ems = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ems += 0.5;
        } else if ((byte & 0xC0U) != 0x80U) {
            ems += 1;
        }
    }
    return ems;
}

// The text, each run of spaces that a reader would collapse or drop (a
// leading one, or two and more) written as <text:s/>, so that a word
// processor keeps it and copies it out again.
void Characters(QXmlStreamWriter& xml, const QString& text)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype space = text.indexOf(u' ', from);
        if (space < 0) {
            xml.writeCharacters(text.sliced(from));
            return;
        }
        qsizetype end = space;
        while (end < text.size() && text[end] == u' ') {
            ++end;
        }
        const qsizetype run = end - space;
        if (space > 0 && run == 1) {
            xml.writeCharacters(text.sliced(from, end - from));
        } else {
            xml.writeCharacters(text.sliced(from, space - from));
            xml.writeEmptyElement(QStringLiteral("text:s"));
            if (run > 1) {
                xml.writeAttribute(QStringLiteral("text:c"), QString::number(run));
            }
        }
        from = end;
    }
}

void Paragraph(QXmlStreamWriter& xml, const QString& style, const QString& text = {})
{
    xml.writeStartElement(QStringLiteral("text:p"));
    xml.writeAttribute(QStringLiteral("text:style-name"), style);
    Characters(xml, text);
    xml.writeEndElement();
}

// The room to work below a problem, in tenths of a millimetre: an empty
// paragraph whose space above is that tall.
int RoomTenths(const ProblemCell& cell, const Measures& measures)
{
    return std::max(0, static_cast<int>(std::floor(cell.roomRows * measures.problemRow * 10)));
}

QString RoomStyle(int tenths)
{
    return QStringLiteral("Room%1").arg(tenths);
}

// The style of the first paragraph of a sheet's problems, of its key or of
// the class set's answer table, which opens its master page.
QString FirstStyle(Page::Kind kind, int number)
{
    switch (kind) {
    case Page::Kind::Problems:
    case Page::Kind::RedKey: return QStringLiteral("ProblemsFirst%1").arg(number);
    case Page::Kind::Answers: break;
    case Page::Kind::AnswerTable: return QStringLiteral("TableFirst%1").arg(number);
    }
    return QStringLiteral("KeyFirst%1").arg(number);
}

// The answer table's columns on `part`'s page, in mm: the versions' labels,
// then each problem's, as wide as the plan counts it in ems of the key's type.
std::vector<double> TableWidths(const AnswerTablePart& part, const Measures& measures)
{
    std::vector<double> widths{16 * measures.scale};
    for (const double ems : part.columnEms) {
        widths.push_back(ems * measures.keySize * kMmPerPoint);
    }
    return widths;
}

// Names of the styles a width in mm gives, to the hundredth.
QString WidthStyle(const char* name, double width)
{
    return QString::fromLatin1(name) + QString::number(std::lround(width * 100));
}

// The answer boxes' widths under a problem: a box for each value, as wide as
// the column leaves it after 答 and the values' names, within what a pupil
// needs and no wider than the PDF's.
double AnswerBoxWidth(const ProblemCell& cell, double problemWidth, const Measures& measures)
{
    const double em = measures.textSize * kMmPerPoint;
    double names = 2 * em;  // 答 and the gap after it
    for (const std::string& name : cell.answerNames) {
        names += Ems(name) * em + em;
    }
    for (const std::string& unit : cell.answerUnits) {
        names += Ems(unit) * em;
    }
    const auto count = static_cast<double>(cell.answerNames.size());
    return std::clamp((problemWidth - names) / count, 14 * measures.scale, 22 * measures.scale);
}

// The rows of each line of a problem's answer boxes: one line, or a word
// problem's boxes a line each, as the plan gave them rows; the rows the
// boxes share, under the last.
std::vector<int> AnswerLineRows(const ProblemCell& cell)
{
    if (cell.answerRows <= kAnswerBoxRows) {
        return {cell.answerRows};
    }
    std::vector<int> rows(cell.answerNames.size() - 1, kAnswerBoxHeightRows);
    rows.push_back(cell.answerRows - kAnswerBoxHeightRows * static_cast<int>(rows.size()));
    return rows;
}

// The paragraph style of a line that takes `rows` rows of the plan.
QString LineStyle(const char* name, int rows)
{
    return QString::fromLatin1(name) + QString::number(rows);
}

// The automatic styles of content.xml.
class AutomaticStyles {
public:
    AutomaticStyles(QXmlStreamWriter& xml, const Measures& measures) : xml_(xml), measures_(measures) {}

    void WriteFixed(const std::vector<SheetMasters>& sheets, double problemWidth,
                    const std::vector<double>& answerTabs);

    void WriteRooms(const Document& document)
    {
        std::set<int> tenths;
        std::set<int> answerRows;
        for (const DocumentPage& page : document.pages) {
            for (const DocumentColumn& column : page.columns) {
                for (const ProblemCell& cell : column.problems) {
                    tenths.insert(RoomTenths(cell, measures_));
                    for (const int rows : AnswerLineRows(cell)) {
                        answerRows.insert(rows);
                    }
                }
            }
        }
        for (const int room : tenths) {
            Start(RoomStyle(room), QStringLiteral("paragraph"), QStringLiteral("Standard"));
            Properties(QStringLiteral("style:paragraph-properties"),
                       {{"fo:margin-top", Mm(room / 10.0)}, {"fo:line-height", Mm(0.5)}});
            xml_.writeEndElement();
        }
        for (const int rows : answerRows) {
            Lines(LineStyle("AnswerBoxes", rows), QStringLiteral("Row"), rows * measures_.problemRow);
        }
    }

    // The answer table's: a table and its columns for each width its pages
    // take, its cells ruled, and a line style for each number of rows a
    // version takes.
    void WriteTables(const Document& document)
    {
        std::set<long> tables;
        std::set<long> columns;
        std::set<int> rows{1};
        for (const DocumentPage& page : document.pages) {
            if (page.kind != Page::Kind::AnswerTable) {
                continue;
            }
            const std::vector<double> widths = TableWidths(page.table, measures_);
            double width = 0;
            for (const double column : widths) {
                width += column;
                if (columns.insert(std::lround(column * 100)).second) {
                    Column(WidthStyle("TableColumn", column), column);
                }
            }
            if (tables.insert(std::lround(width * 100)).second) {
                Table(WidthStyle("AnswerTable", width), width, false);
            }
            rows.insert(page.table.rowRows.begin(), page.table.rowRows.end());
        }
        if (tables.empty()) {
            return;
        }
        Start(QStringLiteral("TableCell"), QStringLiteral("table-cell"));
        Properties(QStringLiteral("style:table-cell-properties"),
                   {{"fo:padding", Mm(0)},
                    {"fo:border", Mm(0.1 * measures_.scale) + QStringLiteral(" solid #000000")},
                    {"style:vertical-align", QStringLiteral("middle")}});
        xml_.writeEndElement();
        for (const int count : rows) {
            Lines(LineStyle("TableLine", count), QStringLiteral("TableText"), count * measures_.keyRow);
        }
    }

private:
    void Start(const QString& name, const QString& family, const QString& parent = {})
    {
        xml_.writeStartElement(QStringLiteral("style:style"));
        xml_.writeAttribute(QStringLiteral("style:name"), name);
        xml_.writeAttribute(QStringLiteral("style:family"), family);
        if (!parent.isEmpty()) {
            xml_.writeAttribute(QStringLiteral("style:parent-style-name"), parent);
        }
    }

    void Properties(const QString& element, std::initializer_list<std::pair<const char*, QString>> attributes)
    {
        xml_.writeStartElement(element);
        for (const auto& [name, value] : attributes) {
            xml_.writeAttribute(QString::fromLatin1(name), value);
        }
        xml_.writeEndElement();
    }

    void Table(const QString& name, double width, bool newPage)
    {
        Start(name, QStringLiteral("table"));
        xml_.writeStartElement(QStringLiteral("style:table-properties"));
        xml_.writeAttribute(QStringLiteral("style:width"), Mm(width));
        xml_.writeAttribute(QStringLiteral("table:align"), QStringLiteral("left"));
        if (newPage) {
            xml_.writeAttribute(QStringLiteral("fo:break-before"), QStringLiteral("page"));
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void Column(const QString& name, double width)
    {
        Start(name, QStringLiteral("table-column"));
        Properties(QStringLiteral("style:table-column-properties"), {{"style:column-width", Mm(width)}});
        xml_.writeEndElement();
    }

    void Lines(const QString& name, const QString& parent, double height)
    {
        Start(name, QStringLiteral("paragraph"), parent);
        Properties(QStringLiteral("style:paragraph-properties"), {{"fo:line-height", Mm(height)}});
        xml_.writeEndElement();
    }

    QXmlStreamWriter& xml_;
    const Measures& measures_;
};

void AutomaticStyles::WriteFixed(const std::vector<SheetMasters>& sheets, double problemWidth,
                                 const std::vector<double>& answerTabs)
{
    const Measures& m = measures_;
    // The first paragraph of each sheet's problems and of its key (its
    // entries or the answer table) opens its master page, whose footer
    // numbers its pages from 1.
    const std::pair<Page::Kind, const char*> openings[] = {{Page::Kind::Problems, "Title"},
                                                           {Page::Kind::Answers, "KeyHeading"},
                                                           {Page::Kind::AnswerTable, "TableHeading"}};
    for (const SheetMasters& sheet : sheets) {
        for (const auto& [kind, parent] : openings) {
            Start(FirstStyle(kind, sheet.number), QStringLiteral("paragraph"), QString::fromLatin1(parent));
            xml_.writeAttribute(QStringLiteral("style:master-page-name"),
                                kind == Page::Kind::Problems ? ProblemsMaster(sheet.number) : KeyMaster(sheet.number));
            Properties(QStringLiteral("style:paragraph-properties"), {{"style:page-number", QStringLiteral("1")}});
            xml_.writeEndElement();
        }
    }
    for (const char* parent : {"Title", "TableHeading"}) {
        Start(QString::fromLatin1(parent) + QStringLiteral("Next"), QStringLiteral("paragraph"),
              QString::fromLatin1(parent));
        Properties(QStringLiteral("style:paragraph-properties"), {{"fo:break-before", QStringLiteral("page")}});
        xml_.writeEndElement();
    }

    // The score box at the right of the title's line, beside the title,
    // which runs on at its left; its 点 in the corner.
    const double rule = 0.25 * m.scale;
    Start(QStringLiteral("ScoreBox"), QStringLiteral("graphic"));
    Properties(QStringLiteral("style:graphic-properties"), {{"fo:border", Mm(rule) + QStringLiteral(" solid #000000")},
                                                            {"fo:margin", Mm(0)},
                                                            {"fo:background-color", QStringLiteral("transparent")},
                                                            {"draw:fill", QStringLiteral("none")},
                                                            {"fo:padding-right", Mm(kScoreBoxPadding * m.scale)},
                                                            {"draw:textarea-vertical-align", QStringLiteral("middle")},
                                                            {"style:wrap", QStringLiteral("parallel")},
                                                            {"style:vertical-pos", QStringLiteral("from-top")},
                                                            {"style:vertical-rel", QStringLiteral("paragraph")},
                                                            {"style:horizontal-pos", QStringLiteral("right")},
                                                            {"style:horizontal-rel", QStringLiteral("paragraph")}});
    xml_.writeEndElement();
    // An answer box: a rectangle in its line, in the middle of the rows.
    Start(QStringLiteral("AnswerBox"), QStringLiteral("graphic"));
    Properties(QStringLiteral("style:graphic-properties"), {{"draw:stroke", QStringLiteral("solid")},
                                                            {"svg:stroke-color", QStringLiteral("#000000")},
                                                            {"svg:stroke-width", Mm(rule)},
                                                            {"draw:fill", QStringLiteral("none")},
                                                            {"fo:margin", Mm(0)},
                                                            {"style:vertical-pos", QStringLiteral("middle")},
                                                            {"style:vertical-rel", QStringLiteral("line")}});
    xml_.writeEndElement();

    Table(QStringLiteral("Page"), m.contentWidth, false);
    Table(QStringLiteral("PageNext"), m.contentWidth, true);
    Column(QStringLiteral("ProblemColumn"), m.contentWidth / kProblemColumns);
    Column(QStringLiteral("KeyColumn"), m.contentWidth / kKeyColumns);
    // A page's columns never break across pages: the plan has made them fit.
    Start(QStringLiteral("PageRow"), QStringLiteral("table-row"));
    Properties(QStringLiteral("style:table-row-properties"), {{"fo:keep-together", QStringLiteral("always")}});
    xml_.writeEndElement();
    Start(QStringLiteral("PageCell"), QStringLiteral("table-cell"));
    Properties(QStringLiteral("style:table-cell-properties"), {{"fo:padding", Mm(0)},
                                                               {"fo:padding-right", Mm(3 * m.scale)},
                                                               {"fo:border", QStringLiteral("none")},
                                                               {"style:vertical-align", QStringLiteral("top")}});
    xml_.writeEndElement();

    // A problem: its label and brace in one cell, its rows in the other,
    // each row a paragraph as tall as the plan's rows for it, with its mark
    // at a tab stop: a word processor copies the row out whole, mark apart.
    Table(QStringLiteral("Problem"), problemWidth, false);
    const double label = 12 * m.scale;
    const double marker = 15 * m.scale;
    Column(QStringLiteral("ProblemLabel"), label);
    Column(QStringLiteral("ProblemRows"), problemWidth - label);
    Start(QStringLiteral("ProblemCell"), QStringLiteral("table-cell"));
    Properties(QStringLiteral("style:table-cell-properties"), {{"fo:padding", Mm(0)},
                                                               {"fo:border", QStringLiteral("none")},
                                                               {"style:vertical-align", QStringLiteral("top")}});
    xml_.writeEndElement();
    for (const int rows : {1, 2}) {
        Start(LineStyle("Row", rows), QStringLiteral("paragraph"), QStringLiteral("Row"));
        xml_.writeStartElement(QStringLiteral("style:paragraph-properties"));
        xml_.writeAttribute(QStringLiteral("fo:line-height"), Mm(rows * m.problemRow));
        xml_.writeStartElement(QStringLiteral("style:tab-stops"));
        xml_.writeEmptyElement(QStringLiteral("style:tab-stop"));
        xml_.writeAttribute(QStringLiteral("style:position"), Mm(problemWidth - label - marker));
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }
    Lines(QStringLiteral("Label1"), QStringLiteral("Label"), m.problemRow);
    // The brace: drawn over the rows, from the label's cell.
    Start(QStringLiteral("Brace"), QStringLiteral("graphic"));
    Properties(QStringLiteral("style:graphic-properties"), {{"draw:stroke", QStringLiteral("solid")},
                                                            {"svg:stroke-color", QStringLiteral("#000000")},
                                                            {"svg:stroke-width", Mm(0.25 * m.scale)},
                                                            {"draw:fill", QStringLiteral("none")},
                                                            {"style:wrap", QStringLiteral("run-through")},
                                                            {"style:run-through", QStringLiteral("foreground")},
                                                            {"style:vertical-pos", QStringLiteral("from-top")},
                                                            {"style:vertical-rel", QStringLiteral("paragraph")},
                                                            {"style:horizontal-pos", QStringLiteral("from-left")},
                                                            {"style:horizontal-rel", QStringLiteral("paragraph")}});
    xml_.writeEndElement();

    // The key's lines keep the plan's rows: a line with a fraction takes
    // two, though the linear form writes it on one.
    for (const int rows : {1, 2}) {
        Lines(LineStyle("KeyLine", rows), QStringLiteral("KeyLine"), rows * m.keyRow);
    }
    // Answers alone: each value at a tab stop of its own, lined up down the column.
    for (const int rows : {1, 2}) {
        Start(LineStyle("Answers", rows), QStringLiteral("paragraph"), QStringLiteral("KeyLine"));
        xml_.writeStartElement(QStringLiteral("style:paragraph-properties"));
        xml_.writeAttribute(QStringLiteral("fo:line-height"), Mm(rows * m.keyRow));
        xml_.writeStartElement(QStringLiteral("style:tab-stops"));
        for (const double tab : answerTabs) {
            xml_.writeEmptyElement(QStringLiteral("style:tab-stop"));
            xml_.writeAttribute(QStringLiteral("style:position"), Mm(tab));
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }
}

// The tab stops of the answers alone: after the widest label, then after the
// widest first answer, and so on, over the whole set, so that every column
// lines up. A worked entry's answer line has no tabs and sets none.
std::vector<double> AnswerTabs(const Document& document, const Measures& measures)
{
    std::vector<double> widest;  // in ems: the labels, then each answer but an entry's last
    const auto widen = [&widest](std::size_t tab, const std::string& text) {
        widest.resize(std::max(widest.size(), tab + 1));
        widest[tab] = std::max(widest[tab], Ems(text) + 0.5);
    };
    for (const DocumentPage& page : document.pages) {
        for (const DocumentColumn& column : page.columns) {
            for (const KeyCell& entry : column.entries) {
                if (entry.Worked()) {
                    continue;
                }
                widen(0, entry.label);
                for (std::size_t i = 0; i + 1 < entry.answers.size(); ++i) {
                    widen(i + 1, entry.answers[i].text);
                }
            }
        }
    }
    const double em = measures.keySize * kMmPerPoint;
    std::vector<double> tabs;
    double at = 0;
    for (const double ems : widest) {
        at += ems * em;
        tabs.push_back(at);
    }
    return tabs;
}

// A field line's words, between its blanks: "　年　　組" to 年 and 組.
QStringList FieldWords(const std::string& fields)
{
    return Text(fields).split(QChar(u'　'), Qt::SkipEmptyParts);
}

class Pages {
public:
    Pages(QXmlStreamWriter& xml, const Measures& measures, const std::vector<SheetMasters>& sheets, double problemWidth)
        : xml_(xml), measures_(measures), sheets_(sheets), problemWidth_(problemWidth)
    {
    }

    void Write(const Document& document)
    {
        bool keyOpened = false;
        for (const DocumentPage& page : document.pages) {
            if (page.kind == Page::Kind::Problems) {
                ProblemPage(page);
                continue;
            }
            if (page.kind == Page::Kind::AnswerTable) {
                TablePage(page);
                continue;
            }
            // The note, of a key asked for in red, which has no table, goes
            // under the key's first heading, before its first entry.
            KeyPage(page, keyOpened ? std::string() : document.keyNote);
            keyOpened = true;
        }
    }

private:
    [[nodiscard]] QString FirstStyleOf(const DocumentPage& page) const
    {
        return FirstStyle(page.kind, sheets_[page.sheet].number);
    }

    void Header(const DocumentPage& page)
    {
        const std::string title = page.versionLabel.empty() ? page.title : page.versionLabel + "　" + page.title;
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"),
                            page.opensSheet ? FirstStyleOf(page) : QStringLiteral("TitleNext"));
        if (!page.scoreField.empty()) {
            ScoreBox(page.scoreField);
        }
        Characters(xml_, Text(title));
        xml_.writeEndElement();
        Fields(page);
    }

    // The score box, framed at the right of the title's line.
    void ScoreBox(const std::string& words)
    {
        xml_.writeStartElement(QStringLiteral("draw:frame"));
        xml_.writeAttribute(QStringLiteral("draw:style-name"), QStringLiteral("ScoreBox"));
        xml_.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("paragraph"));
        xml_.writeAttribute(QStringLiteral("svg:y"), Mm(0));
        xml_.writeAttribute(QStringLiteral("svg:width"), Mm(kScoreBoxWidth * measures_.scale));
        xml_.writeAttribute(QStringLiteral("svg:height"), Mm(7 * measures_.scale));
        xml_.writeAttribute(QStringLiteral("draw:z-index"), QStringLiteral("0"));
        xml_.writeStartElement(QStringLiteral("draw:text-box"));
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Score"));
        xml_.writeEmptyElement(QStringLiteral("text:tab"));
        xml_.writeCharacters(Text(words));
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // The blanks: underlined ideographic spaces, wide enough to write in: the
    // date's at the left, then the year's, the class's and the number's, and
    // the name's after its word.
    void Fields(const DocumentPage& page)
    {
        constexpr int kDateBlank = 2;
        constexpr int kNumberBlank = 4;
        constexpr int kNameBlank = 16;
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Fields"));
        for (const QString& word : FieldWords(page.dateField)) {
            Blank(kDateBlank);
            xml_.writeCharacters(word);
        }
        xml_.writeCharacters(QString(3, u'\u3000'));  // the date apart from the rest
        const QStringList names = FieldWords(page.nameFields);
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            Blank(kNumberBlank);
            xml_.writeCharacters(names[i]);
        }
        // The name's word after a gap, not a blank: the name's blank follows it.
        xml_.writeCharacters(QString(1, u'\u3000') + names.back());
        Blank(kNameBlank);
        xml_.writeEndElement();
    }

    void Blank(int width)
    {
        xml_.writeStartElement(QStringLiteral("text:span"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Blank"));
        xml_.writeCharacters(QString(width, u'\u3000'));
        xml_.writeEndElement();
    }

    void Problem(const ProblemCell& cell)
    {
        if (!cell.heading.empty()) {
            Paragraph(xml_, QStringLiteral("Heading"), Text(cell.heading));
        }
        xml_.writeStartElement(QStringLiteral("table:table"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("Problem"));
        for (const char* column : {"ProblemLabel", "ProblemRows"}) {
            xml_.writeEmptyElement(QStringLiteral("table:table-column"));
            xml_.writeAttribute(QStringLiteral("table:style-name"), QString::fromLatin1(column));
        }
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        const std::size_t rows = cell.rows.size();
        double height = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            height += cell.lineRows[row] * measures_.problemRow;
        }
        Cell();
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Label1"));
        xml_.writeCharacters(Text(cell.label));
        if (rows > 1) {
            Brace(height);
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
        Cell();
        if (!cell.story.empty()) {
            Paragraph(xml_, LineStyle("Row", 1), Text(cell.story));
        }
        for (std::size_t row = 0; row < rows; ++row) {
            xml_.writeStartElement(QStringLiteral("text:p"));
            xml_.writeAttribute(QStringLiteral("text:style-name"), LineStyle("Row", cell.lineRows[row]));
            Characters(xml_, Text(cell.rows[row].text));
            if (row < cell.marks.size()) {
                xml_.writeEmptyElement(QStringLiteral("text:tab"));
                xml_.writeCharacters(Text(cell.marks[row]));
            }
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
        if (cell.given) {
            Paragraph(xml_, QStringLiteral("Given"), Text(cell.given->text));
        }
        Paragraph(xml_, RoomStyle(RoomTenths(cell, measures_)));
        if (!cell.answerNames.empty()) {
            AnswerBoxes(cell);
        }
    }

    // Under the room to work, on the rows the document gives them: 答, then
    // each value's name and an empty box to write it in, as tall as the rows
    // to write in; the line's spare row parts them from the next problem.
    void AnswerBoxes(const ProblemCell& cell)
    {
        const std::vector<int> lineRows = AnswerLineRows(cell);
        const bool apart = lineRows.size() > 1;
        const double width = AnswerBoxWidth(cell, problemWidth_, measures_);
        const double height = kAnswerBoxHeightRows * measures_.problemRow - 1.6 * measures_.scale;
        for (std::size_t i = 0; i < cell.answerNames.size(); ++i) {
            if (i == 0 || apart) {
                if (i > 0) {
                    xml_.writeEndElement();
                }
                xml_.writeStartElement(QStringLiteral("text:p"));
                xml_.writeAttribute(QStringLiteral("text:style-name"),
                                    LineStyle("AnswerBoxes", lineRows[apart ? i : 0]));
                // A box on a line of its own stands under the one above it.
                xml_.writeCharacters(i == 0 ? QString::fromUtf8(kAnswerMark) : QString(1, u'\u3000'));
            }
            xml_.writeCharacters(QString(1, u'\u3000') + Text(cell.answerNames[i]));
            xml_.writeEmptyElement(QStringLiteral("draw:rect"));
            xml_.writeAttribute(QStringLiteral("draw:style-name"), QStringLiteral("AnswerBox"));
            xml_.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("as-char"));
            xml_.writeAttribute(QStringLiteral("svg:width"), Mm(apart ? 22 * measures_.scale : width));
            xml_.writeAttribute(QStringLiteral("svg:height"), Mm(height));
            xml_.writeAttribute(QStringLiteral("draw:z-index"), QStringLiteral("0"));
            if (i < cell.answerUnits.size()) {
                xml_.writeCharacters(Text(cell.answerUnits[i]));
            }
        }
        xml_.writeEndElement();
    }

    // An entry alone on its line: its label, then each answer with its
    // comma, apart at the tab stops. A worked one: its label on a line of
    // its own, its lines, and an empty row after.
    //
    // A word problem's words stand on lines of a row each around the working:
    // without it, its 答 after the label's tab, whole, as the word processor
    // wraps it.
    void Entry(const KeyCell& entry)
    {
        if (!entry.Worked()) {
            xml_.writeStartElement(QStringLiteral("text:p"));
            xml_.writeAttribute(QStringLiteral("text:style-name"),
                                LineStyle("Answers", entry.lineRows.empty() ? 1 : entry.lineRows.front()));
            xml_.writeCharacters(Text(entry.label));
            for (const Formula& answer : entry.answers) {
                xml_.writeEmptyElement(QStringLiteral("text:tab"));
                xml_.writeCharacters(Text(answer.text));
            }
            if (!entry.closing.empty()) {
                xml_.writeEmptyElement(QStringLiteral("text:tab"));
                xml_.writeCharacters(Text(entry.lines.front().substr(entry.label.size() + 1)));
            }
            xml_.writeEndElement();
            return;
        }
        Paragraph(xml_, LineStyle("KeyLine", 1), Text(entry.lines.front()));
        for (std::size_t i = 1; i < entry.firstWorkingLine; ++i) {
            Paragraph(xml_, LineStyle("KeyLine", 1), Text(entry.lines[i]));
        }
        for (std::size_t i = 0; i < entry.lineRows.size(); ++i) {
            Paragraph(xml_, LineStyle("KeyLine", entry.lineRows[i]), Text(entry.lines[entry.firstWorkingLine + i]));
        }
        for (std::size_t i = entry.firstWorkingLine + entry.lineRows.size(); i < entry.lines.size(); ++i) {
            Paragraph(xml_, LineStyle("KeyLine", 1), Text(entry.lines[i]));
        }
        Paragraph(xml_, LineStyle("KeyLine", 1));
    }

    void Cell()
    {
        xml_.writeStartElement(QStringLiteral("table:table-cell"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("ProblemCell"));
        xml_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
    }

    // A brace as tall as the rows, at the right of the label's cell.
    void Brace(double height)
    {
        const double width = 2.5 * measures_.scale;
        xml_.writeStartElement(QStringLiteral("draw:path"));
        xml_.writeAttribute(QStringLiteral("draw:style-name"), QStringLiteral("Brace"));
        xml_.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("paragraph"));
        xml_.writeAttribute(QStringLiteral("draw:z-index"), QStringLiteral("0"));
        xml_.writeAttribute(QStringLiteral("svg:x"), Mm(12 * measures_.scale - width - 0.5 * measures_.scale));
        xml_.writeAttribute(QStringLiteral("svg:y"), Mm(0.4 * measures_.scale));
        xml_.writeAttribute(QStringLiteral("svg:width"), Mm(width));
        xml_.writeAttribute(QStringLiteral("svg:height"), Mm(height - 0.8 * measures_.scale));
        xml_.writeAttribute(QStringLiteral("svg:viewBox"), QStringLiteral("0 0 100 1000"));
        xml_.writeAttribute(QStringLiteral("svg:d"),
                            QStringLiteral("M100 0C50 0 50 20 50 60L50 440C50 490 10 500 0 500C10 500 50 510 50 560"
                                           "L50 940C50 980 50 1000 100 1000"));
        xml_.writeEndElement();
    }

    // The page's columns side by side, `columns` of them, each cell written
    // by `write` from the page's column in its place, if it has one.
    template <typename WriteColumn>
    void PageTable(const DocumentPage& page, bool newPage, const QString& column, int columns, WriteColumn write)
    {
        xml_.writeStartElement(QStringLiteral("table:table"));
        xml_.writeAttribute(QStringLiteral("table:style-name"),
                            newPage ? QStringLiteral("PageNext") : QStringLiteral("Page"));
        xml_.writeEmptyElement(QStringLiteral("table:table-column"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), column);
        xml_.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(columns));
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("PageRow"));
        for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
            xml_.writeStartElement(QStringLiteral("table:table-cell"));
            xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("PageCell"));
            xml_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            if (c < page.columns.size()) {
                write(page.columns[c]);
            }
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void ProblemPage(const DocumentPage& page)
    {
        Header(page);
        PageTable(page, false, QStringLiteral("ProblemColumn"), kProblemColumns, [this](const DocumentColumn& column) {
            for (const ProblemCell& cell : column.problems) {
                Problem(cell);
            }
        });
    }

    void KeyPage(const DocumentPage& page, const std::string& note)
    {
        if (page.opensSheet) {
            Paragraph(xml_, FirstStyleOf(page), Text(page.keyHeading));
        }
        if (!note.empty()) {
            Paragraph(xml_, QStringLiteral("KeyNote"), Text(note));
        }
        PageTable(page, !page.opensSheet, QStringLiteral("KeyColumn"), kKeyColumns,
                  [this](const DocumentColumn& column) {
                      for (const KeyCell& entry : column.entries) {
                          Entry(entry);
                      }
                  });
    }

    // A page of the answer table: its heading and the title, then its part
    // of the table, a table of its own with its own head: the versions down,
    // each problem's answers across.
    void TablePage(const DocumentPage& page)
    {
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"),
                            page.opensSheet ? FirstStyleOf(page) : QStringLiteral("TableHeadingNext"));
        xml_.writeCharacters(Text(page.keyHeading));
        xml_.writeEmptyElement(QStringLiteral("text:tab"));
        xml_.writeCharacters(Text(page.title));
        xml_.writeEndElement();

        const AnswerTablePart& table = page.table;
        const std::vector<double> widths = TableWidths(table, measures_);
        xml_.writeStartElement(QStringLiteral("table:table"));
        xml_.writeAttribute(QStringLiteral("table:style-name"),
                            WidthStyle("AnswerTable", std::accumulate(widths.begin(), widths.end(), 0.0)));
        for (const double width : widths) {
            xml_.writeEmptyElement(QStringLiteral("table:table-column"));
            xml_.writeAttribute(QStringLiteral("table:style-name"), WidthStyle("TableColumn", width));
        }
        TableRow(1, {}, table.problemLabels);
        TableRow(1, {}, table.answerNames);
        for (std::size_t v = 0; v < table.versionLabels.size(); ++v) {
            std::vector<std::string> answers;
            for (const Formula& cell : table.cells[v]) {
                answers.push_back(cell.text);
            }
            TableRow(table.rowRows[v], table.versionLabels[v], answers);
        }
        xml_.writeEndElement();
    }

    // A row of the answer table, `rows` of the plan tall: `label` in the
    // versions' column, then `cells`.
    void TableRow(int rows, const std::string& label, const std::vector<std::string>& cells)
    {
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        const auto cell = [this, rows](const std::string& text) {
            xml_.writeStartElement(QStringLiteral("table:table-cell"));
            xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("TableCell"));
            xml_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            Paragraph(xml_, LineStyle("TableLine", rows), Text(text));
            xml_.writeEndElement();
        };
        cell(label);
        for (const std::string& text : cells) {
            cell(text);
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter& xml_;
    const Measures& measures_;
    const std::vector<SheetMasters>& sheets_;
    double problemWidth_;  // a problem's table in its column, mm
};

}  // namespace

QByteArray ContentXml(const Document& document, const std::vector<SheetMasters>& sheets, const Measures& measures)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:document-content"));
    DeclareNamespaces(xml);
    DeclareFonts(xml);
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    AutomaticStyles styles(xml, measures);
    const double problemWidth = measures.contentWidth / kProblemColumns - 3 * measures.scale;
    styles.WriteFixed(sheets, problemWidth, AnswerTabs(document, measures));
    styles.WriteRooms(document);
    styles.WriteTables(document);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:text"));
    Pages(xml, measures, sheets, problemWidth).Write(document);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace sheet::odt
