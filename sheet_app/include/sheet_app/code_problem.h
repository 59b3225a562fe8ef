// Why a sheet code typed into the window is refused, in Japanese.
#pragma once

#include <QString>

#include <string>

namespace sheet_app {

// The reason to show beside the code field for `error`, the English reason
// sheet::ReadSheetCode gives (for the command line); a general one for a
// reason it does not know.
QString CodeProblem(const std::string& error);

}  // namespace sheet_app
