// Format 0, the first sheet codes: frozen, as codes of it are printed.
//
// Its number, most significant first: the seed in two 16-bit digits, the
// level, the key (none, answers, working), problems a page, the paper and
// the sections, one number in two digits. The sections' number counts the
// sheets of fewer sections first, then the kinds' arrangement among its own
// ten, then the counts.
#include "code_formats.h"

#include "drill/kinds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sheet::code {
namespace {

// The kinds format 0 names, in the order it numbers them: the kinds'
// numbers 0 ... 9.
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
constexpr int kMostProblems = 40;  // kMaxCount when format 0 was made

std::uint64_t Arrangements(int k)
{
    std::uint64_t result = 1;
    for (int i = 0; i < k; ++i) {
        result *= static_cast<std::uint64_t>(kKindCount - i);
    }
    return result;
}

// Sheets of k sections: k kinds in order, and k counts of at least 1 that
// add up to at most kMostProblems.
std::uint64_t SheetsOfSections(int k)
{
    return Arrangements(k) * Choose(kMostProblems, k);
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
    std::vector<int> counts;
    int total = 0;
    for (int i = 0; i < k; ++i) {
        const Section& section = sections[static_cast<std::size_t>(i)];
        const int kind = KindNumber(section.kind);
        if (kind < 0 || used[static_cast<std::size_t>(kind)] || section.count < 1) {
            return std::nullopt;
        }
        used[static_cast<std::size_t>(kind)] = true;
        const auto unused = std::count(used.begin(), used.begin() + kind, false);
        arrangement = arrangement * static_cast<std::uint64_t>(kKindCount - i) + static_cast<std::uint64_t>(unused);
        total += section.count;
        if (total > kMostProblems) {
            return std::nullopt;
        }
        counts.push_back(section.count);
    }
    return number + arrangement * Choose(kMostProblems, k) + RankCounts(counts);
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
    std::uint64_t arrangement = number / Choose(kMostProblems, k);
    const std::vector<int> counts = CountsOfRank(number % Choose(kMostProblems, k), k);
    // The arrangement's digits, from the last kind.
    std::vector<int> unusedIndex(static_cast<std::size_t>(k));
    for (int i = k - 1; i >= 0; --i) {
        const auto radix = static_cast<std::uint64_t>(kKindCount - i);
        unusedIndex[static_cast<std::size_t>(i)] = static_cast<int>(arrangement % radix);
        arrangement /= radix;
    }
    std::array<bool, kKindCount> used{};
    std::vector<Section> sections;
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
        sections.push_back({found, counts[static_cast<std::size_t>(i)]});
    }
    return sections;
}

// The options as digits, most significant first. Every radix fits 32 bits:
// the seed and the sections' number are split in two.
struct Digit {
    std::uint64_t radix;
    std::uint64_t value;
};

constexpr std::uint32_t kLowBits = 26;
constexpr int kMostPerPage = 10;  // kMaxPerPage when format 0 was made
constexpr int kLeastPerPage = 2;

std::uint64_t SectionsHighRadix()
{
    return (SectionNumbers() >> kLowBits) + 1;
}

enum class KeyState : std::uint32_t { None, Answers, Working };

std::vector<Digit> DigitsOf(const Options& options, std::uint64_t sections)
{
    const KeyState key = !options.answers ? KeyState::None : options.steps ? KeyState::Working : KeyState::Answers;
    return {
        {1U << 16U, options.seed >> 16U},
        {1U << 16U, options.seed & 0xFFFFU},
        {3, static_cast<std::uint64_t>(static_cast<int>(options.level) - 1)},
        {3, static_cast<std::uint64_t>(key)},
        {kMostPerPage, options.perPage == 0 ? 0 : static_cast<std::uint64_t>(options.perPage - kLeastPerPage + 1)},
        {3, static_cast<std::uint64_t>(options.paper)},
        {SectionsHighRadix(), sections >> kLowBits},
        {std::uint64_t{1} << kLowBits, sections & ((std::uint64_t{1} << kLowBits) - 1)},
    };
}

}  // namespace

const Wide& Format0Range()
{
    static const Wide range = [] {
        Wide product;
        product.MultiplyAdd(1, 1);
        for (const Digit& digit : DigitsOf(Options{}, 0)) {
            product.MultiplyAdd(digit.radix, 0);
        }
        return product;
    }();
    return range;
}

std::optional<Wide> Format0Number(const Options& options)
{
    const std::optional<std::uint64_t> sections = NumberOfSections(options.sections);
    // Its sheets have no score box, no answer boxes, no key in red and no
    // B4 landscape: they came later.
    const bool later = options.score || HasAnswerBoxes(options) || options.paper == Paper::B4Landscape;
    if (!sections || later || options.seed > 0xFFFF'FFFF || options.draws != 0 ||
        (options.perPage != 0 && (options.perPage < kLeastPerPage || options.perPage > kMostPerPage))) {
        return std::nullopt;
    }
    Wide number;
    for (const Digit& digit : DigitsOf(options, *sections)) {
        number.MultiplyAdd(digit.radix, digit.value);
    }
    return number;
}

CodeReading ReadFormat0(Wide number)
{
    Options options;
    std::vector<Digit> digits = DigitsOf(options, 0);
    for (std::size_t i = digits.size(); i-- > 0;) {
        digits[i].value = number.DivideBy(digits[i].radix);
    }
    const auto value = [&digits](std::size_t i) { return digits[i].value; };
    const std::uint64_t sectionNumber = (value(6) << kLowBits) | value(7);
    std::optional<std::vector<Section>> sections = sectionNumber < SectionNumbers() ? SectionsOfNumber(sectionNumber)
                                                                                    : std::nullopt;
    if (!sections) {
        return {std::nullopt, CodeFault::NoSheet};
    }
    options.sections = std::move(*sections);
    options.seed = (value(0) << 16U) | value(1);
    options.level = static_cast<drill::Level>(value(2) + 1);
    options.answers = value(3) != static_cast<std::uint32_t>(KeyState::None);
    options.steps = value(3) == static_cast<std::uint32_t>(KeyState::Working);
    options.perPage = value(4) == 0 ? 0 : static_cast<int>(value(4)) + kLeastPerPage - 1;
    options.paper = static_cast<Paper>(value(5));
    options.draws = 0;
    options.score = false;
    return {options, CodeFault::None};
}

}  // namespace sheet::code
