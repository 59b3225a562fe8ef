/*
 * Stores the sheet options in QSettings, one key each, and reads them back with every value
 * checked on its own. RememberOptions writes enums as integers and the sections in the --kinds
 * text form. RememberedOptions starts from a fallback and replaces a field only when its stored
 * value parses and lies in range, so a bad or missing key costs only that field.
 * OpenWindowSettings gives the per-user store in the platform's native format.
 */
#include "sheet_app/remembered_options.h"

#include "sheet/kinds_list.h"
#include "sheet/title_rule.h"

#include <QSettings>

#include <memory>
#include <utility>

namespace sheet_app {
namespace {

// The sections as --kinds takes them, "mix:10,add:4": by the kinds'
// command-line names, which stay the same when the table of kinds grows or
// is reordered.
std::optional<std::vector<sheet::Section>> ReadSections(const QString& text)
{
    // Any fault the reader reports discards the whole stored list, and the fallback's sections are
    // used instead.
    sheet::KindsReading reading = sheet::ReadKinds(text.toStdString(), sheet::kDefaultCount);
    if (reading.fault != sheet::KindsFault::None) {
        return std::nullopt;
    }
    return std::move(reading.sections);
}

// The integer under `key` if it is one within `lowest` ... `highest`.
std::optional<int> ReadNumber(const QSettings& settings, const QString& key, int lowest, int highest)
{
    // Read wide: a value beyond int's range is out of range, never wrapped
    // into it.
    bool number = false;
    // A missing key or a non-numeric string leaves number false, so the key reads as absent.
    const qlonglong value = settings.value(key).toLongLong(&number);
    return number && value >= lowest && value <= highest ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

std::optional<bool> ReadFlag(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    // Only a missing key gives nullopt; any stored value, text included, goes through
    // QVariant::toBool.
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

}  // namespace

std::unique_ptr<QSettings> OpenWindowSettings()
{
    // The two names fix where the values live, so changing either one starts from an empty store.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorlin"),
                                       QStringLiteral("quorlin-sheet"));
}

void RememberOptions(QSettings& settings, const sheet::Options& options)
{
    settings.setValue(QStringLiteral("sections"), QString::fromStdString(sheet::WriteKinds(options.sections)));
    // Enums are stored as their integer values, and RememberedOptions takes them back only between
    // the first and last enumerators it names.
    settings.setValue(QStringLiteral("level"), static_cast<int>(options.level));
    settings.setValue(QStringLiteral("answers"), options.answers);
    settings.setValue(QStringLiteral("steps"), options.steps);
    settings.setValue(QStringLiteral("key"), static_cast<int>(options.key));
    settings.setValue(QStringLiteral("score"), options.score);
    settings.setValue(QStringLiteral("answerBoxes"), options.answerBoxes);
    settings.setValue(QStringLiteral("perPage"), options.perPage);
    settings.setValue(QStringLiteral("paper"), static_cast<int>(options.paper));
    settings.setValue(QStringLiteral("versions"), options.versions);
    settings.setValue(QStringLiteral("title"), QString::fromStdString(options.title));
}

sheet::Options RememberedOptions(const QSettings& settings, const sheet::Options& fallback)
{
    sheet::Options options = fallback;
    options.sections = ReadSections(settings.value(QStringLiteral("sections")).toString()).value_or(fallback.sections);
    if (const auto level = ReadNumber(settings, QStringLiteral("level"), static_cast<int>(drill::Level::Basic),
                                      static_cast<int>(drill::Level::Advanced))) {
        options.level = static_cast<drill::Level>(*level);
    }
    options.answers = ReadFlag(settings, QStringLiteral("answers")).value_or(fallback.answers);
    options.steps = ReadFlag(settings, QStringLiteral("steps")).value_or(fallback.steps);
    if (const auto key = ReadNumber(settings, QStringLiteral("key"), static_cast<int>(sheet::KeyForm::Pages),
                                    static_cast<int>(sheet::KeyForm::Red))) {
        options.key = static_cast<sheet::KeyForm>(*key);
    }
    options.score = ReadFlag(settings, QStringLiteral("score")).value_or(fallback.score);
    options.answerBoxes = ReadFlag(settings, QStringLiteral("answerBoxes")).value_or(fallback.answerBoxes);
    const auto perPage = ReadNumber(settings, QStringLiteral("perPage"), 0, sheet::kMaxPerPage);
    // A value between zero and kMinPerPage is dropped, which leaves the fallback's count in place.
    if (perPage && (*perPage == 0 || *perPage >= sheet::kMinPerPage)) {
        options.perPage = *perPage;
    }
    if (const auto paper = ReadNumber(settings, QStringLiteral("paper"), static_cast<int>(sheet::Paper::A4),
                                      static_cast<int>(sheet::Paper::B4Landscape))) {
        options.paper = static_cast<sheet::Paper>(*paper);
    }
    // A version count outside 1 to kMaxVersions falls back whole and is never clamped.
    options.versions =
        ReadNumber(settings, QStringLiteral("versions"), 1, sheet::kMaxVersions).value_or(fallback.versions);
    // A title that breaks the rule (edited by hand, or by another program)
    // falls back rather than break the page.
    const QString title = settings.value(QStringLiteral("title")).toString();
    // The title is checked in UTF-16, the form CheckTitle takes, and is stored in the options as
    // UTF-8 through toStdString.
    if (sheet::CheckTitle(title.toStdU16String()) == sheet::TitleFault::None) {
        options.title = title.toStdString();
    }
    return options;
}

}  // namespace sheet_app
