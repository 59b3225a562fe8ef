// A worksheet: the options a teacher chooses and the problems they give.
//
// Everything printed (text, PDF, ODT, the preview) is made from a Worksheet,
// and a Worksheet from its options alone: the same options, seed included,
// give the same problems on any machine (see drill::RandomSource). Standard
// C++ only, so a front end without Qt makes the same sheets.
#pragma once

#include "drill/kinds.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sheet {

inline constexpr int kMinCount = 1;  // problems on a sheet, all sections together
inline constexpr int kMaxCount = 40;
inline constexpr int kDefaultCount = 10;
inline constexpr drill::Level kDefaultLevel = drill::Level::Standard;

// So many problems of one kind.
struct Section {
    const drill::Kind* kind;
    int count;

    friend bool operator==(const Section&, const Section&) = default;
};

struct Options {
    std::vector<Section> sections;  // in the order they are drawn and printed
    drill::Level level = kDefaultLevel;
    std::uint64_t seed = 0;
    bool answers = true;  // an answer key on its own page(s) after the problems
    bool steps = false;   // the key shows each problem's working (途中式), not its answer alone

    friend bool operator==(const Options&, const Options&) = default;
};

// One section of a made sheet: its kind and its problems, numbered on from
// the section before (the first problem of the second section of 5 is (6)).
struct DrawnSection {
    const drill::Kind* kind;
    int firstNumber;  // the number of its first problem, from 1
    std::vector<drill::Exercise> exercises;
};

struct Worksheet {
    Options options;
    std::vector<DrawnSection> sections;
};

// The options of a sheet of one kind: `count` problems of `kind`.
Options OneKind(const drill::Kind& kind, int count);

// The sheet nobody has chosen anything for: kDefaultCount problems of 混合
// at kDefaultLevel, seed 0.
Options DefaultOptions();

// How many problems the options ask for, all sections together.
int ProblemCount(const Options& options);

// The worksheet of `options`: one random source, seeded once, draws the
// sections in order. Throws std::invalid_argument for no sections, a
// section without a kind or of no problems, or a total outside kMinCount ...
// kMaxCount.
Worksheet MakeWorksheet(const Options& options);

// Every problem of the sheet, in order, with its number.
struct NumberedExercise {
    int number;
    const drill::Exercise* exercise;
};
std::vector<NumberedExercise> AllExercises(const Worksheet& worksheet);

// A seed for a sheet nobody asked to repeat, different on every call.
std::uint64_t FreshSeed();

// A seed as a teacher types it: decimal digits only, 0 ... 2^64 - 1. Signs,
// spaces and anything out of range give nothing, never a wrapped value.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

}  // namespace sheet
