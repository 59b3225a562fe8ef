#include "sheet_app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sheet_app {

bool InstallQtTranslations(QTranslator& translator, const QLocale& locale)
{
    // qtbase_ja.qm and the like, where Qt's packages install them.
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

}  // namespace sheet_app
