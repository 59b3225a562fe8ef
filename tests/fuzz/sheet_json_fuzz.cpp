// The browser engine's entry points, natively, on arbitrary input: the sheet
// page's request (web::SheetJson) and the drill page's session
// (web::DrillSession::Seed and Next). Whatever the page sends, the answer is
// JSON, either a refusal or a class set that keeps the model's limits, and
// nothing is thrown; a broken invariant aborts. Links web_engine.
//
// The input's bytes are read as:
//   byte 0      flags: answers (bit 0), steps (bit 1)
//   3 numbers   level, per page, versions, each one byte b: with bit 7 clear
//               the whole number b - 8 (around every range); with bits 7 and
//               6 set one of a few edges (2.5, 2^32 + 1, NaN …); with bit 7
//               alone the next 8 bytes as a double
//   the rest    fields apart by '\n': kinds, seed, code, paper (empty: a4),
//               title, the drill seed and the drill method
#include "require.h"

#include "drill_json.h"
#include "sheet_json.h"

#include "sheet/worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Require;

// Just enough JSON to check the engine's answers: every value, nested.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    std::string text;  // a string's value
    std::vector<Json> items;
    std::map<std::string, Json> members;

    [[nodiscard]] const Json* Member(const std::string& name) const
    {
        const auto found = members.find(name);
        return found == members.end() ? nullptr : &found->second;
    }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The whole text as one value, or nothing if it is not JSON.
    std::optional<Json> Document()
    {
        Json value;
        if (!Value(value, 0)) {
            return std::nullopt;
        }
        SkipSpace();
        return at_ == text_.size() ? std::optional<Json>(std::move(value)) : std::nullopt;
    }

