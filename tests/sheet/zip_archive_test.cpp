// The ODT's zip archive, read back byte by byte from its local headers: the
// entries in the order given, stored or deflated as asked, and stamped with
// the time given in UTC, whatever zone it was given in.
#include "sheet_render/zip_archive.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdint>

namespace sheet {
namespace {

// One local file header: where an entry's name, method and time are.
struct LocalHeader {
    int method;
    int time;
    int date;
    QByteArray name;
    qsizetype next;  // the offset of the header after it
};

int Word(const QByteArray& bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

LocalHeader ReadHeader(const QByteArray& zip, qsizetype at)
{
    EXPECT_EQ(zip.mid(at, 4), QByteArray("PK\x03\x04", 4));
    const qsizetype compressed = Word(zip, at + 18) | (static_cast<qsizetype>(Word(zip, at + 20)) << 16);
    const int nameLength = Word(zip, at + 26);
    const int extraLength = Word(zip, at + 28);
    return {Word(zip, at + 8), Word(zip, at + 10), Word(zip, at + 12), zip.mid(at + 30, nameLength),
            at + 30 + nameLength + extraLength + compressed};
}

TEST(ZipArchiveTest, KeepsTheEntriesInOrderStoredOrDeflatedAsAsked)
{
    const QByteArray text(2000, 'x');
    const QByteArray zip = ZipArchive({{QStringLiteral("mimetype"), QByteArray("application/x"), true},
                                       {QStringLiteral("content.xml"), text},
                                       {QStringLiteral("META-INF/manifest.xml"), text}},
                                      QDateTime(QDate(2024, 1, 2), QTime(3, 4, 6), Qt::UTC));
    ASSERT_FALSE(zip.isEmpty());
    const LocalHeader mimetype = ReadHeader(zip, 0);
    EXPECT_EQ(mimetype.name, "mimetype");
    EXPECT_EQ(mimetype.method, 0);
    // Stored: the bytes follow the header as they are, where a reader looks
    // for them to know the file.
    EXPECT_EQ(zip.mid(30 + 8, 13), "application/x");
    const LocalHeader content = ReadHeader(zip, mimetype.next);
    EXPECT_EQ(content.name, "content.xml");
    EXPECT_EQ(content.method, 8);
    EXPECT_EQ(ReadHeader(zip, content.next).name, "META-INF/manifest.xml");
}

TEST(ZipArchiveTest, StampsEveryEntryWithTheTimeInUtc)
{
    struct Case {
        const char* what;
        QDateTime time;
        int date;
        int clock;  // MS-DOS fields: day | month << 5 | (year - 1980) << 9; seconds / 2 | minute << 5 | hour << 11
    };
    const QDateTime utc(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    const Case cases[] = {
        {"a time in UTC", utc, 14 | 11 << 5 | 43 << 9, 10 | 13 << 5 | 22 << 11},
        {"the same instant in Tokyo", utc.toTimeZone(QTimeZone("Asia/Tokyo")), 14 | 11 << 5 | 43 << 9,
         10 | 13 << 5 | 22 << 11},
        {"before 1980: its first day", QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), 1 | 1 << 5, 0},
        {"after 2107: its last second", QDateTime(QDate(2200, 6, 1), QTime(12, 0), Qt::UTC), 31 | 12 << 5 | 127 << 9,
         29 | 59 << 5 | 23 << 11},
    };
    for (const Case& c : cases) {
        const QByteArray zip = ZipArchive({{QStringLiteral("a"), "1", true}, {QStringLiteral("b"), "2"}}, c.time);
        const LocalHeader first = ReadHeader(zip, 0);
        const LocalHeader second = ReadHeader(zip, first.next);
        for (const LocalHeader& header : {first, second}) {
            EXPECT_EQ(header.date, c.date) << c.what;
            EXPECT_EQ(header.time, c.clock) << c.what;
        }
    }
}

}  // namespace
}  // namespace sheet
