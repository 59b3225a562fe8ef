// Quorlin: opens the drill window and runs until it is closed.
#include "app/display_check.h"
#include "app/quit_on_signals.h"
#include "quorlin/build_info.h"
#include "ui/form1.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (!app::HasDisplay(argc, argv)) {
        std::fputs(app::kNoDisplayMessage, stderr);
        return 1;
    }
    const auto application = [&argc, argv] {
        const app::PlatformFailureGuard guard;
        return std::make_unique<QApplication>(argc, argv);
    }();
    QApplication::setApplicationName(QStringLiteral("quorlin"));
    // The id of the desktop entry, metainfo and icon, so the desktop matches
    // the window to them.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(quorlin::kAppId));
    app::QuitOnTerminationSignals();

    Form1 window;
    window.show();
    // Returning (rather than exit()) lets Qt hand the clipboard over on the way out.
    return QApplication::exec();
}
