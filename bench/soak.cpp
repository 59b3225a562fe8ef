// Soak of the window: on the offscreen platform, clicks Command1 ... Command4
// in turn many times, letting the window repaint after every round, and
// reports the resident memory before and after and the clicks per second.
// Growth that outlives a click shows up here long before a user would see it.
#include "ui/form1.h"

#include <QApplication>
#include <QPushButton>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr long kClicks = 100000;
constexpr long kGoalKiB = 1024;

// The resident set size in KiB, from /proc/self/status. Only Linux has it;
// elsewhere the soak still runs and reports its speed.
std::optional<long> ResidentKiB()
{
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
#endif
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Form1 window;
    window.show();

    std::vector<QPushButton*> buttons;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        auto* button = window.findChild<QPushButton*>(QString::fromUtf8(name));
        if (button == nullptr) {
            std::fprintf(stderr, "soak: the window has no %s\n", name);
            return 1;
        }
        buttons.push_back(button);
    }
    const auto round = [&buttons] {
        for (QPushButton* button : buttons) {
            button->click();
        }
        QCoreApplication::processEvents();
    };

    // One round first, so the one-time costs of a first click (the clipboard,
    // the glyphs of the first problems) are not counted as growth.
    round();
    const std::optional<long> before = ResidentKiB();
    const auto start = std::chrono::steady_clock::now();
    const long rounds = kClicks / static_cast<long>(buttons.size());
    for (long i = 0; i < rounds; ++i) {
        round();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const std::optional<long> after = ResidentKiB();

    const long clicks = rounds * static_cast<long>(buttons.size());
    std::printf("soak: %ld clicks in %.2f s, %.0f clicks/s\n", clicks, elapsed.count(),
                static_cast<double>(clicks) / elapsed.count());
    if (!before || !after) {
        std::printf("soak: resident memory not available on this system\n");
        return 0;
    }
    std::printf("soak: resident memory %ld KiB before, %ld KiB after, growth %ld KiB (goal < %ld KiB)\n", *before,
                *after, *after - *before, kGoalKiB);
    return 0;
}
