/*
 * Reads the page's form through the model and writes the result as JSON for the page. TypedFrom
 * turns the request into the model's typed options; ReadRequest passes them to sheet::ReadOptions,
 * and SheetJson acts on that reading. A fault in the kinds gets its own words and may point at one
 * kind's count; any other refusal is worded by Problem and placed by FieldOf; otherwise the class
 * set, its document, each sheet's code and the text form go into one object. FormJson stands apart
 * and needs no request.
 */
#include "sheet_json.h"

#include "document_json.h"
#include "json_text.h"

#include "drill/kinds.h"
#include "sheet/document.h"
#include "sheet/option_rules.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <utility>

namespace web {
namespace {

// When a code is given, only the code and the title are copied, and every other typed option keeps
// the default TypedOptions gives it.
sheet::TypedOptions TypedFrom(const SheetRequest& request)
{
    sheet::TypedOptions typed;
    // A code holds every option but the title; the form leaves the others
    // as they were, and they are not read.
    if (!request.code.empty()) {
        typed.code = request.code;
    } else {
        typed.kinds = request.kinds;
        typed.level = request.level;
        // An empty seed or page size is left unset, so the typed option's own default stands
        // instead of an empty text.
        if (!request.seed.empty()) {
            typed.seed = request.seed;
        }
        // The request holds positive switches and the typed options negative ones, so answers =
        // true gives noAnswers = false, and score likewise.
        typed.noAnswers = !request.answers;
        typed.steps = request.steps;
        if (!request.perPage.empty()) {
            typed.perPage = request.perPage;
        }
        typed.paper = request.paper;
        typed.versions = request.versions;
        typed.noScore = !request.score;
        typed.answerBoxes = request.answerBoxes;
        typed.key = request.key;
    }
    // The title is copied in both branches because a code never holds it.
    typed.title = request.title;
    return typed;
}

// Maps the option the model found at fault to the SheetRequest member name the page marks, such as
// Option::PerPage to "perPage".
std::string FieldOf(sheet::Option option)
{
    switch (option) {
    case sheet::Option::Kinds: return "kinds";
    case sheet::Option::Method: return "method";
    case sheet::Option::Count: return "count";
    case sheet::Option::Level: return "level";
    case sheet::Option::Seed: return "seed";
    case sheet::Option::Answers: return "answers";
    case sheet::Option::Steps: return "steps";
    case sheet::Option::PerPage: return "perPage";
    case sheet::Option::Paper: return "paper";
    case sheet::Option::Versions: return "versions";
    case sheet::Option::Score: return "score";
    case sheet::Option::AnswerBoxes: return "answerBoxes";
    case sheet::Option::Key: return "key";
    case sheet::Option::Title: return "title";
    case sheet::Option::Code: return "code";
    }
    // Reached only for a value outside the listed options; the field is then empty.
    return {};
}

std::string Number(int number)
{
    return std::to_string(number);
}

// What is wrong with the list of kinds, and the field to say it beside: a
// count beside its own kind.
std::pair<std::string, std::string> KindsProblem(const sheet::KindsReading& reading, const std::string& list)
{
    const std::string& item = reading.item;
    // None and EmptyItem give the "choose at least one" words only when the typed list is empty;
    // otherwise they fall through, like UnknownKind, to the final "cannot read" words.
    switch (reading.fault) {
    case sheet::KindsFault::None:
    case sheet::KindsFault::EmptyItem:
        if (list.empty()) {
            return {"問題の種類を一つ以上選んでください", "kinds"};
        }
        break;
    case sheet::KindsFault::UnknownKind: break;
    case sheet::KindsFault::Repeated: return {"同じ種類が二度あります（" + item + "）", "kinds"};
    // The field is the kind's name, taken from the item up to its colon: item "add:99" gives
    // "count:add". An item without a colon is used whole.
    case sheet::KindsFault::BadCount:
        return {"問題の数は" + Number(sheet::kMinCount) + "から" + Number(sheet::kMaxCount) + "までの整数です（" +
                    item + "）",
                "count:" + item.substr(0, item.find(':'))};
    case sheet::KindsFault::TooMany:
        return {"問題の数は合わせて" + Number(sheet::kMinCount) + "から" + Number(sheet::kMaxCount) + "までです",
                "kinds"};
    }
    return {"問題の種類と数が読めません（" + item + "）", "kinds"};
}

// The words said beside the field at fault.
std::string Problem(const sheet::OptionsReading& reading)
{
    // None and Kinds give empty words here; SheetJson words a kinds fault with KindsProblem before
    // calling this.
    switch (reading.fault) {
    case sheet::OptionFault::None:
    case sheet::OptionFault::Kinds: break;
    case sheet::OptionFault::KindsAndMethod: return "問題の種類と解き方は、どちらか一つで選んでください";
    case sheet::OptionFault::BadCount:
        return "問題の数は" + Number(sheet::kMinCount) + "から" + Number(sheet::kMaxCount) + "までの整数です";
    case sheet::OptionFault::UnknownMethod: return "解き方は add（加減法）、sub（代入法）、mix（混合）のどれかです";
    case sheet::OptionFault::BadLevel: return "レベルは1、2、3のどれかです";
    case sheet::OptionFault::BadSeed: return "シードは0以上の整数です";
    case sheet::OptionFault::StepsWithoutAnswers: return "途中式は解答に書くので、解答をつけてください";
    case sheet::OptionFault::BadPerPage:
        return "1ページの問題数は" + Number(sheet::kMinPerPage) + "から" + Number(sheet::kMaxPerPage) +
               "までの整数です";
    case sheet::OptionFault::UnknownPaper: return "用紙は A4、B5、B4、B4横 から選んでください";
    case sheet::OptionFault::UnknownKey: return "解答の形は、別ページか朱書きです";
    case sheet::OptionFault::RedKeyWithoutAnswers: return "朱書きは解答を書くので、解答をつけてください";
    case sheet::OptionFault::BadVersions: return "枚数は1から" + Number(sheet::kMaxVersions) + "までの整数です";
    case sheet::OptionFault::Title: return "タイトルは" + Number(sheet::kMaxTitleLength) + "文字までの一行です";
    // A code's fault is worded by the model from the reading's own code fault.
    case sheet::OptionFault::Code: return std::string(sheet::CodeFaultWords(reading.code));
    case sheet::OptionFault::CodeAndOption: return "コードは設定をすべて含みます。コードだけで作ってください";
    }
    return {};
}

// Each sheet's code, or, for a sheet without one, why it has none.
Json SheetCodes(const std::vector<sheet::Worksheet>& sheets)
{
    // One entry per worksheet, in order. The code is null unless the writing reports NoCode::None,
    // and the noCode words are written in either case.
    Json codes = Json::array();
    for (const sheet::Worksheet& worksheet : sheets) {
        const sheet::CodeWriting code = sheet::SheetCode(worksheet.options);
        codes.push_back({
            {"code", code.none == sheet::NoCode::None ? Json(code.code) : Json(nullptr)},
            {"noCode", sheet::NoCodeWords(code.none)},
        });
    }
    return codes;
}

}  // namespace

// SheetJson starts from this same reading, so a caller sees the fault SheetJson words.
sheet::OptionsReading ReadRequest(const SheetRequest& request)
{
    return sheet::ReadOptions(TypedFrom(request));
}

std::string SheetJson(const SheetRequest& request)
{
    const sheet::OptionsReading reading = ReadRequest(request);
    // Checked before Refused so that a kinds fault gets KindsProblem's words and can point at one
    // kind's count field.
    if (reading.fault == sheet::OptionFault::Kinds) {
        const auto [words, field] = KindsProblem(reading.kinds, request.kinds);
        return ErrorJson(words, field);
    }
    if (reading.Refused()) {
        return ErrorJson(Problem(reading), FieldOf(reading.option));
    }
    // Making the set can throw. A std::exception becomes error words carrying its message, with no
    // field named.
    try {
        const sheet::Options& options = reading.options;
        const std::vector<sheet::Worksheet> sheets = sheet::MakeClassSet(options);
        const sheet::Document document = sheet::MakeDocument(sheets);
        // The document's members come first, through its JSON conversion; the other members are
        // added to that object.
        Json json = document;
        // The seed the read options hold, written as decimal text.
        json["seed"] = std::to_string(options.seed);
        json["sheets"] = SheetCodes(sheets);
        json["text"] = sheet::WriteText(sheets);
        return JsonText(json);
    } catch (const std::exception& error) {
        return ErrorJson(std::string("この問題は作れません（") + error.what() + "）");
    }
}

std::string FormJson()
{
    Json kinds = Json::array();
    for (const drill::Kind* kind : drill::Kinds()) {
        kinds.push_back({{"name", kind->name}, {"title", kind->title}});
    }
    Json levels = Json::array();
    // Each level's value is its enum's integer, and its name is its note followed by its name in
    // brackets.
    for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
        levels.push_back({
            {"value", static_cast<int>(level)},
            {"name", sheet::LevelNote(level) + "（" + sheet::LevelName(level) + "）"},
        });
    }
    Json defaultKinds = Json::array();
    // The default kinds, each with its name and count, come from the sections of the model's
    // default options.
    for (const sheet::Section& section : sheet::DefaultOptions().sections) {
        defaultKinds.push_back({{"name", section.kind->name}, {"count", section.count}});
    }
    return JsonText({
        {"kinds", kinds},
        {"levels", levels},
        {"defaultKinds", defaultKinds},
        {"defaultLevel", static_cast<int>(sheet::kDefaultLevel)},
        {"defaultCount", sheet::kDefaultCount},
        {"maxCount", sheet::kMaxCount},
        {"minPerPage", sheet::kMinPerPage},
        {"maxPerPage", sheet::kMaxPerPage},
        {"maxVersions", sheet::kMaxVersions},
        {"maxTitleLength", sheet::kMaxTitleLength},
        {"rowsPerColumn", sheet::kProblemColumnRows},
        {"keyRowsPerColumn", sheet::kKeyColumnRows},
        {"answerMark", sheet::kAnswerMark},
    });
}

}  // namespace web
