// Which of Qt's platforms a program with a window starts on, decided before
// Qt starts, so that a display that cannot be opened is told in one line.
#pragma once

#include <string>

namespace app {

struct PlatformChoice {
    // The platform Qt is to start, as QT_QPA_PLATFORM spells it (a list
    // tried in turn); empty where Qt chooses by itself.
    std::string platform;
    // Whether the platform is this program's choice, to be handed to Qt,
    // rather than one the user named.
    bool chosenHere = false;
    // Why no window can be opened, e.g. "cannot open X display :5"; empty
    // where one may be.
    std::string problem;
};

// The platform named by -platform or QT_QPA_PLATFORM, or, where none is,
// this program's choice among the displays that DISPLAY and WAYLAND_DISPLAY
// name and that can be opened.
PlatformChoice ChoosePlatform(int argc, char** argv);

}  // namespace app
