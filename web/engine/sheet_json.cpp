#include "sheet_json.h"

#include "formula_json.h"
#include "json_writer.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "sheet/option_rules.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace web {
namespace {

using Box = sheet::FormulaBox;

// A number of the form as the model reads typed numbers: a whole one as
// its digits; any other (2.7, NaN, 2^70) as a text that no number rule
// takes, so it is refused and never truncated or wrapped on the way in.
std::string Typed(double number)
{
    if (number == std::floor(number) && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<long long>(number));
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.17g", number);
    return text.data();
}

sheet::TypedOptions TypedFrom(const SheetRequest& request)
{
    sheet::TypedOptions typed;
    // A code holds every option but the title; the form leaves the others
    // as they were, and they are not read.
    if (!request.code.empty()) {
        typed.code = request.code;
    } else {
        typed.kinds = request.kinds;
        typed.level = Typed(request.level);
        if (!request.seed.empty()) {
            typed.seed = request.seed;
        }
        typed.noAnswers = !request.answers;
        typed.steps = request.steps;
        // 0: as many a page as leave room to work.
        if (request.perPage != 0) {
            typed.perPage = Typed(request.perPage);
        }
        typed.paper = request.paper;
        typed.versions = Typed(request.versions);
    }
    typed.title = request.title;
    return typed;
}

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
    case sheet::Option::Title: return "title";
    case sheet::Option::Code: return "code";
    }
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
    switch (reading.fault) {
    case sheet::KindsFault::None:
    case sheet::KindsFault::EmptyItem:
        if (list.empty()) {
            return {"問題の種類を一つ以上選んでください", "kinds"};
        }
        break;
    case sheet::KindsFault::UnknownKind: break;
    case sheet::KindsFault::Repeated: return {"同じ種類が二度あります（" + item + "）", "kinds"};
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
    case sheet::OptionFault::UnknownPaper: return "用紙は A4、B5、B4 から選んでください";
    case sheet::OptionFault::BadVersions: return "枚数は1から" + Number(sheet::kMaxVersions) + "までの整数です";
    case sheet::OptionFault::Title: return "タイトルは" + Number(sheet::kMaxTitleLength) + "文字までの一行です";
    case sheet::OptionFault::Code: return std::string(sheet::CodeFaultWords(reading.code));
    case sheet::OptionFault::CodeAndOption: return "コードは設定をすべて含みます。コードだけで作ってください";
    }
    return {};
}

std::string PaperName(sheet::Paper paper)
{
    switch (paper) {
    case sheet::Paper::A4: return "A4";
    case sheet::Paper::B5: return "B5";
    case sheet::Paper::B4: return "B4";
    }
    return {};
}

void WriteStrings(JsonWriter& json, const std::vector<std::string>& strings)
{
    json.BeginArray();
    for (const std::string& text : strings) {
        json.String(text);
    }
    json.EndArray();
}

// A formula as its linear text and its tree.
void WriteFormula(JsonWriter& json, const std::string& text, const Box& tree)
{
    json.BeginObject();
    json.Key("text");
    json.String(text);
    json.Key("tree");
    WriteBox(json, tree);
    json.EndObject();
}

