// Every rule a sheet's options obey, in one place: the command line, the
// window and the browser hand over what was typed, and each only says the
// fault it gets back in its own words.
//
// The order of the checks is the order a fault is reported in: the first
// option at fault is named, and nothing after it is read.
#pragma once

#include "sheet/kinds_list.h"
#include "sheet/sheet_code.h"
#include "sheet/title_rule.h"
#include "sheet/worksheet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sheet {

// A sheet's options as typed; an option not given is empty.
struct TypedOptions {
    std::optional<std::string> kinds;   // "add:5,brackets": the sections (see kinds_list.h)
    std::optional<std::string> method;  // "add", "sub" or "mix": one section; mix without kinds or method
    std::optional<std::string> count;   // of each kind written without one; kDefaultCount without it
    std::optional<std::string> level;   // "1", "2" or "3"; kDefaultLevel without it
    std::optional<std::string> seed;    // decimal; without it, and without a code, a fresh seed
    bool noAnswers = false;
    bool steps = false;
    std::optional<std::string> perPage;   // kMinPerPage ... kMaxPerPage; without it, as many as leave room
    std::optional<std::string> paper;     // "a4", "b5", "b4" or "b4-landscape"; a4 without it
    std::optional<std::string> versions;  // 1 ... kMaxVersions; 1 without it
    bool noScore = false;
    bool answerBoxes = false;
    std::optional<std::string> key;  // "pages" or "red"; pages without it. Red implies answer boxes
    std::optional<std::string> title;
    std::optional<std::string> code;  // holds every option but the title: none of the others goes with it
};

// The option a fault is about.
enum class Option {
    Kinds,
    Method,
    Count,
    Level,
    Seed,
    Answers,
    Steps,
    PerPage,
    Paper,
    Versions,
    Score,
    AnswerBoxes,
    Key,
    Title,
    Code
};

enum class OptionFault {
    None,
    KindsAndMethod,        // both a list of kinds and a method
    Kinds,                 // the list: KindsReading's fault, in `kinds`
    BadCount,              // not a whole number within kMinCount ... kMaxCount
    UnknownMethod,         // not add, sub or mix
    BadLevel,              // not 1, 2 or 3
    BadSeed,               // not a whole number within 0 ... 2^64 - 1
    StepsWithoutAnswers,   // the working shows in the key, which is left out
    BadPerPage,            // not a whole number within kMinPerPage ... kMaxPerPage
    UnknownPaper,          // not a4, b5, b4 or b4-landscape
    BadVersions,           // not a whole number within 1 ... kMaxVersions
    UnknownKey,            // not pages or red
    RedKeyWithoutAnswers,  // the key in red, whose answers are left out
    Title,                 // `title` says why
    Code,                  // `code` says why
    CodeAndOption,         // a code given with an option it holds itself: `option` names it
};

struct OptionsReading {
    Options options;         // when fault is None
    bool freshSeed = false;  // neither seed nor code given: options.seed was drawn now
    OptionFault fault = OptionFault::None;
    Option option = Option::Kinds;  // the option at fault
    std::string value;              // that option's value, as typed
    KindsReading kinds;             // OptionFault::Kinds: the fault, its item, the total asked for
    TitleFault title = TitleFault::None;
    CodeFault code = CodeFault::None;

    [[nodiscard]] bool Refused() const { return fault != OptionFault::None; }
};

OptionsReading ReadOptions(const TypedOptions& typed);

}  // namespace sheet
