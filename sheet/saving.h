// Saving a worksheet: the format a file name asks for, the file's bytes, and
// writing them whole or not at all.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QSaveFile;

namespace sheet {

enum class Format { Pdf, Odt, Text };

// The format of a file name's extension (.pdf, .odt, .txt, in any case), or
// nothing for another.
std::optional<Format> FormatForPath(const QString& path);

// The worksheet in `format`; empty if it could not be made. PDF and ODT need
// a QGuiApplication.
QByteArray Render(const Worksheet& worksheet, Format format);

// Writing goes through QSaveFile: the bytes go to a temporary file beside
// the target, which takes the target's place only once complete, so a
// failure leaves any earlier file as it was. Each function returns an empty
// string on success, else one line saying what went wrong.

// Opens `file` for writing.
QString BeginWriting(QSaveFile& file);

// Writes `bytes` to the opened `file` and puts it in place.
QString FinishWriting(QSaveFile& file, const QByteArray& bytes);

// Both: writes `bytes` whole to `path`.
QString SaveWhole(const QString& path, const QByteArray& bytes);

}  // namespace sheet
