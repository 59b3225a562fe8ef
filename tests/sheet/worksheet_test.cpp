// The worksheet's options: counts and seeds as teachers type them, and the
// pages a sheet is printed on.
#include "sheet/page_plan.h"
#include "sheet/worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace sheet {

// Found by GoogleTest through the argument's namespace, for readable failures.
inline void PrintTo(const Page& page, std::ostream* out)
{
    *out << (page.kind == Page::Kind::Problems ? "problems " : "answers ") << page.first << '+' << page.count;
}

namespace {

TEST(WorksheetTest, RefusesACountOutsideOneToForty)
{
    for (const int count : {0, -1, 41}) {
        EXPECT_THROW(MakeWorksheet({Method::Mixed, count, 1, true}), std::invalid_argument) << count;
    }
    for (const int count : {1, 40}) {
        EXPECT_EQ(MakeWorksheet({Method::Mixed, count, 1, true}).problems.size(), static_cast<std::size_t>(count));
    }
}

TEST(WorksheetTest, FreshSeedsDiffer)
{
    EXPECT_NE(FreshSeed(), FreshSeed());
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
        {"１２", std::nullopt},  // fullwidth digits
    };
    for (const SeedCase& c : cases) {
        EXPECT_EQ(ParseSeed(c.text), c.seed) << '"' << c.text << '"';
    }
}

struct PlanCase {
    int count;
    bool answers;
    std::vector<Page> pages;
};

// Ten problems to a page; the key on pages of its own, thirty answers each.
TEST(PagePlanTest, ProblemsFillPagesOfTenAndTheKeyFollowsOnItsOwnPages)
{
    using K = Page::Kind;
    const PlanCase cases[] = {
        {1, true, {{K::Problems, 0, 1}, {K::Answers, 0, 1}}},
        {1, false, {{K::Problems, 0, 1}}},
        {10, true, {{K::Problems, 0, 10}, {K::Answers, 0, 10}}},
        {11, false, {{K::Problems, 0, 10}, {K::Problems, 10, 1}}},
        {40,
         true,
         {{K::Problems, 0, 10},
          {K::Problems, 10, 10},
          {K::Problems, 20, 10},
          {K::Problems, 30, 10},
          {K::Answers, 0, 30},
          {K::Answers, 30, 10}}},
    };
    for (const PlanCase& c : cases) {
        EXPECT_EQ(PlanPages(MakeWorksheet({Method::Mixed, c.count, 3, c.answers})), c.pages)
            << c.count << (c.answers ? " with answers" : " without");
    }
}

}  // namespace
}  // namespace sheet
