/*
 * Paints the worksheet through QPdfWriter into an in-memory buffer, then rewrites the finished
 * bytes: subset font names are tagged and, when a fixed time is given, the creation date is set.
 */
#include "sheet/pdf.h"

#include "sheet/painting.h"
#include "sheet/pdf_creation_date.h"
#include "sheet/subset_font_names.h"
#include "sheet/wording.h"

#include <QBuffer>
#include <QPdfWriter>

namespace sheet {

QByteArray WritePdf(const Worksheet& worksheet, const std::optional<QDateTime>& fixedTime)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(Title(worksheet.options)));
        writer.setCreator(QStringLiteral("quorlin-sheet"));
        UseSheetPaper(writer);
        // A failed paint returns an empty array, which callers read as no PDF.
        if (!PaintSheet(writer, worksheet)) {
            return {};
        }
    }
    const QByteArray tagged = TagSubsetFontNames(bytes);
    return fixedTime ? SetCreationDate(tagged, *fixedTime) : tagged;
}

}  // namespace sheet
