/*
 * Picks an output format from a file's extension, renders the worksheet to bytes in it, and writes
 * them through QSaveFile so that the target changes only when the write is complete. BeginWriting
 * must open the file before FinishWriting runs, and SaveWhole runs the two in that order.
 */
#include "sheet/saving.h"

#include "sheet/odt.h"
#include "sheet/pdf.h"
#include "sheet/text_form.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace sheet {
namespace {

QString CannotWrite(const QSaveFile& file)
{
    return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

}  // namespace

std::optional<Format> FormatForPath(const QString& path)
{
    // The suffix is the text after the last dot, so "a.tar.PDF" gives "pdf".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return Format::Pdf;
    }
    if (suffix == u"odt") {
        return Format::Odt;
    }
    if (suffix == u"txt") {
        return Format::Text;
    }
    return std::nullopt;
}

QByteArray Render(const Worksheet& worksheet, Format format)
{
    switch (format) {
    case Format::Pdf: return WritePdf(worksheet);
    case Format::Odt: return WriteOdt(worksheet);
    // Text leaves the switch so that the function always ends in a return.
    case Format::Text: break;
    }
    return QByteArray::fromStdString(WriteText(worksheet));
}

QString BeginWriting(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly) ? QString() : CannotWrite(file);
}

QString FinishWriting(QSaveFile& file, const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        // Empty bytes mean rendering failed, and cancelling discards the temporary file, leaving
        // the target as it was.
        file.cancelWriting();
        return QStringLiteral("cannot make the worksheet for %1").arg(QDir::toNativeSeparators(file.fileName()));
    }
    // QSaveFile remembers a failed write and then refuses to commit.
    file.write(bytes);
    return file.commit() ? QString() : CannotWrite(file);
}

QString SaveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const QString error = BeginWriting(file);
    return error.isEmpty() ? FinishWriting(file, bytes) : error;
}

}  // namespace sheet
