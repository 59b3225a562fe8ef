// The worksheet's options: counts and seeds as teachers type them, and the
// pages a sheet is printed on.
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/title_rule.h"
#include "sheet/typed_text.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"
#include "sheet_options.h"

#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace sheet {

// Found by GoogleTest through the argument's namespace, for readable failures.
inline void PrintTo(const Page& page, std::ostream* out)
{
    *out << (page.kind == Page::Kind::Problems ? "problems" : "answers");
    for (const Column& column : page.columns) {
        *out << ' ' << column.first << '+' << column.count;
    }
}

namespace {

TEST(WorksheetTest, RefusesACountOutsideOneToForty)
{
    for (const int count : {0, -1, 41}) {
        EXPECT_THROW(MakeWorksheet(SheetOf("mix", count, 1)), std::invalid_argument) << count;
    }
    for (const int count : {1, 40}) {
        EXPECT_EQ(ExercisesOf(MakeWorksheet(SheetOf("mix", count, 1))).size(), static_cast<std::size_t>(count));
    }
}

// Sections whose counts would wrap an int's total back into range, and a
// kind in two sections (which no code can hold), are refused before any
// problem is drawn.
TEST(WorksheetTest, RefusesCountsThatWrapAndAKindTwice)
{
    const auto* add = drill::FindKind("add");
    const auto* sub = drill::FindKind("sub");
    const auto* mix = drill::FindKind("mix");
    const int most = std::numeric_limits<int>::max();
    const std::vector<std::vector<Section>> refused = {
        {{add, most}, {sub, most}, {mix, 4}},
        {{add, 20}, {add, 20}},
    };
    for (const std::vector<Section>& sections : refused) {
        Options options;
        options.sections = sections;
        EXPECT_THROW(MakeWorksheet(options), std::invalid_argument) << sections.size();
    }
    Options wrapping;
    wrapping.sections = refused.front();
    EXPECT_EQ(ProblemCount(wrapping), std::int64_t{most} * 2 + 4);
}

// Fresh seeds are never repeated, not even by calls quicker than a clock's
// tick, and spread over all 64 bits: each bit is set in some and clear in
// others (a clock alone leaves the top bits clear, a 32-bit source the top
// half). By chance a bit stays the same in all 200 with odds of 2^-199.
// Over every bit a sheet code holds, and none beyond.
TEST(WorksheetTest, FreshSeedsDifferAndSpreadOverEveryBitACodeHolds)
{
    constexpr int kSeeds = 200;
    std::set<std::uint64_t> seeds;
    std::uint64_t anySet = 0;
    std::uint64_t allSet = ~std::uint64_t{0};
    for (int i = 0; i < kSeeds; ++i) {
        const std::uint64_t seed = FreshSeed();
        seeds.insert(seed);
        anySet |= seed;
        allSet &= seed;
    }
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(kSeeds));
    EXPECT_EQ(anySet, kMaxCodedSeed) << std::hex << "bits never set: " << (kMaxCodedSeed & ~anySet);
    EXPECT_EQ(allSet, 0u) << std::hex << "bits always set: " << allSet;
}

// A seed printed on a sheet makes the same sheet in every later version: for
// 混合, the coin before each problem and then its generator's draws. These
// are the problems this seed made when the seeds were first printed.
TEST(WorksheetTest, ASeedMakesTheSheetItFirstMade)
{
    using drill::SlopeEquation;
    using drill::StandardEquation;
    constexpr auto kAddSubtract = drill::Method::AddSubtract;
    constexpr auto kSubstitution = drill::Method::Substitution;
    const std::vector<drill::Problem> expected = {
        {kSubstitution, StandardEquation{16, 15, -38}, SlopeEquation{1, -17}, 7, -10},
        {kSubstitution, SlopeEquation{3, 28}, StandardEquation{3, -5, -20}, -10, -2},
        {kAddSubtract, StandardEquation{-3, 1, 11}, StandardEquation{-7, -3, -33}, 0, 11},
        {kSubstitution, SlopeEquation{1, 4}, StandardEquation{-20, 11, -1}, 5, 9},
        {kAddSubtract, StandardEquation{-1, 1, 9}, StandardEquation{-3, 10, -36}, -18, -9},
        {kSubstitution, StandardEquation{7, -2, 18}, SlopeEquation{22, 28}, -2, -16},
        {kSubstitution, SlopeEquation{2, -11}, StandardEquation{-7, 4, -38}, 6, 1},
        {kSubstitution, SlopeEquation{10, -29}, StandardEquation{11, -2, 40}, 2, -9},
    };
    const Worksheet sheet = MakeWorksheet(SheetOf("mix", 8, 20240917));
    const std::vector<drill::Exercise>& made = ExercisesOf(sheet);
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        const drill::Exercise first = drill::ExerciseOf(expected[i]);
        EXPECT_EQ(made[i].method, first.method) << "problem " << i + 1;
        EXPECT_EQ(made[i].rows, first.rows) << "problem " << i + 1;
        EXPECT_EQ(made[i].answer, first.answer) << "problem " << i + 1;
    }
}

