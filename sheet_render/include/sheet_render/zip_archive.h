// A zip archive made whole in memory, entry by entry in the order given:
// the container of an OpenDocument file, saved afterwards through the
// sheet's one save path (never through the zip library's own temporary
// file).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace sheet {

struct ZipEntry {
    QString name;  // the path inside the archive, with "/" between folders
    QByteArray bytes;
    bool stored = false;  // false: deflated
};

// The archive of `entries`, each stamped with `time` in UTC (zip times have
// no zone, so a time zone never changes the bytes); a time outside 1980 ...
// 2107, which the format cannot hold, becomes its first or last. Empty if
// the library fails.
QByteArray ZipArchive(const std::vector<ZipEntry>& entries, const QDateTime& time);

}  // namespace sheet
