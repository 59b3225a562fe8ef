// The options a teacher chose last time, kept in the program's settings so
// the window opens with them again. All but the seed: each start draws a new
// one, so a sheet is not printed twice by accident.
#pragma once

#include "sheet/worksheet.h"

#include <memory>

class QSettings;

namespace sheet_app {

// The settings the window keeps its options in: the user's own, under
// "quorlin/quorlin-sheet".
std::unique_ptr<QSettings> OpenWindowSettings();

void RememberOptions(QSettings& settings, const sheet::Options& options);

// The options remembered in `settings`, with `fallback`'s seed. Anything
// missing, unknown or out of range (an edited or older file) is taken from
// `fallback`, and so are sections that would not make a sheet.
sheet::Options RememberedOptions(const QSettings& settings, const sheet::Options& fallback);

}  // namespace sheet_app
