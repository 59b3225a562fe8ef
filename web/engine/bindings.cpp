// The sheet page's engine, as its worker calls it: the form's choices and a
// class set, each as UTF-8 JSON text (c_answer.h). A refusal is
// {"error": …}, and nothing C++ throws crosses into JavaScript.
#include "c_answer.h"
#include "json_text.h"
#include "request_json.h"
#include "sheet_json.h"

#include <emscripten/emscripten.h>

#include <optional>

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quorlin_form_choices()
{
    return web::Answer(web::FormJson());
}

// `fields`: the form's fields as one JSON object (RequestFromJson).
EMSCRIPTEN_KEEPALIVE char* quorlin_make_sheet(const char* fields)
{
    const std::optional<web::SheetRequest> request = web::RequestFromJson(fields);
    if (!request) {
        return web::Answer(web::ErrorJson("プリントの設定が読めません"));
    }
    return web::Answer(web::SheetJson(*request));
}

}  // extern "C"
