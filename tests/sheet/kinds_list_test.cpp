// The one reader of a list of kinds, as the command line, the browser's form
// and the remembered settings give it: every fault named with its item, no
// sections left over from the items before it, and no count that wraps.
#include "sheet/kinds_list.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

TEST(KindsListTest, ReadsSectionsInOrderAndWritesThemBack)
{
    const KindsReading reading = ReadKinds("add:5,brackets,fractions:40", 3);
    ASSERT_EQ(reading.fault, KindsFault::TooMany);  // 48 in all
    EXPECT_EQ(reading.total, 48);

    const KindsReading fits = ReadKinds("add:5,brackets,fractions:7", 3);
    ASSERT_EQ(fits.fault, KindsFault::None);
    const std::vector<Section> expected{
        {drill::FindKind("add"), 5}, {drill::FindKind("brackets"), 3}, {drill::FindKind("fractions"), 7}};
    EXPECT_EQ(fits.sections, expected);
    EXPECT_EQ(WriteKinds(fits.sections), "add:5,brackets:3,fractions:7");
    EXPECT_EQ(ReadKinds(WriteKinds(fits.sections), 1).sections, expected);
}

TEST(KindsListTest, RefusesEachFaultByItsItemAndKeepsNoSections)
{
    struct Case {
        const char* text;
        KindsFault fault;
        const char* item;
    };
    const Case cases[] = {
        {"", KindsFault::EmptyItem, ""},
        {"add:2,,sub:2", KindsFault::EmptyItem, ""},
        {"add:2,:4", KindsFault::EmptyItem, ":4"},
        {"add:2,cubes:4", KindsFault::UnknownKind, "cubes"},
        {"add:20,add:20", KindsFault::Repeated, "add"},
        {"add:-5,sub:3", KindsFault::BadCount, "add:-5"},
        {"sub:3,add:0", KindsFault::BadCount, "add:0"},
        {"add:41", KindsFault::BadCount, "add:41"},
        {"add: 4", KindsFault::BadCount, "add: 4"},
        {"add:4x", KindsFault::BadCount, "add:4x"},
        {"add:2147483647,sub:2147483647,mix:4", KindsFault::BadCount, "add:2147483647"},
        {"add:4294967298", KindsFault::BadCount, "add:4294967298"},
        {"add:20,sub:20,mix:1", KindsFault::TooMany, "add:20,sub:20,mix:1"},
    };
    for (const Case& c : cases) {
        const KindsReading reading = ReadKinds(c.text, 10);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        EXPECT_EQ(reading.item, c.item) << c.text;
        EXPECT_TRUE(reading.sections.empty()) << c.text;
    }
}

}  // namespace
}  // namespace sheet
