// What a screen reader is told: the window is a frame with the window's
// title, and each result label reads its caption and then what it shows,
// anew after every problem.
#include "form1_fixture.h"

#include <QAccessible>

#include <ostream>

namespace {

using AccessibilityTest = Form1Fixture;

TEST_F(AccessibilityTest, WindowIsAFrameWithTheWindowTitle)
{
    QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&form_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form_.windowTitle());
}

struct ResultRow {
    const char* label;
    const char* caption;
};

const ResultRow kResultRows[] = {
    {"Label2", "式①"},
    {"Label3", "式②"},
    {"Label4", "χの答え"},
    {"Label5", "ｙの答え"},
};

TEST_F(AccessibilityTest, ResultLabelsReadTheirCaptionThenTheProblemShown)
{
    for (const char* button : {"Command1", "Command2", "Command1"}) {
        Click(button);
        for (const auto& [name, caption] : kResultRows) {
            QLabel& label = Child<QLabel>(name);
            const QString shown = label.text().trimmed();
            ASSERT_FALSE(shown.isEmpty()) << name;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name),
                      QString::fromUtf8(caption) + u' ' + shown)
                << name << " after " << button;
        }
    }
}

}  // namespace
