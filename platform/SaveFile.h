#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// How a whole-file write ended.
enum class FileWrite { Written, NotCreated, WriteFailed };

// Why a whole-file write failed, for a message that names the file, the
// system's reason and what the student can do.
struct WriteFailure {
    FileWrite result = FileWrite::Written;
    QString fileName;
    // The system's error number, 0 when the writer itself gave up.
    int error = 0;
    // The folder took no new file, so nothing was touched.
    bool folderRefused = false;
    // A file of that name was there before and is left as it was.
    bool olderKept = false;

    QString folder() const;
    // The system's reason, in the program's language.
    QString reason() const;
    // The whole message, in the program's language.
    QString message() const;
};

// The system's reason for an error number, in the program's language: the
// common ones in words of our own, the system's text for the rest.
QString systemReason(int error);

// The one way the program writes a file: the content goes under a temporary
// name in the same folder and replaces the file only once all of it is
// written and on the disk, so a failed write leaves the old file whole. The
// file is never written in place: a folder that takes no new file fails the
// write before anything is touched. `write` puts the content on the device
// and says whether it all went; it may throw EWriteError, which counts as a
// failed write. A device such as /dev/null, which has no content to keep, is
// written straight through.
FileWrite writeWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                         WriteFailure *failure = nullptr);
FileWrite writeWholeFile(const QString &fileName, const QByteArray &bytes, WriteFailure *failure = nullptr);

// The same with the program's own errors: throws EFCreateError when the file
// cannot be created and EWriteError when writing it fails (the old file stays
// whole), each with WriteFailure's message.
void saveWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write);
void saveWholeFile(const QString &fileName, const QByteArray &bytes);

} // namespace platform
