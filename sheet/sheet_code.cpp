#include "sheet/sheet_code.h"

#include "drill/kinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace sheet {
namespace {

constexpr std::string_view kSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::uint32_t kBase = kSymbols.size();  // 31, a prime: see CheckSymbol
constexpr std::size_t kPayload = 19;
constexpr std::size_t kGroup = 4;

// The kinds a format 1 code can name, in the order it numbers them. A kind
// added later needs a new format, which numbers the sections anew.
constexpr std::array<std::string_view, 10> kKindNames = {"add",
                                                         "sub",
                                                         "mix",
                                                         "brackets",
                                                         "decimals",
                                                         "fractions",
                                                         "three-sides",
                                                         "fraction-answers",
                                                         "find-coefficients",
                                                         "three-unknowns"};
constexpr int kKindCount = kKindNames.size();

// The format a code's number holds above all its options: 0 for this one.
// Twenty symbols leave room above it for formats 1 to 4 alone; the next
// format is 1. A larger value is no format at all, so a code that names one
// was mistyped (in more than one symbol, as the check found no fault).
constexpr std::uint32_t kFormat = 0;
constexpr std::uint32_t kNextFormat = 1;

// A whole number of up to 96 bits and more, in 32-bit limbs from the lowest:
// the options as one number, and that number in base 31.
class Wide {
public:
    void MultiplyAdd(std::uint32_t factor, std::uint32_t add)
    {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32U;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    std::uint32_t DivideBy(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t value = (remainder << 32U) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(value / divisor);
            remainder = value % divisor;
        }
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
        return static_cast<std::uint32_t>(remainder);
    }

    [[nodiscard]] bool IsZero() const { return limbs_.empty(); }
    // The value where it fits in 32 bits; a larger one as the largest.
    [[nodiscard]] std::uint32_t Small() const
    {
        if (limbs_.size() > 1) {
            return UINT32_MAX;
        }
        return limbs_.empty() ? 0 : limbs_.front();
    }

private:
    std::vector<std::uint32_t> limbs_;
};

std::uint64_t Choose(int n, int k)
{
    if (k < 0 || k > n) {
        return 0;
    }
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    }
    return result;
}

std::uint64_t Arrangements(int k)
{
    std::uint64_t result = 1;
    for (int i = 0; i < k; ++i) {
        result *= static_cast<std::uint64_t>(kKindCount - i);
    }
    return result;
}

// Sheets of k sections: k kinds in order, and k counts of at least 1 that
// add up to at most kMaxCount.
std::uint64_t SheetsOfSections(int k)
{
    return Arrangements(k) * Choose(kMaxCount, k);
}

std::uint64_t SectionNumbers()
{
    std::uint64_t total = 0;
    for (int k = 1; k <= kKindCount; ++k) {
        total += SheetsOfSections(k);
    }
    return total;
}

int KindNumber(const drill::Kind* kind)
{
    const auto* found = std::find(kKindNames.begin(), kKindNames.end(), kind->name);
    return found == kKindNames.end() ? -1 : static_cast<int>(found - kKindNames.begin());
}

// The sections as one number below SectionNumbers(): the sheets of fewer
// sections first, then the kinds' arrangement, then the counts as the set
// of their running totals (less 1), ranked in the combinatorial number
// system. None for sections a code cannot hold.
std::optional<std::uint64_t> NumberOfSections(const std::vector<Section>& sections)
{
    const int k = static_cast<int>(sections.size());
    if (k < 1 || k > kKindCount) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (int fewer = 1; fewer < k; ++fewer) {
        number += SheetsOfSections(fewer);
    }
    std::array<bool, kKindCount> used{};
    std::uint64_t arrangement = 0;
    std::uint64_t counts = 0;
    int total = 0;
    for (int i = 0; i < k; ++i) {
        const int kind = KindNumber(sections[static_cast<std::size_t>(i)].kind);
        if (kind < 0 || used[static_cast<std::size_t>(kind)] || sections[static_cast<std::size_t>(i)].count < 1) {
            return std::nullopt;
        }
        used[static_cast<std::size_t>(kind)] = true;
        const auto unused = std::count(used.begin(), used.begin() + kind, false);
        arrangement = arrangement * static_cast<std::uint64_t>(kKindCount - i) + static_cast<std::uint64_t>(unused);
        total += sections[static_cast<std::size_t>(i)].count;
        if (total > kMaxCount) {
            return std::nullopt;
        }
        counts += Choose(total - 1, i + 1);
    }
    return number + arrangement * Choose(kMaxCount, k) + counts;
}

