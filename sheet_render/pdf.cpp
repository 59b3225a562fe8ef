/*
 * Renders worksheets to PDF bytes in memory, taking the title and paper from the first sheet, then
 * tags the subset font names and, when a time is given, fixes the creation date.
 */
#include "sheet_render/pdf.h"

#include "sheet/wording.h"
#include "sheet_render/painting.h"
#include "sheet_render/pdf_creation_date.h"
#include "sheet_render/subset_font_names.h"

#include <QBuffer>
#include <QPdfWriter>

namespace sheet {

QByteArray WritePdf(const std::vector<Worksheet>& sheets, const std::optional<QDateTime>& fixedTime)
{
    if (sheets.empty()) {
        return {};
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(Title(sheets.front().options)));
        writer.setCreator(QStringLiteral("quorlin-sheet"));
        UseSheetPaper(writer, sheets.front().options.paper);
        if (!PaintSheet(writer, sheets)) {
            // A failed paint returns an empty array, the same result as for no sheets.
            return {};
        }
    }
    const QByteArray tagged = TagSubsetFontNames(bytes);
    return fixedTime ? SetCreationDate(tagged, *fixedTime) : tagged;
}

}  // namespace sheet
