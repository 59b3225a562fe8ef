// Saving a worksheet: the format a file name asks for, the file's bytes, and
// writing them whole or not at all.
#pragma once

#include "sheet/worksheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <optional>
#include <vector>

namespace sheet {

enum class Format { Pdf, Odt, Text };

// The format of a file name's extension (.pdf, .odt, .txt, in any case), or
// nothing for another.
std::optional<Format> FormatForPath(const QString& path);

// The time that SOURCE_DATE_EPOCH (seconds since 1970, UTC) sets for the
// dates inside a file, so that the same options give the same bytes; nothing
// where it is unset, and the files then carry the time they were made.
// Throws std::invalid_argument, with one line saying why, where it is set to
// anything but a whole number of seconds from 0 to 253402300799 (9999-12-31).
std::optional<QDateTime> SourceDate();

// The class set in `format`, its inner dates set to `fixedTime` where given;
// empty if it could not be made or there is no sheet. The ODT and the text
// walk the set's document (MakeDocument). PDF and ODT need a
// QGuiApplication.
QByteArray Render(const std::vector<Worksheet>& sheets, Format format, const std::optional<QDateTime>& fixedTime);

// A file saved whole or not at all. The bytes go to a temporary file beside
// the target, which takes the target's place only once every byte is
// written, so a failure (a full disk, a kill, a power cut) leaves any
// earlier file as it was. A file replaced keeps its permissions, and its
// owner and group where the process may set them. A target that exists and
// is not a regular file (a folder, a pipe, a device, also through a symbolic
// link) is refused, never replaced; a symbolic link to a regular file is
// written through and stays a link.
//
// Each step returns an empty string on success, else one line saying what
// went wrong, naming the path once.
class SaveFile {
public:
    explicit SaveFile(const QString& path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    // Discards the temporary file unless Commit succeeded.
    ~SaveFile() = default;

    // Checks the target and opens the temporary file.
    QString Open();

    // Writes `bytes` (empty: the sheet could not be made) and puts the file
    // in place.
    QString Commit(const QByteArray& bytes);

private:
    [[nodiscard]] QString Failed(const QString& reason) const;

    QString path_;
    QSaveFile file_;
    struct Earlier {
        QFileDevice::Permissions permissions;
        uint owner;
        uint group;
    };
    std::optional<Earlier> earlier_;  // the file to be replaced, if any
};

// Open and Commit in one: writes `bytes` whole to `path`.
QString SaveWhole(const QString& path, const QByteArray& bytes);

}  // namespace sheet
