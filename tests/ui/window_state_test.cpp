// The window has one size: when the window system makes it maximised, full
// screen or any other size, it goes back to its own size and normal state.
// The offscreen platform applies a state or size the window's QWindow is
// given and reports it back, as a window manager does.
#include "form1_fixture.h"

#include "ui/form1_layout_qt.h"

#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>

namespace {

struct WindowChange {
    const char* name;
    std::function<void(QWindow&)> apply;

    friend std::ostream& operator<<(std::ostream& out, const WindowChange& change) { return out << change.name; }
};

const WindowChange kChanges[] = {
    {"maximised", [](QWindow& window) { window.setWindowStates(Qt::WindowMaximized); }},
    {"full screen", [](QWindow& window) { window.setWindowStates(Qt::WindowFullScreen); }},
    {"resized", [](QWindow& window) { window.resize(ui::layout::ClientSize() * 2); }},
};

class WindowStateTest : public Form1Fixture, public ::testing::WithParamInterface<WindowChange> {};

TEST_P(WindowStateTest, GoesBackToItsOwnSize)
{
    QWindow& window = *form_.windowHandle();
    GetParam().apply(window);
    const auto ownSize = [&] {
        return window.windowStates() == Qt::WindowNoState && window.size() == ui::layout::ClientSize() &&
               form_.size() == ui::layout::ClientSize();
    };
    EXPECT_TRUE(QTest::qWaitFor(ownSize))
        << "states " << window.windowStates().toInt() << ", size " << window.width() << "x" << window.height();
}

INSTANTIATE_TEST_SUITE_P(WindowChanges, WindowStateTest, ::testing::ValuesIn(kChanges));

}  // namespace
