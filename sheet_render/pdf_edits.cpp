/*
 * Edits a finished PDF's bytes while keeping its single classic cross-reference table correct.
 * ReadLayout finds the last startxref, the table it points to, and the offsets of the objects in
 * use. Dictionary gives an object's text up to its stream or its end, where a caller finds what to
 * change. Apply splices in edits measured against the original bytes, then rewrites the startxref
 * value and every in-use entry's offset to match.
 */
#include "sheet_render/pdf_edits.h"

#include <algorithm>
#include <cctype>

namespace sheet::pdf_edits {
namespace {

// A cross-reference entry is exactly 20 bytes: "nnnnnnnnnn ggggg n \n".
constexpr qsizetype kEntrySize = 20;
constexpr qsizetype kOffsetDigits = 10;

qsizetype EntryOffset(const QByteArray& pdf, const Layout& layout, qsizetype index)
{
    const qsizetype entry = layout.firstEntry + index * kEntrySize;
    // Byte 17 is the entry's flag, after 10 offset digits, a space, 5 generation digits and a
    // space.
    if (pdf[entry + 17] != 'n') {
        return -1;  // a free entry
    }
    return pdf.mid(entry, kOffsetDigits).toLongLong();
}

}  // namespace

std::optional<Layout> ReadLayout(const QByteArray& pdf)
{
    Layout layout;
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    if (keyword < 0) {
        return std::nullopt;
    }
    // Skips the 9 bytes of "startxref"; then the spaces and the digits of its value are measured,
    // so that Apply can later replace just those digits.
    layout.startxrefValue = keyword + 9;
    while (layout.startxrefValue < pdf.size() && std::isspace(static_cast<uchar>(pdf[layout.startxrefValue]))) {
        ++layout.startxrefValue;
    }
    layout.startxrefValueEnd = layout.startxrefValue;
    while (layout.startxrefValueEnd < pdf.size() && std::isdigit(static_cast<uchar>(pdf[layout.startxrefValueEnd]))) {
        ++layout.startxrefValueEnd;
    }
    bool number = false;
    layout.tableStart =
        pdf.mid(layout.startxrefValue, layout.startxrefValueEnd - layout.startxrefValue).toLongLong(&number);
    // Only a table opening with one subsection from object 0, with a single LF after "xref", is
    // accepted; anything else gives no layout.
    if (!number || layout.tableStart < 0 || !pdf.mid(layout.tableStart).startsWith("xref\n0 ")) {
        return std::nullopt;
    }
    // Skips the 7 bytes of "xref\n0 " to reach the entry count.
    const qsizetype countStart = layout.tableStart + 7;
    const qsizetype countEnd = pdf.indexOf('\n', countStart);
    layout.count = countEnd < 0 ? 0 : pdf.mid(countStart, countEnd - countStart).trimmed().toLongLong(&number);
    layout.firstEntry = countEnd + 1;
    // The entries must end before the startxref keyword, so that reading any entry stays inside
    // the file.
    if (!number || layout.count <= 0 || layout.firstEntry + layout.count * kEntrySize > keyword) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < layout.count; ++i) {
        // Offset 0 and offsets at or past the table are left out of the object list.
        if (const qsizetype offset = EntryOffset(pdf, layout, i); offset > 0 && offset < layout.tableStart) {
            layout.objects.push_back(offset);
        }
    }
    return layout;
}

QByteArrayView Dictionary(const QByteArray& pdf, qsizetype object)
{
    const qsizetype end = pdf.indexOf("endobj", object);
    const qsizetype stream = pdf.indexOf("stream", object);
    // The view stops at whichever comes first, "stream" or "endobj", and runs to the end of the
    // file if neither is found.
    const qsizetype stop = stream >= 0 && (end < 0 || stream < end) ? stream : end;
    return QByteArrayView(pdf).sliced(object, (stop < 0 ? pdf.size() : stop) - object);
}

QByteArray Apply(const QByteArray& pdf, const Layout& layout, std::vector<Edit> edits)
{
    if (edits.empty()) {
        return pdf;
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    // How far an offset moves: by the growth of every edit before it.
    // Each edit is compared with the offset as it was, never with one that
    // earlier edits have already moved.
    const auto moved = [&edits](qsizetype offset) {
        qsizetype growth = 0;
        for (const Edit& edit : edits) {
            growth += edit.at < offset ? edit.bytes.size() - edit.length : 0;
        }
        return offset + growth;
    };

    QByteArray result;
    result.reserve(pdf.size() + 64);
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        // Copies the untouched bytes between edits; each edit's position counts in the original
        // file.
        result += QByteArrayView(pdf).sliced(copied, edit.at - copied);
        result += edit.bytes;
        copied = edit.at + edit.length;
    }
    // The last copy stops at the startxref value, which is replaced by the table's moved offset.
    result += QByteArrayView(pdf).sliced(copied, layout.startxrefValue - copied);
    result += QByteArray::number(moved(layout.tableStart));
    result += QByteArrayView(pdf).sliced(layout.startxrefValueEnd);
    const qsizetype firstEntry = moved(layout.firstEntry);
    for (qsizetype i = 0; i < layout.count; ++i) {
        if (const qsizetype offset = EntryOffset(pdf, layout, i); offset > 0) {
            const QByteArray digits = QByteArray::number(moved(offset)).rightJustified(kOffsetDigits, '0');
            // The offset is padded to 10 digits, so each entry keeps its 20 bytes and the later
            // entries stay where `firstEntry` puts them.
            result.replace(firstEntry + i * kEntrySize, kOffsetDigits, digits);
        }
    }
    return result;
}

}  // namespace sheet::pdf_edits