struct SeedCase {
    const char* text;
    std::optional<std::uint64_t> seed;
};

TEST(WorksheetTest, ReadsSeedsAsDigitsWithinSixtyFourBits)
{
    const SeedCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},  // one past the top
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12abc", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"１２", 12},  // fullwidth, as an IME left on types them
        {"１2", 12},
        {"－１", std::nullopt},
        {"１\xEF\xBC", std::nullopt},  // a fullwidth character cut short
        {"１２　", std::nullopt},      // an ideographic space, as any space
    };
    for (const SeedCase& c : cases) {
        EXPECT_EQ(ParseSeed(c.text), c.seed) << '"' << c.text << '"';
    }
}

// What NFKC makes of the forms a Japanese keyboard types, and the dashes
// typed for a hyphen; everything else is kept for the reader to refuse.
TEST(WorksheetTest, FoldsFullwidthFormsAndDashesAsTyped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"０１２３４５６７８９", "0123456789"},
        {"ＡＢＣ－ｘｙｚ", "ABC-xyz"},
        {"ａ　ｂ", "a b"},
        {"2ー2ｰ2‐2‑2‒2–2—2―2−2", "2-2-2-2-2-2-2-2-2-2"},
        {"〜ー～", "〜-~"},  // the wave dash is no hyphen; U+FF5E is ~
        {"χ＝２", "χ=2"},
        {"\xE3\x80", "\xE3\x80"},  // cut short: kept, to be refused
        {"\xFF\xBC\x90", "\xFF\xBC\x90"},
    };
    for (const auto& [typed, folded] : cases) {
        EXPECT_EQ(FoldTyped(typed), folded) << typed;
    }
}

struct PlanCase {
    int count;
    int perPage;
    bool answers;
    std::vector<Page> pages;
};

// A class set: each version drawn from its own seed, so neighbours' sheets
// differ, and version 1 is the sheet its seed makes alone. A set of one is
// that sheet, unlabelled.
TEST(ClassSetTest, EachVersionHasProblemsOfItsOwn)
{
    Options options = SheetOf("add", 10, 2024);
    options.versions = kMaxVersions;
    const std::vector<Worksheet> sheets = MakeClassSet(options);
    ASSERT_EQ(sheets.size(), static_cast<std::size_t>(kMaxVersions));
    std::set<std::string> problemSets;  // each sheet's rows, as printed
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_EQ(sheets[i].version, static_cast<int>(i) + 1);
        EXPECT_EQ(sheets[i].options.seed, VersionSeed(options.seed, static_cast<int>(i) + 1));
        std::string rows;
        for (const drill::Exercise& exercise : sheets[i].sections.front().exercises) {
            for (const drill::Relation& row : exercise.rows) {
                rows.append(drill::FormatProblemEquation(row)).append("\n");
            }
        }
        problemSets.insert(rows);
    }
    EXPECT_EQ(problemSets.size(), sheets.size());
    EXPECT_EQ(sheets.front().sections.front().exercises, MakeWorksheet(options).sections.front().exercises);

    options.versions = 1;
    const std::vector<Worksheet> alone = MakeClassSet(options);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone.front().version, 0);
    for (const int versions : {0, kMaxVersions + 1}) {
        options.versions = versions;
        EXPECT_THROW(MakeClassSet(options), std::invalid_argument) << versions;
    }
}

