#include "sheet_render/odt_layout.h"

#include "drill/exercise.h"
#include "drill/linear_notation.h"
#include "sheet/wording.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace sheet::odt {
namespace {

// The em of 1 pt of type, in mm.
constexpr double kMmPerPoint = 25.4 / 72;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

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
int RoomTenths(double millimetres)
{
    return std::max(0, static_cast<int>(std::floor(millimetres * 10)));
}

QString RoomStyle(double millimetres)
{
    return QStringLiteral("Room%1").arg(RoomTenths(millimetres));
}

// The room to work below each problem of the sheet, in mm: a column's spare
// rows shared as the painter shares them, in proportion to the working each
// problem needs.
std::vector<double> Rooms(const std::vector<ProblemSpace>& spaces, const std::vector<Page>& plan,
                          const Measures& measures)
{
    std::vector<double> rooms(spaces.size());
    for (const Page& page : plan) {
        if (page.kind != Page::Kind::Problems) {
            continue;
        }
        for (const Column& column : page.columns) {
            const auto first = spaces.begin() + column.first;
            const auto last = first + column.count;
            const double used = std::accumulate(first, last, 0.0,
                                                [](double sum, const ProblemSpace& s) { return sum + s.Rows(); });
            const double wanted = std::accumulate(
                first, last, 0.0, [](double sum, const ProblemSpace& s) { return sum + s.workingRows; });
            const double spare = std::max(0.0, kProblemColumnRows - used);
            for (auto space = first; space != last; ++space) {
                const double rows = wanted > 0 ? spare * space->workingRows / wanted : 0;
                rooms[static_cast<std::size_t>(space - spaces.begin())] = rows * measures.problemRow;
            }
        }
    }
    return rooms;
}

// The automatic styles of content.xml.
class AutomaticStyles {
public:
    AutomaticStyles(QXmlStreamWriter& xml, const Measures& measures) : xml_(xml), measures_(measures) {}

    void WriteFixed(const std::vector<Worksheet>& sheets, double problemWidth, const std::vector<double>& answerTabs);

