/*
 * Replaces a regular file whole or leaves the old one as it was: the content goes to a temporary
 * file in the target's folder, is flushed to the disk, and is then renamed over the target.
 * writeWholeFile keeps this order and returns a FileWrite, with details in an optional
 * WriteFailure; saveWholeFile turns the same outcome into exceptions. The content comes from a
 * callback that writes to a QIODevice, which gathers bytes and remembers the first errno. An
 * existing target that is neither a regular file nor a folder is written in place instead.
 */
#include "platform/SaveFile.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writes to a descriptor and keeps the system's first error, which QFile
// would only give back as English text. Small writes (a PDF is made of
// thousands) are gathered first.
class DescriptorDevice : public QIODevice {
public:
    DescriptorDevice(int fd, bool sequential) : m_fd(fd), m_sequential(sequential)
    {
        // Qt's own buffering is off, since m_pending already gathers the writes.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int error() const { return m_error; }
    // Everything gathered, on its way to the disk; false after any error.
    bool drain()
    {
        // write() may take only part of the bytes, so the loop carries on from `done`. A return of
        // 0 counts as EIO; otherwise the loop could spin without end.
        qsizetype done = 0;
        while (!m_error && done < m_pending.size()) {
            const ssize_t n = ::write(m_fd, m_pending.constData() + done, size_t(m_pending.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                fail(n < 0 ? errno : EIO);
            else
                done += n;
        }
        // Dropped after an error too: m_error is never cleared, so writeData refuses everything
        // that follows.
        m_pending.clear();
        return m_error == 0;
    }
    bool isSequential() const override { return m_sequential; }
    qint64 size() const override
    {
        struct stat st {};
        return !m_sequential && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) + m_pending.size() : 0;
    }
    bool seek(qint64 pos) override
    {
        // The gathered bytes belong at the old position, so they have to go out before the
        // descriptor moves.
        if (m_sequential || !drain() || !QIODevice::seek(pos))
            return false;
        if (::lseek(m_fd, off_t(pos), SEEK_SET) < 0)
            return fail(errno);
        return true;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_error)
            return -1;
        // Success here may only mean that the bytes were gathered. An error can surface in a later
        // call or in the last drain(), so a writer's own result is not enough to call the file
        // written.
        m_pending.append(data, qsizetype(size));
        if (m_pending.size() >= kGather && !drain())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype kGather = 64 * 1024;

    bool fail(int error)
    {
        if (!m_error)
            m_error = error;
        setErrorString(systemReason(error));
        return false;
    }

    // Not owned: whoever opened the descriptor closes it.
    int m_fd;
    bool m_sequential;
    int m_error = 0;
    QByteArray m_pending;
};

// Writes every byte, or stops at the first write that fails.
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    // A short write is continued from where it stopped. Empty content succeeds without any write.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// The content, with an EWriteError thrown by the writer taken as a failure.
bool runWriter(const std::function<bool(QIODevice &)> &write, DescriptorDevice &device)
{
    try {
        const bool ok = write(device);
        // drain() stands first so that it runs even when the writer returned false. Without it, a
        // last piece smaller than kGather would never reach the descriptor.
        return device.drain() && ok;
    } catch (const EWriteError &) {
        // The result is a failure either way, but draining may still record a system error, which
        // the caller reads as the reason.
        device.drain();
        return false;
    }
}

// The temporary file beside the target, removed unless it took the target's
// place.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString &folder)
    {
        // A name already taken gives EEXIST and another random name is tried, up to 16 times; any
        // other error ends the loop, since a new name would not cure it. O_EXCL ensures that an
        // existing file is never opened here.
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_path =
                QDir(folder).filePath(QStringLiteral(".tervalo-%1.tmp")
                                          .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
            // 0666 as a new file gets, less the umask.
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            m_error = m_fd < 0 ? errno : 0;
            if (m_fd < 0 && m_error != EEXIST)
                break;
        }
    }
    ~TemporaryFile()
    {
        close();
        // close() has just set m_fd to -1, so created() relies on m_closed. Without that test, 16
        // names in a row that were taken would end with somebody else's file being unlinked.
        if (!m_renamed && !m_path.isEmpty() && created())
            ::unlink(QFile::encodeName(m_path).constData());
    }
    int fd() const { return m_fd; }
    int error() const { return m_error; }
    // Closed first: some file systems report a failed write only here.
    int close()
    {
        // A second call does nothing and returns 0, so the destructor may follow an explicit
        // close.
        if (m_fd < 0)
            return 0;
        const int result = ::close(m_fd);
        m_fd = -1;
        m_closed = true;
        return result == 0 ? 0 : errno;
    }
    int renameTo(const QString &target)
    {
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
            return errno;
        // The temporary name is gone now, and the destructor must not unlink it.
        m_renamed = true;
        return 0;
    }

private:
    bool created() const { return m_fd >= 0 || m_closed; }

    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_closed = false;
    bool m_renamed = false;
};

// The file that a name stands for: a link is followed, so that the link
// stays and the file it names is replaced.
QString resolved(const QString &fileName)
{
    // Follows one link at a time: a -> b -> c gives c. The limit of 16 ends a loop of links, and a
    // link to a missing file gives the missing name, so the file is created there.
    QString name = QFileInfo(fileName).absoluteFilePath();
    for (int depth = 0; depth < 16; ++depth) {
        const QFileInfo info(name);
        if (!info.isSymLink())
            break;
        name = info.symLinkTarget();
    }
    return name;
}

// Returns `result` unchanged so that callers can record and return in one expression. The flags
// olderKept and folderRefused are left as the caller set them.
FileWrite failed(WriteFailure *failure, FileWrite result, int error)
{
    if (failure) {
        failure->result = result;
        failure->error = error;
    }
    return result;
}

// A device, a pipe or a socket: there is no content to keep, and renaming
// over it would replace the device itself. Opened without waiting, so a pipe
// that nobody reads fails at once instead of hanging.
FileWrite writeDevice(const QString &name, const std::function<bool(QIODevice &)> &write, WriteFailure *failure)
{
    // A pipe without a reader gives ENXIO here. The flag is taken off after opening, so that later
    // writes wait for a slow reader rather than fail with EAGAIN.
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(failure, FileWrite::NotCreated, errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Being sequential, the device refuses seek() and gives its size as 0, so the writer must
    // produce its content front to back.
    DescriptorDevice device(fd, true);
    const bool ok = runWriter(write, device);
    const int error = device.error();
    ::close(fd);
    return ok ? FileWrite::Written : failed(failure, FileWrite::WriteFailed, error);
}

} // namespace

QString systemReason(int error)
{
    switch (error) {
    // No system call failed: the writer itself returned false or threw.
    case 0:
        return QCoreApplication::translate("platform::WriteFailure", "scrierea s-a oprit inainte de sfirsit");
    case ENOSPC:
        return QCoreApplication::translate("platform::WriteFailure", "nu mai este loc pe disc");
    case EDQUOT:
        return QCoreApplication::translate("platform::WriteFailure", "spatiul permis pe disc s-a terminat");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("platform::WriteFailure", "nu aveti drept de scriere");
    case EROFS:
        return QCoreApplication::translate("platform::WriteFailure", "discul poate fi doar citit");
    case ENOENT:
        return QCoreApplication::translate("platform::WriteFailure", "dosarul nu exista");
    case ENOTDIR:
        return QCoreApplication::translate("platform::WriteFailure", "o parte a caii nu este un dosar");
    case EISDIR:
        return QCoreApplication::translate("platform::WriteFailure", "este un dosar");
    case ENAMETOOLONG:
        return QCoreApplication::translate("platform::WriteFailure", "numele este prea lung");
    case EFBIG:
        return QCoreApplication::translate("platform::WriteFailure", "fisierul ar fi prea mare");
    case EIO:
        return QCoreApplication::translate("platform::WriteFailure", "eroare de citire sau scriere a discului");
    case ENXIO:
        return QCoreApplication::translate("platform::WriteFailure", "nimeni nu citeste de acolo");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString WriteFailure::folder() const
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
}

QString WriteFailure::reason() const
{
    return systemReason(error);
}

QString WriteFailure::message() const
{
    const QString file = QDir::toNativeSeparators(fileName);
    QString text;
    // Tested first because the result is NotCreated in this case as well, and the general text
    // would not name the folder.
    if (folderRefused)
        text = QCoreApplication::translate(
                   "platform::WriteFailure",
                   "Fisierul %1 nu poate fi salvat: in dosarul %2 nu se poate crea un fisier nou (%3).")
                   .arg(file, folder(), reason());
    else if (result == FileWrite::NotCreated)
        text = QCoreApplication::translate("platform::WriteFailure", "Fisierul %1 nu poate fi creat (%2).")
                   .arg(file, reason());
    else
        text = QCoreApplication::translate("platform::WriteFailure", "Fisierul %1 nu a putut fi scris (%2).")
                   .arg(file, reason());
    if (olderKept)
        text += u' ' + QCoreApplication::translate("platform::WriteFailure", "Fisierul mai vechi a ramas neschimbat.");
    // The advice follows the cause: more room, another name or another folder. An error of 0 or
    // ENXIO gets none.
    if (error == ENOSPC || error == EDQUOT)
        text += u' ' +
                QCoreApplication::translate("platform::WriteFailure", "Faceti loc pe disc sau salvati in alt dosar.");
    else if (error == EISDIR || error == ENAMETOOLONG)
        text += u' ' + QCoreApplication::translate("platform::WriteFailure", "Alegeti alt nume.");
    else if (error != 0 && error != ENXIO)
        text += u' ' + QCoreApplication::translate("platform::WriteFailure",
                                                   "Salvati in alt dosar, de exemplu in dosarul personal.");
    return text;
}

FileWrite writeWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write, WriteFailure *failure)
{
    // Starts the record afresh, so nothing stays from an earlier call. It holds the name as asked
    // for, not the link's target.
    if (failure)
        *failure = WriteFailure{FileWrite::Written, fileName};
    if (fileName.isEmpty())
        return failed(failure, FileWrite::NotCreated, ENOENT);
    const QString target = resolved(fileName);
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return failed(failure, FileWrite::NotCreated, EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return writeDevice(target, write, failure);
    // From here on only the final rename touches the old file, so every failure below may say that
    // it is unchanged. The device branch above returns before this promise is made.
    if (failure)
        failure->olderKept = exists;

    // In the folder of the resolved target, not of the link, because rename() cannot cross file
    // systems.
    TemporaryFile temporary(QFileInfo(target).absolutePath());
    if (temporary.fd() < 0) {
        // ENOENT and ENOTDIR mean that there is no such folder, so the message does not say that
        // the folder refused a new file.
        if (failure)
            failure->folderRefused = temporary.error() != ENOENT && temporary.error() != ENOTDIR;
        return failed(failure, FileWrite::NotCreated, temporary.error());
    }
    // The file that it replaces keeps its permissions.
    if (exists)
        ::fchmod(temporary.fd(), old.st_mode & 07777);
    DescriptorDevice device(temporary.fd(), false);
    // Any exception other than EWriteError passes through, and the destructor of `temporary`
    // removes the unfinished file.
    if (!runWriter(write, device))
        return failed(failure, FileWrite::WriteFailed, device.error());
    // Ends only the QIODevice; the descriptor stays open in `temporary` for the flush below.
    device.close();
    // On the disk before it takes the old file's place: a power cut leaves
    // the one or the other, whole.
    if (::fdatasync(temporary.fd()) != 0)
        return failed(failure, FileWrite::WriteFailed, errno);
    // Closed before the rename, so that an error reported at closing still leaves the old file in
    // place.
    if (const int error = temporary.close())
        return failed(failure, FileWrite::WriteFailed, error);
    if (const int error = temporary.renameTo(target))
        return failed(failure, FileWrite::WriteFailed, error);
    return FileWrite::Written;
}

FileWrite writeWholeFile(const QString &fileName, const QByteArray &bytes, WriteFailure *failure)
{
    return writeWholeFile(
        fileName, [&bytes](QIODevice &device) { return writeAll(device, bytes); }, failure);
}

void saveWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    WriteFailure failure;
    switch (writeWholeFile(fileName, write, &failure)) {
    case FileWrite::NotCreated:
        throw EFCreateError(fileName, failure.message());
    // An EWriteError thrown by the writer arrives here too, with this message in place of its own,
    // because runWriter has turned it into a plain failure.
    case FileWrite::WriteFailed:
        throw EWriteError(failure.message());
    case FileWrite::Written:
        break;
    }
}

void saveWholeFile(const QString &fileName, const QByteArray &bytes)
{
    saveWholeFile(fileName, [&bytes](QIODevice &device) { return writeAll(device, bytes); });
}

} // namespace platform
