// The worksheet as a PDF: A4 pages painted by PaintSheet, with real text in
// subsets of the Japanese faces, so it can be searched and copied.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace sheet {

// Needs a QGuiApplication (for the fonts). Empty if the PDF could not be
// made. Its creation date is `fixedTime` where given, else now.
//
// The bytes are the same for the same worksheet and time only where Qt's
// hash seed is fixed (QHashSeed::setDeterministicGlobalSeed): Qt numbers the
// fonts' objects in the order of a hash.
QByteArray WritePdf(const Worksheet& worksheet, const std::optional<QDateTime>& fixedTime);

}  // namespace sheet
