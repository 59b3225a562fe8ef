#include "sheet/worksheet.h"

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
    case Paper::B5: return {182, 257};
    case Paper::B4: break;
    }
    return {257, 364};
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
    if (options.draws != drill::kDraws) {
        return "this program has only the latest draws";
    }
    return {};
}

Worksheet MakeWorksheet(const Options& options)
{
    if (const std::string_view fault = SheetFault(options); !fault.empty()) {
        throw std::invalid_argument(std::string(fault));
    }
    // One source for the whole sheet, in the order of its sections, so the
    // seed and the options alone fix every problem.
    drill::RandomSource source = drill::RandomSource::WithSeed(options.seed);
    Worksheet worksheet{options, {}};
    int number = 1;
    for (const Section& section : options.sections) {
        DrawnSection& drawn = worksheet.sections.emplace_back(DrawnSection{section.kind, number, {}});
        for (int i = 0; i < section.count; ++i) {
            drawn.exercises.push_back(section.kind->draw(options.level, source));
        }
        number += section.count;
    }
    return worksheet;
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
    if (options.versions < 1 || options.versions > kMaxVersions) {
        throw std::invalid_argument("a class set has 1 to 50 versions");
    }
    if (options.versions == 1) {
        return {MakeWorksheet(options)};
    }
    std::vector<Worksheet> sheets;
    for (int version = 1; version <= options.versions; ++version) {
        Options own = options;
        own.seed = VersionSeed(options.seed, version);
        sheets.push_back(MakeWorksheet(own));
        sheets.back().version = version;
    }
    return sheets;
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
    return ParseDigits<std::uint64_t>(text);
}

std::optional<int> ParseWholeNumber(std::string_view text, int least, int most)
{
    const std::optional<int> number = ParseDigits<int>(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

}  // namespace sheet
