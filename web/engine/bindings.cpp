// The engine as the pages call it (embind). Everything comes back as JSON
// text, a refusal as {"error": …}; nothing about a problem or a sheet is
// decided in the page, and nothing C++ throws crosses into JavaScript.
#include "drill_json.h"
#include "sheet_json.h"

#include <emscripten/bind.h>

#include <string>

namespace {

// The numbers come as JavaScript holds them, doubles: an int parameter
// would have embind truncate 2.7 to 2 and wrap 2^32 + 1 to 1 unseen.
std::string MakeSheet(const std::string& kinds, double level, const std::string& seed, const std::string& code,
                      bool answers, bool steps, double perPage, const std::string& paper, double versions,
                      const std::string& title, bool score, bool answerBoxes, const std::string& key)
{
    return web::SheetJson(
        {kinds, level, seed, code, answers, steps, perPage, paper, versions, title, score, answerBoxes, key});
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorlin)
{
    emscripten::class_<web::DrillSession>("DrillSession")
        .constructor<>()
        .function("seed", &web::DrillSession::Seed)
        .function("next", &web::DrillSession::Next);
    emscripten::function("makeSheet", &MakeSheet);
    emscripten::function("formChoices", &web::FormJson);
}
