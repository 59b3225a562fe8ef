/*
 * Writes nlohmann JSON as compact text and builds the engine's error objects on top of it.
 */
#include "json_text.h"

namespace web {

std::string JsonText(const Json& json)
{
    // Indent −1 means no whitespace at all. ensure_ascii false keeps UTF-8 bytes as they are.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ErrorJson(std::string_view message, std::string_view field)
{
    Json json{{"error", message}};
    if (!field.empty()) {
        json["field"] = field;
    }
    return JsonText(json);
}

}  // namespace web
