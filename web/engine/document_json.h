// The printed sheets' document (sheet/document.h) as JSON, member for
// member under the same names, for the sheet page to lay out: a formula as
// {"text", "tree"}, its tree as a JSON string for a run of text,
// {"row": […]} for a row, {"frac": [numerator, denominator]} for a stacked
// fraction and {"br": inside} for a tall bracket; a page's kind as
// "problems", "answers", "redKey" or "answerTable", the paper as "A4", "B5",
// "B4" or "B4-landscape", lengths in millimetres. Beside the pages,
// "pagesAcross", the pages a side of the paper holds (PagesAcross), and
// "sides", the pages' indices on each side (PaperSides), so that the browser
// prints two B5 pages a side of B4 landscape as the PDF pairs them.
// nlohmann finds these functions beside the types they write.
#pragma once

#include "json_text.h"

#include "sheet/document.h"

namespace sheet {

void to_json(web::Json& json, const FormulaBox& box);
void to_json(web::Json& json, const Formula& formula);
void to_json(web::Json& json, const ProblemCell& cell);
void to_json(web::Json& json, const KeyCell& cell);
void to_json(web::Json& json, const DocumentColumn& column);
void to_json(web::Json& json, const AnswerTablePart& table);
void to_json(web::Json& json, Page::Kind kind);
void to_json(web::Json& json, const DocumentPage& page);
void to_json(web::Json& json, Paper paper);
void to_json(web::Json& json, const PaperSize& size);
void to_json(web::Json& json, const Document& document);

}  // namespace sheet
