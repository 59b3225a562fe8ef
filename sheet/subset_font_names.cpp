/*
 * Copies a PDF and puts each subset font's six-capital tag, read from "/FontName /XXXXXX+Name" in
 * an object's dictionary, in front of every bare "/BaseFont /Name" with the same name. It then
 * moves the startxref number and the cross-reference offsets by the bytes inserted before them.
 * FindCrossReference accepts one table shape only, EntryOffset reads its in-use entries, and
 * Dictionary keeps the scans out of stream data. Any shape it cannot parse, or a PDF with nothing
 * to tag, is returned unchanged.
 */
#include "sheet/subset_font_names.h"

#include <QByteArrayView>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace sheet {
namespace {

// A cross-reference entry is exactly 20 bytes: "nnnnnnnnnn ggggg n \n".
constexpr qsizetype kEntrySize = 20;
// The offset field is an entry's first 10 bytes; rewritten offsets are zero-padded back to this
// width so no entry changes length.
constexpr qsizetype kOffsetDigits = 10;

// All positions are byte indices into the whole PDF; -1 means not found.
struct CrossReference {
    qsizetype tableStart = -1;  // where "xref" starts
    qsizetype firstEntry = -1;  // where its first entry starts
    qsizetype count = 0;
    qsizetype startxrefValue = -1;  // the number after "startxref": its start and end
    qsizetype startxrefValueEnd = -1;
};

// The table that startxref points at, with a single subsection "0 N".
std::optional<CrossReference> FindCrossReference(const QByteArray& pdf)
{
    CrossReference xref;
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    if (keyword < 0) {
        return std::nullopt;
    }
    // 9 is the length of "startxref"; whitespace is skipped, then the digits are measured.
    xref.startxrefValue = keyword + 9;
    while (xref.startxrefValue < pdf.size() && std::isspace(static_cast<uchar>(pdf[xref.startxrefValue]))) {
        ++xref.startxrefValue;
    }
    xref.startxrefValueEnd = xref.startxrefValue;
    while (xref.startxrefValueEnd < pdf.size() && std::isdigit(static_cast<uchar>(pdf[xref.startxrefValueEnd]))) {
        ++xref.startxrefValueEnd;
    }
    bool number = false;
    // No digits gives an empty slice, which fails to parse and clears `number`.
    xref.tableStart = pdf.mid(xref.startxrefValue, xref.startxrefValueEnd - xref.startxrefValue).toLongLong(&number);
    // Only a table opening "xref\n0 " passes: a single subsection starting at object 0, with a
    // bare LF after "xref".
    if (!number || xref.tableStart < 0 || !pdf.mid(xref.tableStart).startsWith("xref\n0 ")) {
        return std::nullopt;
    }
    // 7 is the length of "xref\n0 ", so the count starts here.
    const qsizetype countStart = xref.tableStart + 7;
    const qsizetype countEnd = pdf.indexOf('\n', countStart);
    // With no newline the count is 0 and is rejected below; "xref\n0 12\n" gives 12.
    xref.count = countEnd < 0 ? 0 : pdf.mid(countStart, countEnd - countStart).trimmed().toLongLong(&number);
    xref.firstEntry = countEnd + 1;
    // Every entry must end before "startxref", so each later EntryOffset read stays inside the
    // data.
    if (!number || xref.count <= 0 || xref.firstEntry + xref.count * kEntrySize > keyword) {
        return std::nullopt;
    }
    return xref;
}

qsizetype EntryOffset(const QByteArray& pdf, const CrossReference& xref, qsizetype index)
{
    const qsizetype entry = xref.firstEntry + index * kEntrySize;
    // Byte 17 is the type letter: 10 offset digits, a space, 5 generation digits and a space come
    // first.
    if (pdf[entry + 17] != 'n') {
        return -1;  // a free entry
    }
    return pdf.mid(entry, kOffsetDigits).toLongLong();
}

// An object's dictionary: from its start to its stream or its end, so that
// no stream's bytes are ever read as a dictionary.
QByteArrayView Dictionary(const QByteArray& pdf, qsizetype object)
{
    const qsizetype end = pdf.indexOf("endobj", object);
    const qsizetype stream = pdf.indexOf("stream", object);
    // Whichever of "stream" and "endobj" comes first ends the dictionary; with neither, it runs to
    // the end of the data.
    const qsizetype stop = stream >= 0 && (end < 0 || stream < end) ? stream : end;
    return QByteArrayView(pdf).sliced(object, (stop < 0 ? pdf.size() : stop) - object);
}

}  // namespace

