// A small JSON writer: the engine hands the pages everything as JSON text,
// which the page reads with JSON.parse, so the bindings need no object model
// of their own on either side.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next value inside an object.
    void Key(std::string_view key);
    void String(std::string_view text);
    void Number(std::int64_t number);
    void Number(double number);
    void Bool(bool value);
    void Null();

    [[nodiscard]] const std::string& Text() const { return out_; }

private:
    // Writes the comma that separates a value from the one before it.
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    std::vector<bool> hasValue_;  // one per open object or array
    bool afterKey_ = false;
};

// `text` as a JSON string, quotes included; UTF-8 passes through as it is.
std::string Quoted(std::string_view text);

// How every entry point of the engine says no: {"error": message}, and
// with `field`, {"error": message, "field": field}, naming what the page
// should mark. Nothing is thrown to the page: a C++ exception that crosses
// into JavaScript arrives as a bare number, and its memory is never freed.
std::string ErrorJson(std::string_view message, std::string_view field = {});

}  // namespace web
