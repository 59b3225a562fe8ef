/*
 * Replaces the value of the first /CreationDate string found in the PDF's objects with the given
 * time, leaving the PDF unchanged when its cross-reference layout cannot be read.
 */
#include "sheet_render/pdf_creation_date.h"

#include "sheet_render/pdf_edits.h"

#include <optional>

namespace sheet {

QByteArray SetCreationDate(const QByteArray& pdf, const QDateTime& time)
{
    const std::optional<pdf_edits::Layout> layout = pdf_edits::ReadLayout(pdf);
    if (!layout) {
        return pdf;
    }
    static constexpr QByteArrayView kKey = "/CreationDate (";
    for (const qsizetype object : layout->objects) {
        const QByteArrayView dictionary = pdf_edits::Dictionary(pdf, object);
        const qsizetype key = dictionary.indexOf(kKey);
        // A key with no closing parenthesis after it is skipped, like an object with no key.
        const qsizetype end = key < 0 ? -1 : dictionary.indexOf(')', key);
        if (end < 0) {
            continue;
        }
        // The dictionary view starts at the object's offset, so object + value is the date's
        // position in the whole file.
        const qsizetype value = key + kKey.size();
        // The time is written in UTC as "D:" plus fourteen digits and a trailing Z.
        const QByteArray date = "D:" + time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
        return pdf_edits::Apply(pdf, *layout, {{object + value, end - value, date}});
    }
    return pdf;
}

}  // namespace sheet
