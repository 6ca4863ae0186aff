#include "platform/SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace platform {

namespace {

std::optional<struct stat> statOf(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Where a file that is not there yet would be written: its links followed
// (a bounded number, as the system does), then its folder made canonical.
QString placeOf(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info = QFileInfo(QDir::cleanPath(info.symLinkTarget()));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const std::optional<struct stat> first = statOf(a);
    const std::optional<struct stat> second = statOf(b);
    if (first && second)
        return first->st_dev == second->st_dev && first->st_ino == second->st_ino;
    if (first || second)
        return false;
    return placeOf(a) == placeOf(b);
}

std::optional<QString> sameFileAmong(const QString &path, const QStringList &others)
{
    for (const QString &other : others)
        if (isSameFile(path, other))
            return other;
    return std::nullopt;
}

} // namespace platform
