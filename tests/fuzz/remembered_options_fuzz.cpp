// The window's remembered settings on an arbitrary settings file: whatever
// the file holds (edited by hand, damaged, written by another program), the
// window opens on options that keep every limit.
#include "sheet_options_check.h"

#include "sheet_app/remembered_options.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quorlin-sheet.conf"));
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const QSettings settings(path, QSettings::IniFormat);
    fuzz::RequireSheetOptions(sheet_app::RememberedOptions(settings, sheet::DefaultOptions()));
    return 0;
}
