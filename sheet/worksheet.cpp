#include "sheet/worksheet.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <stdexcept>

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

int ProblemCount(const Options& options)
{
    int count = 0;
    for (const Section& section : options.sections) {
        count += section.count;
    }
    return count;
}

Worksheet MakeWorksheet(const Options& options)
{
    for (const Section& section : options.sections) {
        if (section.kind == nullptr || section.count < 1) {
            throw std::invalid_argument("each section has a kind and at least one problem");
        }
    }
    const int count = ProblemCount(options);
    if (count < kMinCount || count > kMaxCount) {
        throw std::invalid_argument("a worksheet has 1 to 40 problems");
    }
    if (options.perPage != 0 && (options.perPage < kMinPerPage || options.perPage > kMaxPerPage)) {
        throw std::invalid_argument("a page has 2 to 10 problems");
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

bool IsValidTitle(std::string_view title)
{
    int characters = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const auto byte = static_cast<unsigned char>(title[i]);
        // C1 controls are U+0080 ... U+009F: C2 80 ... C2 9F in UTF-8.
        const bool c1 = byte == 0xC2 && i + 1 < title.size() && static_cast<unsigned char>(title[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return false;
        }
        characters += (byte & 0xC0U) != 0x80U ? 1 : 0;  // continuation bytes are not characters
    }
    return characters <= kMaxTitleLength;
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

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    // Digits only, checked first: from_chars would take "12abc" as 12.
    const bool digitsOnly = !text.empty() &&
                            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) {
        return std::nullopt;
    }
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace sheet
