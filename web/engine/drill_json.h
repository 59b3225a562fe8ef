// The drill page's problem: the texts the drill window shows and copies.
#pragma once

#include "drill/drill.h"

#include <optional>
#include <string>
#include <string_view>

namespace web {

// "add" for 加減法, "sub" for 代入法.
std::optional<drill::Method> MethodNamed(std::string_view name);

// {"equation1": …, "equation2": …, "answerX": …, "answerY": …}: the next
// problem of `method` from `source`, as FormatProblem writes it.
std::string ProblemJson(drill::Method method, drill::RandomSource& source);

// The drill page's one source of problems, seeded from the clock as the
// drill window's is; the tests reseed it to know what comes. Neither call
// throws: a refusal comes back as {"error": …} (ErrorJson), which the
// page's engine.js turns into an Error.
class DrillSession {
public:
    DrillSession();

    // {} once reseeded with `seed`, decimal digits as sheet::ParseSeed reads
    // them; a refusal for anything else, so a test's typo is loud.
    std::string Seed(const std::string& seed);

    // ProblemJson for the method named (MethodNamed), or a refusal.
    std::string Next(const std::string& method);

private:
    drill::RandomSource source_;
};

}  // namespace web
