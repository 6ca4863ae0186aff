/*
 * Gives commands that run without a window their shared output, exit codes and exercise input.
 * Results go to standard output through printResult; problems go to standard error through
 * usageError and failure, whose return values are the exit status for the caller to pass on. An
 * exercise comes from a code or a file and ends in a CommandExercise, which labMismatch then
 * compares with the lab asked for.
 */
#include "shell/WindowlessCommand.h"

#include "classwork/Code.h"
#include "classwork/CodeInput.h"
#include "exercise/ExerciseFile.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/BoundedFile.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace shell {

bool printText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // The flush runs first because buffered bytes may reach the disk or pipe only then, so a write
    // error can show up here after fwrite took everything.
    return std::fflush(stream) == 0 && written == size_t(bytes.size());
}

int printResult(const QString &text)
{
    // Cleared first, so an errno left by an earlier call is not reported as the cause. It is
    // copied right after the failure, before the message is built and can change it.
    errno = 0;
    if (printText(stdout, text))
        return 0;
    const int error = errno;
    return failure(QCoreApplication::translate("shell::WindowlessCommand", "iesirea standard nu a putut fi scrisa: %1")
                       .arg(platform::systemReason(error)));
}

QString programName()
{
    return QFileInfo(QCoreApplication::arguments().value(0, QStringLiteral("tervalo"))).fileName();
}

int usageError(const QString &problem)
{
    printText(stderr, QCoreApplication::translate("shell::WindowlessCommand", "%1: %2\nIncercati \"%1 --help\".\n")
                          .arg(programName(), problem));
    return kUsageError;
}

int failure(const QString &problem)
{
    printText(stderr, QStringLiteral("%1: %2\n").arg(programName(), problem));
    return kFailure;
}

QString writeProblem(const QString &fileName, const QString &cause)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    // The cause may spell the path with either kind of separator, so both are looked for.
    if (cause.contains(fileName) || cause.contains(shown))
        return cause;
    return QCoreApplication::translate("shell::WindowlessCommand", "%1: fisierul nu a putut fi scris: %2")
        .arg(shown, cause);
}

int writeFailure(const QString &fileName, const QString &cause)
{
    return failure(writeProblem(fileName, cause));
}

void printCommandMessages(const QString &text, int status)
{
    QStringList lines = text.split(u'\n');
    // Splitting gives at least one piece, even for empty text, so last() has something to read.
    // "a\nb\n" gives a, b and an empty piece, dropped here.
    if (lines.last().isEmpty())
        lines.removeLast();
    if (status == 0) {
        for (const QString &line : std::as_const(lines))
            printText(stderr, line + u'\n');
        return;
    }
    const QString last = lines.isEmpty() ? QString() : lines.takeLast();
    for (const QString &line : std::as_const(lines))
        failure(line);
    if (status == kUsageError)
        usageError(last);
    else
        failure(last);
}

CommandExercise readCommandExercise(const QString &code, const QString &file, exercise::Lab lab)
{
    // A code wins over a file when both are given, and leaves namesLab at its default, true.
    if (!code.isEmpty()) {
        const classwork::CodeReading reading = classwork::readCode(code);
        if (!reading.ok())
            return {std::nullopt, reading.problem};
        return {classwork::inputOfCode(reading.code), {}};
    }
    const platform::BoundedRead read = platform::readBoundedFile(file, exercise::kMaxFileBytes);
    if (!read.ok())
        return {std::nullopt, read.message(file)};
    const exercise::ReadResult result = exercise::readAnyFile(read.bytes, lab);
    if (!result.input)
        return {std::nullopt, QStringLiteral("%1: %2").arg(file, result.error)};
    return {result.input, {}, exercise::isExerciseFile(read.bytes)};
}

QString singleExerciseFile(const QCommandLineParser &parser, QString &problem)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        problem = QCoreApplication::translate("shell::WindowlessCommand", "Dati un singur fisier de exercitiu, nu %1.")
                      .arg(files.size());
    // With several files the first is still returned, so the caller must look at `problem`, which
    // is otherwise left untouched.
    return files.value(0);
}

QString labMismatch(const CommandExercise &exercise, int asked)
{
    // A list text has no lab of its own to contradict the one asked for.
    if (asked == 0 || !exercise.input || !exercise.namesLab || exercise::labNumber(exercise.input->lab) == asked)
        return {};
    return QCoreApplication::translate("shell::WindowlessCommand",
                                       "Exercitiul este al lucrarii %1, nu al lucrarii %2: --lucrarea alege lucrarea "
                                       "doar pentru o lista de adiacenta.")
        .arg(exercise::kindOf(exercise.input->lab).number())
        .arg(asked);
}

} // namespace shell
