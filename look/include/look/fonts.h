// The programs' fonts.
//
// The windows' controls and the worksheets' pages ask for the Japanese
// desktop faces by their usual names; where those are missing (fontconfig on
// Linux has no alias for them) substitutions map each name to an installed
// Japanese face, so a whole text is drawn in one face instead of a Latin face
// with Japanese glyphs borrowed one by one.
#pragma once

#include <QFont>

namespace look {

// Registers the substitutions for every family below. Idempotent; call it
// before the first of these fonts is used.
void InstallFontSubstitutions();

// The fixed-pitch gothic face ("ＭＳ ゴシック") at `points`.
QFont FixedGothicFont(int points);

// The proportional gothic face ("ＭＳ Ｐゴシック") at `points`.
QFont ProportionalGothicFont(int points);

// The windows' default face for buttons and captions: a Japanese UI face at
// 9 points, the size a Japanese desktop uses for dialogs.
QFont DefaultUiFont();

}  // namespace look
