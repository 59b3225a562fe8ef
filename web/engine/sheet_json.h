// The worksheet as the sheet page shows and prints it, made by the model
// (sheet_model/) from the options the page's form holds, and written as JSON:
// the printed sheets' document (document_json.h), every page of the class
// set with its header, its columns of problems or of the key's entries and
// its footer; beside it the seed, each sheet's code and the text form.
#pragma once

#include "sheet/option_rules.h"

#include <string>

namespace web {

// The form's fields, as typed or chosen. The numbers are the text typed,
// fullwidth digits and all, read by the model as the command line and the
// window read theirs: "1e2", "2.7" or "4294967297" is refused in words,
// never rounded or wrapped on the way in.
struct SheetRequest {
    std::string kinds;  // "add:5,sub:5": each kind's command-line name and count, in order
    std::string level = "2";
    std::string seed;  // decimal; empty: a fresh seed
    std::string code;  // a sheet code; when given it holds every option but the title
    bool answers = true;
    bool steps = false;
    std::string perPage;       // empty: as many a page as leave room to work
    std::string paper = "a4";  // a4, b5, b4 or b4-landscape
    std::string versions = "1";
    std::string title;
    bool score = true;
    bool answerBoxes = false;
    std::string key = "pages";  // pages or red
};

// The document's members, then "seed" (decimal text), "sheets" (each
// sheet's {"code": …, "noCode": …}: its code, or null and why it has none,
// in words) and "text" (the text form); or {"error": "…", "field": "…"} for
// options no sheet can have, in Japanese, never thrown. The field is the member of SheetRequest at fault ("kinds",
// "level", "seed", "code", "steps", "perPage", "paper", "versions", "score", "answerBoxes", "key",
// "title"),
// or "count:NAME" for the count of the kind NAME.
std::string SheetJson(const SheetRequest& request);

// The options the request asks for, or the fault the model finds in them:
// what SheetJson says in words.
sheet::OptionsReading ReadRequest(const SheetRequest& request);

// The choices the form offers: the kinds with their Japanese names, the
// levels, the limits of counts, problems a page, versions and titles, and
// the mark before a problem's answer boxes, "答", which no document member holds.
std::string FormJson();

}  // namespace web
