#include "sheet_json.h"

#include "formula_json.h"
#include "json_writer.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "sheet/kinds_list.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet/title_rule.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace web {
namespace {

using Box = sheet::FormulaBox;

// A bad field of the form, said to the teacher, and the field it is about.
class FormError : public std::runtime_error {
public:
    FormError(std::string field, const std::string& message) : std::runtime_error(message), field_(std::move(field)) {}
    [[nodiscard]] const std::string& Field() const { return field_; }

private:
    std::string field_;
};

// The form sends only the kinds with a count; each is read as the command
// line reads --kinds, so the page refuses what the command line refuses.
std::vector<sheet::Section> ParseKinds(std::string_view kinds)
{
    if (kinds.empty()) {
        throw FormError("kinds", "問題の種類を一つ以上選んでください");
    }
    sheet::KindsReading reading = sheet::ReadKinds(kinds, sheet::kDefaultCount);
    switch (reading.fault) {
    case sheet::KindsFault::None: return std::move(reading.sections);
    case sheet::KindsFault::Repeated: throw FormError("kinds", "同じ種類が二度あります（" + reading.item + "）");
    case sheet::KindsFault::BadCount:
        throw FormError("count:" + reading.item.substr(0, reading.item.find(':')),
                        "問題の数は1から" + std::to_string(sheet::kMaxCount) + "までの整数です（" + reading.item +
                            "）");
    case sheet::KindsFault::TooMany: break;
    case sheet::KindsFault::EmptyItem:
    case sheet::KindsFault::UnknownKind: throw FormError("kinds", "問題の種類と数が読めません（" + reading.item + "）");
    }
    throw FormError("kinds", "問題の数は合わせて" + std::to_string(sheet::kMinCount) + "から" +
                                 std::to_string(sheet::kMaxCount) + "までです");
}

// A number of the form within least ... most, or nothing for one that is
// not whole (2.7, NaN) or out of range (-1, 2^32 + 1, Infinity): checked
// as the double it came as, since converting first would wrap or truncate.
std::optional<int> WholeNumber(double number, int least, int most)
{
    if (!(number >= least && number <= most) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

sheet::Paper ParsePaper(std::string_view paper)
{
    if (paper == "a4") {
        return sheet::Paper::A4;
    }
    if (paper == "b5") {
        return sheet::Paper::B5;
    }
    if (paper == "b4") {
        return sheet::Paper::B4;
    }
    throw FormError("paper", "用紙は A4、B5、B4 から選んでください");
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

sheet::Options OptionsOf(const SheetRequest& request)
{
    sheet::Options options;
    if (!request.code.empty()) {
        sheet::CodeReading reading = sheet::ReadSheetCode(request.code);
        if (!reading.options) {
            throw FormError("code", "コードが読めません（" + reading.error + "）");
        }
        options = *reading.options;
    } else {
        options.sections = ParseKinds(request.kinds);
        const std::optional<int> level = WholeNumber(request.level, 1, 3);
        if (!level) {
            throw FormError("level", "レベルは1、2、3のどれかです");
        }
        options.level = static_cast<drill::Level>(*level);
        if (request.seed.empty()) {
            options.seed = sheet::FreshSeed();
        } else if (const std::optional<std::uint64_t> seed = sheet::ParseSeed(request.seed)) {
            options.seed = *seed;
        } else {
            throw FormError("seed", "シードは0以上の整数です");
        }
        options.answers = request.answers;
        options.steps = request.answers && request.steps;
        // 0: as many a page as leave room to work.
        const std::optional<int> perPage = request.perPage == 0
                                               ? 0
                                               : WholeNumber(request.perPage, sheet::kMinPerPage, sheet::kMaxPerPage);
        if (!perPage) {
            throw FormError("perPage", "1ページの問題数は" + std::to_string(sheet::kMinPerPage) + "から" +
                                           std::to_string(sheet::kMaxPerPage) + "までの整数です");
        }
        options.perPage = *perPage;
        options.paper = ParsePaper(request.paper);
        const std::optional<int> versions = WholeNumber(request.versions, 1, sheet::kMaxVersions);
        if (!versions) {
            throw FormError("versions", "枚数は1から" + std::to_string(sheet::kMaxVersions) + "までの整数です");
        }
        options.versions = *versions;
    }
    if (!sheet::IsValidTitle(request.title)) {
        throw FormError("title", "タイトルは" + std::to_string(sheet::kMaxTitleLength) + "文字までの一行です");
    }
    options.title = request.title;
    return options;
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
    json.Key("code");
    if (const std::optional<std::string> code = sheet::SheetCode(worksheet.options)) {
        json.String(*code);
    } else {
        json.Null();
    }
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

std::string SheetJson(const SheetRequest& request)
{
    try {
        const sheet::Options options = OptionsOf(request);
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
    } catch (const FormError& error) {
        return ErrorJson(error.what(), error.Field());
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
