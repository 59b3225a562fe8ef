#include "sheet/worksheet.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <stdexcept>

namespace sheet {

Worksheet MakeWorksheet(const Options& options)
{
    if (options.count < kMinCount || options.count > kMaxCount) {
        throw std::invalid_argument("a worksheet has 1 to 40 problems");
    }
    // One source for the whole sheet, coins included, so the seed alone
    // fixes every problem.
    drill::RandomSource source = drill::RandomSource::WithSeed(options.seed);
    Worksheet worksheet{options, {}};
    worksheet.problems.reserve(static_cast<std::size_t>(options.count));
    for (int i = 0; i < options.count; ++i) {
        drill::Method method = drill::Method::AddSubtract;
        switch (options.method) {
        case Method::AddSubtract: method = drill::Method::AddSubtract; break;
        case Method::Substitution: method = drill::Method::Substitution; break;
        case Method::Mixed:
            method = source.DrawCoin() == 0 ? drill::Method::AddSubtract : drill::Method::Substitution;
            break;
        }
        worksheet.problems.push_back(drill::DrawProblem(method, source));
    }
    return worksheet;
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
