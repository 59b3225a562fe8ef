#include "request_json.h"

#include "json_text.h"

#include <string_view>

namespace web {
namespace {

constexpr std::string_view kUnpairedSurrogate = "\xED\xA0\x80";  // U+D800

}  // namespace

std::optional<SheetRequest> RequestFromJson(std::string_view fields)
{
    const Json json = Json::parse(fields, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    SheetRequest request;
    bool read = true;
    const auto text = [&](const char* name, std::string& to) {
        if (const auto member = json.find(name); member != json.end()) {
            read = read && member->is_string();
            to = member->is_string() ? member->get<std::string>() : to;
        }
    };
    const auto flag = [&](const char* name, bool& to) {
        if (const auto member = json.find(name); member != json.end()) {
            read = read && member->is_boolean();
            to = member->is_boolean() ? member->get<bool>() : to;
        }
    };
    // JSON cannot carry an unpaired surrogate, so the page sends a title
    // that holds one as null: it stands here as that surrogate in the
    // generalised UTF-8 such text is written in, which the title's rule
    // refuses as malformed, as it would refuse the window's.
    const auto title = [&](std::string& to) {
        if (const auto member = json.find("title"); member != json.end() && member->is_null()) {
            to = kUnpairedSurrogate;
            return;
        }
        text("title", to);
    };
    text("kinds", request.kinds);
    text("level", request.level);
    text("seed", request.seed);
    text("code", request.code);
    flag("answers", request.answers);
    flag("steps", request.steps);
    text("perPage", request.perPage);
    text("paper", request.paper);
    text("versions", request.versions);
    title(request.title);
    flag("score", request.score);
    flag("answerBoxes", request.answerBoxes);
    text("key", request.key);
    return read ? std::optional(request) : std::nullopt;
}

}  // namespace web
