#include "platform/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QStringList>
#include <mutex>

namespace platform {

// lib/tervalo/modules beside the program's folder when installed (/usr/bin
// and /usr/lib/tervalo/modules); in the build tree the program, the tests
// and the benchmarks sit up to two levels below it.
static QStringList moduleFolders()
{
    if (!QCoreApplication::instance())
        return {};
    const QString dir = QCoreApplication::applicationDirPath();
    const QString modules = QStringLiteral("lib/tervalo/modules");
    return {dir + QStringLiteral("/../") + modules, dir + u'/' + modules, dir + QStringLiteral("/../../") + modules};
}

static QString moduleFile(const QString &name)
{
    for (const QString &folder : moduleFolders()) {
        const QString file = QStringLiteral("%1/lib%2.so").arg(folder, name);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QFunctionPointer moduleEntry(const char *module, const char *entry)
{
    static std::mutex lock;
    static QHash<QByteArray, QFunctionPointer> entries;
    const std::lock_guard guard(lock);
    const QByteArray key = QByteArray(module) + '/' + entry;
    if (auto found = entries.constFind(key); found != entries.constEnd())
        return *found;
    QFunctionPointer resolved = nullptr;
    const QString file = moduleFile(QString::fromLatin1(module));
    if (file.isEmpty()) {
        qWarning("Module %s not found beside %s", module,
                 qPrintable(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString()));
    } else {
        // Never unloaded: what it made may outlive any one call.
        QLibrary library(file);
        resolved = library.resolve(entry);
        if (!resolved)
            qWarning("Module %s not loaded: %s", module, qPrintable(library.errorString()));
    }
    entries.insert(key, resolved);
    return resolved;
}

} // namespace platform