void WriteProblems(JsonWriter& json, const sheet::Worksheet& worksheet)
{
    const std::vector<sheet::ProblemSpace> spaces = sheet::ProblemSpaces(worksheet);
    const std::vector<sheet::NumberedExercise> exercises = sheet::AllExercises(worksheet);
    json.BeginArray();
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const drill::Exercise& exercise = *exercises[i].exercise;
        json.BeginObject();
        json.Key("label");
        json.String(sheet::ProblemLabel(exercises[i].number));
        json.Key("heading");
        WriteStrings(json, spaces[i].heading);
        json.Key("rows");
        json.BeginArray();
        for (const drill::Relation& row : exercise.rows) {
            WriteFormula(json, drill::FormatProblemEquation(row), sheet::RelationTree(row));
        }
        json.EndArray();
        // "……①": the name each row is worked by, beside it.
        json.Key("marks");
        json.BeginArray();
        for (std::size_t row = 0; row < exercise.rows.size(); ++row) {
            json.String(drill::RowMark(static_cast<int>(row) + 1));
        }
        json.EndArray();
        json.Key("given");
        const std::string given = sheet::GivenValuesNote(exercise);
        if (given.empty()) {
            json.Null();
        } else {
            WriteFormula(json, given, sheet::ListTree(drill::GivenValues(exercise), true));
        }
        json.Key("lineRows");
        json.BeginArray();
        for (const int rows : spaces[i].lineRows) {
            json.Number(std::int64_t{rows});
        }
        json.EndArray();
        json.Key("rowCount");
        json.Number(spaces[i].Rows());
        json.Key("workingRows");
        json.Number(spaces[i].workingRows);
        json.EndObject();
    }
    json.EndArray();
}

// The formula after the text that leads its line: the label of a one-line
// entry, "答　" before the answers of a working.
Box Led(const std::string& line, const std::vector<drill::Relation>& answers)
{
    const std::string list = drill::FormatList(answers);
    return sheet::RowTree(
        {sheet::TextTree(line.substr(0, line.size() - list.size())), sheet::ListTree(answers, false)});
}

