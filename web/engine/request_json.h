// The sheet page's form as one JSON object, read into the request the
// engine makes a class set from.
#pragma once

#include "sheet_json.h"

#include <optional>
#include <string_view>

namespace web {

// The request `fields` holds: {"kinds": "add:5", "level": "2", …}, each
// member named as in SheetRequest and of its type, the numbers as the text
// typed; a member left out keeps the request's default. A title of null
// stands for one JSON cannot carry, with an unpaired surrogate: the model
// refuses it beside the field. Nullopt when `fields` is not such an object.
std::optional<SheetRequest> RequestFromJson(std::string_view fields);

}  // namespace web
