/*
 * Turns the options a teacher types as strings into sheet Options, or into the first fault found
 * with the option and value it concerns. A typed code takes the ReadCoded path, and any other
 * input takes the ReadChosen path; ReadOptions then checks a title on either path. A code already
 * holds every option except the title, so typing one of those beside a code is refused. ReadChosen
 * fills only what it reads; draws, place and title keep their Options defaults.
 */
#include "sheet/option_rules.h"

#include "drill/kinds.h"
#include "sheet/typed_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sheet {
namespace {

// Names are matched exactly, so "A4" is not "a4".
constexpr std::array<std::pair<std::string_view, Paper>, 4> kPapers{{
    {"a4", Paper::A4},
    {"b5", Paper::B5},
    {"b4", Paper::B4},
    {"b4-landscape", Paper::B4Landscape},
}};

constexpr std::array<std::pair<std::string_view, KeyForm>, 2> kKeyForms{{
    {"pages", KeyForm::Pages},
    {"red", KeyForm::Red},
}};

// The choice named `name` among `names`, or nothing for a name not there.
template <typename Choice, std::size_t Size>
std::optional<Choice> Named(const std::array<std::pair<std::string_view, Choice>, Size>& names, const std::string& name)
{
    // A linear search, since each table holds only a few names.
    const auto* found = std::find_if(names.begin(), names.end(),
                                     [&](const auto& named) { return named.first == name; });
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

// The options a code holds itself, each with what says it was given.
bool Given(const TypedOptions& typed, Option option)
{
    // Answers and Score are given only by their "no" flags, because their default is on. Title and
    // Code report false because a title may come with a code.
    switch (option) {
    case Option::Kinds: return typed.kinds.has_value();
    case Option::Method: return typed.method.has_value();
    case Option::Count: return typed.count.has_value();
    case Option::Level: return typed.level.has_value();
    case Option::Seed: return typed.seed.has_value();
    case Option::Answers: return typed.noAnswers;
    case Option::Steps: return typed.steps;
    case Option::PerPage: return typed.perPage.has_value();
    case Option::Paper: return typed.paper.has_value();
    case Option::Versions: return typed.versions.has_value();
    case Option::Score: return typed.noScore;
    case Option::AnswerBoxes: return typed.answerBoxes;
    case Option::Key: return typed.key.has_value();
    case Option::Title:
    case Option::Code: break;
    }
    return false;
}

// The order of this list decides which option is named when several are typed beside a code.
constexpr std::array kHeldByCode{Option::Kinds,   Option::Method,      Option::Count,   Option::Level, Option::Seed,
                                 Option::Answers, Option::Steps,       Option::PerPage, Option::Paper, Option::Versions,
                                 Option::Score,   Option::AnswerBoxes, Option::Key};

OptionsReading Fault(OptionFault fault, Option option, std::string value = {})
{
    OptionsReading reading;
    reading.fault = fault;
    reading.option = option;
    reading.value = std::move(value);
    return reading;
}

// The options a code does not hold, checked in the order of TypedOptions.
OptionsReading ReadChosen(const TypedOptions& typed)
{
    OptionsReading reading;
    Options& options = reading.options;
    // Kinds and method are two ways of choosing the sections, so both together are refused and
    // reported at the method.
    if (typed.kinds && typed.method) {
        return Fault(OptionFault::KindsAndMethod, Option::Method, *typed.method);
    }
    // The count is read even when kinds are given, because it is the count for each kind item
    // without its own; a bad count is refused even if every item has one.
    const std::string count = typed.count.value_or(std::to_string(kDefaultCount));
    const std::optional<int> chosenCount = ParseWholeNumber(count, kMinCount, kMaxCount);
    if (!chosenCount) {
        return Fault(OptionFault::BadCount, Option::Count, count);
    }
    if (typed.kinds) {
        KindsReading kinds = ReadKinds(*typed.kinds, *chosenCount);
        if (kinds.fault != KindsFault::None) {
            OptionsReading refused = Fault(OptionFault::Kinds, Option::Kinds, *typed.kinds);
            refused.kinds = std::move(kinds);
            return refused;
        }
        options.sections = std::move(kinds.sections);
    } else {
        // The drill window's two methods and their mixture.
        const std::string method = typed.method.value_or("mix");
        if (method != "add" && method != "sub" && method != "mix") {
            return Fault(OptionFault::UnknownMethod, Option::Method, method);
        }
        // The three method names are looked up as kinds of the same names.
        options.sections = {{drill::FindKind(method), *chosenCount}};
    }
    if (typed.level) {
        const std::optional<int> level = ParseWholeNumber(*typed.level, 1, 3);
        // The folded text must be a single character, so a padded "02" or "０２" is refused while
        // "２" folds to "2" and reads as level 2.
        if (!level || FoldTyped(*typed.level).size() != 1) {
            return Fault(OptionFault::BadLevel, Option::Level, *typed.level);
        }
        options.level = static_cast<drill::Level>(*level);
    }
    if (typed.seed) {
        const std::optional<std::uint64_t> seed = ParseSeed(*typed.seed);
        if (!seed) {
            return Fault(OptionFault::BadSeed, Option::Seed, *typed.seed);
        }
        options.seed = *seed;
    } else {
        // No seed was typed, so a fresh one is drawn, and freshSeed tells the caller the sheet
        // can't be made again unless its seed or code is shown.
        options.seed = FreshSeed();
        reading.freshSeed = true;
    }
    options.answers = !typed.noAnswers;
    options.steps = typed.steps;
    // The working is printed in the key, so it needs a key.
    if (options.steps && !options.answers) {
        return Fault(OptionFault::StepsWithoutAnswers, Option::Steps);
    }
    if (typed.perPage) {
        const std::optional<int> perPage = ParseWholeNumber(*typed.perPage, kMinPerPage, kMaxPerPage);
        if (!perPage) {
            return Fault(OptionFault::BadPerPage, Option::PerPage, *typed.perPage);
        }
        options.perPage = *perPage;
    }
    if (typed.paper) {
        const std::optional<Paper> paper = Named(kPapers, *typed.paper);
        if (!paper) {
            return Fault(OptionFault::UnknownPaper, Option::Paper, *typed.paper);
        }
        options.paper = *paper;
    }
    if (typed.versions) {
        const std::optional<int> versions = ParseWholeNumber(*typed.versions, 1, kMaxVersions);
        if (!versions) {
            return Fault(OptionFault::BadVersions, Option::Versions, *typed.versions);
        }
        options.versions = *versions;
    }
    options.score = !typed.noScore;
    if (typed.key) {
        const std::optional<KeyForm> key = Named(kKeyForms, *typed.key);
        if (!key) {
            return Fault(OptionFault::UnknownKey, Option::Key, *typed.key);
        }
        options.key = *key;
        // This check runs only when a key form is typed; the default Pages needs no answers.
        if (options.key == KeyForm::Red && !options.answers) {
            return Fault(OptionFault::RedKeyWithoutAnswers, Option::Key, *typed.key);
        }
    }
    // A red key prints its answers in the answer boxes, so it turns them on, as HasAnswerBoxes
    // expects.
    options.answerBoxes = typed.answerBoxes || options.key == KeyForm::Red;
    return reading;
}

OptionsReading ReadCoded(const TypedOptions& typed)
{
    for (const Option held : kHeldByCode) {
        if (Given(typed, held)) {
            return Fault(OptionFault::CodeAndOption, held);
        }
    }
    // A code yields versions 1 and no title; the title, if typed, is added by ReadOptions.
    CodeReading code = ReadSheetCode(*typed.code);
    if (!code.options) {
        OptionsReading refused = Fault(OptionFault::Code, Option::Code, *typed.code);
        refused.code = code.fault;
        return refused;
    }
    OptionsReading reading;
    reading.options = std::move(*code.options);
    return reading;
}

}  // namespace

OptionsReading ReadOptions(const TypedOptions& typed)
{
    OptionsReading reading = typed.code ? ReadCoded(typed) : ReadChosen(typed);
    // A refused reading keeps its first fault, and a title is checked only once the other options
    // have been read.
    if (reading.Refused() || !typed.title) {
        return reading;
    }
    reading.title = CheckTitle(*typed.title);
    if (reading.title != TitleFault::None) {
        const TitleFault why = reading.title;
        // The whole reading is replaced by the fault, but the title's own reason is carried over.
        reading = Fault(OptionFault::Title, Option::Title, *typed.title);
        reading.title = why;
        return reading;
    }
    reading.options.title = *typed.title;
    return reading;
}

}  // namespace sheet
