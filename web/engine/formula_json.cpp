/*
 * Writes a formula box tree into a JsonWriter by recursion. Each case opens its object or array,
 * writes its pieces, then closes it again, so the writer's nesting stays balanced.
 */
#include "formula_json.h"

namespace web {

using Box = sheet::FormulaBox;

void WriteBox(JsonWriter& json, const Box& box)
{
    switch (box.kind) {
    case Box::Kind::Text: json.String(box.text); return;
    case Box::Kind::Row:
        json.BeginObject();
        json.Key("row");
        json.BeginArray();
        for (const Box& piece : box.pieces) {
            WriteBox(json, piece);
        }
        json.EndArray();
        json.EndObject();
        return;
    case Box::Kind::Fraction:
        json.BeginObject();
        json.Key("frac");
        json.BeginArray();
        // Reads exactly pieces 0 and 1, the numerator and denominator in that order.
        WriteBox(json, box.pieces[0]);
        WriteBox(json, box.pieces[1]);
        json.EndArray();
        json.EndObject();
        return;
    case Box::Kind::Bracket:
        json.BeginObject();
        json.Key("br");
        // A Bracket's one piece is written as the key's value directly, with no array.
        WriteBox(json, box.pieces[0]);
        json.EndObject();
        return;
    }
}

}  // namespace web
