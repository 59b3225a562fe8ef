#include "app/display_check.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

const char* programName = "";
QtMessageHandler previousHandler = nullptr;

[[noreturn]] void ExitForNoDisplay()
{
    std::fputs(programName, stderr);
    std::fputs(": cannot open a display; set DISPLAY or WAYLAND_DISPLAY.\n", stderr);
    std::_Exit(1);
}

// A fatal Qt error while the application is made is how Qt reports that its
// platform plugin could not open the display, e.g. DISPLAY naming no running
// server: say so after Qt's own lines instead of aborting.
void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        ExitForNoDisplay();
    }
}

// False only where a missing display can be told for sure before Qt starts:
// on X11/Wayland systems with neither DISPLAY nor WAYLAND_DISPLAY set and no
// platform chosen through QT_QPA_PLATFORM or -platform (e.g. offscreen).
bool HasDisplay(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    // Windows and macOS always have their desktop.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

}  // namespace

std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const char* program)
{
    programName = program;
    if (!HasDisplay(argc, argv)) {
        ExitForNoDisplay();
    }
    previousHandler = qInstallMessageHandler(ExitOnFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return application;
}

}  // namespace app
