#include "sheet_app/run_command_line.h"

#include "quorlin/build_info.h"
#include "sheet/text_form.h"
#include "sheet_app/command_line.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <optional>
#include <string>

namespace sheet_app {
namespace {

constexpr int kBadInput = 2;

int Fail(const QString& reason)
{
    // One line, whatever the reason quotes from the command line.
    std::fputs(qPrintable(QStringLiteral("quorlin-sheet: %1\n").arg(reason.simplified())), stderr);
    return kBadInput;
}

int WriteToStandardOutput(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : Fail(QStringLiteral("cannot write to standard output"));
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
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

    const sheet::Worksheet worksheet = sheet::MakeWorksheet(request.options);
    if (request.output == u"-") {
        // The title line carries the seed.
        return WriteToStandardOutput(sheet::WriteText(worksheet));
    }
    // Opened before anything is made: a path that cannot be written fails at
    // once, and fails alone, before Qt's start-up can say anything.
    QSaveFile file(request.output);
    if (const QString error = sheet::BeginWriting(file); !error.isEmpty()) {
        return Fail(error);
    }
    // PDF and ODT need the fonts, so a QGuiApplication; on the offscreen
    // platform it needs no display. Qt is given no arguments to read.
    int qtArgc = 1;
    std::optional<QGuiApplication> application;
    if (request.format != sheet::Format::Text) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(qtArgc, argv);
    }
    if (const QString error = sheet::FinishWriting(file, sheet::Render(worksheet, request.format)); !error.isEmpty()) {
        return Fail(error);
    }
    if (!request.seedGiven) {
        // Standard output is free: tell the teacher how to make this sheet again.
        std::fputs(("seed " + std::to_string(request.options.seed) + '\n').c_str(), stdout);
    }
    return 0;
}

}  // namespace sheet_app
