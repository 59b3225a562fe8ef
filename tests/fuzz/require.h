// What a fuzz harness does with a broken invariant: says which, with the
// text at fault, and aborts, so that the fuzzer (or the CI run) keeps the
// input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline void Require(bool holds, const char* what, std::string_view text = {})
{
    if (!holds) {
        const std::string shown(text.substr(0, 2000));
        std::fprintf(stderr, "broken: %s\n%s\n", what, shown.c_str());
        std::abort();
    }
}

}  // namespace fuzz
