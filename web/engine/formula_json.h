// A formula's tree (sheet/formula_tree.h) as JSON, for the page to set in
// MathML: a text run as a JSON string, a row as {"row":[…]}, a fraction as
// {"frac":[numerator, denominator]}, a tall bracket as {"br":inside}.
#pragma once

#include "json_writer.h"

#include "sheet/formula_tree.h"

namespace web {

void WriteBox(JsonWriter& json, const sheet::FormulaBox& box);

}  // namespace web
