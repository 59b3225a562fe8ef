// quorlin-sheet: makes worksheets of simultaneous linear equations. Without
// arguments it opens its window, as a desktop starts it; with any argument it
// works from the command line (see command_line.h).
#include "app/display_check.h"
#include "app/quit_on_signals.h"
#include "quorlin/build_info.h"
#include "sheet/worksheet.h"
#include "sheet_app/qt_translations.h"
#include "sheet_app/run_command_line.h"
#include "sheet_app/sheet_window.h"

#include <QApplication>
#include <QHashSeed>
#include <QLocale>
#include <QTranslator>

namespace {

int RunWindow(int argc, char** argv)
{
    const auto application = app::OpenApplicationOrExit(argc, argv, QUORLIN_PROGRAM);
    // Also the window's class on X11 (WM_CLASS), which docks match to the
    // desktop entry's StartupWMClass: the program's name, there too.
    QApplication::setApplicationName(QStringLiteral(QUORLIN_PROGRAM));
    QApplication::setApplicationVersion(QString::fromUtf8(quorlin::kVersion));
    // The id of the program's desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(quorlin::kSheetAppId));
    app::QuitOnTerminationSignals();
    // The save and print dialogs are Qt's: their buttons in the desktop's
    // language, beside the window's Japanese. Without Qt's translations
    // installed they stay in English.
    QTranslator qtWords;
    sheet_app::InstallQtTranslations(qtWords, QLocale::system());

    sheet_app::SheetWindow window(sheet::FreshSeed());
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt orders a PDF's fonts by hashes; with the seed fixed, the same sheet
    // gives the same bytes in every run.
    QHashSeed::setDeterministicGlobalSeed();
    return argc <= 1 ? RunWindow(argc, argv) : sheet_app::RunCommandLine(argc, argv);
}
