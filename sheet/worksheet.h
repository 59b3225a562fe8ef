// A worksheet: the options a teacher chooses and the problems they give.
//
// Everything printed (text, PDF, ODT, the preview) is made from a Worksheet,
// and a Worksheet from its options alone: the same options, seed included,
// give the same problems on any machine (see drill::RandomSource).
#pragma once

#include "drill/drill.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sheet {

// Which generator makes the problems. Mixed draws a coin before each problem.
enum class Method {
    AddSubtract,   // 加減法
    Substitution,  // 代入法
    Mixed,         // 混合
};

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 40;
inline constexpr int kDefaultCount = 10;

struct Options {
    Method method = Method::Mixed;
    int count = kDefaultCount;  // kMinCount ... kMaxCount
    std::uint64_t seed = 0;
    bool answers = true;  // an answer key on its own page(s) after the problems
    bool steps = false;   // the key shows each problem's working (途中式), not its answer alone
};

struct Worksheet {
    Options options;
    std::vector<drill::Problem> problems;  // options.count of them, in order
};

// The worksheet of `options`. Throws std::invalid_argument for a count
// outside kMinCount ... kMaxCount.
Worksheet MakeWorksheet(const Options& options);

// A seed for a sheet nobody asked to repeat, different on every call.
std::uint64_t FreshSeed();

// A seed as a teacher types it: decimal digits only, 0 ... 2^64 - 1. Signs,
// spaces and anything out of range give nothing, never a wrapped value.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

}  // namespace sheet
