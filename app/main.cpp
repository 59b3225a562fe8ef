// Quorlin: opens the drill window and runs until it is closed.
#include "app/display_check.h"
#include "app/quit_on_signals.h"
#include "quorlin/build_info.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const auto application = app::OpenApplicationOrExit(argc, argv, QUORLIN_PROGRAM);
    // Also the window's class on X11 (WM_CLASS), which docks match to the
    // desktop entry's StartupWMClass: the program's name, there too.
    QApplication::setApplicationName(QStringLiteral(QUORLIN_PROGRAM));
    QApplication::setApplicationVersion(QString::fromUtf8(quorlin::kVersion));
    // The id of the desktop entry, metainfo and icon, so the desktop matches
    // the window to them.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(quorlin::kAppId));
    app::QuitOnTerminationSignals();

    Form1 window;
    window.show();
    // Returning (rather than exit()) lets Qt hand the clipboard over on the way out.
    return QApplication::exec();
}
