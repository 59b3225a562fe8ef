// Whether the program has a display to open its window on.
#pragma once

namespace app {

// False only where a missing display can be told for sure before Qt starts:
// on X11/Wayland systems with neither DISPLAY nor WAYLAND_DISPLAY set and no
// platform chosen through QT_QPA_PLATFORM or -platform (e.g. offscreen).
bool HasDisplay(int argc, char** argv);

}  // namespace app
