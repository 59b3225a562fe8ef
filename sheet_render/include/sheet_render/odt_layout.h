// What the ODT's two XML parts share: the page's measures on the sheet's
// paper, the number of pages each version's problems and key take, and the
// names of the styles that content.xml uses and styles.xml defines.
#pragma once

#include "sheet/page_plan.h"
#include "sheet/worksheet.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <vector>

namespace sheet::odt {

// The sizes of the page, in millimetres and points, for the sheet's paper:
// those of A4 scaled by the paper's width, so that B5 and B4 look the same,
// smaller or larger.
struct Measures {
    explicit Measures(Paper paper);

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

// "12.50mm", "10.5pt": a length as ODF writes it.
QString Mm(double millimetres);
QString Pt(double points);

// The XML namespaces of every part, declared on its root element.
void DeclareNamespaces(QXmlStreamWriter& xml);

// The one face the document names, for Latin and Japanese text alike: a
// word processor that lacks it picks one face for both, never a mixture.
inline constexpr const char* kFontName = "IPAGothic";
void DeclareFonts(QXmlStreamWriter& xml);

// styles.xml: the fonts, the paragraph and text styles, and for each sheet
// of the set the master pages of its problems and of its key, whose footers
// carry its code and number its pages on their own: `plans` holds each
// sheet's pages, in the order of `sheets`.
QByteArray StylesXml(const std::vector<Worksheet>& sheets, const std::vector<std::vector<Page>>& plans,
                     const Measures& measures);

// content.xml: the pages of PrintOrder, each a table of its columns, under
// the header of the sheet (title and blanks) or the key's heading.
QByteArray ContentXml(const std::vector<Worksheet>& sheets, const std::vector<std::vector<Page>>& plans,
                      const Measures& measures);

// The master pages' names, which the first paragraph of a version's
// problems and of its key call for.
QString ProblemsMaster(int version);
QString KeyMaster(int version);

}  // namespace sheet::odt
