// A class set as a PDF: pages of the sheets' paper painted by PaintSheet,
// with real text in subsets of the Japanese faces, so it can be searched and
// copied.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <vector>

namespace sheet {

// Needs a QGuiApplication (for the fonts). Empty if the PDF could not be
// made (or there is no sheet). Its title is the first sheet's; its creation date is `fixedTime` where given, else now.
//
// The bytes are the same for the same worksheet and time only where Qt's
// hash seed is fixed (QHashSeed::setDeterministicGlobalSeed): Qt numbers the
// fonts' objects in the order of a hash.
QByteArray WritePdf(const std::vector<Worksheet>& sheets, const std::optional<QDateTime>& fixedTime);

}  // namespace sheet
