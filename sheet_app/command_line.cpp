#include "sheet_app/command_line.h"

#include "drill/kinds.h"

#include <QCommandLineParser>

#include <algorithm>
#include <charconv>

namespace sheet_app {
namespace {

const QString kStandardOutput = QStringLiteral("-");
const QString kSynopsis = QStringLiteral(
    "Usage: quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix] [--count N] [--level 1|2|3] [--seed S]\n"
    "                     [--no-answers | --steps] --output FILE");

Request Error(const QString& reason)
{
    Request request;
    request.text = reason;
    return request;
}

// A count as typed: digits only, kMinCount ... kMaxCount.
std::optional<int> ParseCount(const QString& text)
{
    const std::string digits = text.toStdString();
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || count < sheet::kMinCount ||
        count > sheet::kMaxCount) {
        return std::nullopt;
    }
    return count;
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

// The sections --kinds lists, "add:5,brackets:5,fractions"; a kind without a
// count takes `count`. The error names the item at fault.
struct ParsedKinds {
    std::vector<sheet::Section> sections;
    QString error;
};

ParsedKinds ParseKinds(const QString& text, int count)
{
    ParsedKinds parsed;
    int total = 0;
    for (const QString& item : text.split(u',')) {
        const qsizetype colon = item.indexOf(u':');
        const QString name = item.first(colon < 0 ? item.size() : colon);
        if (name.isEmpty()) {
            parsed.error = QStringLiteral(
                               "an empty item '%1' in --kinds '%2': write NAME or NAME:COUNT, apart by commas")
                               .arg(item, text);
            return parsed;
        }
        const drill::Kind* kind = drill::FindKind(name.toStdString());
        if (kind == nullptr) {
            parsed.error = QStringLiteral("unknown kind '%1' in --kinds: use %2").arg(name, KindNames());
            return parsed;
        }
        const bool repeated = std::any_of(parsed.sections.begin(), parsed.sections.end(),
                                          [kind](const sheet::Section& section) { return section.kind == kind; });
        if (repeated) {
            parsed.error =
                QStringLiteral("the kind '%1' is listed more than once in --kinds: give each once").arg(name);
            return parsed;
        }
        const std::optional<int> itemCount = colon < 0 ? count : ParseCount(item.sliced(colon + 1));
        if (!itemCount) {
            parsed.error = QStringLiteral("the count of '%1' in --kinds must be a whole number from %2 to %3")
                               .arg(item)
                               .arg(sheet::kMinCount)
                               .arg(sheet::kMaxCount);
            return parsed;
        }
        parsed.sections.push_back({kind, *itemCount});
        total += *itemCount;
    }
    if (total > sheet::kMaxCount) {
        parsed.error = QStringLiteral("--kinds '%1' asks for %2 problems: a sheet has %3 to %4")
                           .arg(text)
                           .arg(total)
                           .arg(sheet::kMinCount)
                           .arg(sheet::kMaxCount);
    }
    return parsed;
}

// The kinds --method names: the drill window's two and their mixture.
const drill::Kind* ParseMethod(const QString& text)
{
    return text == u"add" || text == u"sub" || text == u"mix" ? drill::FindKind(text.toStdString()) : nullptr;
}

std::optional<drill::Level> ParseLevel(const QString& text)
{
    if (text == u"1") {
        return drill::Level::Basic;
    }
    if (text == u"2") {
        return drill::Level::Standard;
    }
    if (text == u"3") {
        return drill::Level::Advanced;
    }
    return std::nullopt;
}

}  // namespace

Request ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a worksheet of simultaneous linear equations (連立方程式) with its answer key, as PDF, ODT or "
        "text. Without arguments, opens a window."));
    const QCommandLineOption kinds(
        QStringLiteral("kinds"),
        QStringLiteral(
            "The sections of the sheet, in order: NAME:COUNT for COUNT problems of that kind, apart "
            "by commas (add:5,brackets:5,fractions:5); a NAME alone takes --count. 1 to %1 problems in all. The kinds "
            "are listed below.")
            .arg(sheet::kMaxCount),
        QStringLiteral("NAME[:N],..."));
    const QCommandLineOption method(
        QStringLiteral("method"),
        QStringLiteral("One section of add (加減法), sub (代入法) or mix (混合, the default without --kinds)."),
        QStringLiteral("add|sub|mix"), QStringLiteral("mix"));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("Number of problems, %1 to %2 (default %3); with --kinds, of "
                                                  "each kind listed without its own.")
                                       .arg(sheet::kMinCount)
                                       .arg(sheet::kMaxCount)
                                       .arg(sheet::kDefaultCount),
                                   QStringLiteral("N"), QString::number(sheet::kDefaultCount));
    const QCommandLineOption level(
        QStringLiteral("level"),
        QStringLiteral(
            "1 (基本: coefficients up to 5), 2 (標準: up to 9) or 3 (発展). Level 2 is the default now. Level 3 "
            "of add, sub and mix makes the drill window's own problems, and the sheets of earlier versions, "
            "which had no levels: remake a sheet printed before levels existed with --level 3."),
        QStringLiteral("1|2|3"), QStringLiteral("2"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed, 0 to 18446744073709551615: the same seed makes the same "
                                                 "sheet. Without it, a fresh seed is drawn and printed."),
                                  QStringLiteral("S"));
    const QCommandLineOption noAnswers(QStringLiteral("no-answers"), QStringLiteral("Leave out the answer key."));
    const QCommandLineOption steps(QStringLiteral("steps"),
                                   QStringLiteral("Show the working (途中式) in the answer key, step by step."));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("The file to write; .pdf, .odt or .txt says its format, - writes "
                                                   "the text to standard output."),
                                    QStringLiteral("FILE"));
    // Not Qt's own help option: it would offer --help-all, for options that
    // Qt never reads here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOptions({kinds, method, count, level, seed, noAnswers, steps, output, help, version});

    if (!parser.parse(arguments)) {
        return Error(parser.errorText());
    }
    // QCommandLineParser keeps the last of a repeated option; a teacher who
    // wrote two means one of them, and we cannot tell which.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption& option : {kinds, method, count, level, seed, noAnswers, steps, output}) {
        const QString& name = option.names().constFirst();
        if (given.count(name) > 1) {
            return Error(QStringLiteral("--%1 is given more than once: give it once").arg(name));
        }
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        Request request;
        request.kind = parser.isSet(help) ? Request::Kind::Help : Request::Kind::Version;
        // Qt's usage line is "<executable_name> [options]" where no
        // application object exists yet; the synopsis says more.
        const QString text = parser.helpText();
        request.text = kSynopsis + text.sliced(text.indexOf(u'\n')) + KindsHelp();
        return request;
    }

    Request request;
    request.kind = Request::Kind::Sheet;
    if (parser.isSet(kinds) && parser.isSet(method)) {
        return Error(QStringLiteral("--kinds lists the sections and --method makes one: give one of them"));
    }
    const std::optional<int> chosenCount = ParseCount(parser.value(count));
    if (!chosenCount) {
        return Error(QStringLiteral("the count must be a whole number from %1 to %2, not '%3'")
                         .arg(sheet::kMinCount)
                         .arg(sheet::kMaxCount)
                         .arg(parser.value(count)));
    }
    if (parser.isSet(kinds)) {
        ParsedKinds chosenKinds = ParseKinds(parser.value(kinds), *chosenCount);
        if (!chosenKinds.error.isEmpty()) {
            return Error(chosenKinds.error);
        }
        request.options.sections = std::move(chosenKinds.sections);
    } else {
        const drill::Kind* chosenMethod = ParseMethod(parser.value(method));
        if (chosenMethod == nullptr) {
            return Error(QStringLiteral("unknown method '%1': use add, sub or mix").arg(parser.value(method)));
        }
        request.options.sections = {{chosenMethod, *chosenCount}};
    }
    const std::optional<drill::Level> chosenLevel = ParseLevel(parser.value(level));
    if (!chosenLevel) {
        return Error(QStringLiteral("the level must be 1, 2 or 3, not '%1'").arg(parser.value(level)));
    }
    request.options.level = *chosenLevel;
    request.seedGiven = parser.isSet(seed);
    if (request.seedGiven) {
        const std::optional<std::uint64_t> chosenSeed = sheet::ParseSeed(parser.value(seed).toStdString());
        if (!chosenSeed) {
            return Error(QStringLiteral("the seed must be a whole number from 0 to 18446744073709551615, not '%1'")
                             .arg(parser.value(seed)));
        }
        request.options.seed = *chosenSeed;
    } else {
        request.options.seed = sheet::FreshSeed();
    }
    request.options.answers = !parser.isSet(noAnswers);
    request.options.steps = parser.isSet(steps);
    if (request.options.steps && !request.options.answers) {
        return Error(QStringLiteral("--steps shows the working in the answer key, which --no-answers leaves out"));
    }

    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        return Error(QStringLiteral("say where the sheet goes with --output FILE (.pdf, .odt or .txt, or - for "
                                    "standard output)"));
    }
    request.output = parser.value(output);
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
