/*
 * Writes JSON text by appending to one string as the calls come. A stack of flags, one per open
 * object or array, says whether a comma is due before the next value. A flag set by Key lets the
 * value right after it skip the comma. Callers must pair each Begin with its End and give every
 * object member a Key. Closing with nothing open throws std::logic_error, and a non-finite double
 * throws std::invalid_argument.
 */
#include "json_writer.h"

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace web {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20) {
            constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
            quoted += "\\u00";
            quoted += kHex[byte >> 4U];
            quoted += kHex[byte & 0xFU];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::BeforeValue()
{
    // The value after a key takes no comma. Clearing the flag here lets the next member's key get
    // its comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At the top level, with nothing open, no comma is ever written.
    if (!hasValue_.empty()) {
        if (hasValue_.back()) {
            out_ += ',';
        }
        hasValue_.back() = true;
    }
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    hasValue_.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    // Close does not check that the bracket matches the one Open wrote. Only an empty stack is
    // refused.
    if (hasValue_.empty()) {
        throw std::logic_error("JSON: nothing open to close");
    }
    hasValue_.pop_back();
    out_ += bracket;
}

void JsonWriter::BeginObject()
{
    Open('{');
}

void JsonWriter::EndObject()
{
    Close('}');
}

void JsonWriter::BeginArray()
{
    Open('[');
}

void JsonWriter::EndArray()
{
    Close(']');
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    out_ += Quoted(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    out_ += Quoted(text);
}

void JsonWriter::Number(std::int64_t number)
{
    BeforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::Number(double number)
{
    if (!std::isfinite(number)) {
        throw std::invalid_argument("JSON: a number must be finite");
    }
    BeforeValue();
    std::ostringstream written;
    // The classic locale keeps the decimal point a '.' whatever the global locale is. The stream's
    // default precision of six significant digits writes 0.1234567 as 0.123457.
    written.imbue(std::locale::classic());
    written << number;
    out_ += written.str();
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

std::string ErrorJson(std::string_view message, std::string_view field)
{
    // Built with the writer itself: an object with "error" and, when a field is given, "field"
    // after it.
    JsonWriter json;
    json.BeginObject();
    json.Key("error");
    json.String(message);
    if (!field.empty()) {
        json.Key("field");
        json.String(field);
    }
    json.EndObject();
    return json.Text();
}

}  // namespace web
