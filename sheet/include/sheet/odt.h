// A class set as an OpenDocument text (.odt), for editing in a word
// processor: every sheet's problems, each from a new page, then every
// sheet's key; one paragraph per line of the text form, in the same
// notation: each section's heading, every row of every problem and the
// values it states.
//
// OpenDocument drops a paragraph's leading U+0020 unless it is written as
// <text:s/>, and Qt's writer writes a single leading space as a plain one,
// so a word processor would show " 2χ＋3ｙ＝－5" as "2χ＋3ｙ＝－5". The
// equations therefore start with a no-break space (U+00A0), which no reader
// collapses and which looks the same.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <vector>

namespace sheet {

// Needs a QGuiApplication (QTextDocument does). Empty if the document could
// not be written. Its entries carry `fixedTime` where given, else now. As
// for the PDF, the bytes repeat only where Qt's hash seed is fixed: Qt
// writes the styles in the order of a hash.
QByteArray WriteOdt(const std::vector<Worksheet>& sheets, const std::optional<QDateTime>& fixedTime);

}  // namespace sheet
