#include "sheet_app/remembered_options.h"

#include "sheet_app/command_line.h"

#include <QSettings>
#include <QStringList>

#include <memory>
#include <utility>

namespace sheet_app {
namespace {

// The sections as --kinds takes them, "mix:10,add:4": by the kinds'
// command-line names, which stay the same when the table of kinds grows or
// is reordered.
QString WriteSections(const std::vector<sheet::Section>& sections)
{
    QStringList written;
    for (const sheet::Section& section : sections) {
        written << QStringLiteral("%1:%2")
                       .arg(QString::fromUtf8(section.kind->name.data(),
                                              static_cast<qsizetype>(section.kind->name.size())))
                       .arg(section.count);
    }
    return written.join(u',');
}

std::optional<std::vector<sheet::Section>> ReadSections(const QString& text)
{
    ParsedKinds parsed = ParseKinds(text, sheet::kDefaultCount);
    if (!parsed.error.isEmpty()) {
        return std::nullopt;
    }
    return std::move(parsed.sections);
}

// The integer under `key` if it is one within `lowest` ... `highest`.
std::optional<int> ReadNumber(const QSettings& settings, const QString& key, int lowest, int highest)
{
    bool number = false;
    const int value = settings.value(key).toInt(&number);
    return number && value >= lowest && value <= highest ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> ReadFlag(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

}  // namespace

std::unique_ptr<QSettings> OpenWindowSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorlin"),
                                       QStringLiteral("quorlin-sheet"));
}

void RememberOptions(QSettings& settings, const sheet::Options& options)
{
    settings.setValue(QStringLiteral("sections"), WriteSections(options.sections));
    settings.setValue(QStringLiteral("level"), static_cast<int>(options.level));
    settings.setValue(QStringLiteral("answers"), options.answers);
    settings.setValue(QStringLiteral("steps"), options.steps);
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
    const auto perPage = ReadNumber(settings, QStringLiteral("perPage"), 0, sheet::kMaxPerPage);
    if (perPage && (*perPage == 0 || *perPage >= sheet::kMinPerPage)) {
        options.perPage = *perPage;
    }
    if (const auto paper = ReadNumber(settings, QStringLiteral("paper"), static_cast<int>(sheet::Paper::A4),
                                      static_cast<int>(sheet::Paper::B4))) {
        options.paper = static_cast<sheet::Paper>(*paper);
    }
    options.versions =
        ReadNumber(settings, QStringLiteral("versions"), 1, sheet::kMaxVersions).value_or(fallback.versions);
    if (settings.contains(QStringLiteral("title"))) {
        options.title = settings.value(QStringLiteral("title")).toString().toStdString();
    }
    return options;
}

}  // namespace sheet_app
