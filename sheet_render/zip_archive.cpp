/*
 * Builds a zip archive in memory with libzip. An empty buffer source is opened as an archive, and
 * each entry is added from its own bytes, stored or deflated at level 9. Every entry is stamped
 * with the same MS-DOS time. Once zip_close has written the archive into the kept source, its
 * bytes are read back. Any failure gives an empty array.
 */
#include "sheet_render/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace sheet {
namespace {

// A zip time: the date and the time of day in MS-DOS's two 16-bit fields.
struct DosTime {
    zip_uint16_t time;
    zip_uint16_t date;
};

DosTime DosTimeOf(const QDateTime& when)
{
    const QDateTime utc = when.toUTC();
    const QDateTime first(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime last(QDate(2107, 12, 31), QTime(23, 59, 58), Qt::UTC);
    // Times are clamped to the range the fields can hold: seven year bits from 1980 and seconds in
    // steps of two.
    const QDateTime kept = std::clamp(utc, first, last);
    const QDate date = kept.date();
    const QTime time = kept.time();
    // For example, 14:35:07 becomes 14<<11 | 35<<5 | 3 = 28672 + 1120 + 3 = 29795.
    return {static_cast<zip_uint16_t>((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2)),
            static_cast<zip_uint16_t>(((date.year() - 1980) << 9) | (date.month() << 5) | date.day())};
}

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The archive's bytes, once it is closed into `source`.
QByteArray ReadAll(zip_source_t* source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(source) != 0) {
        return {};
    }
    QByteArray bytes;
    // The size is used only when stat marks it valid. A short read clears the bytes, so the caller
    // gets an empty array rather than part of an archive.
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
        bytes.resize(static_cast<qsizetype>(stat.size));
        if (zip_source_read(source, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            bytes.clear();
        }
    }
    zip_source_close(source);
    return bytes;
}

}  // namespace

QByteArray ZipArchive(const std::vector<ZipEntry>& entries, const QDateTime& time)
{
    zip_error_t error;
    zip_error_init(&error);
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!memory) {
        return {};
    }
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return {};
    }
    // The archive frees the source it was opened on when it closes: kept,
    // so that its bytes can be read afterwards.
    zip_source_keep(memory.get());
    const DosTime stamp = DosTimeOf(time);
    bool added = true;
    for (const ZipEntry& entry : entries) {
        // The bytes stay in `entries` until zip_close reads them.
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.constData(),
                                                static_cast<zip_uint64_t>(entry.bytes.size()), 0);
        const zip_int64_t index = bytes == nullptr
                                      ? -1
                                      : zip_file_add(archive, entry.name.toUtf8().constData(), bytes, ZIP_FL_ENC_UTF_8);
        // A failed buffer or add stops the loop, and the archive is then discarded whole.
        if (index < 0) {
            zip_source_free(bytes);
            added = false;
            break;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        added = zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                         entry.stored ? 0 : 9) == 0 &&
                zip_file_set_dostime(archive, at, stamp.time, stamp.date, 0) == 0;
        if (!added) {
            break;
        }
    }
    if (!added) {
        zip_discard(archive);
        return {};
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close still leaves the archive to be discarded.
        zip_discard(archive);
        return {};
    }
    return ReadAll(memory.get());
}

}  // namespace sheet
