// How the engine answers the pages: JSON text, which the page reads with
// JSON.parse, so the bindings need no object model of their own on either
// side. Objects keep their members in the order written, so an answer reads
// as the model is laid out.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace web {

using Json = nlohmann::ordered_json;

// `json` as compact text, UTF-8 as it is. Never throws: bytes that are not
// UTF-8 (a mistyped field can bring them) are written as U+FFFD.
std::string JsonText(const Json& json);

// How every entry point of the engine says no: {"error": message}, and
// with `field`, {"error": message, "field": field}, naming what the page
// should mark. Nothing is thrown to the page: a C++ exception that crosses
// into JavaScript arrives as a bare number, and its memory is never freed.
std::string ErrorJson(std::string_view message, std::string_view field = {});

}  // namespace web
