/*
 * Reads a regular file up to a byte limit and turns each failure into a BoundedRead carrying a
 * fault and a clause that explains it. The path is examined first, then opened, then the open
 * descriptor is examined again before any byte is read. Both examinations share the same refusal
 * helpers, so a directory or FIFO gets the same answer whichever one finds it.
 */
#include "platform/BoundedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Upper bound for one read call; the last request is smaller when less than this remains up to
// limit + 1.
constexpr qint64 kChunk = 64 * 1024;

BoundedRead refused(ReadFault fault, const QString &problem)
{
    BoundedRead read;
    read.fault = fault;
    read.problem = problem;
    return read;
}

BoundedRead refusedKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return refused(ReadFault::Directory,
                       QCoreApplication::translate("platform::BoundedFile", "este un dosar, nu un fisier"));
    if (S_ISFIFO(mode))
        return refused(ReadFault::Fifo, QCoreApplication::translate("platform::BoundedFile",
                                                                    "este o conducta (FIFO), nu un fisier obisnuit"));
    if (S_ISSOCK(mode))
        return refused(ReadFault::Socket,
                       QCoreApplication::translate("platform::BoundedFile", "este un soclu, nu un fisier obisnuit"));
    // What is left once the callers have ruled out regular files and the tests above the other
    // kinds, such as character and block devices.
    return refused(ReadFault::Device,
                   QCoreApplication::translate("platform::BoundedFile", "este un dispozitiv, nu un fisier obisnuit"));
}

BoundedRead refusedErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return refused(ReadFault::Missing, QCoreApplication::translate("platform::BoundedFile", "nu exista"));
    case EACCES:
    case EPERM:
        return refused(ReadFault::NotPermitted,
                       QCoreApplication::translate("platform::BoundedFile", "nu aveti dreptul sa il cititi"));
    default:
        return refused(ReadFault::Failed, QCoreApplication::translate("platform::BoundedFile", "nu poate fi citit (%1)")
                                              .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
}

// The file's kind as the path shows it, before anything is opened: a FIFO
// is never opened, a device never touched.
std::optional<BoundedRead> refusedAtPath(const QByteArray &native)
{
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // Saved at once, since the lstat below may overwrite errno.
        const int error = errno;
        struct stat link {};
        // stat follows links and lstat does not: when the target is missing but the path itself is
        // a link, the link dangles.
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return refused(
                ReadFault::DanglingLink,
                QCoreApplication::translate("platform::BoundedFile", "este o legatura spre un fisier care nu exista"));
        return refusedErrno(error);
    }
    if (!S_ISREG(info.st_mode))
        return refusedKind(info.st_mode);
    return std::nullopt;
}

// Owns a file descriptor and closes it on every return path of the reader. Copying is deleted
// because two owners would close the same number twice; a negative value from a failed open is
// held but never closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QString BoundedRead::message(const QString &path) const
{
    return QCoreApplication::translate("platform::BoundedFile", "%1: fisierul nu poate fi citit: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

BoundedRead readBoundedFile(const QString &path, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);
    // The system calls stop at the first NUL, so a path containing one would name a different,
    // shorter file; it is reported as missing, like an empty path.
    if (path.isEmpty() || native.contains('\0'))
        return refusedErrno(ENOENT);
    if (std::optional<BoundedRead> early = refusedAtPath(native))
        return *early;
    // Non-blocking, and checked again on the opened descriptor: a path
    // swapped for a FIFO after the check above still cannot hang the read.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return refusedErrno(errno);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return refusedErrno(errno);
    if (!S_ISREG(info.st_mode))
        return refusedKind(info.st_mode);
    // A negative limit counts as 0, which lets only an empty file through.
    limit = std::max<qint64>(limit, 0);
    BoundedRead read;
    // The reported size only sets the initial capacity; the loop below decides how much is really
    // read.
    read.bytes.reserve(std::min<qint64>(info.st_size, limit) + 1);
    // Reads until end of file or one byte past the limit, that extra byte being the proof that the
    // file is too large. With a limit of 100000 and full reads, the requests are 65536 and then
    // 34465 bytes, giving 100001.
    while (read.bytes.size() <= limit) {
        const qint64 had = read.bytes.size();
        const qint64 want = std::min(kChunk, limit + 1 - had);
        read.bytes.resize(had + want);
        const ssize_t got = ::read(file.fd(), read.bytes.data() + had, size_t(want));
        // Copied before the resize, which could change errno.
        const int error = errno;
        // Drops the part of the chunk that was not filled; a failed read returns -1 and adds
        // nothing.
        read.bytes.resize(had + std::max<qint64>(got, 0));
        if (got == 0)
            break;
        // An interrupted read (EINTR) is simply tried again by the next pass.
        if (got < 0 && error != EINTR)
            return refusedErrno(error);
    }
    if (read.bytes.size() > limit) {
        read.fault = ReadFault::TooLarge;
        read.problem = QCoreApplication::translate("platform::BoundedFile",
                                                   "are peste %1 KB; se citesc doar fisiere de cel mult %1 KB")
                           .arg(std::max<qint64>(limit / 1024, 1));
    }
    return read;
}

} // namespace platform