void WriteKey(JsonWriter& json, const sheet::Worksheet& worksheet)
{
    json.BeginArray();
    for (const sheet::AnswerEntry& entry : sheet::AnswerKey(worksheet)) {
        const std::vector<std::string> lines = sheet::EntryLines(entry);
        json.BeginObject();
        json.Key("rowCount");
        json.Number(std::int64_t{sheet::KeyRows(entry)});
        json.Key("lines");
        json.BeginArray();
        if (lines.size() == 1) {
            WriteFormula(json, lines.front(), Led(lines.front(), entry.answers));
        } else {
            WriteFormula(json, lines.front(), sheet::TextTree(lines.front()));
            for (std::size_t i = 0; i < entry.working.size(); ++i) {
                WriteFormula(json, lines[i + 1], sheet::WorkingLineTree(entry.working[i]));
            }
            WriteFormula(json, lines.back(), Led(lines.back(), entry.answers));
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteSheet(JsonWriter& json, const sheet::Worksheet& worksheet)
{
    json.BeginObject();
    json.Key("title");
    json.String(sheet::Title(worksheet.options));
    json.Key("label");
    json.String(sheet::VersionLabel(worksheet.version));
    json.Key("level");
    json.String(sheet::LevelNote(worksheet.options.level));
    json.Key("remake");
    json.String(sheet::RemakeNote(worksheet.options));
    const sheet::CodeWriting code = sheet::SheetCode(worksheet.options);
    json.Key("code");
    if (code.none == sheet::NoCode::None) {
        json.String(code.code);
    } else {
        json.Null();
    }
    json.Key("noCode");
    json.String(std::string(sheet::NoCodeWords(code.none)));
    json.Key("keyHeading");
    json.String(sheet::KeyHeading(worksheet));
    json.Key("problems");
    WriteProblems(json, worksheet);
    json.Key("key");
    WriteKey(json, worksheet);
    json.EndObject();
}

void WritePages(JsonWriter& json, const std::vector<sheet::Worksheet>& sheets)
{
    json.BeginArray();
    for (const sheet::PrintedPage& printed : sheet::PrintOrder(sheets)) {
        json.BeginObject();
        json.Key("sheet");
        json.Number(static_cast<std::int64_t>(printed.sheet));
        json.Key("kind");
        json.String(printed.page.kind == sheet::Page::Kind::Problems ? "problems" : "answers");
        json.Key("number");
        json.Number(std::int64_t{printed.number});
        json.Key("of");
        json.Number(std::int64_t{printed.of});
        json.Key("columns");
        json.BeginArray();
        for (const sheet::Column& column : printed.page.columns) {
            json.BeginObject();
            json.Key("first");
            json.Number(std::int64_t{column.first});
            json.Key("count");
            json.Number(std::int64_t{column.count});
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

sheet::OptionsReading ReadRequest(const SheetRequest& request)
{
    return sheet::ReadOptions(TypedFrom(request));
}

std::string SheetJson(const SheetRequest& request)
{
    const sheet::OptionsReading reading = ReadRequest(request);
    if (reading.fault == sheet::OptionFault::Kinds) {
        const auto [words, field] = KindsProblem(reading.kinds, request.kinds);
        return ErrorJson(words, field);
    }
    if (reading.Refused()) {
        return ErrorJson(Problem(reading), FieldOf(reading.option));
    }
    try {
        const sheet::Options& options = reading.options;
        const std::vector<sheet::Worksheet> sheets = sheet::MakeClassSet(options);
        JsonWriter json;
        json.BeginObject();
        json.Key("seed");
        json.String(std::to_string(options.seed));
        json.Key("paper");
        json.String(PaperName(options.paper));
        const sheet::PaperSize size = sheet::SizeOf(options.paper);
        json.Key("width");
        json.Number(size.width);
        json.Key("height");
        json.Number(size.height);
        json.Key("dateField");
        json.String(sheet::kDateField);
        json.Key("nameFields");
        json.String(sheet::kNameFields);
        json.Key("text");
        json.String(sheet::WriteText(sheets));
        json.Key("sheets");
        json.BeginArray();
        for (const sheet::Worksheet& worksheet : sheets) {
            WriteSheet(json, worksheet);
        }
        json.EndArray();
        json.Key("pages");
        WritePages(json, sheets);
        json.EndObject();
        return json.Text();
    } catch (const std::exception& error) {
        return ErrorJson(std::string("この問題は作れません（") + error.what() + "）");
    }
}

std::string FormJson()
{
    JsonWriter json;
    json.BeginObject();
    json.Key("kinds");
    json.BeginArray();
    for (const drill::Kind* kind : drill::Kinds()) {
        json.BeginObject();
        json.Key("name");
        json.String(kind->name);
        json.Key("title");
        json.String(kind->title);
        json.EndObject();
    }
    json.EndArray();
    json.Key("levels");
    json.BeginArray();
    for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
        json.BeginObject();
        json.Key("value");
        json.Number(std::int64_t{static_cast<int>(level)});
        json.Key("name");
        json.String(sheet::LevelNote(level) + "（" + sheet::LevelName(level) + "）");
        json.EndObject();
    }
    json.EndArray();
    json.Key("defaultKinds");
    json.BeginArray();
    for (const sheet::Section& section : sheet::DefaultOptions().sections) {
        json.BeginObject();
        json.Key("name");
        json.String(section.kind->name);
        json.Key("count");
        json.Number(std::int64_t{section.count});
        json.EndObject();
    }
    json.EndArray();
    json.Key("defaultLevel");
    json.Number(std::int64_t{static_cast<int>(sheet::kDefaultLevel)});
    json.Key("defaultCount");
    json.Number(std::int64_t{sheet::kDefaultCount});
    json.Key("maxCount");
    json.Number(std::int64_t{sheet::kMaxCount});
    json.Key("minPerPage");
    json.Number(std::int64_t{sheet::kMinPerPage});
    json.Key("maxPerPage");
    json.Number(std::int64_t{sheet::kMaxPerPage});
    json.Key("maxVersions");
    json.Number(std::int64_t{sheet::kMaxVersions});
    json.Key("maxTitleLength");
    json.Number(std::int64_t{sheet::kMaxTitleLength});
    json.Key("rowsPerColumn");
    json.Number(sheet::kProblemColumnRows);
    json.Key("keyRowsPerColumn");
    json.Number(std::int64_t{sheet::kKeyColumnRows});
    json.EndObject();
    return json.Text();
}

}  // namespace web
