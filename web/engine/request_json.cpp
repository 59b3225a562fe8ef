#include "request_json.h"

#include "json_text.h"

#include <limits>

namespace web {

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
    const auto number = [&](const char* name, double& to) {
        if (const auto member = json.find(name); member != json.end()) {
            read = read && (member->is_number() || member->is_null());
            to = member->is_number() ? member->get<double>() : std::numeric_limits<double>::quiet_NaN();
        }
    };
    text("kinds", request.kinds);
    number("level", request.level);
    text("seed", request.seed);
    text("code", request.code);
    flag("answers", request.answers);
    flag("steps", request.steps);
    number("perPage", request.perPage);
    text("paper", request.paper);
    number("versions", request.versions);
    text("title", request.title);
    flag("score", request.score);
    flag("answerBoxes", request.answerBoxes);
    text("key", request.key);
    return read ? std::optional(request) : std::nullopt;
}

}  // namespace web
