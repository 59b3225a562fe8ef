// Small edits of the PDF that Qt writes, with its cross-reference table
// moved to match, so that every object is still found where the table says.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace sheet::pdf_edits {

// Where a file laid out as Qt writes it keeps its objects: one cross-
// reference table with a single subsection "0 N", found through startxref,
// after every object.
struct Layout {
    qsizetype tableStart = -1;  // where "xref" starts
    qsizetype firstEntry = -1;  // where its first entry starts
    qsizetype count = 0;
    qsizetype startxrefValue = -1;  // the number after "startxref": its start and end
    qsizetype startxrefValueEnd = -1;
    std::vector<qsizetype> objects;  // where each object in use starts
};

// The layout of `pdf`, or nothing for a file not laid out as Qt writes it.
std::optional<Layout> ReadLayout(const QByteArray& pdf);

// An object's dictionary: from its start to its stream or its end, so that
// no stream's bytes are ever read as a dictionary.
QByteArrayView Dictionary(const QByteArray& pdf, qsizetype object);

// `length` bytes at `at` (in an object, before the table) replaced by `bytes`.
struct Edit {
    qsizetype at;
    qsizetype length;
    QByteArray bytes;
};

// `pdf` with `edits` made (they must not overlap) and the table and startxref
// moved to match.
QByteArray Apply(const QByteArray& pdf, const Layout& layout, std::vector<Edit> edits);

}  // namespace sheet::pdf_edits