    void WriteRooms(const std::vector<std::vector<double>>& rooms)
    {
        std::set<int> tenths;
        for (const std::vector<double>& sheet : rooms) {
            for (const double room : sheet) {
                tenths.insert(RoomTenths(room));
            }
        }
        for (const int room : tenths) {
            Start(QStringLiteral("Room%1").arg(room), QStringLiteral("paragraph"), QStringLiteral("Standard"));
            Properties(QStringLiteral("style:paragraph-properties"),
                       {{"fo:margin-top", Mm(room / 10.0)}, {"fo:line-height", Mm(0.5)}});
            xml_.writeEndElement();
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

void AutomaticStyles::WriteFixed(const std::vector<Worksheet>& sheets, double problemWidth,
                                 const std::vector<double>& answerTabs)
{
    const Measures& m = measures_;
    // The first paragraph of each sheet's problems and of its key opens its
    // master page, whose footer numbers its pages from 1.
    for (const Worksheet& worksheet : sheets) {
        for (const bool key : {false, true}) {
            Start(QStringLiteral("%1First%2")
                      .arg(key ? QStringLiteral("Key") : QStringLiteral("Problems"))
                      .arg(worksheet.version),
                  QStringLiteral("paragraph"), key ? QStringLiteral("KeyHeading") : QStringLiteral("Title"));
            xml_.writeAttribute(QStringLiteral("style:master-page-name"),
                                key ? KeyMaster(worksheet.version) : ProblemsMaster(worksheet.version));
            Properties(QStringLiteral("style:paragraph-properties"), {{"style:page-number", QStringLiteral("1")}});
            xml_.writeEndElement();
        }
    }
    Start(QStringLiteral("TitleNext"), QStringLiteral("paragraph"), QStringLiteral("Title"));
    Properties(QStringLiteral("style:paragraph-properties"), {{"fo:break-before", QStringLiteral("page")}});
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
        Start(QStringLiteral("Row%1").arg(rows), QStringLiteral("paragraph"), QStringLiteral("Row"));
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
        Lines(QStringLiteral("KeyLine%1").arg(rows), QStringLiteral("KeyLine"), rows * m.keyRow);
    }
    // Answers alone: each value at a tab stop of its own, lined up down the column.
    for (const int rows : {1, 2}) {
        Start(QStringLiteral("Answers%1").arg(rows), QStringLiteral("paragraph"), QStringLiteral("KeyLine"));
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

// An answer entry alone on its line: its label, then each answer and its
// comma, apart by tabs.
std::vector<QString> AnswerPieces(const AnswerEntry& entry)
{
    std::vector<QString> pieces{Text(entry.label)};
    for (std::size_t i = 0; i < entry.answers.size(); ++i) {
        std::string piece = drill::FormatRelation(entry.answers[i]);
        if (i + 1 < entry.answers.size()) {
            piece += "，";
        }
        pieces.push_back(Text(piece));
    }
    return pieces;
}

// The tab stops of the answers alone: after the widest label, then after the
// widest first answer, and so on, over the whole set, so that every column
// lines up. A worked entry's answer line has no tabs and sets none.
std::vector<double> AnswerTabs(const std::vector<std::vector<AnswerEntry>>& keys, const Measures& measures)
{
    std::vector<double> widest;
    for (const std::vector<AnswerEntry>& key : keys) {
        for (const AnswerEntry& entry : key) {
            if (!entry.working.empty()) {
                continue;
            }
            const std::vector<QString> pieces = AnswerPieces(entry);
            widest.resize(std::max(widest.size(), pieces.size() - 1));
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
                widest[i] = std::max(widest[i], Ems(pieces[i].toStdString()) + 0.5);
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

class Pages {
public:
    Pages(QXmlStreamWriter& xml, const Measures& measures) : xml_(xml), measures_(measures) {}

    void Write(const std::vector<Worksheet>& sheets, const std::vector<std::vector<ProblemSpace>>& spaces,
               const std::vector<std::vector<double>>& rooms, const std::vector<std::vector<AnswerEntry>>& keys);

private:
    void Header(const Worksheet& worksheet, bool first)
    {
        std::string title = worksheet.version != 0 ? VersionLabel(worksheet.version) + "　" : std::string();
        title += Title(worksheet.options);
        Paragraph(xml_, first ? QStringLiteral("ProblemsFirst%1").arg(worksheet.version) : QStringLiteral("TitleNext"),
                  Text(title));
        // The blanks: underlined ideographic spaces, wide enough to write in.
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Fields"));
        const auto blank = [this](int width) {
            xml_.writeStartElement(QStringLiteral("text:span"));
            xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Blank"));
            xml_.writeCharacters(QString(width, u'\u3000'));
            xml_.writeEndElement();
        };
        const std::pair<int, const char*> fields[] = {
            {2, "月"}, {2, "日　　　"}, {4, "年"}, {4, "組"}, {4, "番　名前"}};
        for (const auto& [width, word] : fields) {
            blank(width);
            xml_.writeCharacters(QString::fromUtf8(word));
        }
        blank(16);
        xml_.writeEndElement();
    }

    void Problem(const ProblemSpace& space, int number, const drill::Exercise& exercise, double room)
    {
        if (!space.heading.empty()) {
            std::string heading;
            for (const std::string& line : space.heading) {
                heading += line;
            }
            Paragraph(xml_, QStringLiteral("Heading"), Text(heading));
        }
        xml_.writeStartElement(QStringLiteral("table:table"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("Problem"));
        for (const char* column : {"ProblemLabel", "ProblemRows"}) {
            xml_.writeEmptyElement(QStringLiteral("table:table-column"));
            xml_.writeAttribute(QStringLiteral("table:style-name"), QString::fromLatin1(column));
        }
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        const std::size_t rows = exercise.rows.size();
        double height = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            height += std::min(space.lineRows[row], 2) * measures_.problemRow;
        }
        Cell();
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Label1"));
        xml_.writeCharacters(Text(ProblemLabel(number)));
        if (rows > 1) {
            Brace(height);
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
        Cell();
        for (std::size_t row = 0; row < rows; ++row) {
            xml_.writeStartElement(QStringLiteral("text:p"));
            xml_.writeAttribute(QStringLiteral("text:style-name"),
                                QStringLiteral("Row%1").arg(std::min(space.lineRows[row], 2)));
            Characters(xml_, Text(drill::FormatProblemEquation(exercise.rows[row])));
            // The rows' names join two or three equations, as the PDF
            // prints them; an A＝B＝C problem is one row and needs none.
            if (rows > 1) {
                xml_.writeEmptyElement(QStringLiteral("text:tab"));
                xml_.writeCharacters(Text(drill::RowMark(static_cast<int>(row) + 1)));
            }
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
        if (const std::string given = GivenValuesNote(exercise); !given.empty()) {
            Paragraph(xml_, QStringLiteral("Given"), Text(given));
        }
        Paragraph(xml_, RoomStyle(room));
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

    void StartPageTable(bool newPage, const QString& column, int columns)
    {
        xml_.writeStartElement(QStringLiteral("table:table"));
        xml_.writeAttribute(QStringLiteral("table:style-name"),
                            newPage ? QStringLiteral("PageNext") : QStringLiteral("Page"));
        xml_.writeEmptyElement(QStringLiteral("table:table-column"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), column);
        xml_.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(columns));
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("PageRow"));
    }

    void StartPageCell()
    {
        xml_.writeStartElement(QStringLiteral("table:table-cell"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("PageCell"));
        xml_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
    }

    void ProblemPage(const Worksheet& worksheet, const std::vector<ProblemSpace>& spaces,
                     const std::vector<double>& rooms, const Page& page, int number);
    void KeyPage(const Worksheet& worksheet, const std::vector<AnswerEntry>& key, const Page& page, int number);

    QXmlStreamWriter& xml_;
    const Measures& measures_;
};

void Pages::ProblemPage(const Worksheet& worksheet, const std::vector<ProblemSpace>& spaces,
                        const std::vector<double>& rooms, const Page& page, int number)
{
    Header(worksheet, number == 1);
    const std::vector<NumberedExercise> exercises = AllExercises(worksheet);
    StartPageTable(false, QStringLiteral("ProblemColumn"), kProblemColumns);
    for (int c = 0; c < kProblemColumns; ++c) {
        StartPageCell();
        if (static_cast<std::size_t>(c) < page.columns.size()) {
            const Column& column = page.columns[static_cast<std::size_t>(c)];
            for (int i = column.first; i < column.first + column.count; ++i) {
                const auto at = static_cast<std::size_t>(i);
                Problem(spaces[at], exercises[at].number, *exercises[at].exercise, rooms[at]);
            }
        }
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
    xml_.writeEndElement();
}

void Pages::KeyPage(const Worksheet& worksheet, const std::vector<AnswerEntry>& key, const Page& page, int number)
{
    if (number == 1) {
        Paragraph(xml_, QStringLiteral("KeyFirst%1").arg(worksheet.version), Text(KeyHeading(worksheet)));
    }
    StartPageTable(number != 1, QStringLiteral("KeyColumn"), kKeyColumns);
    for (int c = 0; c < kKeyColumns; ++c) {
        StartPageCell();
        if (static_cast<std::size_t>(c) < page.columns.size()) {
            const Column& column = page.columns[static_cast<std::size_t>(c)];
            for (int i = column.first; i < column.first + column.count; ++i) {
                const AnswerEntry& entry = key[static_cast<std::size_t>(i)];
                const std::vector<std::string> lines = EntryLines(entry);
                if (lines.size() == 1) {
                    xml_.writeStartElement(QStringLiteral("text:p"));
                    xml_.writeAttribute(QStringLiteral("text:style-name"),
                                        QStringLiteral("Answers%1").arg(std::min(LineRows(lines.front()), 2)));
                    const std::vector<QString> pieces = AnswerPieces(entry);
                    for (std::size_t p = 0; p < pieces.size(); ++p) {
                        if (p > 0) {
                            xml_.writeEmptyElement(QStringLiteral("text:tab"));
                        }
                        xml_.writeCharacters(pieces[p]);
                    }
                    xml_.writeEndElement();
                    continue;
                }
                for (const std::string& line : lines) {
                    Paragraph(xml_, QStringLiteral("KeyLine%1").arg(std::min(LineRows(line), 2)), Text(line));
                }
                Paragraph(xml_, QStringLiteral("KeyLine1"));
            }
        }
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
    xml_.writeEndElement();
}

void Pages::Write(const std::vector<Worksheet>& sheets, const std::vector<std::vector<ProblemSpace>>& spaces,
                  const std::vector<std::vector<double>>& rooms, const std::vector<std::vector<AnswerEntry>>& keys)
{
    for (const PrintedPage& printed : PrintOrder(sheets)) {
        const Worksheet& worksheet = sheets[printed.sheet];
        if (printed.page.kind == Page::Kind::Problems) {
            ProblemPage(worksheet, spaces[printed.sheet], rooms[printed.sheet], printed.page, printed.number);
        } else {
            KeyPage(worksheet, keys[printed.sheet], printed.page, printed.number);
        }
    }
}

}  // namespace

QByteArray ContentXml(const std::vector<Worksheet>& sheets, const std::vector<std::vector<Page>>& plans,
                      const Measures& measures)
{
    std::vector<std::vector<ProblemSpace>> spaces;
    std::vector<std::vector<double>> rooms;
    std::vector<std::vector<AnswerEntry>> keys;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        spaces.push_back(ProblemSpaces(sheets[i]));
        rooms.push_back(Rooms(spaces.back(), plans[i], measures));
        keys.push_back(AnswerKey(sheets[i]));
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:document-content"));
    DeclareNamespaces(xml);
    DeclareFonts(xml);
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    AutomaticStyles styles(xml, measures);
    styles.WriteFixed(sheets, measures.contentWidth / kProblemColumns - 3 * measures.scale, AnswerTabs(keys, measures));
    styles.WriteRooms(rooms);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:text"));
    Pages(xml, measures).Write(sheets, spaces, rooms, keys);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace sheet::odt
