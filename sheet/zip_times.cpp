#include "sheet/zip_times.h"

#include <QtEndian>

#include <algorithm>

namespace sheet {
namespace {

constexpr quint32 kEndSignature = 0x06054b50;        // end of central directory
constexpr quint32 kDirectorySignature = 0x02014b50;  // central directory entry
constexpr quint32 kLocalSignature = 0x04034b50;      // local file header
// These are the fixed parts of each record; names, extra fields and comments of variable length
// follow them.
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kDirectoryEntrySize = 46;
constexpr qsizetype kLocalHeaderSize = 30;

struct DosTime {
    quint16 time;
    quint16 date;
};

// Works in UTC with two-second steps: 14:30:45 becomes (14 << 11) | (30 << 5) | 22, which stores
// 44 seconds. Years outside 1980 ... 2107, the range of the 7-bit year field, are clamped to its
// ends.
DosTime ToDos(const QDateTime& when)
{
    const QDateTime utc = when.toUTC();
    const int year = utc.date().year();
    if (year < 1980) {
        return {0, (1 << 5) | 1};  // 1980-01-01 00:00:00
    }
    if (year > 2107) {
        return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};  // 2107-12-31 23:59:58
    }
    const QTime t = utc.time();
    const QDate d = utc.date();
    return {static_cast<quint16>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2)),
            static_cast<quint16>(((year - 1980) << 9) | (d.month() << 5) | d.day())};
}

quint16 Read16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Read32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void Write(QByteArray& bytes, qsizetype at, DosTime time)
{
    qToLittleEndian<quint16>(time.time, bytes.data() + at);
    qToLittleEndian<quint16>(time.date, bytes.data() + at + 2);
}

bool Fits(const QByteArray& bytes, qsizetype at, qsizetype size)
{
    // Comparing against bytes.size() - size instead of computing at + size keeps the sum from
    // overflowing.
    return at >= 0 && size >= 0 && at <= bytes.size() - size;
}

}  // namespace

QByteArray SetZipEntryTimes(const QByteArray& zip, const QDateTime& time)
{
    // Looks only at the last 22 bytes, so an archive that ends in a comment fails the signature
    // check and comes back unchanged.
    const qsizetype end = zip.size() - kEndSize;
    if (!Fits(zip, end, kEndSize) || Read32(zip, end) != kEndSignature) {
        return zip;
    }
    const quint16 entries = Read16(zip, end + 10);
    qsizetype entry = Read32(zip, end + 16);
    const DosTime dos = ToDos(time);
    // Writes go to this copy, so a failure partway through still returns the input untouched.
    QByteArray result = zip;
    for (quint16 i = 0; i < entries; ++i) {
        if (!Fits(zip, entry, kDirectoryEntrySize) || Read32(zip, entry) != kDirectorySignature) {
            return zip;
        }
        const qsizetype local = Read32(zip, entry + 42);
        if (!Fits(zip, local, kLocalHeaderSize) || Read32(zip, local) != kLocalSignature) {
            return zip;
        }
        Write(result, entry + 12, dos);
        Write(result, local + 10, dos);
        // The name, extra-field and comment lengths at offsets 28, 30 and 32 give where the next
        // entry starts.
        entry += kDirectoryEntrySize + Read16(zip, entry + 28) + Read16(zip, entry + 30) + Read16(zip, entry + 32);
    }
    return result;
}

}  // namespace sheet
