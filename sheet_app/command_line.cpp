/*
 * Turns the program's arguments into a Request: help or version text, a refusal with one line
 * saying why, or a sheet to make with its options, output path and format. ParseCommandLine
 * registers every Flags option with a QCommandLineParser, refuses repeated options and answers
 * help and version first. It then passes the values as typed (Typed) to sheet::ReadOptions, whose
 * reading decides whether the options stand. Problem, KindsProblem, CodeReason and NameOf only put
 * a refusal into English. The output path is checked after the options, and stray arguments last.
 */
#include "sheet_app/command_line.h"

#include "drill/kinds.h"
#include "sheet/option_rules.h"

#include <QCommandLineParser>

#include <optional>
#include <string>

namespace sheet_app {
namespace {

// "-" is the only output that skips the format check below, so for it request.format stays as
// Request sets it.
const QString kStandardOutput = QStringLiteral("-");
// Replaces Qt's usage line at the top of the help. Its second form matches HeldByCode: beside
// --code only --title and --output may be given.
const QString kSynopsis = QStringLiteral(
    "Usage: quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix] [--count N] [--level 1|2|3] [--seed S]\n"
    "                     [--no-answers | --steps] [--per-page N] [--paper a4|b5|b4|b4-landscape]\n"
    "                     [--versions N] [--no-score] [--answer-boxes] [--key pages|red] [--title TEXT]\n"
    "                     --output FILE\n"
    "       quorlin-sheet --code CODE [--title TEXT] --output FILE");

// Only the text is set, so every other field keeps Request's defaults; callers that know the fault
// add it afterwards.
Request Error(const QString& reason)
{
    Request request;
    request.text = reason;
    return request;
}

QString Utf8(std::string_view text)
{
    // The size comes from the view rather than from a terminator, since a string_view need not end
    // in one.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "add, sub, ...": every kind of the table, for an error.
QString KindNames()
{
    QStringList names;
    // Lists names in the table's order, joined as "add, sub, ...", for the unknown-kind error.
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
        // A field width of -20 pads each name on the right to 20 characters, so the titles line up
        // in one column; a longer name pushes its title along.
        help += QStringLiteral("  %1  %2\n").arg(Utf8(kind->name), -20).arg(Utf8(kind->title));
    }
    return help;
}

// Every option of the command line, made once for the parser and the checks.
struct Flags {
    // This option has no default, so Typed passes nothing for it unless it was typed. The %1 in
    // the description is filled from kMaxCount when Flags is built.
    QCommandLineOption kinds{
        QStringLiteral("kinds"),
        QStringLiteral(
            "The sections of the sheet, in order: NAME:COUNT for COUNT problems of that kind, apart "
            "by commas (add:5,brackets:5,fractions:5); a NAME alone takes --count. 1 to %1 problems in all. The kinds "
            "are listed below.")
            .arg(sheet::kMaxCount),
        QStringLiteral("NAME[:N],...")};
    // The default "mix" only shows in the help. isSet is false for an option that was not typed,
    // so Typed passes no method unless one was given, and --kinds alone is not read as --kinds
    // with --method.
    QCommandLineOption method{
        QStringLiteral("method"),
        QStringLiteral("One section of add (加減法), sub (代入法) or mix (混合, the default without --kinds)."),
        QStringLiteral("add|sub|mix"), QStringLiteral("mix")};
    // As with --method, the default is for the help; an untyped count reaches ReadOptions as
    // nothing, not as the default.
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Number of problems, %1 to %2 (default %3); with --kinds, of "
                                            "each kind listed without its own.")
                                 .arg(sheet::kMinCount)
                                 .arg(sheet::kMaxCount)
                                 .arg(sheet::kDefaultCount),
                             QStringLiteral("N"), QString::number(sheet::kDefaultCount)};
    // The default "2" only shows in the help; ReadOptions gets no level unless one was typed.
    QCommandLineOption level{
        QStringLiteral("level"),
        QStringLiteral(
            "1 (基本: coefficients up to 5), 2 (標準: up to 9) or 3 (発展). Level 2 is the default now. Level 3 "
            "of add, sub and mix makes the drill window's own problems, and the sheets of earlier versions, "
            "which had no levels: remake a sheet printed before levels existed with --level 3."),
        QStringLiteral("1|2|3"), QStringLiteral("2")};
    // Without a value ReadOptions gets no seed, and a reading with freshSeed set marks the request
    // as not remade.
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Seed, 0 to 18446744073709551615: the same options and seed make the same "
                                           "sheet. Without it, a fresh seed is drawn, and the sheet's code printed."),
                            QStringLiteral("S")};
    // Switches take no value, so Typed reads them with isSet alone.
    QCommandLineOption noAnswers{QStringLiteral("no-answers"), QStringLiteral("Leave out the answer key.")};
    QCommandLineOption steps{QStringLiteral("steps"),
                             QStringLiteral("Show the working (途中式) in the answer key, step by step.")};
    // No default, so an untyped --per-page reaches ReadOptions as nothing.
    QCommandLineOption perPage{QStringLiteral("per-page"),
                               QStringLiteral("Problems a page, %1 to %2. Without it, as many as leave room for "
                                              "the working that the kinds and level need.")
                                   .arg(sheet::kMinPerPage)
                                   .arg(sheet::kMaxPerPage),
                               QStringLiteral("N")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             QStringLiteral("The paper: a4 (the default), or JIS b5 or b4; or b4-landscape (B4横), "
                                            "two B5 pages side by side on each side of B4 landscape."),
                             QStringLiteral("a4|b5|b4|b4-landscape"), QStringLiteral("a4")};
    // The value is passed as text; the 1 ... kMaxVersions range is checked by ReadOptions and
    // reported as BadVersions.
    QCommandLineOption versions{QStringLiteral("versions"),
                                QStringLiteral("A class set: N sheets, 1 to %1, with the same options and problems of "
                                               "their own, each with its number and code, the keys after them all.")
                                    .arg(sheet::kMaxVersions),
                                QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption noScore{QStringLiteral("no-score"),
                               QStringLiteral("Leave out the score box (「　　点」) in the header of each page.")};
    QCommandLineOption answerBoxes{QStringLiteral("answer-boxes"),
                                   QStringLiteral("A 解答欄 under each problem: a box for each value asked, below the "
                                                  "room to work.")};
    // Passed on as typed; an unknown value comes back as UnknownKey, and red together with
    // --no-answers as RedKeyWithoutAnswers.
    QCommandLineOption key{
        QStringLiteral("key"),
        QStringLiteral("The answer key: pages (the default), on pages of its own, one table for a class set without "
                       "--steps; or red (朱書き), a copy of the pupils' pages with each answer in red in its box, "
                       "for the PDF and the printer. red brings --answer-boxes."),
        QStringLiteral("pages|red"), QStringLiteral("pages")};
    // A code typed with any option of HeldByCode comes back as CodeAndOption, and NameOf names the
    // option in the error.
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
    // The repeat check below uses each option's last name, which is the long one for help and
    // version.
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")};

    // What a sheet code holds: none of these goes with --code.
    [[nodiscard]] QList<QCommandLineOption> HeldByCode() const
    {
        // These thirteen options are what a code fixes, and All adds the rest. An option missing
        // from both lists is never registered with the parser and is never checked for repeats.
        return {kinds,   method, count,    level,   seed,        noAnswers, steps,
                perPage, paper,  versions, noScore, answerBoxes, key};
    }
    [[nodiscard]] QList<QCommandLineOption> All() const
    {
        // The parser's help lists options in the order they are added, so this order is the order
        // shown in the help.
        return HeldByCode() + QList<QCommandLineOption>{code, title, output, help, version};
    }
};