// A version's code makes that very sheet again, alone, though its draws
// avoid the versions before it; a set asked from a later place goes on from
// there, as the whole set does, numbered as in it. Seeds that wrap at what a
// code holds, and the first draws, which avoid nothing, too.
TEST(ClassSetTest, AVersionsCodeRemakesItAloneAndASetGoesOnFromAPlace)
{
    for (const std::uint64_t seed : {std::uint64_t{77}, kMaxCodedSeed - 1}) {
        for (const int draws : {0, drill::kDraws}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", draws " + std::to_string(draws));
            Options options = SheetOf("mix", 6, seed, true, drill::Level::Basic);
            options.sections.push_back({drill::FindKind("three-sides"), 4});
            options.draws = draws;
            options.versions = 8;
            const std::vector<Worksheet> set = MakeClassSet(options);
            for (const Worksheet& sheet : set) {
                const CodeReading reading = ReadSheetCode(SheetCode(sheet.options).code);
                ASSERT_TRUE(reading.options.has_value()) << sheet.version;
                const Worksheet alone = MakeWorksheet(*reading.options);
                // Alone, a later version keeps its number; the first is the
                // sheet alone, and the first draws' codes hold no place.
                EXPECT_EQ(alone.version, draws != 0 && sheet.version > 1 ? sheet.version : 0);
                for (std::size_t s = 0; s < sheet.sections.size(); ++s) {
                    EXPECT_EQ(alone.sections.at(s).exercises, sheet.sections.at(s).exercises) << sheet.version;
                }
            }
            Options later = set.at(5).options;
            later.versions = 3;
            const std::vector<Worksheet> rest = MakeClassSet(later);
            ASSERT_EQ(rest.size(), 3u);
            for (std::size_t i = 0; i < rest.size(); ++i) {
                EXPECT_EQ(rest[i].version, set.at(5 + i).version);
                EXPECT_EQ(rest[i].sections.at(0).exercises, set.at(5 + i).sections.at(0).exercises);
            }
            later.versions = kMaxVersions - later.place + 1;  // ends beyond the largest set
            EXPECT_THROW(MakeClassSet(later), std::invalid_argument);
        }
    }
}

// A seed a code holds keeps its versions' seeds within what a code holds.
TEST(ClassSetTest, VersionSeedsStayWithinWhatACodeHolds)
{
    EXPECT_EQ(VersionSeed(kMaxCodedSeed, 1), kMaxCodedSeed);
    EXPECT_EQ(VersionSeed(kMaxCodedSeed, 2), 0u);
    EXPECT_EQ(VersionSeed(kMaxCodedSeed + 1, 2), kMaxCodedSeed + 2);
}

TEST(WorksheetTest, TakesATitleOfOneLineAndSixtyCharacters)
{
    std::string kanji;
    for (int i = 0; i < 60; ++i) {
        kanji += "漢";
    }
    using F = TitleFault;
    struct Case {
        std::string title;
        F fault;
    };
    const Case cases[] = {
        {"", F::None},
        {"2年3組　連立方程式の小テスト", F::None},
        {kanji, F::None},
        {kanji + "字", F::TooLong},
        {"一行目\n二行目", F::LineBreak},
        {"tab\there", F::LineBreak},
        {"esc\x1b[31mred", F::LineBreak},
        {"del\x7f", F::LineBreak},
        {"c1\xc2\x85", F::LineBreak},
        {"line\u2028separator", F::LineBreak},
        {"paragraph\u2029separator", F::LineBreak},
        {"nbsp\xc2\xa0ok", F::None},
        {"\U0001F600\U00020BB7 ಘ é", F::None},  // emoji, CJK Extension B, Kannada, a diacritic
        {"lone \xed\xa0\x80 surrogate", F::Malformed},
        {"stray \xff byte", F::Malformed},
        {"cut \xe6\xbc", F::Malformed},
        {"overlong \xc0\xaf", F::Malformed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckTitle(c.title), c.fault) << c.title;
    }
    // Characters, not bytes or UTF-16 units: sixty emoji fit, sixty-one do not.
    std::string emoji;
    for (int i = 0; i < kMaxTitleLength; ++i) {
        emoji += "\U0001F600";
    }
    EXPECT_EQ(CheckTitle(emoji), F::None);
    EXPECT_EQ(CheckTitle(emoji + "!"), F::TooLong);
}

