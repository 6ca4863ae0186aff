/*
 * Switches the program between Romanian and English by loading and dropping Qt translators. The
 * choice is saved as "ro" or "en", and a missing or unknown value reads back as Romanian.
 * Installed translators are children of the application, found again by object name, so a repeated
 * call with the same language loads nothing twice.
 */
#include "platform/Translations.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

namespace {

constexpr char kSettingKey[] = "limba";

Language g_installed = Language::Romanian;

struct Translation {
    const char *objectName;
    const char *file;
    Language language;
};
constexpr Translation kTranslations[] = {
    {"qtTranslationRo", kQtTranslationRo, Language::Romanian},
    {"tervaloTranslationEn", kTervaloTranslationEn, Language::English},
};

} // namespace

std::optional<Language> languageNamed(const QString &name)
{
    if (name == u"ro")
        return Language::Romanian;
    if (name == u"en")
        return Language::English;
    return std::nullopt;
}

QString languageName(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ro");
}

Language savedLanguage()
{
    return languageNamed(settings().value(QString::fromLatin1(kSettingKey)).toString()).value_or(Language::Romanian);
}

void saveLanguage(Language language)
{
    settings().setValue(QString::fromLatin1(kSettingKey), languageName(language));
}

bool installTranslations(QCoreApplication &app, Language language)
{
    // A desktop's own dialogs would speak the desktop's language, not ours.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Set before the loop, so it names the language asked for even if a file fails.
    g_installed = language;

    bool ok = true;
    // Going from English to Romanian, the first pass loads the Romanian entry and the second
    // deletes the English one.
    for (const Translation &translation : kTranslations) {
        const QString name = QString::fromLatin1(translation.objectName);
        auto *installed = app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
        if (translation.language != language) {
            // Removed from the application by its destructor.
            delete installed;
            continue;
        }
        if (installed)
            continue;
        auto *translator = new QTranslator(&app);
        translator->setObjectName(name);
        if (!translator->load(QString::fromLatin1(translation.file)) ||
            !QCoreApplication::installTranslator(translator)) {
            // A failed entry leaves no named child behind, so a later call tries it again.
            delete translator;
            ok = false;
        }
    }
    return ok;
}

Language installedLanguage()
{
    return g_installed;
}

} // namespace platform