// Why a list of kinds is refused; `text` is the list as given.
QString KindsProblem(const sheet::KindsReading& reading, const QString& text)
{
    // The offending item is taken from the reading; for TooMany only the whole list and the total
    // are used.
    const QString item = Utf8(reading.item);
    switch (reading.fault) {
    // None shares EmptyItem's message, so every fault value has a line.
    case sheet::KindsFault::None:
    case sheet::KindsFault::EmptyItem:
        return QStringLiteral("an empty item '%1' in --kinds '%2': write NAME or NAME:COUNT, apart by commas")
            .arg(item, text);
    case sheet::KindsFault::UnknownKind:
        return QStringLiteral("unknown kind '%1' in --kinds: use %2").arg(item, KindNames());
    case sheet::KindsFault::Repeated:
        return QStringLiteral("the kind '%1' is listed more than once in --kinds: give each once").arg(item);
    case sheet::KindsFault::BadCount:
        return QStringLiteral("the count of '%1' in --kinds must be a whole number from %2 to %3")
            .arg(item)
            .arg(sheet::kMinCount)
            .arg(sheet::kMaxCount);
    // TooMany falls through to the line below, which quotes the total the reading reports; for
    // example, "add:30,sub:20" asks for 50.
    case sheet::KindsFault::TooMany: break;
    }
    return QStringLiteral("--kinds '%1' asks for %2 problems: a sheet has %3 to %4")
        .arg(text)
        .arg(reading.total)
        .arg(sheet::kMinCount)
        .arg(sheet::kMaxCount);
}

