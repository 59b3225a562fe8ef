// The window's characters count as undrawable exactly where no Japanese face
// is installed. Run with the system's fonts and, by the build, with IPA
// Gothic alone, Noto Sans CJK alone and a Latin face alone.
#include "ui/font_coverage.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

namespace {

TEST(FontCoverageTest, CharactersAreUndrawableExactlyWithoutAJapaneseFace)
{
    const QString missing = ui::UndrawableCharacters();
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        EXPECT_EQ(missing, QString());
        return;
    }
    // A caption's kanji and the notation's fullwidth equals sign go missing;
    // a Latin face still draws the digits and χ.
    EXPECT_TRUE(missing.contains(u'加')) << missing.toStdString();
    EXPECT_TRUE(missing.contains(u'＝')) << missing.toStdString();
    EXPECT_FALSE(missing.contains(u'7')) << missing.toStdString();
    EXPECT_FALSE(missing.contains(u'χ')) << missing.toStdString();
}

}  // namespace
