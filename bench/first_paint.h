// Runs a window just long enough to measure how quickly it comes up: the
// start-up benchmark launches the real window and the reference window
// through this, so both are measured the same way.
#pragma once

class QWidget;

namespace bench {

// Shows `window` and runs the event loop until the window's first paint has
// been drawn, then prints "first-paint-ns <n>" (the monotonic clock, in
// nanoseconds, which the measuring script compares with the moment it started
// the process) and returns the event loop's exit code.
int RunUntilFirstPaint(QWidget& window);

}  // namespace bench
