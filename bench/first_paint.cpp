#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace bench {
namespace {

// Sees the window's first paint event go by. The paint itself happens after
// the filter returns, so the clock is read from a zero timer, which runs once
// the paint (and the flush to the screen that follows it) is done.
class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                // steady_clock is CLOCK_MONOTONIC on Linux, the clock the
                // script reads too.
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint-ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int RunUntilFirstPaint(QWidget& window)
{
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    const int code = QApplication::exec();
    window.removeEventFilter(&watcher);
    return code;
}

}  // namespace bench
