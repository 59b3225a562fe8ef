// The printed worksheet: one painting routine for the PDF, the printer and
// the preview, so all three show the same pages.
#pragma once

#include "sheet/worksheet.h"

class QPagedPaintDevice;

namespace sheet {

// Sets the sheet's paper on `device`: A4 portrait, with no margins of the
// device's own (the pages keep their own inside the paper). A printer may
// keep wider margins; the pages then shrink to fit.
void UseSheetPaper(QPagedPaintDevice& device);

// Paints every page of the worksheet on `device`, each after the first on a
// new page. The pages are laid out on A4 and scaled to the device's paper.
// False if the device cannot be painted on.
bool PaintSheet(QPagedPaintDevice& device, const Worksheet& worksheet);

}  // namespace sheet