std::optional<std::vector<Section>> SectionsOfNumber(std::uint64_t number)
{
    int k = 1;
    while (k <= kKindCount && number >= SheetsOfSections(k)) {
        number -= SheetsOfSections(k);
        ++k;
    }
    if (k > kKindCount) {
        return std::nullopt;
    }
    std::uint64_t arrangement = number / Choose(kMaxCount, k);
    std::uint64_t counts = number % Choose(kMaxCount, k);
    // The running totals, from the last: the largest c with C(c, i + 1)
    // within what is left.
    std::vector<int> totals(static_cast<std::size_t>(k));
    for (int i = k - 1; i >= 0; --i) {
        int c = i;
        while (Choose(c + 1, i + 1) <= counts) {
            ++c;
        }
        counts -= Choose(c, i + 1);
        totals[static_cast<std::size_t>(i)] = c + 1;
    }
    // The arrangement's digits, from the last kind.
    std::vector<int> unusedIndex(static_cast<std::size_t>(k));
    for (int i = k - 1; i >= 0; --i) {
        const auto radix = static_cast<std::uint64_t>(kKindCount - i);
        unusedIndex[static_cast<std::size_t>(i)] = static_cast<int>(arrangement % radix);
        arrangement /= radix;
    }
    std::array<bool, kKindCount> used{};
    std::vector<Section> sections;
    int before = 0;
    for (int i = 0; i < k; ++i) {
        int kind = 0;
        for (int skip = unusedIndex[static_cast<std::size_t>(i)]; used[static_cast<std::size_t>(kind)] || skip > 0;
             ++kind) {
            skip -= used[static_cast<std::size_t>(kind)] ? 0 : 1;
        }
        used[static_cast<std::size_t>(kind)] = true;
        const drill::Kind* found = drill::FindKind(kKindNames[static_cast<std::size_t>(kind)]);
        if (found == nullptr) {
            return std::nullopt;
        }
        sections.push_back({found, totals[static_cast<std::size_t>(i)] - before});
        before = totals[static_cast<std::size_t>(i)];
    }
    return sections;
}

// The options as digits of a mixed radix, most significant first. Every
// radix fits 32 bits: the seed and the sections' number are split in two.
struct Digit {
    std::uint32_t radix;
    std::uint32_t value;
};

constexpr std::uint32_t kLowBits = 26;

std::uint32_t SectionsHighRadix()
{
    return static_cast<std::uint32_t>((SectionNumbers() >> kLowBits) + 1);
}

enum class KeyState : std::uint32_t { None, Answers, Working };

std::vector<Digit> DigitsOf(const Options& options, std::uint64_t sections)
{
    const KeyState key = !options.answers ? KeyState::None : options.steps ? KeyState::Working : KeyState::Answers;
    return {
        {1U << 16U, static_cast<std::uint32_t>(options.seed >> 16U)},
        {1U << 16U, static_cast<std::uint32_t>(options.seed & 0xFFFFU)},
        {3, static_cast<std::uint32_t>(static_cast<int>(options.level) - 1)},
        {3, static_cast<std::uint32_t>(key)},
        {kMaxPerPage, options.perPage == 0 ? 0 : static_cast<std::uint32_t>(options.perPage - kMinPerPage + 1)},
        {3, static_cast<std::uint32_t>(options.paper)},
        {SectionsHighRadix(), static_cast<std::uint32_t>(sections >> kLowBits)},
        {1U << kLowBits, static_cast<std::uint32_t>(sections & ((1U << kLowBits) - 1))},
    };
}

// The check symbol's value: it makes the sum of every symbol's value times
// its place (1 ... 20) a multiple of 31. As 31 is prime, a changed symbol
// or two neighbours swapped leave a sum that is not.
std::uint32_t CheckSymbol(const std::vector<std::uint32_t>& payload)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        sum = (sum + static_cast<std::uint32_t>(i + 1) * payload[i]) % kBase;
    }
    // The check's place is 20; 20 × 14 = 280 = 9 × 31 + 1, so 14 is its inverse.
    constexpr std::uint32_t kInverseOfPlace = 14;
    return (kBase - sum) % kBase * kInverseOfPlace % kBase;
}

