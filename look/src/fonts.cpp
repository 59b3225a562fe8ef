/*
 * Builds the programs' fonts by their Windows family names, and registers lists of installed
 * Japanese faces under those same names so Qt can resolve each name to a real face.
 */
#include "look/fonts.h"

#include <QStringList>

namespace look {
namespace {

// Each name here is both what MakeFont asks for and the key of its substitution list, so changing
// one string must keep both uses in step.
const QString kFixedGothic = QStringLiteral("ＭＳ ゴシック");
const QString kProportionalGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kUiGothic = QStringLiteral("MS UI Gothic");

QFont MakeFont(const QString& family, int points)
{
    QFont font(family, points, QFont::Normal);
    // The hint steers Qt's fallback toward a sans face when none of the listed families is found.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void InstallFontSubstitutions()
{
    // First the faces of Debian's fonts-ipafont-gothic, then other Linux
    // Japanese faces, then the names the faces have on Windows and macOS.
    QFont::insertSubstitutions(kFixedGothic,
                               {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic"), QStringLiteral("MS Gothic"),
                                QStringLiteral("Osaka-Mono"), QStringLiteral("Hiragino Sans")});
    QFont::insertSubstitutions(kProportionalGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                                     QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
                                                     QStringLiteral("MS PGothic"), QStringLiteral("Hiragino Sans"),
                                                     QStringLiteral("Yu Gothic")});
    // The UI name tries the Windows UI faces first, then proportional Linux faces, never a
    // fixed-pitch one.
    QFont::insertSubstitutions(kUiGothic, {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                                           QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                           QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
                                           QStringLiteral("Hiragino Sans")});
}

QFont FixedGothicFont(int points)
{
    QFont font = MakeFont(kFixedGothic, points);
    // Asking for fixed pitch lets the matcher prefer a monospaced face, so rows keep equal widths
    // under a substitute too.
    font.setFixedPitch(true);
    return font;
}

QFont ProportionalGothicFont(int points)
{
    return MakeFont(kProportionalGothic, points);
}

QFont DefaultUiFont()
{
    return MakeFont(kUiGothic, 9);
}

}  // namespace look
