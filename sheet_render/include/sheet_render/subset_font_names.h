// A repair of the PDF that Qt writes, so readers know its fonts for subsets.
//
// Qt embeds only the glyphs a sheet uses and names each subset with a tag in
// its font descriptor ("/FontName /QSBAAA+IPAGothic"), as the PDF format asks,
// but leaves the tag off the fonts' /BaseFont entries, which the format asks
// to carry the same name. Readers go by /BaseFont (pdffonts then reports the
// Japanese faces as whole fonts, and a viewer may look for the installed face
// instead of the embedded one).
#pragma once

#include <QByteArray>

namespace sheet {

// `pdf` with every /BaseFont of a tagged subset given its tag, and its
// cross-reference table moved to match. A file not laid out as Qt writes it
// (one cross-reference table, found through startxref) comes back unchanged.
QByteArray TagSubsetFontNames(const QByteArray& pdf);

}  // namespace sheet
