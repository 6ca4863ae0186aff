#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that came from outside: a student's saved exercise, a list
// text, a names file, a class's CSV, a file of a class folder, the autosave's
// leftover. Only a regular file is read; a directory, a FIFO, a device or a
// socket is refused at once, without ever blocking, and no more than the
// limit is read, whatever size the file claims.
namespace platform {

enum class ReadFault : quint8 {
    None,
    Missing,
    DanglingLink,
    Directory,
    Fifo,
    Device,
    Socket,
    NotPermitted,
    Failed,
    TooLarge,
};

struct BoundedRead {
    // The whole file when it was read; for a file too large, its first
    // limit + 1 bytes (enough for a format's reader to say so); else empty.
    QByteArray bytes;
    ReadFault fault = ReadFault::None;
    // Why it was not read, a clause without the path ("este un dosar, nu un
    // fisier"), in the program's language; empty when it was read.
    QString problem;

    bool ok() const { return fault == ReadFault::None; }
    // "PATH: fisierul nu poate fi citit: problem." with the path as the
    // system writes it.
    QString message(const QString &path) const;
};

// The bytes of the regular file at `path`, at most `limit` of them; a file
// with more is refused as too large.
BoundedRead readBoundedFile(const QString &path, qint64 limit);

} // namespace platform
