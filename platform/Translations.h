#pragma once

#include <QString>
#include <optional>

class QCoreApplication;

namespace platform {

// Where the translations are built into the program: Qt's own texts in
// Romanian, and the program's own texts in English.
inline constexpr char kQtTranslationRo[] = ":/translations/qt_ro.qm";
inline constexpr char kTervaloTranslationEn[] = ":/translations/tervalo_en.qm";

// The program's texts are written in Romanian; English is a translation.
enum class Language { Romanian, English };

// "ro" or "en", as --lang and the setting spell them; nothing for any other.
std::optional<Language> languageNamed(const QString &name);
QString languageName(Language language);

// The language the student chose in the menu, remembered across runs in the
// settings (key "limba"); Romanian when none was chosen or the value is not
// one of ours. The system's locale never enters into it.
Language savedLanguage();
void saveLanguage(Language language);

// The translators of `language`, installed once per application object, the
// other language's removed (a test process starts the windows in both).
// Romanian: Qt's own texts (the file and print dialogs, the context menus of
// the edits and scroll bars, the standard buttons, the help of the command
// line) in Romanian, and no translator of the program's texts, which are
// Romanian already. English: the program's texts in English and Qt's own as
// Qt writes them. Also keeps every dialog Qt-drawn, so that those texts are
// the ones shown on any desktop. False when a translation cannot be read.
bool installTranslations(QCoreApplication &app, Language language = Language::Romanian);

// The language of the last installTranslations(); Romanian before any.
Language installedLanguage();

} // namespace platform
