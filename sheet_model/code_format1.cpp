// Format 1, the open code: the sections as pairs of a kind's permanent
// number and a count, so a kind added later has a code at once; the version
// of the draws; and room above its fields for options a later program adds.
//
// Its digits, least significant first (an open digit takes more digits for
// a large value, see DigitWriter::PutOpen):
//   draws version   open, radix 4
//   level           3
//   key             3: none, answers, working
//   seed            2^16 twice, low half first
//   problems a page open, radix 16: 0 as many as leave room, else n - 1
//   paper           open, radix 8
//   score box, answer boxes, key in red: 2 each, 1 where the sheet has it;
//                   0 on sheets made before they were, which had none
//   sections        open, radix 8: their number less 1
//   kinds           open, radix 32 each, in order
//   counts          Choose(40, sections): see RankCounts
//   place           open, radix 64: the versions before this one in its
//                   class set, 0 for the first and a sheet alone; from
//                   draws 1 on
// then nothing: a later program's options go above, and this one calls a
// code with any of them newer. A sheet of up to four sections of kinds
// numbered below 31 fits 20 symbols with three binary options to spare.
#include "code_formats.h"

#include "drill/kinds.h"

#include <set>

namespace sheet::code {
namespace {

constexpr std::uint64_t kDrawsRadix = 4;
constexpr std::uint64_t kPerPageRadix = 16;
constexpr std::uint64_t kPaperRadix = 8;
constexpr std::uint64_t kSectionsRadix = 8;
constexpr std::uint64_t kKindRadix = 32;
constexpr std::uint64_t kPlaceRadix = 64;
// The counts' radix: a sheet of more problems needs a new format.
constexpr int kMostProblems = 40;
static_assert(kMaxCount == kMostProblems);

enum class KeyState : std::uint64_t { None, Answers, Working };

}  // namespace

Wide Format1Number(const Options& options)
{
    DigitWriter digits;
    digits.PutOpen(static_cast<std::uint64_t>(options.draws), kDrawsRadix);
    digits.Put(static_cast<std::uint64_t>(static_cast<int>(options.level) - 1), 3);
    const KeyState key = !options.answers ? KeyState::None : options.steps ? KeyState::Working : KeyState::Answers;
    digits.Put(static_cast<std::uint64_t>(key), 3);
    digits.Put(options.seed & 0xFFFFU, 1U << 16U);
    digits.Put(options.seed >> 16U, 1U << 16U);
    digits.PutOpen(options.perPage == 0 ? 0 : static_cast<std::uint64_t>(options.perPage - 1), kPerPageRadix);
    digits.PutOpen(static_cast<std::uint64_t>(options.paper), kPaperRadix);
    digits.Put(options.score ? 1 : 0, 2);
    digits.Put(HasAnswerBoxes(options) ? 1 : 0, 2);
    digits.Put(options.key == KeyForm::Red ? 1 : 0, 2);
    digits.PutOpen(options.sections.size() - 1, kSectionsRadix);
    std::vector<int> counts;
    for (const Section& section : options.sections) {
        digits.PutOpen(static_cast<std::uint64_t>(section.kind->number), kKindRadix);
        counts.push_back(section.count);
    }
    digits.Put(RankCounts(counts), Choose(kMostProblems, static_cast<int>(counts.size())));
    if (options.draws >= 1) {
        digits.PutOpen(static_cast<std::uint64_t>(options.place), kPlaceRadix);
    }
    return digits.Number();
}

CodeReading ReadFormat1(Wide number)
{
    const auto refused = [](CodeFault fault) { return CodeReading{std::nullopt, fault}; };
    DigitReader digits(std::move(number));
    Options options;
    const std::uint64_t draws = digits.TakeOpen(kDrawsRadix);
    if (draws > static_cast<std::uint64_t>(drill::kDraws)) {
        return refused(CodeFault::Newer);
    }
    options.draws = static_cast<int>(draws);
    options.level = static_cast<drill::Level>(digits.Take(3) + 1);
    const auto key = static_cast<KeyState>(digits.Take(3));
    options.answers = key != KeyState::None;
    options.steps = key == KeyState::Working;
    options.seed = digits.Take(1U << 16U);
    options.seed |= digits.Take(1U << 16U) << 16U;
    const std::uint64_t perPage = digits.TakeOpen(kPerPageRadix);
    const std::uint64_t paper = digits.TakeOpen(kPaperRadix);
    if ((perPage != 0 && perPage + 1 > static_cast<std::uint64_t>(kMaxPerPage)) ||
        paper > static_cast<std::uint64_t>(Paper::B4Landscape)) {
        return refused(CodeFault::Newer);
    }
    options.perPage = static_cast<int>(perPage == 0 ? 0 : perPage + 1);
    options.paper = static_cast<Paper>(paper);
    options.score = digits.Take(2) == 1;
    options.answerBoxes = digits.Take(2) == 1;
    options.key = digits.Take(2) == 1 ? KeyForm::Red : KeyForm::Pages;
    if (options.key == KeyForm::Red && (!options.answerBoxes || !options.answers)) {
        return refused(CodeFault::NoSheet);
    }
    const std::uint64_t sections = digits.TakeOpen(kSectionsRadix) + 1;
    if (sections > static_cast<std::uint64_t>(kMostProblems)) {
        return refused(CodeFault::NoSheet);
    }
    std::set<const drill::Kind*> seen;
    for (std::uint64_t i = 0; i < sections; ++i) {
        const drill::Kind* kind = drill::KindNumbered(digits.TakeOpen(kKindRadix));
        if (kind == nullptr) {
            return refused(CodeFault::Newer);
        }
        if (!seen.insert(kind).second) {
            return refused(CodeFault::NoSheet);
        }
        options.sections.push_back({kind, 0});
    }
    const int k = static_cast<int>(sections);
    const std::vector<int> counts = CountsOfRank(digits.Take(Choose(kMostProblems, k)), k);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        options.sections[i].count = counts[i];
    }
    if (options.draws >= 1) {
        const std::uint64_t place = digits.TakeOpen(kPlaceRadix);
        if (place >= static_cast<std::uint64_t>(kMaxVersions)) {
            return refused(CodeFault::NoSheet);
        }
        options.place = static_cast<int>(place);
    }
    if (!digits.AllRead()) {
        return refused(CodeFault::Newer);
    }
    return {options, CodeFault::None};
}

}  // namespace sheet::code
