// The engine as the pages call it (embind). Everything comes back as JSON
// text; nothing about a problem or a sheet is decided in the page.
#include "drill_json.h"
#include "sheet_json.h"

#include <emscripten/bind.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace {

// The drill page's one source of problems, seeded from the clock as the
// drill window's is; the tests reseed it to know what comes.
class DrillSession {
public:
    DrillSession() : source_(drill::RandomSource::FromClock()) {}

    // Throws for anything but a decimal seed, so a test's typo is loud.
    void Seed(const std::string& seed)
    {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (seed.empty() || error != std::errc() || end != seed.data() + seed.size()) {
            throw std::invalid_argument("not a seed: " + seed);
        }
        source_ = drill::RandomSource::WithSeed(value);
    }

    std::string Next(const std::string& method)
    {
        const std::optional<drill::Method> chosen = web::MethodNamed(method);
        if (!chosen) {
            throw std::invalid_argument("no such method: " + method);
        }
        return web::ProblemJson(*chosen, source_);
    }

private:
    drill::RandomSource source_;
};

std::string MakeSheet(const std::string& kinds, int level, const std::string& seed, const std::string& code,
                      bool answers, bool steps, int perPage, const std::string& paper, int versions,
                      const std::string& title)
{
    return web::SheetJson({kinds, level, seed, code, answers, steps, perPage, paper, versions, title});
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorlin)
{
    emscripten::class_<DrillSession>("DrillSession")
        .constructor<>()
        .function("seed", &DrillSession::Seed)
        .function("next", &DrillSession::Next);
    emscripten::function("makeSheet", &MakeSheet);
    emscripten::function("formChoices", &web::FormJson);
}
