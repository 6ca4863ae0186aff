#include "platform/translations.h"

#include <QApplication>
#include <QTranslator>

namespace platform {

bool installTranslations(QApplication &app)
{
    // A desktop's own dialogs would speak the desktop's language, not ours.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    // Start-up runs more than once in a test process; one translator will do.
    static const QString name = QStringLiteral("qtTranslationRo");
    if (app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(name);
    if (!translator->load(QString::fromLatin1(kQtTranslationRo)) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace platform
