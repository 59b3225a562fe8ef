// What the ODT's two XML parts share: the page's measures on the sheet's
// paper, each sheet's master pages, and the names of the styles that
// content.xml uses and styles.xml defines.
#pragma once

#include "sheet/document.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <string>
#include <vector>

namespace sheet::odt {

// The sizes of the page, in millimetres and points, for the sheet's paper:
// those of A4 scaled by the paper's width, so that B5 and B4 look the same,
// smaller or larger.
struct Measures {
    explicit Measures(const PaperSize& size);

    PaperSize paper;
    double scale;         // the paper's width over A4's
    double margin;        // on every side, mm
    double footer;        // the footer's height and its gap above, mm
    double contentWidth;  // mm
    double textSize;      // the problems' rows, pt
    double keySize;       // the key's lines, pt
    double headerHeight;  // the title and the blanks above a page's problems, mm
    double problemRow;    // a row of the page plan on a page of problems, mm
    double keyRow;        // a row of the page plan in the key, mm
};

// The score box at the right of the title's line, on A4, mm: its width,
// and the gap between its 点 and its right side.
inline constexpr double kScoreBoxWidth = 26;
inline constexpr double kScoreBoxPadding = 1.6;

// "12.50mm", "10.5pt": a length as ODF writes it.
QString Mm(double millimetres);
QString Pt(double points);

// The document's UTF-8 as Qt's text.
QString Text(const std::string& utf8);

// The XML namespaces of every part, declared on its root element.
void DeclareNamespaces(QXmlStreamWriter& xml);

// The one face the document names, for Latin and Japanese text alike: a
// word processor that lacks it picks one face for both, never a mixture.
inline constexpr const char* kFontName = "IPAGothic";
void DeclareFonts(QXmlStreamWriter& xml);

// A sheet of the set as its master pages take it: the footer of its
// problems' pages and of its key's, each numbering its pages from 1.
struct SheetMasters {
    // The number in the master pages' names: the sheet's version, from 1 in
    // a class set, and 0 for a sheet alone.
    int number = 0;
    std::string footer;      // the remake note and the level
    std::string keyHeading;  // the key's footer
    int problemPages = 0;
    int keyPages = 0;  // none for a sheet without its key
};

// Each sheet of the document, in the order of the set.
std::vector<SheetMasters> MastersOf(const Document& document);

// styles.xml: the fonts, the paragraph and text styles, and for each sheet
// of the set the master pages of its problems and of its key.
QByteArray StylesXml(const std::vector<SheetMasters>& sheets, const Measures& measures);

// content.xml: the document's pages, each a table of its columns, under the
// header of the sheet (title and blanks) or the key's heading.
QByteArray ContentXml(const Document& document, const std::vector<SheetMasters>& sheets, const Measures& measures);

// The master pages' names, which the first paragraph of a sheet's problems
// and of its key call for.
QString ProblemsMaster(int number);
QString KeyMaster(int number);

}  // namespace sheet::odt
