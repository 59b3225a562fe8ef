// One table of options no sheet can have, given to the command line and to
// the browser's engine: both refuse each for the same fault, about the same
// option, and say so in words; options a sheet can have, both take.
#include "sheet_app/command_line.h"
#include "sheet_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using sheet::Option;
using sheet::OptionFault;

// Options as a teacher types them into either; empty: not given (the
// browser's form then holds its default).
struct Typed {
    // Arguments passes an empty string field as no flag at all, while Request fills empty kinds,
    // level, paper, versions and key with the form's defaults and passes empty seed, code and
    // perPage through as they are.
    std::string kinds{};
    std::string level{};
    std::string seed{};
    // A true bool becomes a bare flag; Request negates noAnswers and noScore into the page's
    // answers and score.
    bool noAnswers = false;
    bool steps = false;
    std::string perPage{};
    std::string paper{};
    std::string versions{};
    bool noScore = false;
    bool answerBoxes = false;
    std::string key{};
    // Optional so that an empty title can still be given: Arguments adds --title whenever a value
    // is held, even "", while Request turns no value into "".
    std::optional<std::string> title{};
    std::string code{};
};

// Builds the argument list, with the program's name first, in a fixed order of flags, and always
// ends it with the --output - pair, so each case differs only in the options it sets.
QStringList Arguments(const Typed& typed)
{
    QStringList arguments{QStringLiteral("quorlin-sheet")};
    // Skipping empty values keeps an unset option from becoming a flag followed by an empty value,
    // which the parser would read as given.
    const auto add = [&](const char* flag, const std::string& value) {
        if (!value.empty()) {
            arguments << QString::fromUtf8(flag) << QString::fromStdString(value);
        }
    };
    add("--kinds", typed.kinds);
    add("--level", typed.level);
    add("--seed", typed.seed);
    if (typed.noAnswers) {
        arguments << QStringLiteral("--no-answers");
    }
    if (typed.steps) {
        arguments << QStringLiteral("--steps");
    }
    add("--per-page", typed.perPage);
    add("--paper", typed.paper);
    add("--versions", typed.versions);
    if (typed.noScore) {
        arguments << QStringLiteral("--no-score");
    }
    if (typed.answerBoxes) {
        arguments << QStringLiteral("--answer-boxes");
    }
    add("--key", typed.key);
    add("--code", typed.code);
    if (typed.title) {
        arguments << QStringLiteral("--title") << QString::fromStdString(*typed.title);
    }
    return arguments << QStringLiteral("--output") << QStringLiteral("-");
}

// Stands in for the browser's form, so an option left empty carries the form's default. For
// example, Typed{.level = "4"} gives kinds "mix:10", paper "a4", versions "1", key "pages" and
// level "4", so level is the only field that should be refused.
web::SheetRequest Request(const Typed& typed)
{
    web::SheetRequest request;
    request.kinds = typed.kinds.empty() ? "mix:10" : typed.kinds;
    request.level = typed.level.empty() ? "2" : typed.level;
    request.seed = typed.seed;
    request.code = typed.code;
    request.answers = !typed.noAnswers;
    request.steps = typed.steps;
    request.perPage = typed.perPage;
    request.paper = typed.paper.empty() ? "a4" : typed.paper;
    request.versions = typed.versions.empty() ? "1" : typed.versions;
    request.score = !typed.noScore;
    request.answerBoxes = typed.answerBoxes;
    request.key = typed.key.empty() ? "pages" : typed.key;
    request.title = typed.title.value_or("");
    return request;
}

// One refusal: what is typed, and the fault and option that both readers must name for it.
struct Case {
    Typed typed;
    OptionFault fault;
    Option option;
};

