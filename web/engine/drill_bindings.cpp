// The drill page's engine, a module of its own: the drill window's two
// methods and nothing of the worksheet, so the page a class opens first
// loads little. A refusal is {"error": …}, and nothing C++ throws crosses
// into JavaScript.
#include "c_answer.h"
#include "drill_json.h"

#include <emscripten/emscripten.h>

#include <new>

extern "C" {

// The page's session: its source of problems lives here, as a handle the
// page keeps for its life; the state of a Mersenne Twister is too big to
// send back and forth with every problem.
EMSCRIPTEN_KEEPALIVE web::DrillSession* quorlin_drill_open()
{
    return new (std::nothrow) web::DrillSession();
}

EMSCRIPTEN_KEEPALIVE char* quorlin_drill_seed(web::DrillSession* session, const char* seed)
{
    return web::Answer(session->Seed(seed));
}

EMSCRIPTEN_KEEPALIVE char* quorlin_drill_next(web::DrillSession* session, const char* method)
{
    return web::Answer(session->Next(method));
}

}  // extern "C"