// The command line's name of each option of a sheet, as its errors say it.
QString NameOf(sheet::Option option)
{
    // Answers and Score map to no-answers and no-score, since the command line offers only the
    // switches that turn them off.
    switch (option) {
    case sheet::Option::Kinds: return QStringLiteral("kinds");
    case sheet::Option::Method: return QStringLiteral("method");
    case sheet::Option::Count: return QStringLiteral("count");
    case sheet::Option::Level: return QStringLiteral("level");
    case sheet::Option::Seed: return QStringLiteral("seed");
    case sheet::Option::Answers: return QStringLiteral("no-answers");
    case sheet::Option::Steps: return QStringLiteral("steps");
    case sheet::Option::PerPage: return QStringLiteral("per-page");
    case sheet::Option::Paper: return QStringLiteral("paper");
    case sheet::Option::Versions: return QStringLiteral("versions");
    case sheet::Option::Score: return QStringLiteral("no-score");
    case sheet::Option::AnswerBoxes: return QStringLiteral("answer-boxes");
    case sheet::Option::Key: return QStringLiteral("key");
    case sheet::Option::Title: return QStringLiteral("title");
    case sheet::Option::Code: return QStringLiteral("code");
    }
    // Reached only for a value outside the enum's named ones, which gets an empty name.
    return {};
}

QString CodeReason(sheet::CodeFault fault)
{
    // Each line contains one of the phrases that CodeProblem's table looks for ("character", "20
    // symbols", "mistyped", "newer", "holds no sheet"), so rewording one can change which Japanese
    // message that table picks for it.
    switch (fault) {
    case sheet::CodeFault::Character:
        return QStringLiteral("has a character no code has: codes use 2-9 and A-Z but I, L and O");
    case sheet::CodeFault::Length:
        return QStringLiteral(
            "is not as long as a code (20 symbols; 24, 28 … for many sections): copy it whole, as printed at the foot "
            "of the sheet");
    case sheet::CodeFault::Check: return QStringLiteral("is mistyped: its last symbol does not match the others");
    case sheet::CodeFault::Newer:
        return QStringLiteral("is from a newer quorlin-sheet: make the sheet with that version");
    case sheet::CodeFault::None:
    // None and NoSheet share the closing message, so every value gets a line.
    case sheet::CodeFault::NoSheet: break;
    }
    return QStringLiteral("is mistyped: it holds no sheet; check it against the printed sheet");
}

// The one line that says why `reading` was refused.
QString Problem(const sheet::OptionsReading& reading)
{
    // The option's text as typed, quoted back in most messages so a teacher can see what was
    // refused.
    const QString value = Utf8(reading.value);
    switch (reading.fault) {
    // None breaks to the empty string at the end, since a reading that was not refused has nothing
    // to report.
    case sheet::OptionFault::None: break;
    case sheet::OptionFault::KindsAndMethod:
        return QStringLiteral("--kinds lists the sections and --method makes one: give one of them");
    case sheet::OptionFault::Kinds: return KindsProblem(reading.kinds, value);
    case sheet::OptionFault::BadCount:
        return QStringLiteral("the count must be a whole number from %1 to %2, not '%3'")
            .arg(sheet::kMinCount)
            .arg(sheet::kMaxCount)
            .arg(value);
    case sheet::OptionFault::UnknownMethod:
        return QStringLiteral("unknown method '%1': use add, sub or mix").arg(value);
    case sheet::OptionFault::BadLevel: return QStringLiteral("the level must be 1, 2 or 3, not '%1'").arg(value);
    case sheet::OptionFault::BadSeed:
        return QStringLiteral("the seed must be a whole number from 0 to 18446744073709551615, not '%1'").arg(value);
    case sheet::OptionFault::StepsWithoutAnswers:
        return QStringLiteral("--steps shows the working in the answer key, which --no-answers leaves out");
    case sheet::OptionFault::BadPerPage:
        return QStringLiteral("--per-page must be a whole number from %1 to %2, not '%3'")
            .arg(sheet::kMinPerPage)
            .arg(sheet::kMaxPerPage)
            .arg(value);
    case sheet::OptionFault::UnknownPaper:
        return QStringLiteral("unknown paper '%1': use a4, b5, b4 or b4-landscape").arg(value);
    case sheet::OptionFault::UnknownKey: return QStringLiteral("unknown key '%1': use pages or red").arg(value);
    case sheet::OptionFault::RedKeyWithoutAnswers:
        return QStringLiteral("--key red prints the answers in red, which --no-answers leaves out");
    case sheet::OptionFault::BadVersions:
        return QStringLiteral("--versions must be a whole number from 1 to %1, not '%2'")
            .arg(sheet::kMaxVersions)
            .arg(value);
    case sheet::OptionFault::Title:
        return QStringLiteral("the title must be at most %1 characters on one line, with no control characters")
            .arg(sheet::kMaxTitleLength);
    // Reads as one sentence, such as "the sheet code 'ABC' is mistyped: ...", which is why each of
    // CodeReason's texts begins with a verb.
    case sheet::OptionFault::Code: return QStringLiteral("the sheet code '%1' %2").arg(value, CodeReason(reading.code));
    case sheet::OptionFault::CodeAndOption:
        return QStringLiteral("--code holds the sheet's options, --%1 too: give --code without it")
            .arg(NameOf(reading.option));
    }
    return {};
}

