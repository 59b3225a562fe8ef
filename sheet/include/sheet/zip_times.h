// The modification times of a zip archive's entries, set to a given time:
// Qt's ODF writer stamps each entry with the time of writing, and a file
// that must come out the same byte for byte (SOURCE_DATE_EPOCH) needs a
// fixed one.
#pragma once

#include <QByteArray>
#include <QDateTime>

namespace sheet {

// `zip` with every entry's time, in its local header and in the central
// directory, set to `time` in UTC (zip times have no zone). Times before
// 1980 or after 2107, which the format cannot hold, become its first or
// last. An archive it cannot read (one with a comment, zip64, a damaged
// directory) comes back unchanged.
QByteArray SetZipEntryTimes(const QByteArray& zip, const QDateTime& time);

}  // namespace sheet