std::string Grouped(const std::vector<std::uint32_t>& symbols)
{
    std::string code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i != 0 && i % kGroup == 0) {
            code += '-';
        }
        code += kSymbols[symbols[i]];
    }
    return code;
}

}  // namespace

std::optional<std::string> SheetCode(const Options& options)
{
    const std::optional<std::uint64_t> sections = NumberOfSections(options.sections);
    if (options.seed > kMaxCodedSeed || !sections ||
        (options.perPage != 0 && (options.perPage < kMinPerPage || options.perPage > kMaxPerPage))) {
        return std::nullopt;
    }
    Wide number;
    number.MultiplyAdd(1, kFormat);
    for (const Digit& digit : DigitsOf(options, *sections)) {
        number.MultiplyAdd(digit.radix, digit.value);
    }
    std::vector<std::uint32_t> symbols(kPayload);
    // The number's lowest digit is the last symbol.
    for (std::size_t i = symbols.size(); i-- > 0;) {
        symbols[i] = number.DivideBy(kBase);
    }
    symbols.push_back(CheckSymbol(symbols));
    return Grouped(symbols);
}

std::string_view CodeFaultWords(CodeFault fault)
{
    switch (fault) {
    case CodeFault::None: return {};
    case CodeFault::Character: return "コードに使わない文字があります。コードの文字は 2〜9 と、I・L・O を除く A〜Z です。";
    case CodeFault::Length: return "コードは20文字です。プリントの下に印刷されたコードを全部入力してください。";
    case CodeFault::Check: return "打ち間違いがあります。最後の文字がほかの文字と合いません。";
    case CodeFault::NoSheet: break;
    case CodeFault::Newer: return "新しい版の quorlin-sheet のコードです。その版でプリントを作ってください。";
    }
    return "打ち間違いがあります。このコードのプリントはありません。印刷されたコードと見比べてください。";
}

CodeReading ReadSheetCode(std::string_view code)
{
    std::vector<std::uint32_t> symbols;
    for (const char c : code) {
        if (c == '-' || c == ' ') {
            continue;
        }
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t value = kSymbols.find(upper);
        if (value == std::string_view::npos) {
            return {std::nullopt, CodeFault::Character};
        }
        symbols.push_back(static_cast<std::uint32_t>(value));
    }
    if (symbols.size() != kPayload + 1) {
        return {std::nullopt, CodeFault::Length};
    }
    const std::uint32_t check = symbols.back();
    symbols.pop_back();
    if (CheckSymbol(symbols) != check) {
        return {std::nullopt, CodeFault::Check};
    }
    Wide number;
    for (const std::uint32_t symbol : symbols) {
        number.MultiplyAdd(kBase, symbol);
    }
    Options options;
    std::vector<Digit> digits = DigitsOf(options, 0);
    for (std::size_t i = digits.size(); i-- > 0;) {
        digits[i].value = number.DivideBy(digits[i].radix);
    }
    if (number.Small() == kNextFormat) {
        return {std::nullopt, CodeFault::Newer};
    }
    const auto value = [&digits](std::size_t i) { return digits[i].value; };
    const std::uint64_t sectionNumber = (std::uint64_t{value(6)} << kLowBits) | value(7);
    std::optional<std::vector<Section>> sections = sectionNumber < SectionNumbers() ? SectionsOfNumber(sectionNumber)
                                                                                    : std::nullopt;
    if (number.Small() != kFormat || !sections) {
        return {std::nullopt, CodeFault::NoSheet};
    }
    options.sections = std::move(*sections);
    options.seed = (std::uint64_t{value(0)} << 16U) | value(1);
    options.level = static_cast<drill::Level>(value(2) + 1);
    options.answers = value(3) != static_cast<std::uint32_t>(KeyState::None);
    options.steps = value(3) == static_cast<std::uint32_t>(KeyState::Working);
    options.perPage = value(4) == 0 ? 0 : static_cast<int>(value(4)) + kMinPerPage - 1;
    options.paper = static_cast<Paper>(value(5));
    return {options, {}};
}

}  // namespace sheet
