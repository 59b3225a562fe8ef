// What every call of the engine's WebAssembly modules answers: JSON text in
// plain C memory, which JavaScript reads and then frees with quorlin_free.
// The calls are plain C functions, so the glue needs no code generated at
// run time and the pages work under a Content-Security-Policy that forbids
// eval.
#pragma once

#include <string>

namespace web {

// A copy of `json` that the caller frees through quorlin_free.
char* Answer(const std::string& json);

}  // namespace web

extern "C" void quorlin_free(char* answer);
