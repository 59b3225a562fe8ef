/*
 * Adds each embedded font subset's six-letter tag to the "/BaseFont" names that match it. A first
 * pass over every object's dictionary maps untagged font names to tags taken from "/FontName
 * /TAG+Name". A second pass records a zero-length insertion at each matching "/BaseFont" name, and
 * pdf_edits::Apply writes all of them against the layout read at the start.
 */
#include "sheet_render/subset_font_names.h"

#include "sheet_render/pdf_edits.h"

#include <QMap>
#include <QRegularExpression>

#include <optional>
#include <utility>
#include <vector>

namespace sheet {

QByteArray TagSubsetFontNames(const QByteArray& pdf)
{
    const std::optional<pdf_edits::Layout> layout = pdf_edits::ReadLayout(pdf);
    if (!layout) {
        // When the layout cannot be read, the PDF comes back unchanged.
        return pdf;
    }

    // The subsets' tags, by font name, from the descriptors.
    static const QRegularExpression tagged(QStringLiteral(R"(/FontName /([A-Z]{6}\+)([^\s/\[\]<>()]+))"));
    QMap<QByteArray, QByteArray> tags;
    for (const qsizetype object : layout->objects) {
        const QString dictionary = QString::fromLatin1(pdf_edits::Dictionary(pdf, object));
        for (const QRegularExpressionMatch& match : tagged.globalMatch(dictionary)) {
            // If a name appears in more than one descriptor, QMap::insert replaces the earlier
            // entry, so the name keeps the tag found last.
            tags.insert(match.captured(2).toLatin1(), match.captured(1).toLatin1());
        }
    }

    // Where each tag goes: before the name in "/BaseFont /Name".
    static const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont /([^\s/\[\]<>()]+))"));
    std::vector<pdf_edits::Edit> insertions;
    for (const qsizetype object : layout->objects) {
        const QString dictionary = QString::fromLatin1(pdf_edits::Dictionary(pdf, object));
        for (const QRegularExpressionMatch& match : baseFont.globalMatch(dictionary)) {
            if (const auto tag = tags.constFind(match.captured(1).toLatin1()); tag != tags.constEnd()) {
                // No bytes are replaced at the name's start, so "/BaseFont /Name" becomes
                // "/BaseFont /TAG+Name". A name that is already tagged matches no untagged key and
                // is left as it is.
                insertions.push_back({object + match.capturedStart(1), 0, *tag});
            }
        }
    }
    return pdf_edits::Apply(pdf, *layout, std::move(insertions));
}

}  // namespace sheet
