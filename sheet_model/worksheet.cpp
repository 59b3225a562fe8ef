#include "sheet/worksheet.h"

#include "sheet/typed_text.h"

#include "chosen_draws.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

namespace sheet {

PaperSize SizeOf(Paper paper)
{
    switch (paper) {
    case Paper::A4: return {210, 297};
    case Paper::B5:
    case Paper::B4Landscape: return {182, 257};
    case Paper::B4: break;
    }
    return {257, 364};
}

int PagesAcross(Paper paper)
{
    return paper == Paper::B4Landscape ? 2 : 1;
}

bool HasAnswerBoxes(const Options& options)
{
    return options.answerBoxes || options.key == KeyForm::Red;
}

bool KeyAsTable(const Options& options)
{
    return options.answers && !options.steps && options.key == KeyForm::Pages && options.versions > 1;
}

Options OneKind(const drill::Kind& kind, int count)
{
    Options options;
    options.sections = {{&kind, count}};
    return options;
}

Options DefaultOptions()
{
    return OneKind(*drill::FindKind("mix"), kDefaultCount);
}

std::int64_t ProblemCount(const Options& options)
{
    std::int64_t count = 0;
    for (const Section& section : options.sections) {
        count += section.count;
    }
    return count;
}

std::string_view SheetFault(const Options& options)
{
    for (auto section = options.sections.begin(); section != options.sections.end(); ++section) {
        if (section->kind == nullptr || section->count < 1) {
            return "each section has a kind and at least one problem";
        }
        // A sheet code holds each kind once, as the command line takes them.
        if (std::any_of(options.sections.begin(), section, [&](const Section& s) { return s.kind == section->kind; })) {
            return "each kind makes one section";
        }
    }
    const std::int64_t count = ProblemCount(options);
    if (count < kMinCount || count > kMaxCount) {
        return "a worksheet has 1 to 40 problems";
    }
    if (options.perPage != 0 && (options.perPage < kMinPerPage || options.perPage > kMaxPerPage)) {
        return "a page has 2 to 10 problems";
    }
    if (options.draws < 0 || options.draws > drill::kDraws) {
        return "no draws of that version";
    }
    if (options.place < 0 || options.place >= kMaxVersions) {
        return "a class set has 1 to 50 versions";
    }
    if (options.key == KeyForm::Red && !options.answers) {
        return "a key in red needs the answers";
    }
    return {};
}

namespace {

// The sheet of `options` as the latest draws make it, avoiding what `taken`
// holds at the same numbers and adding its own problems to it.
Worksheet DrawLatest(const Options& options, draws::Taken& taken)
{
    // One source for the whole sheet, in the order of its sections, so the
    // seed and the options alone fix every problem.
    drill::RandomSource source = drill::RandomSource::WithSeed(options.seed);
    return {options, draws::DrawSections(options, source, taken)};
}

// The sheet of `options` as the first draws made it: each problem as its
// kind draws it, from one source for the whole sheet.
Worksheet DrawFirst(const Options& options)
{
    drill::RandomSource source = drill::RandomSource::WithSeed(options.seed);
    Worksheet worksheet{options, {}};
    int number = 1;
    for (const Section& section : options.sections) {
        DrawnSection& drawn = worksheet.sections.emplace_back(DrawnSection{section.kind, number, {}});
        for (int i = 0; i < section.count; ++i) {
            drawn.exercises.push_back(section.kind->draw({options.level, 0}, source));
        }
        number += section.count;
    }
    return worksheet;
}

// `count` sheets of a class set from the one at options.place, which has
// options.seed, each later one the next seed. The latest draws draw the
// versions before options.place first, from their own seeds, to know what
// the later ones avoid at each number; the first draws avoid nothing.
std::vector<Worksheet> DrawVersions(const Options& options, int count)
{
    const bool numbered = count > 1 || options.place > 0;
    const bool latest = DrawsOf(options) != 0;
    draws::Taken taken;
    if (latest) {
        const std::uint64_t first = FirstSeed(options);
        for (int earlier = 0; earlier < options.place; ++earlier) {
            Options before = options;
            before.place = earlier;
            before.seed = VersionSeed(first, earlier + 1);
            DrawLatest(before, taken);
        }
    }
    std::vector<Worksheet> sheets;
    for (int i = 0; i < count; ++i) {
        Options own = options;
        own.place = options.place + i;
        own.seed = VersionSeed(options.seed, i + 1);
        sheets.push_back(latest ? DrawLatest(own, taken) : DrawFirst(own));
        sheets.back().version = numbered ? own.place + 1 : 0;
    }
    return sheets;
}

}  // namespace

int DrawsOf(const Options& options)
{
    // A seed beyond what a code holds was printed before codes, by the first draws.
    return options.seed > kMaxCodedSeed ? 0 : options.draws;
}

Worksheet MakeWorksheet(const Options& options)
{
    if (const std::string_view fault = SheetFault(options); !fault.empty()) {
        throw std::invalid_argument(std::string(fault));
    }
    return std::move(DrawVersions(options, 1).front());
}

std::uint64_t FirstSeed(const Options& options)
{
    // Versions' seeds wrap within what a code holds, as VersionSeed steps them.
    const std::uint64_t first = options.seed - static_cast<std::uint64_t>(options.place);
    return options.seed <= kMaxCodedSeed ? first & kMaxCodedSeed : first;
}

std::uint64_t VersionSeed(std::uint64_t seed, int version)
{
    const auto step = static_cast<std::uint64_t>(version - 1);
    // A seed that a sheet code can hold keeps its versions' seeds within
    // the same range, so each version has a code of its own.
    return seed <= kMaxCodedSeed ? (seed + step) & kMaxCodedSeed : seed + step;
}

std::vector<Worksheet> MakeClassSet(const Options& options)
{
    if (options.versions < 1 || options.place + options.versions > kMaxVersions) {
        throw std::invalid_argument("a class set has 1 to 50 versions");
    }
    if (const std::string_view fault = SheetFault(options); !fault.empty()) {
        throw std::invalid_argument(std::string(fault));
    }
    return DrawVersions(options, options.versions);
}

std::vector<NumberedExercise> AllExercises(const Worksheet& worksheet)
{
    std::vector<NumberedExercise> all;
    for (const DrawnSection& section : worksheet.sections) {
        int number = section.firstNumber;
        for (const drill::Exercise& exercise : section.exercises) {
            all.push_back({number++, &exercise});
        }
    }
    return all;
}

std::uint64_t FreshSeed()
{
    // random_device alone may be a fixed sequence on some platforms; mixing
    // in the clock keeps two runs apart there too.
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Within what a sheet code holds.
    return (std::uint64_t{device()} ^ static_cast<std::uint64_t>(now)) & kMaxCodedSeed;
}

namespace {

// Digits only, checked first: from_chars would take "12abc" as 12, and a
// signed number "-5".
bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <typename Number>
std::optional<Number> ParseDigits(std::string_view text)
{
    Number number = 0;
    if (!AllDigits(text)) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    return ParseDigits<std::uint64_t>(FoldTyped(text));
}

std::optional<int> ParseWholeNumber(std::string_view text, int least, int most)
{
    const std::optional<int> number = ParseDigits<int>(FoldTyped(text));
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

}  // namespace sheet
