// The sheet page's form as one JSON object, read into the request the
// engine makes a class set from.
#pragma once

#include "sheet_json.h"

#include <optional>
#include <string_view>

namespace web {

// The request `fields` holds: {"kinds": "add:5", "level": 2, …}, each member
// named as in SheetRequest and of its type; a member left out keeps the
// request's default. A number the page could not read arrives as null
// (JSON has no NaN) and is read as NaN, so the model refuses it beside its
// field. Nullopt when `fields` is not such an object.
std::optional<SheetRequest> RequestFromJson(std::string_view fields);

}  // namespace web
