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

}  // namespace web