// Designated initializers leave every field not named empty or false. Bounds sit just past the
// ones the second test takes: 0 and 41 problems against 40, versions 51 against 50, and a
// 61-character title against 60. Seed 18446744073709551616 is 2^64, one past the largest seed
// taken, and versions 4294967297 is 2^32 + 1.
const Case kCases[] = {
    {{.kinds = "add:0"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:41"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:2147483647,sub:2147483647,mix:4"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:-5,sub:3"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:3,add:2"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:30,sub:30"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "div:3"}, OptionFault::Kinds, Option::Kinds},
    {{.kinds = "add:5,,sub:5"}, OptionFault::Kinds, Option::Kinds},
    {{.level = "4"}, OptionFault::BadLevel, Option::Level},
    {{.level = "0"}, OptionFault::BadLevel, Option::Level},
    {{.level = "1.5"}, OptionFault::BadLevel, Option::Level},
    {{.level = "abc"}, OptionFault::BadLevel, Option::Level},
    {{.seed = "-1"}, OptionFault::BadSeed, Option::Seed},
    {{.seed = "18446744073709551616"}, OptionFault::BadSeed, Option::Seed},
    {{.seed = "7x"}, OptionFault::BadSeed, Option::Seed},
    {{.noAnswers = true, .steps = true}, OptionFault::StepsWithoutAnswers, Option::Steps},
    {{.perPage = "1"}, OptionFault::BadPerPage, Option::PerPage},
    {{.perPage = "11"}, OptionFault::BadPerPage, Option::PerPage},
    {{.perPage = "2.5"}, OptionFault::BadPerPage, Option::PerPage},
    {{.paper = "a3"}, OptionFault::UnknownPaper, Option::Paper},
    {{.paper = "A4"}, OptionFault::UnknownPaper, Option::Paper},
    {{.versions = "0"}, OptionFault::BadVersions, Option::Versions},
    {{.versions = "51"}, OptionFault::BadVersions, Option::Versions},
    {{.versions = "4294967297"}, OptionFault::BadVersions, Option::Versions},
    {{.versions = "1e1"}, OptionFault::BadVersions, Option::Versions},
    {{.versions = "３．０"}, OptionFault::BadVersions, Option::Versions},
    {{.key = "blue"}, OptionFault::UnknownKey, Option::Key},
    {{.key = "Red"}, OptionFault::UnknownKey, Option::Key},
    {{.noAnswers = true, .key = "red"}, OptionFault::RedKeyWithoutAnswers, Option::Key},
    {{.title = std::string(61, 'a')}, OptionFault::Title, Option::Title},
    {{.title = "一行目\n二行目"}, OptionFault::Title, Option::Title},
    {{.title = "a\xE2\x80\xA8"
               "b"},
     OptionFault::Title,
     Option::Title},
    {{.code = "2222-2222-2222"}, OptionFault::Code, Option::Code},
    {{.code = "2222-2222-2222-2222-222O"}, OptionFault::Code, Option::Code},
    {{.code = "2222-2222-2222-2222-2223"}, OptionFault::Code, Option::Code},
    {{.title = std::string(61, 'a'), .code = "2222-22CS-TZYF-6TPN-QTD3"}, OptionFault::Title, Option::Title},
    // The first fault is named, in the order both read.
    {{.kinds = "div:3", .level = "9"}, OptionFault::Kinds, Option::Kinds},
    {{.level = "9", .paper = "a3"}, OptionFault::BadLevel, Option::Level},
};

// Each case is checked against three things: the parser's Error with its fault, option and one
// line of text; ReadRequest's fault and option; and SheetJson's body, which must open as an error
// object.
TEST(OptionRefusals, TheCommandLineAndTheBrowserRefuseTheSameOptionsForTheSameFault)
{
    for (const Case& c : kCases) {
        const QStringList arguments = Arguments(c.typed);
        const sheet_app::Request request = sheet_app::ParseCommandLine(arguments);
        // Streamed into every expectation so that a failure names its case, e.g. "quorlin-sheet
        // --level 4 --output -".
        const std::string said = arguments.join(u' ').toStdString();
        EXPECT_EQ(request.kind, sheet_app::Request::Kind::Error) << said;
        EXPECT_EQ(request.fault, c.fault) << said;
        EXPECT_EQ(request.faultOption, c.option) << said;
        EXPECT_FALSE(request.text.isEmpty()) << said;
        // The refusal must be words on a single line; a message with a line break fails here.
        EXPECT_FALSE(request.text.contains(u'\n')) << said;

        const web::SheetRequest page = Request(c.typed);
        const sheet::OptionsReading reading = web::ReadRequest(page);
        EXPECT_EQ(reading.fault, c.fault) << said;
        EXPECT_EQ(reading.option, c.option) << said;
        const std::string answer = web::SheetJson(page);
        // rfind with position 0 only matches at the start, so this is a starts-with test. Only the
        // first 200 characters of the body are printed on failure.
        EXPECT_EQ(answer.rfind(R"({"error":")", 0), 0U) << said << ": " << answer.substr(0, 200);
    }
}

// Inputs just inside the refused bounds, including fullwidth digits and Unicode dashes, must be
// taken by both readers and yield equal Options.
TEST(OptionRefusals, BothTakeWhatASheetCanHave)
{
    const Typed taken[] = {
        {.kinds = "add:40"},
        {.kinds = "add:20,sub:20", .level = "1", .seed = "18446744073709551615"},
        {.level = "3", .steps = true, .perPage = "10", .paper = "b4", .versions = "50"},
        {.noAnswers = true, .perPage = "2", .paper = "b5", .title = std::string(60, 'a')},
        {.paper = "b4-landscape", .noScore = true, .answerBoxes = true},
        {.steps = true, .versions = "3", .key = "red"},
        {.noAnswers = true, .key = "pages"},
        {.code = "2222-22CS-TZYF-6TPN-QTD3"},
        {.title = "期末テスト対策", .code = "2222-22CS-TZYF-6TPN-QTD3"},
        // As typed with a Japanese IME on: fullwidth, with a long-vowel mark,
        // a minus sign and a hyphen of Unicode's own between the groups.
        {.kinds = "add:１２", .level = "３", .seed = "４２", .perPage = "６", .versions = "０２"},
        {.code = "２２２２ー２２ｃｓ－ＴＺＹＦ‐６ＴＰＮ−ＱＴＤ３"},
    };
    for (const Typed& typed : taken) {
        const QStringList arguments = Arguments(typed);
        const sheet_app::Request request = sheet_app::ParseCommandLine(arguments);
        const sheet::OptionsReading reading = web::ReadRequest(Request(typed));
        const std::string said = arguments.join(u' ').toStdString();
        // ASSERT rather than EXPECT stops the loop before a refused reading's options are
        // compared; the parser's own text is printed with the case.
        ASSERT_EQ(request.kind, sheet_app::Request::Kind::Sheet) << said << ": " << request.text.toStdString();
        ASSERT_FALSE(reading.Refused()) << said;
        // Both read the same sheet; a seed not given is drawn afresh by each.
        sheet::Options fromPage = reading.options;
        // Without a seed or a code, each side draws its own seed, so the page's seed is replaced
        // by the command line's before the comparison. With a code given, the two seeds are
        // compared as read.
        if (typed.seed.empty() && typed.code.empty()) {
            fromPage.seed = request.options.seed;
        }
        EXPECT_EQ(request.options, fromPage) << said;
    }
}

}  // namespace
