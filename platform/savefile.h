#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// How a whole-file write ended.
enum class FileWrite { Written, NotCreated, WriteFailed };

// The one way the program writes a file: the content goes under a temporary
// name in the same folder and replaces the file only once all of it is
// written, so a failed write leaves the old file whole. `write` puts the
// content on the device and says whether it all went. A device such as
// /dev/null, which has no content to keep, is written straight through.
// `why`, when given, gets the system's words for a failure.
FileWrite writeWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                         QString *why = nullptr);
FileWrite writeWholeFile(const QString &fileName, const QByteArray &bytes, QString *why = nullptr);

// The same with the program's own errors: throws EFCreateError when the file
// cannot be created and EWriteError when writing it fails (the old file stays
// whole).
void saveWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write);
void saveWholeFile(const QString &fileName, const QByteArray &bytes);

} // namespace platform
