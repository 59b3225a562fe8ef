// Telling the user, in one line, that there is no display to open the window
// on, and leaving with a non-zero status rather than a crash.
#pragma once

namespace app {

inline constexpr const char* kNoDisplayMessage = "quorlin: cannot open a display; set DISPLAY or WAYLAND_DISPLAY.\n";

// False only where a missing display can be told for sure before Qt starts:
// on X11/Wayland systems with neither DISPLAY nor WAYLAND_DISPLAY set and no
// platform chosen through QT_QPA_PLATFORM or -platform (e.g. offscreen).
bool HasDisplay(int argc, char** argv);

// While one exists, a fatal Qt error — how Qt reports that its platform
// plugin could not open the display, e.g. DISPLAY naming no running server —
// prints kNoDisplayMessage after Qt's own lines and exits with status 1
// instead of aborting. Hold one around the construction of the application.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
};

}  // namespace app
