// Opening a program's window on the desktop's display, or telling the user in
// one line why none can be opened and leaving with status 1 rather than a
// crash. Shared by every program that opens a window.
#pragma once

#include <QApplication>

#include <memory>

namespace app {

// The application object of a program with a window. Where none can be
// opened it prints one line, "PROGRAM: " and the reason (no display named,
// the named display cannot be opened, the platform plugin could not start),
// on standard error and exits with status 1 instead of returning. Qt's own
// messages meanwhile are shown only when QT_DEBUG_PLUGINS or QT_LOGGING_RULES
// is set, or once the application is made.
std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const char* program);

}  // namespace app
