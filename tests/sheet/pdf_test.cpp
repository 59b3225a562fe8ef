// The PDF's fonts named as the subsets they are, with the file's cross-
// reference table still pointing at every object.
#include "look/fonts.h"
#include "sheet_options.h"
#include "sheet_render/pdf.h"
#include "sheet_render/pdf_creation_date.h"
#include "sheet_render/pdf_edits.h"
#include "sheet_render/subset_font_names.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace sheet {
namespace {

// Checks that each in-use entry of the table at startxref points at its object.
void ExpectCrossReferenceTrue(const QByteArray& pdf)
{
    // Takes the last startxref in the file, since the offset that points at the live table follows
    // the final one.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    ASSERT_GE(startxref, 0);
    // Skips the nine letters of "startxref" and reads the first line after it as the table's byte
    // offset; an unreadable number gives 0, which fails the next check.
    const qsizetype table = pdf.mid(startxref + 9).trimmed().split('\n').constFirst().trimmed().toLongLong();
    ASSERT_TRUE(pdf.mid(table).startsWith("xref\n0 "));
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    // The second line, "0 N", counts entry 0 (the free head) too, so objects run from 1 to N-1 and
    // N must exceed 1 for any to be checked.
    const int count = lines[1].split(' ')[1].toInt();
    ASSERT_GT(count, 1);
    for (int object = 1; object < count; ++object) {
        // Object k's entry is line k+2, after "xref", "0 N" and the free entry of object 0.
        const QByteArray& entry = lines[object + 2];
        ASSERT_TRUE(entry.endsWith("n ")) << entry.constData();
        // The first ten digits of an entry are the object's byte offset in the file.
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj")) << "object " << object;
    }
}

TEST(PdfTest, EachFaceIsOneTaggedSubsetAndTheTableStaysTrue)
{
    const QByteArray pdf = WritePdf({MakeWorksheet(SheetOf("mix", 40, 11))}, std::nullopt);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QString text = QString::fromLatin1(pdf);
    // Captures each font name that follows /BaseFont up to the next whitespace.
    const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont /(\S+))"));
    QSet<QString> fonts;
    for (const QRegularExpressionMatch& match : baseFont.globalMatch(text)) {
        const QString font = match.captured(1);
        // Six capital letters and a plus sign are the PDF standard's tag for a subset font.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+")).match(font).hasMatch()) << font.toStdString();
        // The descriptor's /FontName must carry the same tagged name as the /BaseFont.
        EXPECT_TRUE(text.contains(QStringLiteral("/FontName /") + font)) << font.toStdString();
        fonts.insert(font);
    }
    // A face per font the sheet asks for: the fixed one of the equations and
    // the proportional one of the title and labels (unless this machine's
    // substitutions give both names one face), each embedded once.
    look::InstallFontSubstitutions();
    // A QSet keeps one entry when both fonts resolve to the same family, so one or two faces are
    // expected.
    const QSet<QString> faces{QFontInfo(look::FixedGothicFont(12)).family(),
                              QFontInfo(look::ProportionalGothicFont(12)).family()};
    // Counting distinct tagged names catches a face embedded twice under two tags.
    EXPECT_EQ(fonts.size(), faces.size()) << QStringList(fonts.begin(), fonts.end()).join(u' ').toStdString();
    ExpectCrossReferenceTrue(pdf);
}

TEST(PdfTest, LeavesAFileNotLaidOutAsQtWritesItAlone)
{
    // An empty file, objects with no table, and a startxref pointing past the end.
    const QByteArray cases[] = {
        "",
        "%PDF-1.4\n1 0 obj\n<< /BaseFont /Face /FontName /ABCDEF+Face >>\nendobj\n",  // no table
        "%PDF-1.4\n<< /FontName /ABCDEF+Face >>\nstartxref\n999999\n%%EOF\n",         // points nowhere
    };
    for (const QByteArray& pdf : cases) {
        EXPECT_EQ(TagSubsetFontNames(pdf), pdf) << pdf.constData();
    }
}

// Three objects and their table, laid out as Qt writes a file.
QByteArray SmallPdf()
{
    // Each object's offset is recorded before it is appended, so the entry points at its "N 0 obj"
    // line.
    const QByteArray objects[] = {
        "1 0 obj\n<< /Type /Catalog >>\nendobj\n",
        "2 0 obj\n<< /CreationDate (D:20261213122956+09'00') >>\nendobj\n",
        "3 0 obj\n<< /Length 4 >>\nstream\nabcd\nendstream\nendobj\n",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 4\n0000000000 65535 f \n";
    for (const QByteArray& object : objects) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += object;
    }
    // At this point pdf.size() is where the table begins, since the table is appended right after
    // the objects.
    return pdf + table + "trailer\n<< /Size 4 >>\nstartxref\n" + QByteArray::number(pdf.size()) + "\n%%EOF\n";
}

TEST(PdfTest, EditsThatGrowOrShrinkTheFileKeepTheTableTrue)
{
    const QByteArray pdf = SmallPdf();
    ExpectCrossReferenceTrue(pdf);
    const std::optional<pdf_edits::Layout> layout = pdf_edits::ReadLayout(pdf);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->objects.size(), 3U);
    const qsizetype catalog = pdf.indexOf("/Catalog");
    const qsizetype date = pdf.indexOf("D:2026");
    // The date string up to, but not including, its closing parenthesis.
    const qsizetype dateLength = pdf.indexOf(')', date) - date;
    struct Case {
        const char* what;
        std::vector<pdf_edits::Edit> edits;
        const char* expected;
    };
    const Case cases[] = {
        {"grows", {{catalog, 0, "/Pages 9 0 R "}}, "<< /Type /Pages 9 0 R /Catalog >>"},
        {"shrinks", {{date, dateLength, "D:1Z"}}, "/CreationDate (D:1Z)"},
        {"both, given out of order", {{date, dateLength, "D:1Z"}, {catalog + 8, 0, " /X 1"}}, "/Catalog /X 1 >>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray edited = pdf_edits::Apply(pdf, *layout, c.edits);
        EXPECT_TRUE(edited.contains(c.expected)) << edited.constData();
        ExpectCrossReferenceTrue(edited);
    }
}

TEST(PdfTest, CreationDateSetInUtcWhateverTheZoneQtWrote)
{
    // The 23-byte date with a +09'00' offset becomes a 17-byte one ending in Z, so object 3 moves
    // back 6 bytes.
    const QByteArray dated = SetCreationDate(SmallPdf(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_TRUE(dated.contains("/CreationDate (D:20231114221320Z)")) << dated.constData();
    ExpectCrossReferenceTrue(dated);
}

}  // namespace
}  // namespace sheet