// The same rule read from UTF-16, as the window and the browser hold text:
// a surrogate pair is one character, an unpaired one is refused.
TEST(WorksheetTest, TitlesInUtf16KeepTheSameRule)
{
    struct Case {
        std::u16string title;
        TitleFault fault;
    };
    const Case cases[] = {
        {u"連立方程式\U0001F600", TitleFault::None},
        {u"a\u2028b", TitleFault::LineBreak},
        {std::u16string(u"lone ") + char16_t{0xD83D} + u" high", TitleFault::Malformed},
        {std::u16string(u"lone ") + char16_t{0xDE00} + u" low", TitleFault::Malformed},
        {std::u16string(u"cut ") + char16_t{0xD83D}, TitleFault::Malformed},
        {std::u16string(static_cast<std::size_t>(kMaxTitleLength) + 1, u'字'), TitleFault::TooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckTitle(c.title), c.fault) << c.title.size();
    }
}

// Mix at level 3 takes some ten lines of working: three problems to a
// column leave room for it. A teacher's count a page is kept, the left
// column taking the odd one. The key follows on pages of its own, in two
// columns of one-line answers.
TEST(PagePlanTest, ProblemsFillColumnsAsTheWorkingOrTheTeacherAsksAndTheKeyFollows)
{
    using K = Page::Kind;
    const PlanCase cases[] = {
        {1, 0, true, {{K::Problems, {{0, 1}}}, {K::Answers, {{0, 1}}}}},
        {6, 0, false, {{K::Problems, {{0, 3}, {3, 3}}}}},
        {7, 0, false, {{K::Problems, {{0, 3}, {3, 3}}}, {K::Problems, {{6, 1}}}}},
        {10, 10, true, {{K::Problems, {{0, 5}, {5, 5}}}, {K::Answers, {{0, 10}}}}},
        {10, 5, false, {{K::Problems, {{0, 3}, {3, 2}}}, {K::Problems, {{5, 3}, {8, 2}}}}},
        {5, 2, false, {{K::Problems, {{0, 1}, {1, 1}}}, {K::Problems, {{2, 1}, {3, 1}}}, {K::Problems, {{4, 1}}}}},
        {40,
         0,
         true,
         {{K::Problems, {{0, 3}, {3, 3}}},
          {K::Problems, {{6, 3}, {9, 3}}},
          {K::Problems, {{12, 3}, {15, 3}}},
          {K::Problems, {{18, 3}, {21, 3}}},
          {K::Problems, {{24, 3}, {27, 3}}},
          {K::Problems, {{30, 3}, {33, 3}}},
          {K::Problems, {{36, 3}, {39, 1}}},
          {K::Answers, {{0, 40}}}}},
    };
    for (const PlanCase& c : cases) {
        Options options = SheetOf("mix", c.count, 3, c.answers);
        options.perPage = c.perPage;
        EXPECT_EQ(PlanPages(MakeWorksheet(options)), c.pages)
            << c.count << " at " << c.perPage << (c.answers ? " with answers" : " without");
    }
}

// Problems in three unknowns and with fractions in them have longer
// workings than the plain kinds, and get fewer to a page; as many as a
// teacher asks for fit of any kind.
TEST(PagePlanTest, LongerWorkingsLeaveFewerProblemsToAPage)
{
    const auto mostOnAPage = [](const char* kind, int perPage) {
        Options options = SheetOf(kind, 20, 5, false);
        options.perPage = perPage;
        std::size_t most = 0;
        for (const Page& page : PlanPages(MakeWorksheet(options))) {
            std::size_t problems = 0;
            for (const Column& column : page.columns) {
                problems += static_cast<std::size_t>(column.count);
            }
            most = std::max(most, problems);
        }
        return most;
    };
    EXPECT_EQ(mostOnAPage("mix", 0), 6U);
    EXPECT_EQ(mostOnAPage("three-unknowns", 0), 4U);
    EXPECT_EQ(mostOnAPage("fractions", 0), 4U);
    for (const char* kind : {"three-unknowns", "fractions", "find-coefficients"}) {
        EXPECT_EQ(mostOnAPage(kind, kMaxPerPage), static_cast<std::size_t>(kMaxPerPage)) << kind;
    }
}

