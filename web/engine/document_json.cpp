/*
 * Turns the sheet's document into JSON with one to_json overload per type. nlohmann finds them by
 * argument-dependent lookup, so assigning a Document to a Json walks down through its pages,
 * columns, cells and formula boxes by itself. Each object lists its members in a fixed order,
 * which the ordered Json type keeps in the written text. Enums become fixed strings, and a formula
 * box becomes either a bare string or an object whose single key holds its pieces.
 */
#include "document_json.h"

namespace sheet {

void to_json(web::Json& json, const FormulaBox& box)
{
    // A Text box becomes a bare string, not an object. A Bracket writes its first piece alone, not
    // as an array, so the page sees {"br": inside} rather than {"br": [inside]}.
    switch (box.kind) {
    case FormulaBox::Kind::Text: json = box.text; return;
    case FormulaBox::Kind::Row: json = {{"row", box.pieces}}; return;
    // A Fraction's pieces are written as an array in order: numerator, then denominator.
    case FormulaBox::Kind::Fraction: json = {{"frac", box.pieces}}; return;
    case FormulaBox::Kind::Bracket: json = {{"br", box.pieces.front()}}; return;
    }
}

void to_json(web::Json& json, const Formula& formula)
{
    // The linear text and the tree travel together, so the page has both the plain form and the
    // form to set.
    json = {{"text", formula.text}, {"tree", formula.tree}};
}

void to_json(web::Json& json, const ProblemCell& cell)
{
    // "given" is optional. A cell without one still gets the key, with JSON null, so the page
    // always finds the member.
    json = {
        {"number", cell.number},
        {"label", cell.label},
        {"heading", cell.heading},
        {"headingLines", cell.headingLines},
        {"rows", cell.rows},
        {"marks", cell.marks},
        {"storyLines", cell.storyLines},
        {"given", cell.given ? web::Json(*cell.given) : web::Json(nullptr)},
        {"lineRows", cell.lineRows},
        {"headingRows", cell.headingRows},
        {"workingRows", cell.workingRows},
        {"roomRows", cell.roomRows},
        {"answerNames", cell.answerNames},
        {"answerUnits", cell.answerUnits},
        {"answerRows", cell.answerRows},
        {"redAnswers", cell.redAnswers},
    };
}

void to_json(web::Json& json, const ColumnSum::Row& row)
{
    json = {{"label", row.label}, {"cells", row.cells}, {"mark", row.mark}};
}

void to_json(web::Json& json, const ColumnSum& sum)
{
    json = {
        {"line", sum.line},   {"multiplied", sum.multiplied}, {"sign", sum.sign},
        {"first", sum.first}, {"second", sum.second},         {"result", sum.result},
    };
}

void to_json(web::Json& json, const KeyCell& cell)
{
    json = {
        {"label", cell.label},       {"opening", cell.opening},
        {"working", cell.working},   {"apartLabels", cell.apartLabels},
        {"sums", cell.sums},         {"answers", cell.answers},
        {"closing", cell.closing},   {"lines", cell.lines},
        {"lineRows", cell.lineRows}, {"rows", cell.rows},
    };
}

void to_json(web::Json& json, const DocumentColumn& column)
{
    json = {{"problems", column.problems}, {"entries", column.entries}};
}

void to_json(web::Json& json, const AnswerTablePart& table)
{
    // columnEms and rowRows are written as the table part holds them, under the same names.
    json = {
        {"problemLabels", table.problemLabels}, {"answerNames", table.answerNames}, {"columnEms", table.columnEms},
        {"versionLabels", table.versionLabels}, {"rowRows", table.rowRows},         {"cells", table.cells},
    };
}

void to_json(web::Json& json, Page::Kind kind)
{
    // Each case returns at once. The switch has no default, so every Kind listed here maps to
    // exactly one string.
    switch (kind) {
    case Page::Kind::Problems: json = "problems"; return;
    case Page::Kind::Answers: json = "answers"; return;
    case Page::Kind::RedKey: json = "redKey"; return;
    case Page::Kind::AnswerTable: json = "answerTable"; return;
    }
}

void to_json(web::Json& json, const DocumentPage& page)
{
    json = {
        {"sheet", page.sheet},
        {"kind", page.kind},
        {"number", page.number},
        {"of", page.of},
        {"opensSheet", page.opensSheet},
        {"title", page.title},
        {"versionLabel", page.versionLabel},
        {"keyHeading", page.keyHeading},
        {"dateField", page.dateField},
        {"nameFields", page.nameFields},
        {"scoreField", page.scoreField},
        {"columns", page.columns},
        {"table", page.table},
        {"remakeNote", page.remakeNote},
        {"levelNote", page.levelNote},
        {"footer", page.footer},
        {"pageNumber", page.pageNumber},
    };
}

void to_json(web::Json& json, Paper paper)
{
    switch (paper) {
    case Paper::A4: json = "A4"; return;
    case Paper::B5: json = "B5"; return;
    case Paper::B4: json = "B4"; return;
    // B4Landscape is the only paper name with a hyphen.
    case Paper::B4Landscape: json = "B4-landscape"; return;
    }
}

void to_json(web::Json& json, const PaperSize& size)
{
    json = {{"width", size.width}, {"height", size.height}};
}

void to_json(web::Json& json, const Document& document)
{
    // pagesAcross and sides are not members of Document. They are computed from PagesAcross and
    // PaperSides each time the document is written, so they cannot fall out of step with the paper
    // and pages.
    json = {
        {"paper", document.paper},
        {"size", document.size},
        {"title", document.title},
        {"levelNote", document.levelNote},
        {"keyNote", document.keyNote},
        {"pages", document.pages},
        {"pagesAcross", PagesAcross(document.paper)},
        {"sides", PaperSides(document)},
    };
}

}  // namespace sheet