// What the command line gave of a sheet's options, as typed.
sheet::TypedOptions Typed(const QCommandLineParser& parser, const Flags& flags)
{
    // An option that was not typed becomes nullopt rather than its declared default. ReadOptions
    // can therefore tell an absent option from one typed with the default value, which is what
    // lets "--code X --count 10" be refused.
    const auto text = [&](const QCommandLineOption& option) -> std::optional<std::string> {
        return parser.isSet(option) ? std::optional(parser.value(option).toStdString()) : std::nullopt;
    };
    sheet::TypedOptions typed;
    typed.kinds = text(flags.kinds);
    typed.method = text(flags.method);
    typed.count = text(flags.count);
    typed.level = text(flags.level);
    typed.seed = text(flags.seed);
    // Switches become plain booleans, since there is no value to check.
    typed.noAnswers = parser.isSet(flags.noAnswers);
    typed.steps = parser.isSet(flags.steps);
    typed.perPage = text(flags.perPage);
    typed.paper = text(flags.paper);
    typed.versions = text(flags.versions);
    typed.noScore = parser.isSet(flags.noScore);
    typed.answerBoxes = parser.isSet(flags.answerBoxes);
    typed.key = text(flags.key);
    typed.title = text(flags.title);
    typed.code = text(flags.code);
    return typed;
}

}  // namespace

Request ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a worksheet of simultaneous linear equations (連立方程式) with its answer key, as PDF, ODT or "
        "text. Without arguments, opens a window."));
    // The same Flags object registers the options and is asked about them afterwards.
    const Flags flags;
    parser.addOptions(flags.All());

    // Fails on an unknown option or an option missing its value; errorText is then Qt's own
    // English line.
    if (!parser.parse(arguments)) {
        return Error(parser.errorText());
    }
    // QCommandLineParser keeps the last of a repeated option; a teacher who
    // wrote two means one of them, and we cannot tell which.
    const QStringList given = parser.optionNames();
    // optionNames lists names as they were typed, so "--count 5 --count 6" counts "count" twice. A
    // short name typed twice, such as "-v -v", is not counted, because only the long name is
    // looked for.
    for (const QCommandLineOption& option : flags.All()) {
        const QString& name = option.names().constLast();
        if (given.count(name) > 1) {
            return Error(QStringLiteral("--%1 is given more than once: give it once").arg(name));
        }
    }
    // Comes before any option is read, so "--help --count 99" shows the help with no refusal; help
    // wins when both are given.
    if (parser.isSet(flags.help) || parser.isSet(flags.version)) {
        Request request;
        request.kind = parser.isSet(flags.help) ? Request::Kind::Help : Request::Kind::Version;
        // Qt's usage line is "<executable_name> [options]" where no
        // application object exists yet; the synopsis says more.
        const QString text = parser.helpText();
        // Cutting at the first newline drops Qt's usage line: from "Usage: x [options]\nMakes ..."
        // only "\nMakes ..." is kept, and it follows the synopsis.
        request.text = kSynopsis + text.sliced(text.indexOf(u'\n')) + KindsHelp();
        return request;
    }

    // All range checks, the conflicts between options and the choice of a fresh seed are left to
    // ReadOptions.
    const sheet::OptionsReading reading = sheet::ReadOptions(Typed(parser, flags));
    if (reading.Refused()) {
        Request refused = Error(Problem(reading));
        // The fault and the refused option travel with the text, for callers that need to know
        // which option failed.
        refused.fault = reading.fault;
        refused.faultOption = reading.option;
        return refused;
    }
    Request request;
    request.kind = Request::Kind::Sheet;
    request.options = reading.options;
    // A sheet whose seed was typed or came from a code counts as remade; only a freshly drawn seed
    // does not.
    request.remade = !reading.freshSeed;

    // Checked after the options, so an option error is reported first. "--output=" with an empty
    // value is refused here too.
    if (!parser.isSet(flags.output) || parser.value(flags.output).isEmpty()) {
        return Error(QStringLiteral("say where the sheet goes with --output FILE (.pdf, .odt or .txt, or - for "
                                    "standard output)"));
    }
    request.output = parser.value(flags.output);
    if (request.output != kStandardOutput) {
        // The format comes from the file name's ending alone; a name without a known ending is
        // refused.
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
    // Only a request that passed every check above reaches this point, with kind, options, remade,
    // output and, for a file, format set.
    return request;
}

}  // namespace sheet_app