// Worked solutions run to a dozen lines and more: each stands whole in one
// column, the columns follow one another without a gap in the key, and a
// column closes only when the next entry would not fit below its last.
TEST(PagePlanTest, WorkedSolutionsAreNeverSplitAcrossColumns)
{
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        Options options = SheetOf("mix", kMaxCount, seed);
        options.sections = {{drill::FindKind("mix"), 30}, {drill::FindKind("three-unknowns"), 10}};
        options.steps = true;
        const Worksheet worksheet = MakeWorksheet(options);
        const std::vector<AnswerEntry> key = AnswerKey(worksheet);
        const auto rowsOf = [&key](int entry) { return KeyRows(key[static_cast<std::size_t>(entry)]); };
        int next = 0;
        for (const Page& page : PlanPages(worksheet)) {
            if (page.kind != Page::Kind::Answers) {
                continue;
            }
            ASSERT_FALSE(page.columns.empty());
            EXPECT_LE(page.columns.size(), static_cast<std::size_t>(kKeyColumns));
            for (const Column& column : page.columns) {
                EXPECT_EQ(column.first, next) << "seed " << seed;
                int rows = 0;
                for (int entry = column.first; entry < column.first + column.count; ++entry) {
                    rows += rowsOf(entry);
                }
                EXPECT_LE(rows, kKeyColumnRows) << "seed " << seed << ", entry " << column.first;
                next = column.first + column.count;
                if (next < kMaxCount) {
                    EXPECT_GT(rows + rowsOf(next), kKeyColumnRows) << "seed " << seed;
                }
            }
        }
        EXPECT_EQ(next, kMaxCount) << "seed " << seed;
    }
}

// A class set prints every sheet's problems, then every sheet's key, each
// numbered among its own kind of pages; the key in red copies each sheet's
// problem pages; without the working, the keys are one answer table.
TEST(PagePlanTest, AClassSetPrintsEverySheetsProblemsThenEveryKeyEachNumberedByItself)
{
    using K = Page::Kind;
    using Printed = std::vector<std::tuple<std::size_t, Page::Kind, int, int>>;
    const Printed problems = {
        {0, K::Problems, 1, 2}, {0, K::Problems, 2, 2}, {1, K::Problems, 1, 2},
        {1, K::Problems, 2, 2}, {2, K::Problems, 1, 2}, {2, K::Problems, 2, 2},
    };
    const auto then = [&problems](const Printed& key) {
        Printed all = problems;
        all.insert(all.end(), key.begin(), key.end());
        return all;
    };
    struct Case {
        const char* name;
        bool steps;
        KeyForm key;
        Printed expected;
    };
    const std::vector<Case> cases = {
        {"the working", true, KeyForm::Pages, {}},
        {"one table", false, KeyForm::Pages, then({{0, K::AnswerTable, 1, 1}})},
        {"in red", false, KeyForm::Red,
         then({{0, K::RedKey, 1, 2},
               {0, K::RedKey, 2, 2},
               {1, K::RedKey, 1, 2},
               {1, K::RedKey, 2, 2},
               {2, K::RedKey, 1, 2},
               {2, K::RedKey, 2, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options options = SheetOf("mix", 8, 4);
        options.versions = 3;
        options.steps = c.steps;
        options.key = c.key;
        const std::vector<Worksheet> sheets = MakeClassSet(options);
        Printed printed;
        std::vector<int> keyPages(sheets.size());
        for (const PrintedPage& page : PrintOrder(sheets)) {
            printed.emplace_back(page.sheet, page.page.kind, page.number, page.of);
            if (page.page.kind == K::AnswerTable) {
                EXPECT_EQ(page.page.versions, (Column{0, 3}));
                continue;
            }
            // Each sheet's plan: two pages of problems, then its key.
            const int planned = (page.page.kind == K::Problems ? 0 : 2) + page.number - 1;
            EXPECT_EQ(page.page, PlanPages(sheets.at(page.sheet)).at(static_cast<std::size_t>(planned)));
            keyPages[page.sheet] += page.page.kind == K::Answers ? 1 : 0;
        }
        if (c.steps) {
            // The working's pages, as many as each sheet's plan has.
            for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
                const std::vector<Page> plan = PlanPages(sheets[sheet]);
                EXPECT_EQ(keyPages[sheet], std::count_if(plan.begin(), plan.end(),
                                                         [](const Page& page) { return page.kind == K::Answers; }));
                EXPECT_GT(keyPages[sheet], 0);
            }
            continue;
        }
        EXPECT_EQ(printed, c.expected);
    }
}

}  // namespace
}  // namespace sheet
