// The worksheet as a PDF: A4 pages painted by PaintSheet, with real text in
// subsets of the Japanese faces, so it can be searched and copied.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>

namespace sheet {

// Needs a QGuiApplication (for the fonts). Empty if the PDF could not be made.
QByteArray WritePdf(const Worksheet& worksheet);

}  // namespace sheet
