#include "platform/savefile.h"

#include "platform/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Writes every byte, or stops at the first write that fails.
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

FileWrite writeWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write, QString *why)
{
    const auto failed = [why](FileWrite result, const QFileDevice &file) {
        if (why)
            *why = file.errorString();
        return result;
    };
    if (fileName.isEmpty())
        return FileWrite::NotCreated;
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device: renaming over it would replace the device itself.
        // Unbuffered, so a failing write is seen here and not at close.
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return failed(FileWrite::NotCreated, device);
        const bool ok = write(device);
        device.close();
        return ok && device.error() == QFileDevice::NoError ? FileWrite::Written
                                                            : failed(FileWrite::WriteFailed, device);
    }
    QSaveFile file(fileName);
    // Where the folder takes no new file but the file itself may be written,
    // it is written in place, as before.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return failed(FileWrite::NotCreated, file);
    // Flushed here: commit() does not report a write that fails while it
    // flushes, and would rename the short file into place.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        failed(FileWrite::WriteFailed, file);
        file.cancelWriting();
        return FileWrite::WriteFailed;
    }
    return file.commit() ? FileWrite::Written : failed(FileWrite::WriteFailed, file);
}

FileWrite writeWholeFile(const QString &fileName, const QByteArray &bytes, QString *why)
{
    return writeWholeFile(
        fileName, [&bytes](QIODevice &device) { return writeAll(device, bytes); }, why);
}

void saveWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    switch (writeWholeFile(fileName, write)) {
    case FileWrite::NotCreated:
        throw EFCreateError(fileName);
    case FileWrite::WriteFailed:
        throw EWriteError();
    case FileWrite::Written:
        break;
    }
}

void saveWholeFile(const QString &fileName, const QByteArray &bytes)
{
    saveWholeFile(fileName, [&bytes](QIODevice &device) { return writeAll(device, bytes); });
}

} // namespace platform
