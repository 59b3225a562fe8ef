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
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

inline constexpr int kMinCount = 1;  // problems on a sheet, all sections together
inline constexpr int kMaxCount = 40;
inline constexpr int kDefaultCount = 10;
inline constexpr drill::Level kDefaultLevel = drill::Level::Standard;
inline constexpr int kMinPerPage = 2;  // problems a page, where the teacher chooses
inline constexpr int kMaxPerPage = 10;
inline constexpr int kMaxVersions = 50;     // sheets in a class set
inline constexpr int kMaxTitleLength = 60;  // characters of a teacher's own title

// The largest seed a sheet code holds (see sheet_code.h); FreshSeed draws
// no larger one. --seed takes any 64-bit seed, for sheets printed before
// codes.
inline constexpr std::uint64_t kMaxCodedSeed = 0xFFFF'FFFF;

// The paper a sheet is printed on: ISO A4, and JIS B5 and B4, which
// Japanese schools print on too; and B4 landscape (B4横), as tests are
// printed, each side of it two B5 pages side by side.
enum class Paper { A4, B5, B4, B4Landscape };

struct PaperSize {
    double width;  // mm, portrait
    double height;
};
// The size of one page: B5 for B4 landscape, which holds two.
PaperSize SizeOf(Paper paper);

// The pages side by side on one side of the paper: 2 for B4 landscape, else 1.
int PagesAcross(Paper paper);

// How the key is given: on pages of its own (a table for a class set without
// the working), or as a copy of the pupil's pages with each answer in red in
// its answer box (朱書き), the working on pages of their own after it.
enum class KeyForm { Pages, Red };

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
    int perPage = 0;      // problems a page, kMinPerPage ... kMaxPerPage; 0: as many as leave room to work
    Paper paper = Paper::A4;
    int versions = 1;           // a class set: so many sheets, each with problems of its own, 1 ... kMaxVersions
    std::string title;          // the teacher's own title; empty: the unit and the kinds (see Title)
    int draws = drill::kDraws;  // the version of the kinds' draws that makes the problems (see drill::kDraws)
    bool score = true;          // a box for the score, 「　　点」, in the header of each pupil's page
    bool answerBoxes = false;   // a 解答欄 under each problem (see HasAnswerBoxes)
    KeyForm key = KeyForm::Pages;
    // The versions before this sheet in its class set, 0 ... kMaxVersions
    // - 1: its draws avoid the problems they hold at the same numbers. 0 for
    // a sheet alone and the first of a set. Held by a version's code, so
    // that the code makes that very sheet again.
    int place = 0;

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
    Options options;  // as made: for a version of a class set, its own seed
    std::vector<DrawnSection> sections;
    int version = 0;  // its number in its class set, place + 1; 0 for a sheet alone
};

// The options of a sheet of one kind: `count` problems of `kind`.
Options OneKind(const drill::Kind& kind, int count);

// The sheet nobody has chosen anything for: kDefaultCount problems of 混合
// at kDefaultLevel, seed 0.
Options DefaultOptions();

// The version of the draws that makes the options' problems: theirs, but
// the first for a seed beyond what a code holds, which only a sheet printed
// before codes shows.
int DrawsOf(const Options& options);

// Whether each problem has its answer boxes: asked for, or the key in red,
// which prints its answers in them.
bool HasAnswerBoxes(const Options& options);

// Whether a class set's key is one table of every version's answers, in
// place of a key for each version: the answers alone, on pages of their own.
bool KeyAsTable(const Options& options);

// How many problems the options ask for, all sections together: summed in
// 64 bits, so that no count of any section can wrap the total into range.
std::int64_t ProblemCount(const Options& options);

// Why no sheet has `options`, in English, or empty: no sections, a section
// without a kind or of no problems, a kind in two sections, a total outside
// kMinCount ... kMaxCount, perPage neither 0 nor within kMinPerPage ...
// kMaxPerPage, draws this program does not have, or the key in red
// without answers.
std::string_view SheetFault(const Options& options);

// The worksheet of `options`: one random source, seeded once, draws the
// sections in order. Throws std::invalid_argument with SheetFault's reason.
Worksheet MakeWorksheet(const Options& options);

// The sheets of a class set: options.versions worksheets with the same
// options, each drawn from its own seed (VersionSeed), numbered from
// options.place + 1; one worksheet, of version 0, where options.versions is
// 1 and options.place 0. Throws as MakeWorksheet does, and where the
// versions end beyond kMaxVersions.
std::vector<Worksheet> MakeClassSet(const Options& options);

// The seed of the first version of the class set the options' sheet is in,
// place versions before it: its own for a sheet alone.
std::uint64_t FirstSeed(const Options& options);

// The seed of version `version` (1 ... N) of a class set made with `seed`:
// the first version has the seed itself, so a class set of one is the sheet
// alone, and each further one the next seed.
std::uint64_t VersionSeed(std::uint64_t seed, int version);

// Every problem of the sheet, in order, with its number.
struct NumberedExercise {
    int number;
    const drill::Exercise* exercise;
};
std::vector<NumberedExercise> AllExercises(const Worksheet& worksheet);

// A seed for a sheet nobody asked to repeat, different on every call, at
// most kMaxCodedSeed.
std::uint64_t FreshSeed();

// A seed as a teacher types it: decimal digits only, halfwidth or fullwidth
// (see typed_text.h), 0 ... 2^64 - 1. Signs, spaces and anything out of
// range give nothing, never a wrapped value.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// A whole number as typed, within `least` ... `most`: digits only,
// halfwidth or fullwidth, so a sign, a space, a fraction, an exponent or a
// number out of range gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text, int least, int most);

}  // namespace sheet
