// The browser engine's entry points, natively, on arbitrary input: the sheet
// page's request (web::SheetJson) and the drill page's session
// (web::DrillSession::Seed and Next). Whatever the page sends, the answer is
// JSON, either a refusal or a class set that keeps the model's limits, and
// nothing is thrown; a broken invariant aborts. Links web_engine.
//
// The input's bytes are read as:
//   byte 0      flags: answers (bit 0), steps (bit 1)
//   3 numbers   level, per page, versions, as typed, each one byte b: with
//               bit 7 clear the whole number b - 8 (around every range); with
//               bits 7 and 6 set one of a few edges ("2.5", "4294967297",
//               "３", "1e2" …); with bit 7 alone the next field
//   the rest    fields apart by '\n': kinds, seed, code, paper (empty: a4),
//               title, the drill seed and the drill method
#include "require.h"

#include "drill_json.h"
#include "json_text.h"
#include "sheet_json.h"

#include "sheet/typed_text.h"
#include "sheet/worksheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Require;
using web::Json;

// The answer as JSON, or discarded if it is not JSON.
Json Parsed(const std::string& answer)
{
    return Json::parse(answer, nullptr, false);
}

// The input, taken from the front.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t Byte()
    {
        if (rest_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    // A number field as typed: with bit 7 of its byte clear, the whole
    // number b - 8 in ASCII digits (around every range); with bits 7 and 6
    // set, one of a few texts a conversion would wrap, truncate, round or
    // misread; with bit 7 alone, the next field.
    std::string TypedNumber()
    {
        static const std::vector<std::string> kEdges{"2.5",        "0.5",
                                                     "-0",         "1e2",
                                                     "-1",         "2.0000001",
                                                     "9.99",       "4294967297",
                                                     "2147483648", "+3",
                                                     " 3",         "3 ",
                                                     "NaN",        "Infinity",
                                                     "0x3",        "３",
                                                     "０３",       "３．０",
                                                     "３ー",       "\xEF\xBC",
                                                     "0003",       "99999999999999999999"};
        const std::uint8_t selector = Byte();
        if ((selector & 0x80U) == 0) {
            return std::to_string(static_cast<int>(selector) - 8);
        }
        if ((selector & 0x40U) != 0) {
            return kEdges[selector % kEdges.size()];
        }
        return Field();
    }

    std::string Field()
    {
        const std::size_t end = rest_.find('\n');
        std::string field(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return field;
    }

private:
    std::string_view rest_;
};

// A number field's text names a whole number within least ... most, read
// as a teacher means it: digits only, halfwidth or fullwidth.
bool WholeWithin(const std::string& typed, int least, int most)
{
    const std::string folded = sheet::FoldTyped(typed);
    long number = 0;
    for (const char c : folded) {
        if (c < '0' || c > '9') {
            return false;
        }
        number = std::min(number * 10 + (c - '0'), 1'000'000L);
    }
    return !folded.empty() && number >= least && number <= most;
}

bool IsString(const Json& object, const char* name)
{
    return object.contains(name) && object.at(name).is_string();
}

bool IsArray(const Json& object, const char* name)
{
    return object.contains(name) && object.at(name).is_array();
}

// What the pages hold of one sheet: its problems' numbers in the order
// printed, and how many entries its key has.
struct Printed {
    std::vector<int> problems;
    std::size_t entries = 0;
};

std::vector<Printed> PrintedSheets(const Json& pages, std::size_t sheets, const std::string& answer)
{
    std::vector<Printed> printed(sheets);
    for (const Json& page : pages) {
        Require(page.is_object() && page.contains("sheet") && page.at("sheet").is_number_unsigned() &&
                    page.at("sheet").get<std::size_t>() < sheets && IsArray(page, "columns"),
                "a page of no sheet, or without columns", answer);
        Printed& sheet = printed[page.at("sheet").get<std::size_t>()];
        for (const Json& column : page.at("columns")) {
            Require(IsArray(column, "problems") && IsArray(column, "entries"), "a column without its cells", answer);
            for (const Json& cell : column.at("problems")) {
                Require(cell.contains("number") && cell.at("number").is_number_integer(),
                        "a problem without its number", answer);
                sheet.problems.push_back(cell.at("number").get<int>());
            }
            sheet.entries += column.at("entries").size();
        }
    }
    return printed;
}

void CheckSheets(const web::SheetRequest& request, const std::string& answer, const Json& result)
{
    Require(IsArray(result, "sheets"), "neither an error nor sheets", answer);
    Require(!result.contains("error"), "both an error and sheets", answer);
    const Json& sheets = result.at("sheets");
    const bool fromCode = !request.code.empty();
    if (!fromCode) {
        // A number that is not whole, or out of range, never makes a sheet.
        Require(WholeWithin(request.level, 1, 3), "a sheet of a level out of range", answer);
        Require(request.perPage.empty() || WholeWithin(request.perPage, sheet::kMinPerPage, sheet::kMaxPerPage),
                "a sheet of problems a page out of range", answer);
        Require(WholeWithin(request.versions, 1, sheet::kMaxVersions), "a class set of versions out of range", answer);
        Require(sheets.size() == std::stoul(sheet::FoldTyped(request.versions)), "not one sheet a version", answer);
    } else {
        Require(sheets.size() == 1, "a code made more than one sheet", answer);
    }
    Require(IsString(result, "seed"), "no seed", answer);
    const std::optional<std::uint64_t> seed = sheet::ParseSeed(result.at("seed").get<std::string>());
    Require(seed.has_value(), "a seed that is not a number", answer);
    if (!fromCode && !request.seed.empty()) {
        Require(seed == sheet::ParseSeed(request.seed), "not the seed asked for", answer);
    }
    Require(IsArray(result, "pages") && !result.at("pages").empty(), "no pages", answer);
    const std::vector<Printed> printed = PrintedSheets(result.at("pages"), sheets.size(), answer);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // Every problem once, in order, and a key of one entry each or none.
        const std::vector<int>& problems = printed[s].problems;
        const std::size_t count = problems.size();
        Require(count >= std::size_t{sheet::kMinCount} && count <= std::size_t{sheet::kMaxCount},
                "a sheet of 0 or above 40 problems", answer);
        Require(count == printed.front().problems.size(), "versions of different sizes", answer);
        for (std::size_t i = 0; i < count; ++i) {
            Require(problems[i] == static_cast<int>(i) + 1, "a problem missing, twice or out of order", answer);
        }
        Require(printed[s].entries == count || printed[s].entries == 0, "a key that does not match its problems",
                answer);
        if (!fromCode) {
            Require((printed[s].entries == 0) != request.answers, "a key where none was asked, or none where one was",
                    answer);
        }
        // A seed a code can hold keeps every version's seed within codes.
        if (*seed <= sheet::kMaxCodedSeed) {
            Require(IsString(sheets.at(s), "code"), "a sheet without a code for a seed a code holds", answer);
        }
    }
    Require(IsString(result, "text") && result.at("text").get<std::string>().rfind("quorlin-sheet text ", 0) == 0,
            "no text form", answer);
}

void CheckSheet(const web::SheetRequest& request)
{
    const std::string answer = web::SheetJson(request);
    const Json result = Parsed(answer);
    Require(result.is_object(), "the answer is not a JSON object", answer);
    if (!result.contains("error")) {
        CheckSheets(request, answer, result);
        return;
    }
    Require(IsString(result, "error") && !result.at("error").get<std::string>().empty(), "an empty refusal", answer);
    Require(result.size() <= 2, "a refusal with more than its reason and field", answer);
    if (result.contains("field")) {
        static const std::vector<std::string> kFields{"kinds",   "level", "seed",     "code",
                                                      "perPage", "paper", "versions", "title"};
        Require(IsString(result, "field"), "a refusal naming no field of the form", answer);
        const std::string field = result.at("field").get<std::string>();
        Require(field.rfind("count:", 0) == 0 || std::find(kFields.begin(), kFields.end(), field) != kFields.end(),
                "a refusal naming no field of the form", answer);
    }
}

void CheckDrill(const std::string& seed, const std::string& method)
{
    web::DrillSession session;
    const std::string seeded = session.Seed(seed);
    const Json seedResult = Parsed(seeded);
    Require(seedResult.is_object(), "a seed's answer is not a JSON object", seeded);
    Require(seedResult.empty() == sheet::ParseSeed(seed).has_value(),
            "a seed taken that is not one, or refused that is", seeded);
    const std::string problem = session.Next(method);
    const Json result = Parsed(problem);
    Require(result.is_object(), "a problem is not a JSON object", problem);
    if (method == "add" || method == "sub") {
        for (const char* name : {"equation1", "equation2", "answerX", "answerY"}) {
            Require(IsString(result, name), "a problem without its four texts", problem);
        }
        Require(result.at("equation1").get<std::string>().rfind(' ', 0) == 0, "an equation without its leading space",
                problem);
    } else {
        Require(IsString(result, "error"), "a method that is none taken", problem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    web::SheetRequest request;
    const std::uint8_t flags = bytes.Byte();
    request.answers = (flags & 1U) != 0;
    request.steps = (flags & 2U) != 0;
    request.level = bytes.TypedNumber();
    request.perPage = bytes.TypedNumber();
    request.versions = bytes.TypedNumber();
    request.kinds = bytes.Field();
    request.seed = bytes.Field();
    request.code = bytes.Field();
    request.paper = bytes.Field();
    if (request.paper.empty()) {
        request.paper = "a4";
    }
    request.title = bytes.Field();
    CheckSheet(request);
    const std::string drillSeed = bytes.Field();
    CheckDrill(drillSeed, bytes.Field());
    return 0;
}
