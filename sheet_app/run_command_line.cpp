#include "sheet_app/run_command_line.h"

#include "quorlin/build_info.h"
#include "sheet/text_form.h"
#include "sheet_app/command_line.h"
#include "sheet_app/printable.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace sheet_app {
namespace {

constexpr int kBadInput = 2;

int Fail(const QString& reason)
{
    // One line, whatever the reason quotes from the command line.
    std::fputs(qPrintable(QStringLiteral("quorlin-sheet: %1\n").arg(Printable(reason))), stderr);
    return kBadInput;
}

// Qt's start-up looks for a Wayland socket in the runtime folder even on
// the offscreen platform, and warns where XDG_RUNTIME_DIR is unset (cron, a
// container, a root shell). The command line needs no such folder, and its
// standard error is for its own one line.
QtMessageHandler qtHandler = nullptr;

void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    qtHandler(type, context, message);
}

bool WriteToStandardOutput(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Qt would turn other bytes into U+FFFD, and a file would be written
        // under a name the teacher never gave.
        if (!IsUtf8(argv[i])) {
            return Fail(QStringLiteral("the argument '%1' is not valid UTF-8: give names and values in UTF-8")
                            .arg(EscapedBytes(argv[i])));
        }
        arguments.append(QString::fromUtf8(argv[i]));
    }
    // The help's usage line names the program by this, not by argv[0].
    QCoreApplication::setApplicationName(QStringLiteral("quorlin-sheet"));
    const Request request = ParseCommandLine(arguments);
    switch (request.kind) {
    case Request::Kind::Help: std::fputs(qPrintable(request.text), stdout); return 0;
    case Request::Kind::Version:
        std::fputs((std::string("quorlin-sheet ") + quorlin::kVersion + '\n').c_str(), stdout);
        return 0;
    case Request::Kind::Error: return Fail(request.text);
    case Request::Kind::Sheet: break;
    }

    std::optional<QDateTime> fixedTime;
    try {
        fixedTime = sheet::SourceDate();
    } catch (const std::invalid_argument& error) {
        return Fail(QString::fromUtf8(error.what()));
    }

    const sheet::Worksheet worksheet = sheet::MakeWorksheet(request.options);
    if (request.output == u"-") {
        // The title line carries the seed.
        return WriteToStandardOutput(sheet::WriteText({worksheet}))
                   ? 0
                   : Fail(QStringLiteral("cannot write to standard output"));
    }
    // Opened before anything is made: a path that cannot be written fails at
    // once, and fails alone, before Qt's start-up can say anything.
    sheet::SaveFile file(request.output);
    if (const QString error = file.Open(); !error.isEmpty()) {
        return Fail(error);
    }
    // PDF and ODT need the fonts, so a QGuiApplication; on the offscreen
    // platform it needs no display. Qt is given no arguments to read.
    int qtArgc = 1;
    std::optional<QGuiApplication> application;
    if (request.format != sheet::Format::Text) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
        application.emplace(qtArgc, argv);
    }
    if (const QString error = file.Commit(sheet::Render({worksheet}, request.format, fixedTime)); !error.isEmpty()) {
        return Fail(error);
    }
    // Standard output is free: tell the teacher how to make this sheet again.
    if (!request.seedGiven && !WriteToStandardOutput("seed " + std::to_string(request.options.seed) + '\n')) {
        return Fail(QStringLiteral("cannot write the seed to standard output; %1 is written, complete")
                        .arg(QDir::toNativeSeparators(request.output)));
    }
    return 0;
}

}  // namespace sheet_app
