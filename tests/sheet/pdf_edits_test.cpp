// The edits made to Qt's PDF (the creation date, the subset fonts' names)
// keep its cross-reference table true: every entry still points at its
// object, whatever edits come before it, growing or shrinking.
#include "sheet_render/pdf_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace sheet::pdf_edits {
namespace {

// A file laid out as Qt writes one: objects, then one table "0 N" and
// startxref. Each object holds a string of its own length, for edits.
QByteArray MadeUpPdf(int objects, std::mt19937& random)
{
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (int i = 1; i <= objects; ++i) {
        offsets.push_back(pdf.size());
        const auto length = static_cast<qsizetype>(std::uniform_int_distribution<int>(0, 40)(random));
        pdf += QByteArray::number(i) + " 0 obj\n<< /Name (" + QByteArray(length, 'a') + ") >>\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(objects + 1) + " >>\nstartxref\n" + QByteArray::number(table) +
           "\n%%EOF\n";
    return pdf;
}

// Edits at random places inside the objects' strings, none overlapping,
// each replacing a few bytes with more, fewer or as many.
std::vector<Edit> RandomEdits(const QByteArray& pdf, const Layout& layout, std::mt19937& random)
{
    std::vector<Edit> edits;
    for (const qsizetype object : layout.objects) {
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            continue;
        }
        const qsizetype start = pdf.indexOf('(', object) + 1;
        const qsizetype room = pdf.indexOf(')', start) - start;
        const auto at = start + std::uniform_int_distribution<qsizetype>(0, room)(random);
        const auto length = std::uniform_int_distribution<qsizetype>(0, start + room - at)(random);
        const auto bytes = std::uniform_int_distribution<qsizetype>(0, 12)(random);
        edits.push_back({at, length, QByteArray(bytes, 'z')});
    }
    std::shuffle(edits.begin(), edits.end(), random);  // Apply takes them in any order
    return edits;
}

TEST(PdfEditsTest, EveryEntryStillPointsAtItsObjectAfterRandomEdits)
{
    std::mt19937 random(20261213);
    for (int round = 0; round < 500; ++round) {
        const int objects = std::uniform_int_distribution<int>(1, 12)(random);
        const QByteArray pdf = MadeUpPdf(objects, random);
        const std::optional<Layout> layout = ReadLayout(pdf);
        ASSERT_TRUE(layout);
        ASSERT_EQ(layout->objects.size(), static_cast<std::size_t>(objects));
        const std::vector<Edit> edits = RandomEdits(pdf, *layout, random);

        const QByteArray edited = Apply(pdf, *layout, edits);
        const std::optional<Layout> after = ReadLayout(edited);
        ASSERT_TRUE(after) << "round " << round << ": startxref no longer finds the table";
        ASSERT_EQ(after->objects.size(), static_cast<std::size_t>(objects)) << "round " << round;
        for (int i = 0; i < objects; ++i) {
            EXPECT_TRUE(edited.sliced(after->objects[static_cast<std::size_t>(i)])
                            .startsWith(QByteArray::number(i + 1) + " 0 obj"))
                << "round " << round << ": the entry of object " << i + 1 << " points elsewhere";
        }
        // And the edits themselves are made: the file grows by what they add.
        qsizetype growth = 0;
        for (const Edit& edit : edits) {
            growth += edit.bytes.size() - edit.length;
        }
        EXPECT_EQ(edited.size(),
                  pdf.size() + growth +
                      (QByteArray::number(after->tableStart).size() - QByteArray::number(layout->tableStart).size()));
    }
}

}  // namespace
}  // namespace sheet::pdf_edits
