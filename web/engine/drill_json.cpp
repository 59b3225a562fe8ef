/*
 * Backs the drill page's session. A name from the page picks a method, the session's random source
 * draws a problem, and FormatProblem's texts come back as a JSON object. An unknown method, an
 * unreadable seed or a std::exception while drawing becomes error JSON instead.
 */
#include "drill_json.h"

#include "json_text.h"

#include "sheet/worksheet.h"

#include <exception>

namespace web {

std::optional<drill::Method> MethodNamed(std::string_view name)
{
    // The match is exact and case-sensitive; anything else, the empty string included, gives
    // nullopt.
    if (name == "add") {
        return drill::Method::AddSubtract;
    }
    if (name == "sub") {
        return drill::Method::Substitution;
    }
    return std::nullopt;
}

std::string ProblemJson(drill::Method method, drill::RandomSource& source)
{
    const drill::ProblemTexts texts = drill::FormatProblem(drill::DrawProblem(method, source));
    return JsonText({
        {"equation1", texts.Equation1},
        {"equation2", texts.Equation2},
        {"answerX", texts.AnswerX},
        {"answerY", texts.AnswerY},
    });
}

// Seeded from the clock, so each new session draws different problems until Seed is called.
DrillSession::DrillSession() : source_(drill::RandomSource::FromClock()) {}

std::string DrillSession::Seed(const std::string& seed)
{
    const std::optional<std::uint64_t> value = sheet::ParseSeed(seed);
    if (!value) {
        return ErrorJson("シードは0以上の整数です（" + seed + "）");
    }
    // A failed parse returns before this line and leaves the old source running. A good seed
    // restarts the sequence, so the same seed gives the same problems afterwards.
    source_ = drill::RandomSource::WithSeed(*value);
    return JsonText(Json::object());
}

std::string DrillSession::Next(const std::string& method)
{
    const std::optional<drill::Method> chosen = MethodNamed(method);
    if (!chosen) {
        return ErrorJson("解き方は add（加減法）か sub（代入法）です（" + method + "）");
    }
    // Only errors thrown while drawing and formatting are caught here. The method name was checked
    // above.
    try {
        return ProblemJson(*chosen, source_);
    } catch (const std::exception& error) {
        return ErrorJson(std::string("この問題は作れません（") + error.what() + "）");
    }
}

}  // namespace web
