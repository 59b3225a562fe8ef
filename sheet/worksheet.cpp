#include "sheet/worksheet.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <stdexcept>

namespace sheet {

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
    const std::uint64_t entropy = (std::uint64_t{device()} << 32) | std::uint64_t{device()};
    return entropy ^ static_cast<std::uint64_t>(now);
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