private:
    void SkipSpace()
    {
        while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_]) != nullptr) {
            ++at_;
        }
    }

    bool Take(char c)
    {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    bool String(std::string& out)
    {
        if (!Take('"')) {
            return false;
        }
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) {
                return false;
            }
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                if (at_ + 4 > text_.size() ||
                    text_.substr(at_, 4).find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
                    return false;
                }
                out += '?';  // the characters themselves are not checked
                at_ += 4;
            } else if (std::strchr("\"\\/bfnrt", escaped) != nullptr) {
                out += escaped;
            } else {
                return false;
            }
        }
        return false;
    }

    bool Number()
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
        }
        while (at_ < text_.size() && std::strchr("0123456789.eE+-", text_[at_]) != nullptr) {
            ++at_;
        }
        const std::string number(text_.substr(start, at_ - start));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        return !number.empty() && end == number.c_str() + number.size() && std::isfinite(value);
    }

    bool Value(Json& value, int depth)
    {
        SkipSpace();
        if (depth > 64 || at_ >= text_.size()) {
            return false;
        }
        const char c = text_[at_];
        if (c == '{') {
            value.kind = Json::Kind::Object;
            ++at_;
            if (Take('}')) {
                return true;
            }
            do {
                std::string key;
                Json member;
                if (!String(key) || !Take(':') || !Value(member, depth + 1) ||
                    !value.members.emplace(std::move(key), std::move(member)).second) {
                    return false;
                }
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            value.kind = Json::Kind::Array;
            ++at_;
            if (Take(']')) {
                return true;
            }
            do {
                value.items.emplace_back();
                if (!Value(value.items.back(), depth + 1)) {
                    return false;
                }
            } while (Take(','));
            return Take(']');
        }
        if (c == '"') {
            value.kind = Json::Kind::String;
            return String(value.text);
        }
        if (Word("true") || Word("false")) {
            value.kind = Json::Kind::Bool;
            return true;
        }
        if (Word("null")) {
            return true;
        }
        value.kind = Json::Kind::Number;
        return Number();
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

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

    double Number()
    {
        // Numbers a conversion to int would wrap, truncate or make up.
        static const std::vector<double> kEdges{2.5,   0.5,  -0.0,       1e2,        -1,         2.0000001,
                                                9.99,  50.5, 4294967297, 4294967301, 2147483648, -4294967295,
                                                1e300, NAN,  INFINITY,   -INFINITY};
        const std::uint8_t selector = Byte();
        if ((selector & 0x80U) == 0) {
            return static_cast<int>(selector) - 8;
        }
        if ((selector & 0x40U) != 0 || rest_.size() < sizeof(double)) {
            return kEdges[selector % kEdges.size()];
        }
        double number = 0;
        std::memcpy(&number, rest_.data(), sizeof number);
        rest_.remove_prefix(sizeof number);
        return number;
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

bool WholeWithin(double number, int least, int most)
{
    return number >= least && number <= most && std::floor(number) == number;
}

bool IsString(const Json* value)
{
    return value != nullptr && value->kind == Json::Kind::String;
}

void CheckSheets(const web::SheetRequest& request, const std::string& answer, const Json& result)
{
    const Json* sheets = result.Member("sheets");
    Require(sheets != nullptr && sheets->kind == Json::Kind::Array, "neither an error nor sheets", answer);
    Require(result.Member("error") == nullptr, "both an error and sheets", answer);
    const bool fromCode = !request.code.empty();
    if (!fromCode) {
        // A number that is not whole, or out of range, never makes a sheet.
        Require(WholeWithin(request.level, 1, 3), "a sheet of a level out of range", answer);
        Require(request.perPage == 0 || WholeWithin(request.perPage, sheet::kMinPerPage, sheet::kMaxPerPage),
                "a sheet of problems a page out of range", answer);
        Require(WholeWithin(request.versions, 1, sheet::kMaxVersions), "a class set of versions out of range", answer);
        Require(sheets->items.size() == static_cast<std::size_t>(request.versions), "not one sheet a version", answer);
    } else {
        Require(sheets->items.size() == 1, "a code made more than one sheet", answer);
    }
    const Json* seedText = result.Member("seed");
    Require(IsString(seedText), "no seed", answer);
    const std::optional<std::uint64_t> seed = sheet::ParseSeed(seedText->text);
    Require(seed.has_value(), "a seed that is not a number", answer);
    if (!fromCode && !request.seed.empty()) {
        Require(seed == sheet::ParseSeed(request.seed), "not the seed asked for", answer);
    }
    std::size_t problemsBefore = 0;
    for (const Json& made : sheets->items) {
        const Json* problems = made.Member("problems");
        const Json* key = made.Member("key");
        Require(problems != nullptr && key != nullptr, "a sheet without problems or key", answer);
        const std::size_t count = problems->items.size();
        Require(count >= std::size_t{sheet::kMinCount} && count <= std::size_t{sheet::kMaxCount},
                "a sheet of 0 or above 40 problems", answer);
        Require(problemsBefore == 0 || count == problemsBefore, "versions of different sizes", answer);
        problemsBefore = count;
        Require(key->items.size() == count || key->items.empty(), "a key that does not match its problems", answer);
        if (!fromCode) {
            Require(key->items.empty() != request.answers, "a key where none was asked, or none where one was", answer);
        }
        // A seed a code can hold keeps every version's seed within codes.
        if (*seed <= sheet::kMaxCodedSeed) {
            Require(IsString(made.Member("code")), "a sheet without a code for a seed a code holds", answer);
        }
    }
    const Json* text = result.Member("text");
    Require(IsString(text) && text->text.rfind("quorlin-sheet text ", 0) == 0, "no text form", answer);
    const Json* pages = result.Member("pages");
    Require(pages != nullptr && !pages->items.empty(), "no pages", answer);
}

void CheckSheet(const web::SheetRequest& request)
{
    const std::string answer = web::SheetJson(request);
    const std::optional<Json> result = JsonReader(answer).Document();
    Require(result && result->kind == Json::Kind::Object, "the answer is not a JSON object", answer);
    const Json* error = result->Member("error");
    if (error == nullptr) {
        CheckSheets(request, answer, *result);
        return;
    }
    Require(IsString(error) && !error->text.empty(), "an empty refusal", answer);
    Require(result->members.size() <= 2, "a refusal with more than its reason and field", answer);
    if (const Json* field = result->Member("field")) {
        static const std::vector<std::string> kFields{"kinds",   "level", "seed",     "code",
                                                      "perPage", "paper", "versions", "title"};
        Require(IsString(field) && (field->text.rfind("count:", 0) == 0 ||
                                    std::find(kFields.begin(), kFields.end(), field->text) != kFields.end()),
                "a refusal naming no field of the form", answer);
    }
}

void CheckDrill(const std::string& seed, const std::string& method)
{
    web::DrillSession session;
    const std::string seeded = session.Seed(seed);
    const std::optional<Json> seedResult = JsonReader(seeded).Document();
    Require(seedResult && seedResult->kind == Json::Kind::Object, "a seed's answer is not a JSON object", seeded);
    Require(seedResult->members.empty() == sheet::ParseSeed(seed).has_value(),
            "a seed taken that is not one, or refused that is", seeded);
    const std::string problem = session.Next(method);
    const std::optional<Json> result = JsonReader(problem).Document();
    Require(result && result->kind == Json::Kind::Object, "a problem is not a JSON object", problem);
    if (method == "add" || method == "sub") {
        for (const char* name : {"equation1", "equation2", "answerX", "answerY"}) {
            Require(IsString(result->Member(name)), "a problem without its four texts", problem);
        }
        Require(result->Member("equation1")->text.rfind(' ', 0) == 0, "an equation without its leading space", problem);
    } else {
        Require(IsString(result->Member("error")), "a method that is none taken", problem);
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
    request.level = bytes.Number();
    request.perPage = bytes.Number();
    request.versions = bytes.Number();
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
