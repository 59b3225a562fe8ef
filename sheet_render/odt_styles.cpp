/*
 * Writes the styles part of an OpenDocument text file for the worksheets, with every size scaled
 * from the paper's width against A4's 210 mm. Measures is built once from the paper and turns that
 * width into margins, text sizes and row heights. MastersOf gathers each sheet's footer text, key
 * heading and page counts from the document's pages. StylesXml then writes, in the order ODF
 * wants, the namespaces, the font face, the default and named styles, the page layout, and one
 * master page per sheet for its problems, plus one for its key when it has key pages.
 */
#include "sheet_render/odt_layout.h"

#include "sheet/page_plan.h"

#include <algorithm>

namespace sheet::odt {
namespace {

constexpr double kA4Width = 210;

// A text size for Latin and Japanese text alike.
void Sized(QXmlStreamWriter& xml, double points, bool bold = false)
{
    // Writes only one text-properties element, so it must be called while a style element is open,
    // after any paragraph-properties.
    xml.writeStartElement(QStringLiteral("style:text-properties"));
    xml.writeAttribute(QStringLiteral("fo:font-size"), Pt(points));
    xml.writeAttribute(QStringLiteral("style:font-size-asian"), Pt(points));
    if (bold) {
        xml.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
        xml.writeAttribute(QStringLiteral("style:font-weight-asian"), QStringLiteral("bold"));
    }
    xml.writeEndElement();
}

// A named paragraph style: its text size and its paragraph's spacing.
void ParagraphStyle(QXmlStreamWriter& xml, const QString& name, double points, bool bold, double above, double below,
                    const QString& align = {})
{
    // Each style inherits from Standard, so the default font and language reach it; its paragraph
    // properties come first, then its text properties from Sized.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), name);
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
    xml.writeStartElement(QStringLiteral("style:paragraph-properties"));
    xml.writeAttribute(QStringLiteral("fo:margin-top"), Mm(above));
    xml.writeAttribute(QStringLiteral("fo:margin-bottom"), Mm(below));
    // An empty `align` writes no alignment, so the paragraph keeps the alignment it inherits.
    if (!align.isEmpty()) {
        xml.writeAttribute(QStringLiteral("fo:text-align"), align);
    }
    xml.writeEndElement();
    Sized(xml, points, bold);
    xml.writeEndElement();
}

// A paragraph's one tab stop, at `position` mm, that sets what follows it
// flush right there.
void RightTab(QXmlStreamWriter& xml, double position)
{
    // Writes its own paragraph-properties element, so a style that needs a tab must not also get
    // one from ParagraphStyle; callers put it before Sized to keep the element order.
    xml.writeStartElement(QStringLiteral("style:paragraph-properties"));
    xml.writeStartElement(QStringLiteral("style:tab-stops"));
    xml.writeStartElement(QStringLiteral("style:tab-stop"));
    xml.writeAttribute(QStringLiteral("style:position"), Mm(position));
    xml.writeAttribute(QStringLiteral("style:type"), QStringLiteral("right"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// Sets kFontName for Western, Asian and complex scripts alike, so no script falls back on another
// face; the body size and Japanese language go on the default, which every paragraph inherits.
void DefaultStyle(QXmlStreamWriter& xml, const Measures& measures)
{
    xml.writeStartElement(QStringLiteral("style:default-style"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    xml.writeStartElement(QStringLiteral("style:text-properties"));
    for (const char* font : {"style:font-name", "style:font-name-asian", "style:font-name-complex"}) {
        xml.writeAttribute(QString::fromLatin1(font), QString::fromLatin1(kFontName));
    }
    xml.writeAttribute(QStringLiteral("fo:font-size"), Pt(measures.textSize));
    xml.writeAttribute(QStringLiteral("style:font-size-asian"), Pt(measures.textSize));
    xml.writeAttribute(QStringLiteral("fo:language"), QStringLiteral("ja"));
    xml.writeAttribute(QStringLiteral("fo:country"), QStringLiteral("JP"));
    xml.writeAttribute(QStringLiteral("style:language-asian"), QStringLiteral("ja"));
    xml.writeAttribute(QStringLiteral("style:country-asian"), QStringLiteral("JP"));
    xml.writeEndElement();
    xml.writeEndElement();

    // The Standard style adds nothing, but every named style names it as its parent.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("text"));
    xml.writeEndElement();
}

void NamedStyles(QXmlStreamWriter& xml, const Measures& measures)
{
    // Scale is the paper's width over 210; on paper 182 mm wide it is about 0.867, giving a title
    // of about 13.9 pt and a 1.7 mm gap below it.
    const double s = measures.scale;
    ParagraphStyle(xml, QStringLiteral("Title"), 16 * s, true, 0, 2 * s, QStringLiteral("center"));
    // The fields keep their size on smaller paper: their blanks must stay
    // wide enough to write in.
    ParagraphStyle(xml, QStringLiteral("Fields"), 10 * std::max(1.0, s), false, 0, 3 * s, QStringLiteral("end"));
    ParagraphStyle(xml, QStringLiteral("Heading"), measures.textSize, true, 1 * s, 2 * s);
    ParagraphStyle(xml, QStringLiteral("Label"), measures.textSize, false, 0, 0);
    ParagraphStyle(xml, QStringLiteral("Row"), measures.textSize, false, 0, 0);
    ParagraphStyle(xml, QStringLiteral("Given"), measures.textSize, false, 1 * s, 0);
    ParagraphStyle(xml, QStringLiteral("KeyHeading"), 14 * s, true, 0, 3 * s);
    // The answer table's heading: its title at the right, after a tab.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("TableHeading"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    // The style takes its size and weight from KeyHeading and adds only the right tab at the
    // content's right edge.
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("KeyHeading"));
    RightTab(xml, measures.contentWidth);
    xml.writeEndElement();
    // The line at the head of the key that says why it is not in red.
    ParagraphStyle(xml, QStringLiteral("KeyNote"), measures.keySize, false, 0, 2 * s);
    // The score box's words, its 点 at the right as a mark is written before
    // it: at a tab stop, which word processors keep inside a frame where
    // some set a frame's text flush left whatever its paragraph says.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Score"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
    // The tab sits at the box's width less its padding, scaled, so the mark ends that far from the
    // box's left edge.
    RightTab(xml, (kScoreBoxWidth - kScoreBoxPadding) * s);
    Sized(xml, 10 * std::max(1.0, s));
    xml.writeEndElement();
    // The answer table's heads and cells, in the middle of their cells.
    ParagraphStyle(xml, QStringLiteral("TableText"), measures.keySize, false, 0, 0, QStringLiteral("center"));
    ParagraphStyle(xml, QStringLiteral("KeyLine"), measures.keySize, false, 0, 0);
    ParagraphStyle(xml, QStringLiteral("KeyGap"), measures.keySize, false, 0, 0);

    // The footer: the code and level on the left, the page number on the right.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Footer"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
    // The class "extra" marks this as a style for headers and footers rather than body text.
    xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("extra"));
    // A tab at contentWidth puts the page number flush with the right margin.
    RightTab(xml, measures.contentWidth);
    Sized(xml, 8 * s);
    xml.writeEndElement();

    // A blank to write in: underlined, spaces and all.
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Blank"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("text"));
    xml.writeStartElement(QStringLiteral("style:text-properties"));
    xml.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("solid"));
    xml.writeAttribute(QStringLiteral("style:text-underline-width"), QStringLiteral("auto"));
    // The underline takes the text's own colour rather than a fixed one.
    xml.writeAttribute(QStringLiteral("style:text-underline-color"), QStringLiteral("font-color"));
    xml.writeAttribute(QStringLiteral("style:text-underline-mode"), QStringLiteral("continuous"));
    xml.writeEndElement();
    xml.writeEndElement();
}

void PageLayout(QXmlStreamWriter& xml, const Measures& measures)
{
    // Written as an automatic style named "Page", which every master page refers to by that name.
    xml.writeStartElement(QStringLiteral("style:page-layout"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Page"));
    xml.writeStartElement(QStringLiteral("style:page-layout-properties"));
    xml.writeAttribute(QStringLiteral("fo:page-width"), Mm(measures.paper.width));
    xml.writeAttribute(QStringLiteral("fo:page-height"), Mm(measures.paper.height));
    // Always portrait here, whatever the paper.
    xml.writeAttribute(QStringLiteral("style:print-orientation"), QStringLiteral("portrait"));
    // The same margin on all four sides: 15 mm on A4.
    for (const char* side : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"}) {
        xml.writeAttribute(QString::fromLatin1(side), Mm(measures.margin));
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("style:footer-style"));
    xml.writeStartElement(QStringLiteral("style:header-footer-properties"));
    // A zero minimum height lets the footer grow only as tall as its line; half the footer
    // allowance goes above it as a gap.
    xml.writeAttribute(QStringLiteral("fo:min-height"), Mm(0));
    xml.writeAttribute(QStringLiteral("fo:margin-top"), Mm(measures.footer / 2));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// A master page whose footer reads `note`, then "N / M" at the right.
void MasterPage(QXmlStreamWriter& xml, const QString& name, const QString& note, int pages)
{
    xml.writeStartElement(QStringLiteral("style:master-page"));
    xml.writeAttribute(QStringLiteral("style:name"), name);
    xml.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("Page"));
    xml.writeStartElement(QStringLiteral("style:footer"));
    xml.writeStartElement(QStringLiteral("text:p"));
    xml.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Footer"));
    xml.writeCharacters(note);
    xml.writeEmptyElement(QStringLiteral("text:tab"));
    // The "1" is only the field's stored text, which a word processor replaces with the current
    // page's number.
    xml.writeStartElement(QStringLiteral("text:page-number"));
    xml.writeAttribute(QStringLiteral("text:select-page"), QStringLiteral("current"));
    xml.writeCharacters(QStringLiteral("1"));
    xml.writeEndElement();
    // M is fixed text, the `pages` count passed in for this sheet, not a field counting the whole
    // document.
    xml.writeCharacters(QStringLiteral(" / %1").arg(pages));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

}  // namespace

// A word processor lays the text out by its own measure: the rows are kept
// a little short of the page's room, so that no column ever runs over.
constexpr double kSlack = 0.94;

// Each initializer uses members set before it, so the members must stay declared in this order. On
// A4, scale is 1, the margins 15 mm, the content 180 mm wide, and a problem row is (297 − 30 − 8 −
// 22) mm, 237 mm, over kProblemColumnRows, times the slack.
Measures::Measures(const PaperSize& size)
    : paper(size), scale(paper.width / kA4Width), margin(15 * scale), footer(8 * scale),
      contentWidth(paper.width - 2 * margin), textSize(11 * scale), keySize(9 * scale), headerHeight(22 * scale),
      problemRow((paper.height - 2 * margin - footer - headerHeight) / kProblemColumnRows * kSlack),
      keyRow((paper.height - 2 * margin - footer - 12 * scale) / kKeyColumnRows * kSlack)
{
}

QString Mm(double millimetres)
{
    // Two decimals: 14.5 becomes "14.50mm".
    return QString::number(millimetres, 'f', 2) + QStringLiteral("mm");
}

QString Pt(double points)
{
    // One decimal: 9.5263 becomes "9.5pt".
    return QString::number(points, 'f', 1) + QStringLiteral("pt");
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void DeclareNamespaces(QXmlStreamWriter& xml)
{
    // Written as attributes of whatever element is open, so it must follow the root element's
    // start before any child element.
    const std::pair<const char*, const char*> spaces[] = {
        {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
        {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
        {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
        {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
        {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
        {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
        {"xlink", "http://www.w3.org/1999/xlink"},
        {"dc", "http://purl.org/dc/elements/1.1/"},
        {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    };
    for (const auto& [prefix, uri] : spaces) {
        xml.writeAttribute(QStringLiteral("xmlns:") + QString::fromLatin1(prefix), QString::fromLatin1(uri));
    }
    xml.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.3"));
}

void DeclareFonts(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("office:font-face-decls"));
    xml.writeStartElement(QStringLiteral("style:font-face"));
    // The face's style name is the font's own name, which DefaultStyle uses as the font for all
    // three scripts.
    xml.writeAttribute(QStringLiteral("style:name"), QString::fromLatin1(kFontName));
    xml.writeAttribute(QStringLiteral("svg:font-family"), QString::fromLatin1(kFontName));
    xml.writeAttribute(QStringLiteral("style:font-family-generic"), QStringLiteral("modern"));
    xml.writeAttribute(QStringLiteral("style:font-pitch"), QStringLiteral("fixed"));
    xml.writeEndElement();
    xml.writeEndElement();
}

QString ProblemsMaster(int number)
{
    // With the numbering in MastersOf, a lone sheet gives "Problems0" and the second of several
    // gives "Problems2".
    return QStringLiteral("Problems%1").arg(number);
}

QString KeyMaster(int number)
{
    return QStringLiteral("Key%1").arg(number);
}

std::vector<SheetMasters> MastersOf(const Document& document)
{
    std::vector<SheetMasters> sheets;
    for (const DocumentPage& page : document.pages) {
        // Grows the list to reach the page's sheet index; a sheet that no page names keeps its
        // default values.
        sheets.resize(std::max(sheets.size(), page.sheet + 1));
        SheetMasters& sheet = sheets[page.sheet];
        // Every page that is not a problems page counts as a key page; a later page of the same
        // kind overwrites what an earlier one set.
        if (page.kind == Page::Kind::Problems) {
            sheet.footer = page.footer;
            sheet.problemPages = page.of;
        } else {
            sheet.keyHeading = page.keyHeading;
            sheet.keyPages = page.of;
        }
    }
    // Numbered as the class set numbers its versions; a sheet alone is 0.
    if (sheets.size() > 1) {
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            // With three sheets, they are numbered 1, 2 and 3, giving masters Problems1 to
            // Problems3 and Key1 to Key3.
            sheets[i].number = static_cast<int>(i) + 1;
        }
    }
    return sheets;
}

QByteArray StylesXml(const std::vector<SheetMasters>& sheets, const Measures& measures)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:document-styles"));
    DeclareNamespaces(xml);
    DeclareFonts(xml);
    // Named styles go in office:styles, and the page layout in office:automatic-styles, where
    // master pages can refer to it.
    xml.writeStartElement(QStringLiteral("office:styles"));
    DefaultStyle(xml, measures);
    NamedStyles(xml, measures);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    PageLayout(xml, measures);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("office:master-styles"));
    for (const SheetMasters& sheet : sheets) {
        MasterPage(xml, ProblemsMaster(sheet.number), Text(sheet.footer), sheet.problemPages);
        // A sheet with no key pages gets no key master.
        if (sheet.keyPages > 0) {
            MasterPage(xml, KeyMaster(sheet.number), Text(sheet.keyHeading), sheet.keyPages);
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace sheet::odt
