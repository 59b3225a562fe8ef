// Qt's own words (the file and print dialogs' buttons and captions, message
// boxes' buttons) in the teacher's language, as the window's own are in
// Japanese.
#pragma once

class QLocale;
class QTranslator;

namespace sheet_app {

// Loads Qt's translations for `locale` into `translator` and installs it in
// the application; false, leaving Qt's English, where none is installed for
// that language. The translator stays installed while it lives.
bool InstallQtTranslations(QTranslator& translator, const QLocale& locale);

}  // namespace sheet_app
