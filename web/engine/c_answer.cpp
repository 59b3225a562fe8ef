#include "c_answer.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>

namespace web {

// Plain C memory, as the module's own string functions use.
char* Answer(const std::string& json)
{
    char* answer = static_cast<char*>(std::malloc(json.size() + 1));  // NOLINT(cppcoreguidelines-no-malloc)
    if (answer != nullptr) {
        std::memcpy(answer, json.c_str(), json.size() + 1);
    }
    return answer;
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void quorlin_free(char* answer)
{
    std::free(answer);  // NOLINT(cppcoreguidelines-no-malloc)
}
