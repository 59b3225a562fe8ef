// Word problems are truly varied: a sheet of one kind tells mostly different
// stories, and a class set's versions tell many at each number. A story is
// told again where its text, every number masked, is the same.
#include "sheet/worksheet.h"
#include "sheet_options.h"

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/story.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sheet {
namespace {

using drill::Level;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kShare = 10;
#else
constexpr int kShare = 1;
#endif
constexpr std::uint64_t kSheets = 1000 / kShare;

// The story with each run of digits (and a decimal point in one) as "#".
std::string Masked(const drill::Exercise& exercise)
{
    const std::string text = drill::StoryText(*exercise.story);
    std::string masked;
    bool inNumber = false;
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (inNumber && c == '.');
        if (!digit) {
            masked += c;
        } else if (!inNumber) {
            masked += '#';
        }
        inNumber = digit;
    }
    return masked;
}

std::vector<const drill::Kind*> WordKinds()
{
    std::vector<const drill::Kind*> kinds;
    for (const drill::Kind* kind : drill::Kinds()) {
        if (kind->tellsStories) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

TEST(WordVarietyTest, ANineProblemSheetTellsAtLeastSixStories)
{
    ASSERT_FALSE(WordKinds().empty());
    for (const drill::Kind* kind : WordKinds()) {
        for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
            for (std::uint64_t seed = 0; seed < kSheets; ++seed) {
                const Worksheet sheet = MakeWorksheet(SheetOf(kind->name.data(), 9, seed, true, level));
                std::set<std::string> stories;
                for (const drill::Exercise& exercise : ExercisesOf(sheet)) {
                    stories.insert(Masked(exercise));
                }
                ASSERT_GE(stories.size(), 6U) << kind->name << " level " << static_cast<int>(level) << " seed " << seed;
            }
        }
    }
}

TEST(WordVarietyTest, AFortyVersionClassSetTellsAtLeastEightStoriesAtEachNumber)
{
    constexpr int kCount = 5;
    for (const drill::Kind* kind : WordKinds()) {
        for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
            Options options = SheetOf(kind->name.data(), kCount, 7, true, level);
            options.versions = 40;
            const std::vector<Worksheet> sheets = MakeClassSet(options);
            for (std::size_t i = 0; i < kCount; ++i) {
                std::set<std::string> stories;
                for (const Worksheet& sheet : sheets) {
                    stories.insert(Masked(ExercisesOf(sheet).at(i)));
                }
                EXPECT_GE(stories.size(), 8U)
                    << kind->name << " level " << static_cast<int>(level) << " (" << i + 1 << ")";
            }
        }
    }
}

}  // namespace
}  // namespace sheet
