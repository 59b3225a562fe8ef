// A keystroke in the worksheet window's title, with the default sheet and
// with the largest class set (50 sheets of 40 three-unknowns problems with
// their working, level 3), on the offscreen platform. For each, the median
// over the runs of:
//   - the keystroke: from the key press until the GUI thread is free again
//     (a zero timer posted with the key fires);
//   - the longest stall of the event loop until the new preview shows, as a
//     1 ms timer sees it;
//   - until the new preview shows: the sheets made and the page shown
//     painted on the screen.
// Usage: sheet_keystroke [RUNS]   (QT_QPA_PLATFORM=offscreen is set unless given)
#include "sheet_app/sheet_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Figures {
    double keystroke;  // ms
    double stall;
    double shown;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void WaitForSheets(const sheet_app::SheetWindow& window)
{
    if (!QTest::qWaitFor([&window] { return !window.IsRemaking(); }, 60000)) {
        std::fputs("sheet_keystroke: the sheets were not made\n", stderr);
        std::exit(1);
    }
}

Figures Keystroke(sheet_app::SheetWindow& window, QLineEdit& title, char key)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 stall = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        stall = std::max(stall, clock.nsecsElapsed() - lastTick);
        lastTick = clock.nsecsElapsed();
    });
    qint64 free = -1;
    bool shown = false;
    const QMetaObject::Connection connection = QObject::connect(&window, &sheet_app::SheetWindow::SheetsShown,
                                                                [&shown] { shown = true; });
    clock.start();
    ticks.start();
    QTimer::singleShot(0, [&] { free = clock.nsecsElapsed(); });
    QTest::keyClick(&title, key);
    if (!QTest::qWaitFor([&] { return shown; }, 60000)) {
        std::fputs("sheet_keystroke: the new sheets were not shown\n", stderr);
        std::exit(1);
    }
    window.repaint();  // the page shown, drawn
    const qint64 done = clock.nsecsElapsed();
    stall = std::max(stall, done - lastTick);
    QObject::disconnect(connection);
    WaitForSheets(window);
    return {static_cast<double>(free) / 1e6, static_cast<double>(stall) / 1e6, static_cast<double>(done) / 1e6};
}

Figures Measure(sheet_app::SheetWindow& window, int runs)
{
    auto& title = *window.findChild<QLineEdit*>(QStringLiteral("title"));
    std::vector<double> keystroke;
    std::vector<double> stall;
    std::vector<double> shown;
    for (int i = 0; i < runs; ++i) {
        title.clear();
        WaitForSheets(window);
        const Figures f = Keystroke(window, title, static_cast<char>('a' + i % 26));
        keystroke.push_back(f.keystroke);
        stall.push_back(f.stall);
        shown.push_back(f.shown);
    }
    return {Median(keystroke), Median(stall), Median(shown)};
}

void Largest(sheet_app::SheetWindow& window)
{
    const auto count = [&window](const char* name) { return window.findChild<QSpinBox*>(QString::fromUtf8(name)); };
    count("count_three-unknowns")->setValue(40);
    count("count_mix")->setValue(0);
    window.findChild<QComboBox*>(QStringLiteral("level"))->setCurrentIndex(2);
    window.findChild<QCheckBox*>(QStringLiteral("answers"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("steps"))->setChecked(true);
    window.findChild<QSpinBox*>(QStringLiteral("versions"))->setValue(50);
    WaitForSheets(window);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const QTemporaryDir settings;  // neither the user's options nor their sheets
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    sheet_app::SheetWindow window(42);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    WaitForSheets(window);
    const Figures plain = Measure(window, runs);
    Largest(window);
    const Figures largest = Measure(window, runs);

    std::printf("median of %d keystrokes, ms      default sheet   largest class set   ratio\n", runs);
    const auto row = [](const char* what, double a, double b) {
        std::printf("%-34s %13.2f %19.2f %7.1fx\n", what, a, b, b / a);
    };
    row("GUI thread free again", plain.keystroke, largest.keystroke);
    row("longest event-loop stall", plain.stall, largest.stall);
    row("new preview shown", plain.shown, largest.shown);
    return 0;
}
