// Sheet codes: every sheet a code can hold comes back from its code, and a
// code copied wrongly by hand is refused, never read as another sheet.
#include "sheet/sheet_code.h"

#include "drill/kinds.h"
#include "sheet_options.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace sheet {
namespace {

constexpr std::string_view kSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

Options Sheet(std::vector<Section> sections, std::uint64_t seed)
{
    Options options;
    options.sections = std::move(sections);
    options.seed = seed;
    return options;
}

const drill::Kind* K(const char* name)
{
    return drill::FindKind(name);
}

// The extremes of each field a code holds.
std::vector<Options> Extremes()
{
    std::vector<Options> cases{DefaultOptions(), Sheet({{K("add"), 1}}, 0), Sheet({{K("mix"), 40}}, kMaxCodedSeed)};
    // Every kind, in the table's order and reversed, as many problems of
    // each as 40 allows.
    std::vector<Section> every;
    for (const drill::Kind* kind : drill::Kinds()) {
        every.push_back({kind, kMaxCount / static_cast<int>(drill::Kinds().size())});
    }
    cases.push_back(Sheet(every, 123456789));
    cases.push_back(Sheet({every.rbegin(), every.rend()}, 1));
    every.back().count = 1;
    cases.push_back(Sheet(every, 42));
    cases.push_back(Sheet({{K("three-unknowns"), 39}, {K("add"), 1}}, 7));
    Options choices = Sheet({{K("fractions"), 3}, {K("brackets"), 2}}, 99);
    for (const drill::Level level : {drill::Level::Basic, drill::Level::Advanced}) {
        for (const Paper paper : {Paper::A4, Paper::B5, Paper::B4, Paper::B4Landscape}) {
            for (const int perPage : {0, kMinPerPage, kMaxPerPage}) {
                choices.level = level;
                choices.paper = paper;
                choices.perPage = perPage;
                cases.push_back(choices);
            }
        }
    }
    Options noKey = Sheet({{K("sub"), 5}}, 5);
    noKey.answers = false;
    cases.push_back(noKey);
    Options working = noKey;
    working.answers = true;
    working.steps = true;
    cases.push_back(working);
    // The pupil's page: each of its choices alone, and all of them.
    Options pupil = Sheet({{K("mix"), 10}}, 77);
    pupil.score = false;
    cases.push_back(pupil);
    pupil.answerBoxes = true;
    cases.push_back(pupil);
    pupil.score = true;
    pupil.key = KeyForm::Red;
    cases.push_back(pupil);
    pupil.steps = true;
    pupil.paper = Paper::B4Landscape;
    cases.push_back(pupil);
    return cases;
}

TEST(SheetCodeTest, EverySheetComesBackFromItsCode)
{
    for (const Options& options : Extremes()) {
        const CodeWriting code = SheetCode(options);
        ASSERT_EQ(code.none, NoCode::None);
        SCOPED_TRACE(code.code);
        // Today's 24 characters for up to four sections; a longer code for more.
        if (options.sections.size() <= 4) {
            EXPECT_EQ(code.code.size(), 24U);
        }
        EXPECT_EQ(code.code.size() % 5, 4U);
        EXPECT_EQ(code.code.find_first_not_of(std::string(kSymbols) + "-"), std::string::npos);
        const CodeReading reading = ReadSheetCode(code.code);
        ASSERT_TRUE(reading.options.has_value()) << static_cast<int>(reading.fault);
        EXPECT_EQ(*reading.options, options);
    }
}

// A code printed before sheets had a score box, answer boxes or a key in
// red makes its sheet as printed, without them, and is its own code still:
// one of the first format and one of the open format.
TEST(SheetCodeTest, ACodePrintedBeforeThePupilsPageMakesItsSheetWithoutIt)
{
    for (const std::string code : {"2222-222N-XTJ5-53XZ-THME", "8ZZW-BU43-PDT5-9GS2-RY45"}) {
        SCOPED_TRACE(code);
        const CodeReading read = ReadSheetCode(code);
        ASSERT_TRUE(read.options.has_value());
        EXPECT_FALSE(read.options->score);
        EXPECT_FALSE(HasAnswerBoxes(*read.options));
        EXPECT_EQ(read.options->key, KeyForm::Pages);
        EXPECT_EQ(SheetCode(*read.options).code, code);
        Options scored = *read.options;
        scored.score = true;
        EXPECT_NE(SheetCode(scored).code, code);
    }
}

// The key in red prints its answers in the boxes: its code holds them,
// though the teacher did not tick them.
TEST(SheetCodeTest, TheKeyInRedComesBackWithItsAnswerBoxes)
{
    Options red = Sheet({{K("add"), 6}}, 8);
    red.key = KeyForm::Red;
    const CodeReading read = ReadSheetCode(SheetCode(red).code);
    ASSERT_TRUE(read.options.has_value());
    EXPECT_TRUE(read.options->answerBoxes);
    EXPECT_EQ(read.options->key, KeyForm::Red);
}

// Not held: the title and the class set's size; a version's code is its own.
TEST(SheetCodeTest, HoldsNeitherTheTitleNorTheVersions)
{
    Options options = DefaultOptions();
    options.seed = 31;
    const std::string code = SheetCode(options).code;
    options.title = "小テスト";
    options.versions = 30;
    EXPECT_EQ(SheetCode(options).code, code);
    Options second = options;
    second.seed = VersionSeed(options.seed, 2);
    EXPECT_NE(SheetCode(second).code, code);
}

TEST(SheetCodeTest, ReadsACodeAsATeacherTypesIt)
{
    const std::string code = SheetCode(Sheet({{K("decimals"), 6}}, 2024)).code;
    std::string lower;
    std::string bare;
    std::string fullwidth;  // with an IME on, and 「ー」 between the groups
    for (const char c : code) {
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (c != '-') {
            bare += c;
        }
        const auto wide = static_cast<unsigned>(c - 0x21 + 0xFF01);
        fullwidth += c == '-' ? std::string("ー")
                              : std::string{'\xEF', static_cast<char>(0x80U | ((wide >> 6U) & 0x3FU)),
                                            static_cast<char>(0x80U | (wide & 0x3FU))};
    }
    for (const std::string& typed : {lower, bare, " " + bare.substr(0, 10) + " " + bare.substr(10) + " ", fullwidth}) {
        const CodeReading reading = ReadSheetCode(typed);
        ASSERT_TRUE(reading.options.has_value()) << typed << ": " << static_cast<int>(reading.fault);
        EXPECT_EQ(SheetCode(*reading.options).code, code) << typed;
    }
}

// Any one symbol copied wrongly, and any two neighbours swapped, give a code
// that is refused.
TEST(SheetCodeTest, RefusesEveryCodeOneSlipAway)
{
    const std::string code = SheetCode(Sheet({{K("mix"), 10}}, 77)).code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') {
            continue;
        }
        for (const char other : kSymbols) {
            if (other != code[i]) {
                std::string slipped = code;
                slipped[i] = other;
                EXPECT_FALSE(ReadSheetCode(slipped).options.has_value()) << slipped;
            }
        }
        std::size_t next = i + 1;
        if (next < code.size() && code[next] == '-') {
            ++next;
        }
        if (next < code.size() && code[next] != code[i]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[next]);
            EXPECT_FALSE(ReadSheetCode(swapped).options.has_value()) << swapped;
        }
    }
}

