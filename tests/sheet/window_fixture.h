// The worksheet window on the offscreen platform, opened with seed 42 and
// settings of its own: a new, empty configuration folder for each test, so
// that no test opens with what another chose, nor with the user's. The
// window makes its sheets on a thread of their own: a test waits for them
// (WaitForSheets) before it looks at what a change made.
#pragma once

#include "sheet_app/preview_pane.h"
#include "sheet_app/sheet_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sheet_app {

// Points the user's settings at a new folder while it lives.
class PrivateSettings {
public:
    PrivateSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }

    [[nodiscard]] QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Waits until `window` shows the sheets of the options it shows.
inline void WaitForSheets(const SheetWindow& window)
{
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.IsRemaking(); }, 20000)) << "the sheets were not made";
}

class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        ASSERT_TRUE(folder_.isValid());
        Settle();
    }

    void Settle() { WaitForSheets(window_); }
    // The sheets shown once the window has settled.
    const std::vector<sheet::Worksheet>& ShownSet()
    {
        Settle();
        return window_.ClassSet();
    }
    const sheet::Worksheet& Shown()
    {
        Settle();
        return window_.CurrentWorksheet();
    }

    template <typename Widget>
    Widget& Child(const char* name)
    {
        return ChildOf<Widget>(window_, name);
    }

    template <typename Widget>
    static Widget& ChildOf(const QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *widget;
    }

    // Clicks `button`, which opens a modal dialog, and hands that dialog to
    // `answer` once it is up.
    template <typename Dialog>
    void ClickAndAnswer(const char* button, std::function<void(Dialog&)> answer)
    {
        bool answered = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()); dialog && !answered) {
                answered = true;
                answer(*dialog);
            }
        });
        poll.start(10);
        Child<QPushButton>(button).click();
        // A press while the sheets are being made acts once they are.
        EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 20000)) << "no dialog came up for " << button;
    }

    int PreviewPages()
    {
        Settle();
        return Child<PreviewPane>("preview").PageCount();
    }

    void SaveWith(const char* button, const QString& path)
    {
        ClickAndAnswer<QFileDialog>(button, [&path](QFileDialog& dialog) {
            // The dialog leaves its file name field alone while that field
            // has the keyboard focus, as it may by the time this runs.
            if (QWidget* focused = dialog.focusWidget()) {
                focused->clearFocus();
            }
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept() is protected
        });
    }

    PrivateSettings settings_;  // before the window, which reads them
    SheetWindow window_{42};
    QTemporaryDir folder_;
};

}  // namespace sheet_app
