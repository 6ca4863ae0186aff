#pragma once

class QApplication;

namespace platform {

// Where the Romanian translation of Qt's own texts is built into the program.
inline constexpr char kQtTranslationRo[] = ":/translations/qt_ro.qm";

// Qt's own texts in Romanian: the file and print dialogs, the context menus
// of the edits and scroll bars, the standard buttons. Also keeps every dialog
// Qt-drawn, so that those texts are the ones shown on any desktop. Installs
// the translation once per application object; false when it cannot be read.
bool installTranslations(QApplication &app);

} // namespace platform