TEST(SheetCodeTest, NamesWhyACodeIsRefused)
{
    const std::string code = SheetCode(DefaultOptions()).code;
    struct Case {
        std::string code;
        CodeFault fault;
    };
    const Case cases[] = {
        {code.substr(0, code.size() - 1), CodeFault::Length},
        {code + "A", CodeFault::Length},
        {"", CodeFault::Length},
        {code + "-AB", CodeFault::Length},
        {code + "-ABC", CodeFault::Length},
        {code + "-ABCDE", CodeFault::Length},
        {code + std::string(45, 'A'), CodeFault::Length},
        {"0" + code.substr(1), CodeFault::Character},
        {"O" + code.substr(1), CodeFault::Character},
        {"1" + code.substr(1), CodeFault::Character},
        {"I" + code.substr(1), CodeFault::Character},
        {"l" + code.substr(1), CodeFault::Character},
        {"シ" + code.substr(1), CodeFault::Character},
    };
    for (const Case& c : cases) {
        const CodeReading reading = ReadSheetCode(c.code);
        EXPECT_FALSE(reading.options.has_value()) << c.code;
        EXPECT_EQ(reading.fault, c.fault) << c.code;
    }
}

// Codes typed wrong in several symbols can pass the check (one in 31
// does). Such a code names no sheet, or a later program's, and is refused
// as mistyped or as newer; one that reads is the very code of the sheet it
// reads as. The largest number twenty symbols hold names no format.
TEST(SheetCodeTest, ACodeThatPassesTheCheckReadsAsItsOwnSheetOrIsRefused)
{
    std::mt19937 random(31);
    std::uniform_int_distribution<std::size_t> symbol(0, kSymbols.size() - 1);
    std::map<CodeFault, int> said;
    for (int i = 0; i < 3000; ++i) {
        std::string payload;
        for (int k = 0; k < 19; ++k) {
            payload += kSymbols[symbol(random)];
        }
        for (const char last : kSymbols) {
            const CodeReading reading = ReadSheetCode(payload + last);
            if (reading.fault != CodeFault::Check) {
                ++said[reading.fault];
                if (reading.options) {
                    const std::string own = SheetCode(*reading.options).code;
                    EXPECT_EQ(own.substr(0, 4) + own.substr(5, 4) + own.substr(10, 4) + own.substr(15, 4) +
                                  own.substr(20, 4),
                              payload + last);
                }
            }
        }
    }
    // Twenty symbols hold 4.43 bands of format 0's size: format 0's own
    // reads about half the time, format 1's is mostly a later program's,
    // the next band is the next format's, and the rest name no format.
    EXPECT_EQ(said.size(), 3U);
    EXPECT_LT(said[CodeFault::None], 3000 / 4);
    EXPECT_GT(said[CodeFault::Newer], 3000 * 2 / 5);
    EXPECT_GT(said[CodeFault::NoSheet], 3000 / 4);
    int passed = 0;
    for (const char last : kSymbols) {
        const CodeReading reading = ReadSheetCode(std::string("ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZ") + last);
        if (reading.fault != CodeFault::Check) {
            ++passed;
            EXPECT_EQ(reading.fault, CodeFault::NoSheet);
        }
    }
    EXPECT_EQ(passed, 1);
}

TEST(SheetCodeTest, NoCodeForWhatACodeCannotHold)
{
    const struct {
        Options options;
        NoCode none;
    } cases[] = {
        {Sheet({{K("mix"), 10}}, kMaxCodedSeed + 1), NoCode::SeedBeforeCodes},
        {Sheet({}, 1), NoCode::NotASheet},
        {Sheet({{K("add"), 30}, {K("sub"), 11}}, 1), NoCode::NotASheet},
        {Sheet({{K("add"), 3}, {K("add"), 3}}, 1), NoCode::NotASheet},
    };
    for (const auto& c : cases) {
        const CodeWriting code = SheetCode(c.options);
        EXPECT_EQ(code.none, c.none);
        EXPECT_EQ(code.code, "");
        EXPECT_FALSE(NoCodeWords(code.none).empty());
    }
}

}  // namespace
}  // namespace sheet