QByteArray TagSubsetFontNames(const QByteArray& pdf)
{
    const std::optional<CrossReference> xref = FindCrossReference(pdf);
    if (!xref) {
        return pdf;
    }
    std::vector<qsizetype> objects;
    for (qsizetype i = 0; i < xref->count; ++i) {
        // Offsets of 0 and offsets at or past the table are skipped, so only objects before the
        // table are scanned.
        if (const qsizetype offset = EntryOffset(pdf, *xref, i); offset > 0 && offset < xref->tableStart) {
            objects.push_back(offset);
        }
    }

    // The subsets' tags, by font name, from the descriptors.
    static const QRegularExpression tagged(QStringLiteral(R"(/FontName /([A-Z]{6}\+)([^\s/\[\]<>()]+))"));
    // A later descriptor with the same font name replaces the earlier tag.
    QMap<QByteArray, QByteArray> tags;
    for (const qsizetype object : objects) {
        const QString dictionary = QString::fromLatin1(Dictionary(pdf, object));
        for (const QRegularExpressionMatch& match : tagged.globalMatch(dictionary)) {
            tags.insert(match.captured(2).toLatin1(), match.captured(1).toLatin1());
        }
    }

    // Where each tag goes: before the name in "/BaseFont /Name".
    static const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont /([^\s/\[\]<>()]+))"));
    std::vector<std::pair<qsizetype, QByteArray>> insertions;
    for (const qsizetype object : objects) {
        const QString dictionary = QString::fromLatin1(Dictionary(pdf, object));
        for (const QRegularExpressionMatch& match : baseFont.globalMatch(dictionary)) {
            // A BaseFont that already carries its tag captures "XXXXXX+Name", which is not a key,
            // so it is never tagged twice.
            if (const auto tag = tags.constFind(match.captured(1).toLatin1()); tag != tags.constEnd()) {
                // Latin-1 maps each byte to one character, so a match's index plus the object's
                // start is its byte position.
                insertions.emplace_back(object + match.capturedStart(1), *tag);
            }
        }
    }
    if (insertions.empty()) {
        return pdf;
    }
    // Sorted by position, so the copy below walks forward once.
    std::sort(insertions.begin(), insertions.end());

    qsizetype inserted = 0;
    for (const auto& insertion : insertions) {
        inserted += insertion.second.size();
    }
    // An offset moves by every tag inserted strictly before it: with 7-byte tags at 100 and 500,
    // an object at 300 moves to 307 and one at 600 to 614.
    const auto moved = [&insertions](qsizetype offset) {
        for (const auto& [at, tag] : insertions) {
            offset += at < offset ? tag.size() : 0;
        }
        return offset;
    };

    QByteArray result;
    result.reserve(pdf.size() + inserted + 1);
    qsizetype copied = 0;
    for (const auto& [at, tag] : insertions) {
        result += QByteArrayView(pdf).sliced(copied, at - copied);
        result += tag;
        copied = at;
    }
    // All insertions lie before the table, so the startxref number becomes the old table start
    // plus `inserted`.
    result += QByteArrayView(pdf).sliced(copied, xref->startxrefValue - copied);
    result += QByteArray::number(xref->tableStart + inserted);
    result += QByteArrayView(pdf).sliced(xref->startxrefValueEnd);
    // The table lies after every object, so `inserted` bytes further on.
    for (qsizetype i = 0; i < xref->count; ++i) {
        if (const qsizetype offset = EntryOffset(pdf, *xref, i); offset > 0) {
            const QByteArray digits = QByteArray::number(moved(offset)).rightJustified(kOffsetDigits, '0');
            // Same-width digits keep every entry 20 bytes; free entries are left as they were.
            result.replace(xref->firstEntry + inserted + i * kEntrySize, kOffsetDigits, digits);
        }
    }
    return result;
}

}  // namespace sheet
