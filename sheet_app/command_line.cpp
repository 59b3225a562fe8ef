#include "sheet_app/command_line.h"

#include "drill/kinds.h"
#include "sheet/kinds_list.h"
#include "sheet/sheet_code.h"
#include "sheet/title_rule.h"

#include <QCommandLineParser>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace sheet_app {
namespace {

const QString kStandardOutput = QStringLiteral("-");
const QString kSynopsis = QStringLiteral(
    "Usage: quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix] [--count N] [--level 1|2|3] [--seed S]\n"
    "                     [--no-answers | --steps] [--per-page N] [--paper a4|b5|b4] [--versions N]\n"
    "                     [--title TEXT] --output FILE\n"
    "       quorlin-sheet --code CODE [--title TEXT] --output FILE");

Request Error(const QString& reason)
{
    Request request;
    request.text = reason;
    return request;
}

std::optional<int> ParseNumber(const QString& text, int least, int most)
{
    return sheet::ParseWholeNumber(text.toStdString(), least, most);
}

std::optional<int> ParseCount(const QString& text)
{
    return ParseNumber(text, sheet::kMinCount, sheet::kMaxCount);
}

// The value `text` names among `choices`, each a word and its value.
template <typename Value>
std::optional<Value> ParseChoice(const QString& text, std::initializer_list<std::pair<const char16_t*, Value>> choices)
{
    for (const auto& [word, value] : choices) {
        if (text == QStringView(word)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<sheet::Paper> ParsePaper(const QString& text)
{
    return ParseChoice<sheet::Paper>(text,
                                     {{u"a4", sheet::Paper::A4}, {u"b5", sheet::Paper::B5}, {u"b4", sheet::Paper::B4}});
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "add, sub, ...": every kind of the table, for an error.
QString KindNames()
{
    QStringList names;
    for (const drill::Kind* kind : drill::Kinds()) {
        names.append(Utf8(kind->name));
    }
    return names.join(QStringLiteral(", "));
}

// The help's last part: every kind of the table, one a line, with its title,
// so that new kinds appear by themselves and scripts can read them.
QString KindsHelp()
{
    QString help = QStringLiteral("\nKinds:\n");
    for (const drill::Kind* kind : drill::Kinds()) {
        help += QStringLiteral("  %1  %2\n").arg(Utf8(kind->name), -20).arg(Utf8(kind->title));
    }
    return help;
}

// The kinds --method names: the drill window's two and their mixture.
const drill::Kind* ParseMethod(const QString& text)
{
    return text == u"add" || text == u"sub" || text == u"mix" ? drill::FindKind(text.toStdString()) : nullptr;
}

std::optional<drill::Level> ParseLevel(const QString& text)
{
    return ParseChoice<drill::Level>(
        text, {{u"1", drill::Level::Basic}, {u"2", drill::Level::Standard}, {u"3", drill::Level::Advanced}});
}

// Every option of the command line, made once for the parser and the checks.
struct Flags {
    QCommandLineOption kinds{
        QStringLiteral("kinds"),
        QStringLiteral(
            "The sections of the sheet, in order: NAME:COUNT for COUNT problems of that kind, apart "
            "by commas (add:5,brackets:5,fractions:5); a NAME alone takes --count. 1 to %1 problems in all. The kinds "
            "are listed below.")
            .arg(sheet::kMaxCount),
        QStringLiteral("NAME[:N],...")};
    QCommandLineOption method{
        QStringLiteral("method"),
        QStringLiteral("One section of add (加減法), sub (代入法) or mix (混合, the default without --kinds)."),
        QStringLiteral("add|sub|mix"), QStringLiteral("mix")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Number of problems, %1 to %2 (default %3); with --kinds, of "
                                            "each kind listed without its own.")
                                 .arg(sheet::kMinCount)
                                 .arg(sheet::kMaxCount)
                                 .arg(sheet::kDefaultCount),
                             QStringLiteral("N"), QString::number(sheet::kDefaultCount)};
    QCommandLineOption level{
        QStringLiteral("level"),
        QStringLiteral(
            "1 (基本: coefficients up to 5), 2 (標準: up to 9) or 3 (発展). Level 2 is the default now. Level 3 "
            "of add, sub and mix makes the drill window's own problems, and the sheets of earlier versions, "
            "which had no levels: remake a sheet printed before levels existed with --level 3."),
        QStringLiteral("1|2|3"), QStringLiteral("2")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Seed, 0 to 18446744073709551615: the same options and seed make the same "
                                           "sheet. Without it, a fresh seed is drawn, and the sheet's code printed."),
                            QStringLiteral("S")};
    QCommandLineOption noAnswers{QStringLiteral("no-answers"), QStringLiteral("Leave out the answer key.")};
    QCommandLineOption steps{QStringLiteral("steps"),
                             QStringLiteral("Show the working (途中式) in the answer key, step by step.")};
    QCommandLineOption perPage{QStringLiteral("per-page"),
                               QStringLiteral("Problems a page, %1 to %2. Without it, as many as leave room for "
                                              "the working that the kinds and level need.")
                                   .arg(sheet::kMinPerPage)
                                   .arg(sheet::kMaxPerPage),
                               QStringLiteral("N")};
    QCommandLineOption paper{QStringLiteral("paper"), QStringLiteral("The paper: a4 (the default), or JIS b5 or b4."),
                             QStringLiteral("a4|b5|b4"), QStringLiteral("a4")};
    QCommandLineOption versions{QStringLiteral("versions"),
                                QStringLiteral("A class set: N sheets, 1 to %1, with the same options and problems of "
                                               "their own, each with its number and code, the keys after them all.")
                                    .arg(sheet::kMaxVersions),
                                QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption code{QStringLiteral("code"),
                            QStringLiteral("Makes again the sheet whose code is printed at its foot, with every "
                                           "option it holds; only --title and --output go with it."),
                            QStringLiteral("CODE")};
    QCommandLineOption title{QStringLiteral("title"),
                             QStringLiteral("The sheet's title, up to %1 characters; without it, the unit and "
                                            "the kinds.")
                                 .arg(sheet::kMaxTitleLength),
                             QStringLiteral("TEXT")};
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("The file to write; .pdf, .odt or .txt says its format, - writes "
                                             "the text to standard output."),
                              QStringLiteral("FILE")};
    // Not Qt's own help option: it would offer --help-all, for options that
    // Qt never reads here.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")};

    // What a sheet code holds: none of these goes with --code.
    [[nodiscard]] QList<QCommandLineOption> HeldByCode() const
    {
        return {kinds, method, count, level, seed, noAnswers, steps, perPage, paper, versions};
    }
    [[nodiscard]] QList<QCommandLineOption> All() const
    {
        return HeldByCode() + QList<QCommandLineOption>{code, title, output, help, version};
    }
};

// The options a code does not hold, read into `request.options`.
QString ReadChosenOptions(const QCommandLineParser& parser, const Flags& flags, Request& request)
{
    if (parser.isSet(flags.kinds) && parser.isSet(flags.method)) {
        return QStringLiteral("--kinds lists the sections and --method makes one: give one of them");
    }
    const std::optional<int> chosenCount = ParseCount(parser.value(flags.count));
    if (!chosenCount) {
        return QStringLiteral("the count must be a whole number from %1 to %2, not '%3'")
            .arg(sheet::kMinCount)
            .arg(sheet::kMaxCount)
            .arg(parser.value(flags.count));
    }
    if (parser.isSet(flags.kinds)) {
        ParsedKinds chosenKinds = ParseKinds(parser.value(flags.kinds), *chosenCount);
        if (!chosenKinds.error.isEmpty()) {
            return chosenKinds.error;
        }
        request.options.sections = std::move(chosenKinds.sections);
    } else {
        const drill::Kind* chosenMethod = ParseMethod(parser.value(flags.method));
        if (chosenMethod == nullptr) {
            return QStringLiteral("unknown method '%1': use add, sub or mix").arg(parser.value(flags.method));
        }
        request.options.sections = {{chosenMethod, *chosenCount}};
    }
    const std::optional<drill::Level> chosenLevel = ParseLevel(parser.value(flags.level));
    if (!chosenLevel) {
        return QStringLiteral("the level must be 1, 2 or 3, not '%1'").arg(parser.value(flags.level));
    }
    request.options.level = *chosenLevel;
    request.remade = parser.isSet(flags.seed);
    if (request.remade) {
        const std::optional<std::uint64_t> chosenSeed = sheet::ParseSeed(parser.value(flags.seed).toStdString());
        if (!chosenSeed) {
            return QStringLiteral("the seed must be a whole number from 0 to 18446744073709551615, not '%1'")
                .arg(parser.value(flags.seed));
        }
        request.options.seed = *chosenSeed;
    } else {
        request.options.seed = sheet::FreshSeed();
    }
    request.options.answers = !parser.isSet(flags.noAnswers);
    request.options.steps = parser.isSet(flags.steps);
    if (request.options.steps && !request.options.answers) {
        return QStringLiteral("--steps shows the working in the answer key, which --no-answers leaves out");
    }
    if (parser.isSet(flags.perPage)) {
        const std::optional<int> chosen = ParseNumber(parser.value(flags.perPage), sheet::kMinPerPage,
                                                      sheet::kMaxPerPage);
        if (!chosen) {
            return QStringLiteral("--per-page must be a whole number from %1 to %2, not '%3'")
                .arg(sheet::kMinPerPage)
                .arg(sheet::kMaxPerPage)
                .arg(parser.value(flags.perPage));
        }
        request.options.perPage = *chosen;
    }
    const std::optional<sheet::Paper> chosenPaper = ParsePaper(parser.value(flags.paper));
    if (!chosenPaper) {
        return QStringLiteral("unknown paper '%1': use a4, b5 or b4").arg(parser.value(flags.paper));
    }
    request.options.paper = *chosenPaper;
    const std::optional<int> chosenVersions = ParseNumber(parser.value(flags.versions), 1, sheet::kMaxVersions);
    if (!chosenVersions) {
        return QStringLiteral("--versions must be a whole number from 1 to %1, not '%2'")
            .arg(sheet::kMaxVersions)
            .arg(parser.value(flags.versions));
    }
    request.options.versions = *chosenVersions;
    return {};
}

// The options a code holds, from --code alone.
QString ReadCode(const QCommandLineParser& parser, const Flags& flags, Request& request)
{
    for (const QCommandLineOption& held : flags.HeldByCode()) {
        if (parser.isSet(held)) {
            return QStringLiteral("--code holds the sheet's options, --%1 too: give --code without it")
                .arg(held.names().constFirst());
        }
    }
    sheet::CodeReading reading = sheet::ReadSheetCode(parser.value(flags.code).toStdString());
    if (!reading.options) {
        return QString::fromStdString(reading.error);
    }
    request.options = std::move(*reading.options);
    request.remade = true;
    return {};
}

}  // namespace

ParsedKinds ParseKinds(const QString& text, int count)
{
    sheet::KindsReading reading = sheet::ReadKinds(text.toStdString(), count);
    const QString item = Utf8(reading.item);
    switch (reading.fault) {
    case sheet::KindsFault::None: return {std::move(reading.sections), {}};
    case sheet::KindsFault::EmptyItem:
        return {{},
                QStringLiteral("an empty item '%1' in --kinds '%2': write NAME or NAME:COUNT, apart by commas")
                    .arg(item, text)};
    case sheet::KindsFault::UnknownKind:
        return {{}, QStringLiteral("unknown kind '%1' in --kinds: use %2").arg(item, KindNames())};
    case sheet::KindsFault::Repeated:
        return {{}, QStringLiteral("the kind '%1' is listed more than once in --kinds: give each once").arg(item)};
    case sheet::KindsFault::BadCount:
        return {{},
                QStringLiteral("the count of '%1' in --kinds must be a whole number from %2 to %3")
                    .arg(item)
                    .arg(sheet::kMinCount)
                    .arg(sheet::kMaxCount)};
    case sheet::KindsFault::TooMany: break;
    }
    return {{},
            QStringLiteral("--kinds '%1' asks for %2 problems: a sheet has %3 to %4")
                .arg(text)
                .arg(reading.total)
                .arg(sheet::kMinCount)
                .arg(sheet::kMaxCount)};
}

Request ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a worksheet of simultaneous linear equations (連立方程式) with its answer key, as PDF, ODT or "
        "text. Without arguments, opens a window."));
    const Flags flags;
    parser.addOptions(flags.All());

    if (!parser.parse(arguments)) {
        return Error(parser.errorText());
    }
    // QCommandLineParser keeps the last of a repeated option; a teacher who
    // wrote two means one of them, and we cannot tell which.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : flags.All()) {
        const QString& name = option.names().constLast();
        if (given.count(name) > 1) {
            return Error(QStringLiteral("--%1 is given more than once: give it once").arg(name));
        }
    }
    if (parser.isSet(flags.help) || parser.isSet(flags.version)) {
        Request request;
        request.kind = parser.isSet(flags.help) ? Request::Kind::Help : Request::Kind::Version;
        // Qt's usage line is "<executable_name> [options]" where no
        // application object exists yet; the synopsis says more.
        const QString text = parser.helpText();
        request.text = kSynopsis + text.sliced(text.indexOf(u'\n')) + KindsHelp();
        return request;
    }

    Request request;
    request.kind = Request::Kind::Sheet;
    const QString error = parser.isSet(flags.code) ? ReadCode(parser, flags, request)
                                                   : ReadChosenOptions(parser, flags, request);
    if (!error.isEmpty()) {
        return Error(error);
    }
    if (parser.isSet(flags.title)) {
        const QString title = parser.value(flags.title);
        if (!sheet::IsValidTitle(title.toStdString())) {
            return Error(QStringLiteral("the title must be at most %1 characters on one line, with no control "
                                        "characters")
                             .arg(sheet::kMaxTitleLength));
        }
        request.options.title = title.toStdString();
    }

    if (!parser.isSet(flags.output) || parser.value(flags.output).isEmpty()) {
        return Error(QStringLiteral("say where the sheet goes with --output FILE (.pdf, .odt or .txt, or - for "
                                    "standard output)"));
    }
    request.output = parser.value(flags.output);
    if (request.output != kStandardOutput) {
        const std::optional<sheet::Format> format = sheet::FormatForPath(request.output);
        if (!format) {
            return Error(QStringLiteral("cannot tell the format of '%1': end the name with .pdf, .odt or .txt")
                             .arg(request.output));
        }
        request.format = *format;
    }
    // Last: a value that an option took for its own (as in "--count --output
    // x.pdf") is better reported as that option's.
    if (!parser.positionalArguments().isEmpty()) {
        return Error(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    }
    return request;
}

}  // namespace sheet_app
