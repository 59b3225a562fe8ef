// Quorlin: opens the drill window and runs until it is closed.
#include "app/display_check.h"
#include "app/quit_on_signals.h"
#include "quorlin/build_info.h"
#include "ui/font_coverage.h"
#include "ui/form1.h"

#include <QApplication>

#include <cstdio>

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
    // The window works all the same, but would show nothing but empty boxes.
    if (!ui::UndrawableCharacters().isEmpty()) {
        std::fputs("quorlin: no installed font can draw the window's Japanese text, which shows as empty boxes; "
                   "install a Japanese font such as fonts-ipafont-gothic (or fonts-noto-cjk)\n",
                   stderr);
    }

    Form1 window;
    window.show();
    // Returning (rather than exit()) lets Qt hand the clipboard over on the way out.
    return QApplication::exec();
}
