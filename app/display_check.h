// Opening a program's window on the desktop's display, or telling the user in
// one line that there is none and leaving with a non-zero status rather than
// a crash. Shared by every program that opens a window.
#pragma once

#include <QApplication>

#include <memory>

namespace app {

// The application object of a program with a window. Where no display can
// be opened it prints "PROGRAM: cannot open a display; ..." on standard error
// and exits with status 1 instead of returning.
std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const char* program);

}  // namespace app
