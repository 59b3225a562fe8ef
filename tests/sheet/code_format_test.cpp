// The sheet code's formats from the inside: format 1 holds every sheet and
// the kinds of any later number, keeps four sections in twenty symbols,
// and refuses in words what a later program writes; the check holds for
// codes of any length.
#include "code_formats.h"

#include "drill/kinds.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace sheet::code {
namespace {

const drill::Kind* K(const char* name)
{
    return drill::FindKind(name);
}

std::vector<Options> Sheets()
{
    std::vector<Options> sheets;
    Options options;
    options.sections = {{K("add"), 1}};
    sheets.push_back(options);
    options.sections = {{K("three-unknowns"), 39}, {K("add"), 1}};
    options.seed = kMaxCodedSeed;
    options.level = drill::Level::Advanced;
    options.steps = true;
    options.perPage = kMaxPerPage;
    options.paper = Paper::B4;
    sheets.push_back(options);
    options.sections.clear();
    for (const drill::Kind* kind : drill::Kinds()) {
        options.sections.push_back({kind, 2});
    }
    options.answers = false;
    options.steps = false;
    options.perPage = kMinPerPage;
    options.paper = Paper::B5;
    options.seed = 65536;
    sheets.push_back(options);
    return sheets;
}

TEST(CodeFormatTest, FormatOneReadsBackEverySheet)
{
    for (const Options& options : Sheets()) {
        const CodeReading reading = ReadFormat1(Format1Number(options));
        ASSERT_TRUE(reading.options.has_value()) << static_cast<int>(reading.fault);
        EXPECT_EQ(*reading.options, options);
    }
}

// Four sections of the largest kind numbers that take one digit, every
// other field at its largest, still fit twenty symbols with room for three
// more choices of two ways each.
TEST(CodeFormatTest, FourSectionsOfAnyKindsKeepTwentySymbols)
{
    std::vector<drill::Kind> kinds;
    for (int number = 27; number <= 30; ++number) {
        kinds.push_back(drill::Kind{number, "later", "later", "", nullptr, drill::AsPrinted});
    }
    Options options;
    options.seed = kMaxCodedSeed;
    options.level = drill::Level::Advanced;
    options.steps = true;
    options.perPage = kMaxPerPage;
    options.paper = Paper::B4;
    // The counts' rank is largest where the running totals are largest.
    options.sections = {{&kinds[0], 1}, {&kinds[1], 1}, {&kinds[2], 1}, {&kinds[3], 37}};
    Wide number = Format1Number(options);
    number.MultiplyAdd(8, 7);
    EXPECT_TRUE(number < Format0Range());
}

// What only a later program writes: draws this one lacks, a kind it does
// not have, a field above all it knows.
TEST(CodeFormatTest, ALaterProgramsCodeIsNewer)
{
    Options options;
    options.sections = {{K("mix"), 10}};
    Wide base = Format1Number(options);
    std::vector<Wide> later;

    Wide withDraws = base;  // the draws' digit is the lowest
    withDraws.DivideBy(8);
    withDraws.MultiplyAdd(8, drill::kDraws + 1);
    later.push_back(withDraws);

    Wide above = base;  // a field above every field
    Wide top;           // 2^80
    top.MultiplyAdd(1, std::uint64_t{1} << 40U);
    top.MultiplyAdd(std::uint64_t{1} << 40U, 0);
    above.Add(top);
    later.push_back(above);

    std::vector<drill::Kind> kinds{drill::Kind{500, "later", "later", "", nullptr, drill::AsPrinted}};
    Options laterKind = options;
    laterKind.sections = {{&kinds[0], 10}};
    later.push_back(Format1Number(laterKind));

    for (const Wide& number : later) {
        EXPECT_EQ(ReadFormat1(number).fault, CodeFault::Newer);
    }
}

// The key in red without its answers names no sheet: its digit is read, and
// the code refused as mistyped, not as a later program's.
TEST(CodeFormatTest, TheKeyInRedWithoutAnswersHoldsNoSheet)
{
    Options red;
    red.sections = {{K("add"), 4}};
    red.key = KeyForm::Red;
    EXPECT_TRUE(ReadFormat1(Format1Number(red)).options.has_value());
    red.answers = false;
    EXPECT_EQ(ReadFormat1(Format1Number(red)).fault, CodeFault::NoSheet);
}

// However long a code, every symbol changed and every two neighbours
// swapped break its check.
TEST(CodeFormatTest, TheCheckFindsEverySlipAtAnyLength)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> symbol(0, kBase - 1);
    for (std::size_t length = kShortLength; length <= kLongest; length += kGroup) {
        std::vector<std::uint32_t> code(length - 1);
        for (std::uint32_t& s : code) {
            s = symbol(random);
        }
        code.push_back(CheckSymbol(code));
        const auto passes = [](std::vector<std::uint32_t> typed) {
            const std::uint32_t check = typed.back();
            typed.pop_back();
            return CheckSymbol(typed) == check;
        };
        ASSERT_TRUE(passes(code));
        for (std::size_t i = 0; i < length; ++i) {
            for (std::uint32_t other = 0; other < kBase; ++other) {
                if (other != code[i]) {
                    std::vector<std::uint32_t> slipped = code;
                    slipped[i] = other;
                    EXPECT_FALSE(passes(slipped)) << length << " " << i;
                }
            }
            if (i + 1 < length && code[i] != code[i + 1]) {
                std::vector<std::uint32_t> swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(passes(swapped)) << length << " " << i;
            }
        }
    }
}

TEST(CodeFormatTest, WideNumbersRoundTripThroughDigitsOfAnyRadix)
{
    std::mt19937_64 random(3);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> digits;  // value, radix
        DigitWriter writer;
        for (int i = 0; i < 12; ++i) {
            const std::uint64_t radix = 2 + random() % (Wide::kMaxRadix - 2);
            const std::uint64_t value = random() % radix;
            digits.emplace_back(value, radix);
            if (i % 3 == 0) {
                writer.PutOpen(value, radix);
            } else {
                writer.Put(value, radix);
            }
        }
        DigitReader reader(writer.Number());
        for (int i = 0; i < 12; ++i) {
            const auto [value, radix] = digits[static_cast<std::size_t>(i)];
            EXPECT_EQ(i % 3 == 0 ? reader.TakeOpen(radix) : reader.Take(radix), value);
        }
        EXPECT_TRUE(reader.AllRead());
    }
}

}  // namespace
}  // namespace sheet::code
