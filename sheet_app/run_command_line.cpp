#include "sheet_app/run_command_line.h"

#include "quorlin/build_info.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet_app/command_line.h"
#include "sheet_app/printable.h"
#include "sheet_render/painting.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sheet_app {
namespace {

constexpr int kBadInput = 2;

int Fail(const QString& reason)
{
    // One line, whatever the reason quotes from the command line.
    std::fputs(qPrintable(QStringLiteral("quorlin-sheet: %1\n").arg(Printable(reason))), stderr);
    return kBadInput;
}

// Qt speaks on standard error of things that are no fault of a run:
// - its start-up looks for a Wayland socket in the runtime folder even on the
//   offscreen platform, and warns where XDG_RUNTIME_DIR is unset, missing or
//   not private (cron, a container, a root shell); the command line needs no
//   such folder;
// - its text shaping warns, font by font, when it tries a face without the
//   tables a script needs (a title in Kannada, say); what matters of that,
//   a character no font prints, is said once, in a note on standard output.
// A run that succeeds says nothing there: standard error is for its one line.
QtMessageHandler qtHandler = nullptr;

void DropHarmlessWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString said = message.trimmed();
    // (A folder it cannot make is reported through qErrnoWarning, as critical.)
    const bool harmless = (type == QtWarningMsg || type == QtCriticalMsg) && said.startsWith(u"QStandardPaths: ");
    if (harmless || (type == QtWarningMsg && said.startsWith(u"OpenType support missing for"))) {
        return;
    }
    qtHandler(type, context, message);
}

// "note: ..." for the title's characters that no font here prints; nothing
// when it prints whole.
std::string UnprintableNote(const std::string& title)
{
    const std::u32string missing = sheet::UnprintableCharacters(title);
    if (missing.empty()) {
        return {};
    }
    QStringList named;
    for (const char32_t c : missing) {
        named << QStringLiteral("%1 (U+%2)")
                     .arg(Printable(QString::fromStdU32String(std::u32string(1, c))))
                     .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
    }
    return QStringLiteral("note: no font here prints the title's %1: the PDF shows an empty box in %2 place\n")
        .arg(named.join(QStringLiteral(", ")), missing.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"))
        .toStdString();
}

bool WriteToStandardOutput(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

// "code 7KQM-XR4T-2HWN-PB9C-FAE3", one line for each sheet of the set: what
// makes each again. A fresh seed always has a code.
std::string RemakeLines(const std::vector<sheet::Worksheet>& sheets)
{
    std::string lines;
    for (const sheet::Worksheet& worksheet : sheets) {
        lines.append("code ").append(sheet::SheetCode(worksheet.options).code) += '\n';
    }
    return lines;
}

// Why a sheet made again from its seed has no code, where it has none: the
// sheet shows its seed instead.
std::string NoCodeNote(const sheet::Options& options)
{
    if (sheet::SheetCode(options).none != sheet::NoCode::SeedBeforeCodes) {
        return {};
    }
    const std::string seed = std::to_string(options.seed);
    return "note: seed " + seed + " is beyond what a sheet code holds, as on sheets printed before codes: the " +
           "sheet shows its seed instead, and --seed " + seed + " makes it again\n";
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

    const std::vector<sheet::Worksheet> sheets = sheet::MakeClassSet(request.options);
    if (request.output == u"-") {
        // The text carries the codes.
        return WriteToStandardOutput(sheet::WriteText(sheets))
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
        qtHandler = qInstallMessageHandler(DropHarmlessWarnings);
        application.emplace(qtArgc, argv);
    }
    if (const QString error = file.Commit(sheet::Render(sheets, request.format, fixedTime)); !error.isEmpty()) {
        return Fail(error);
    }
    // Standard output is free: tell the teacher how to make this sheet again.
    const std::string remake = request.remade ? NoCodeNote(request.options) : RemakeLines(sheets);
    const std::string note = request.format == sheet::Format::Pdf ? UnprintableNote(request.options.title) : "";
    if (!WriteToStandardOutput(remake + note)) {
        return Fail(QStringLiteral("cannot write the sheet's code to standard output; %1 is written, complete")
                        .arg(QDir::toNativeSeparators(request.output)));
    }
    return 0;
}

}  // namespace sheet_app
