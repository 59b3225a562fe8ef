#include "ui/font_coverage.h"

#include "drill/notation.h"
#include "ui/form1_layout_qt.h"

#include <QFontMetrics>
#include <QList>
#include <QString>

namespace ui {

QString UndrawableCharacters()
{
    QString missing;
    const auto check = [&missing](const QFont& font, const QString& text) {
        const QFontMetrics metrics(font);
        for (const char32_t character : text.toUcs4()) {
            const QString asText = QString::fromUcs4(&character, 1);
            if (!metrics.inFontUcs4(character) && !missing.contains(asText)) {
                missing += asText;
            }
        }
    };
    for (const layout::Control& control : layout::kControls) {
        check(layout::FontFor(control.face), QString::fromUtf8(control.text));
    }
    // All ten digits, both signs, both variables, the equals sign and the
    // leading space: every character the notation writes.
    check(layout::FontFor(layout::Face::Fixed12),
          QString::fromStdString(drill::FormatStandardEquation(-1234, 5678, -90)));
    return missing;
}

}  // namespace ui
