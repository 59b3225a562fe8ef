// Leaving the event loop on SIGTERM and SIGINT.
//
// The program must end by returning from main, never by the default action of
// a signal: only then does Qt hand the clipboard to a clipboard manager, so a
// copied equation survives the program.
#pragma once

namespace app {

// Makes SIGTERM and SIGINT quit the running QCoreApplication's event loop.
// Call once, after the application object exists. Does nothing where POSIX
// signals are not available.
void QuitOnTerminationSignals();

}  // namespace app
