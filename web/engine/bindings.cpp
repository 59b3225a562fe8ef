// The engine as the pages call it: plain C functions that take and give
// UTF-8 JSON text. The glue needs no code generated at run time, so the
// pages work under a Content-Security-Policy that forbids eval. Every answer
// is allocated here and freed by the caller with quorlin_free; a refusal is
// {"error": …}, and nothing C++ throws crosses into JavaScript.
#include "drill_json.h"
#include "json_text.h"
#include "request_json.h"
#include "sheet_json.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

// A copy of `json` in memory that JavaScript frees through quorlin_free:
// plain C memory, as the module's own string functions use.
char* Answer(const std::string& json)
{
    char* answer = static_cast<char*>(std::malloc(json.size() + 1));  // NOLINT(cppcoreguidelines-no-malloc)
    if (answer != nullptr) {
        std::memcpy(answer, json.c_str(), json.size() + 1);
    }
    return answer;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void quorlin_free(char* answer)
{
    std::free(answer);  // NOLINT(cppcoreguidelines-no-malloc)
}

EMSCRIPTEN_KEEPALIVE char* quorlin_form_choices()
{
    return Answer(web::FormJson());
}

// `fields`: the form's fields as one JSON object (RequestFromJson).
EMSCRIPTEN_KEEPALIVE char* quorlin_make_sheet(const char* fields)
{
    const std::optional<web::SheetRequest> request = web::RequestFromJson(fields);
    if (!request) {
        return Answer(web::ErrorJson("プリントの設定が読めません"));
    }
    return Answer(web::SheetJson(*request));
}

// The drill page's session: its source of problems lives here, as a handle
// the page keeps for its life; the state of a Mersenne Twister is too big
// to send back and forth with every problem.
EMSCRIPTEN_KEEPALIVE web::DrillSession* quorlin_drill_open()
{
    return new (std::nothrow) web::DrillSession();
}

EMSCRIPTEN_KEEPALIVE char* quorlin_drill_seed(web::DrillSession* session, const char* seed)
{
    return Answer(session->Seed(seed));
}

EMSCRIPTEN_KEEPALIVE char* quorlin_drill_next(web::DrillSession* session, const char* method)
{
    return Answer(session->Next(method));
}

}  // extern "C"
