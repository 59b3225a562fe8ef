// The printed worksheet: one painting routine for the PDF, the printer and
// the preview, so all three show the same pages.
#pragma once

#include "sheet/document.h"
#include "sheet/worksheet.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace sheet {

// Sets `paper` on `device`, portrait, with no margins of the device's own
// (the pages keep their own inside the paper). A printer may keep wider
// margins; the pages then shrink to fit.
void UseSheetPaper(QPagedPaintDevice& device, Paper paper);

// Paints the document's pages on `device`, each after the first on a new
// page, in its order: every sheet's problems, then every sheet's key. The
// pages are laid out on A4 and scaled to the device's paper. False if the
// device cannot be painted on or there is no page.
bool PaintSheet(QPagedPaintDevice& device, const Document& document);

// The same for the sheets of a class set, through their document.
bool PaintSheet(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets);

// The characters of a teacher's `title` (UTF-8) that no font here can
// print, each once, in order: each stands as an empty box in the printed
// title. Empty when all of them print.
std::u32string UnprintableCharacters(const std::string& title);

}  // namespace sheet
