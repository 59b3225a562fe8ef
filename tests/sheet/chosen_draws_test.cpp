// The problems a teacher would choose, over 1,000 seeded sheets of every
// kind at every level: none a textbook would not print, the three ways of
// 加減法 in their shares, each section easy to hard, and class sets whose
// versions are parallel, number for number.
#include "sheet/worksheet.h"
#include "sheet_options.h"

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace sheet {
namespace {

using drill::Level;

// The sanitizers' build, unoptimised, draws a tenth as many sheets: it looks
// for faults of memory and undefined behaviour, which a tenth shows as well,
// while the release builds hold every rule over all of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kShare = 10;
#else
constexpr int kShare = 1;
#endif
constexpr int kSheets = 1000 / kShare;
constexpr std::uint64_t kClassSets = 20 / kShare;
constexpr int kCount = 6;  // two of each way of 加減法 in a section of 加減法 alone

struct KindLevel {
    const drill::Kind* kind;
    Level level;
};

void PrintTo(const KindLevel& c, std::ostream* out)
{
    *out << c.kind->name << " at level " << static_cast<int>(c.level);
}

std::vector<KindLevel> EveryKindAtEveryLevel()
{
    std::vector<KindLevel> all;
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
            all.push_back({kind, level});
        }
    }
    return all;
}

// "＋0", "－0" or "×0" as a term or factor of its own.
bool WritesAZeroTerm(const std::string& text)
{
    for (const std::string sign : {"＋0", "－0", "×0"}) {
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1)) {
            const std::size_t after = at + sign.size();
            if (after == text.size() || (text[after] != '.' && (text[after] < '0' || text[after] > '9'))) {
                return true;
            }
        }
    }
    return false;
}

class ChosenDrawsTest : public ::testing::TestWithParam<KindLevel> {
protected:
    [[nodiscard]] bool WindowsOwn() const
    {
        return GetParam().level == Level::Advanced && GetParam().kind->windowsDraws;
    }
};

TEST_P(ChosenDrawsTest, EveryProblemIsOneATextbookPrints)
{
    std::array<int, 3> ways{};
    int eliminations = 0;
    for (int seed = 0; seed < kSheets; ++seed) {
        Options options = OneKind(*GetParam().kind, kCount);
        options.level = GetParam().level;
        options.seed = static_cast<std::uint64_t>(seed);
        const Worksheet sheet = MakeWorksheet(options);
        const std::vector<drill::Exercise>& problems = sheet.sections.at(0).exercises;
        // A problem is its rows, and a word problem its story too.
        std::vector<std::pair<std::vector<drill::Relation>, const drill::StoryForm*>> seen;
        int lastWay = 0;
        std::int64_t lastLargest = 0;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const drill::Exercise& exercise = problems[i];
            const std::string name = "seed " + std::to_string(seed) + " (" + std::to_string(i + 1) + ")";
            SCOPED_TRACE(name);
            const drill::Working working = drill::Work(exercise);
            // No term written of a 0, in the problem or its working, at any level.
            for (const drill::Relation& row : exercise.rows) {
                ASSERT_FALSE(WritesAZeroTerm(drill::FormatRelation(row))) << drill::FormatRelation(row);
            }
            for (const drill::WorkingLine& line : working) {
                ASSERT_FALSE(WritesAZeroTerm(drill::FormatWorkingLine(line))) << drill::FormatWorkingLine(line);
            }
            if (WindowsOwn()) {
                continue;  // the drill window's draws, zeros and all
            }
            const auto problem = std::make_pair(exercise.rows, exercise.story ? exercise.story->form : nullptr);
            ASSERT_EQ(std::find(seen.begin(), seen.end(), problem), seen.end()) << "drawn twice";
            seen.push_back(problem);
            for (const auto& [unknown, value] : exercise.answer) {
                ASSERT_NE(value, 0) << "an answer of 0";
            }
            for (const auto& [unknown, value] : exercise.given) {
                ASSERT_NE(value, 0) << "a stated value of 0";
            }
            if (!exercise.given.empty()) {
                // With a and b known, the rows have the stated values alone as their solution.
                const drill::LinearForm one = drill::Equations(exercise.rows.at(0), exercise.answer).at(0);
                const drill::LinearForm two = drill::Equations(exercise.rows.at(1), exercise.answer).at(0);
                ASSERT_NE(one.Coefficient(drill::Unknown::X) * two.Coefficient(drill::Unknown::Y),
                          one.Coefficient(drill::Unknown::Y) * two.Coefficient(drill::Unknown::X));
            }
            const std::int64_t largest = drill::LargestNumber(working);
            // A word problem's numbers are its story's, four digits at most,
            // and its relations choose its way of 加減法.
            if (GetParam().kind->tellsStories) {
                ASSERT_LE(largest, 9999);
                continue;
            }
            if (GetParam().level == Level::Advanced) {
                ASSERT_LE(largest, 300);
                continue;
            }
            // 加減法 from the way that multiplies nothing to the way that
            // multiplies both rows, each from the easiest.
            const int way = drill::EliminationWay(working);
            if (way < 0) {
                continue;
            }
            ++eliminations;
            ++ways.at(static_cast<std::size_t>(way));
            ASSERT_GE(way, lastWay);
            if (way == lastWay) {
                ASSERT_GE(largest, lastLargest);
            }
            lastWay = way;
            lastLargest = largest;
        }
    }
    if (GetParam().level != Level::Advanced && eliminations > 0) {
        const double least = GetParam().level == Level::Basic ? 0.20 : 0.25;
        for (const int count : ways) {
            EXPECT_GE(count, least * eliminations) << ways[0] << " / " << ways[1] << " / " << ways[2];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChosenDrawsTest, ::testing::ValuesIn(EveryKindAtEveryLevel()),
                         [](const ::testing::TestParamInfo<KindLevel>& param) {
                             std::string name(param.param.kind->name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + "_" + std::to_string(static_cast<int>(param.param.level));
                         });

// Every version of a class set holds at each number a problem of the same
// kind, method and way of 加減法, and none the same as another version's there.
TEST(ChosenDrawsClassSetTest, VersionsAreParallelNumberForNumber)
{
    for (const Level level : {Level::Basic, Level::Standard}) {
        for (std::uint64_t seed = 0; seed < kClassSets; ++seed) {
            Options options = SheetOf("mix", 10, seed, true, level);
            options.sections.push_back({drill::FindKind("three-sides"), 10});
            options.versions = 40;
            const std::vector<Worksheet> sheets = MakeClassSet(options);
            for (std::size_t s = 0; s < options.sections.size(); ++s) {
                for (std::size_t i = 0; i < 10; ++i) {
                    SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)) + ", seed " + std::to_string(seed) +
                                 ", section " + std::to_string(s) + ", problem " + std::to_string(i + 1));
                    const drill::Exercise& first = sheets.front().sections.at(s).exercises.at(i);
                    const int way = drill::EliminationWay(drill::Work(first));
                    std::vector<std::vector<drill::Relation>> seen;
                    for (const Worksheet& sheet : sheets) {
                        const drill::Exercise& exercise = sheet.sections.at(s).exercises.at(i);
                        EXPECT_EQ(exercise.kind, first.kind);
                        EXPECT_EQ(exercise.method, first.method);
                        EXPECT_EQ(drill::EliminationWay(drill::Work(exercise)), way);
                        EXPECT_EQ(std::find(seen.begin(), seen.end(), exercise.rows), seen.end());
                        seen.push_back(exercise.rows);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sheet
