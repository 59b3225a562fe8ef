// quorlin-sheet's command line mode: makes one sheet and writes it, with no
// window and no display.
#pragma once

namespace sheet_app {

// Exit status 0 when the sheet is written (or help or the version printed),
// 2 with one line on standard error for anything else.
int RunCommandLine(int argc, char** argv);

}  // namespace sheet_app
