// The engine as the pages call it (embind). Everything comes back as JSON
// text, a refusal as {"error": …}; nothing about a problem or a sheet is
// decided in the page, and nothing C++ throws crosses into JavaScript.
#include "drill_json.h"
#include "sheet_json.h"

#include <emscripten/bind.h>

#include <string>

namespace {

// The numbers come as the text typed, for the model to read.
std::string MakeSheet(const std::string& kinds, const std::string& level, const std::string& seed,
                      const std::string& code, bool answers, bool steps, const std::string& perPage,
                      const std::string& paper, const std::string& versions, const std::string& title, bool score,
                      bool answerBoxes, const std::string& key)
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
