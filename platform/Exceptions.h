#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// The exception family that handlers raise and the application reports in its
// error box. Carries a user-facing message.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// A text that is not a whole number in the 32-bit range.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be created or opened for writing.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const QString &fileName) : Exception(QStringLiteral("Cannot create file %1").arg(fileName))
    {
    }
    // With a message that says more: the file, the cause, what to do.
    EFCreateError(const QString &, QString message) : Exception(std::move(message)) {}
};

// Writing to an open file failed part-way (a full disk, for one).
class EWriteError : public Exception {
public:
    EWriteError() : Exception(QStringLiteral("Stream write error")) {}
    explicit EWriteError(QString message) : Exception(std::move(message)) {}
};

} // namespace platform
