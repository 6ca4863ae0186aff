#pragma once

#include "exercise/ExerciseInput.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>

namespace shell {

// The exit status of a command line that cannot be a command.
constexpr int kUsageError = 2;
// The exit status of a command whose input cannot be read or whose file
// cannot be written.
constexpr int kFailure = 1;

// A command that runs without any window (a teacher's sheet, checking a
// class's answers, an export): its options, whether a command line asks for
// it, and what it does under a QCoreApplication (a QGuiApplication on the
// offscreen platform when it paints), giving the exit status. Each lives in
// a file of its own and is listed in windowlessCommands(). The options that
// several commands read (--cod, --lucrarea) are the command line's own:
// read them by name, and list them in `shared`.
struct WindowlessCommand {
    QList<QCommandLineOption> options;
    std::function<bool(const QCommandLineParser &)> isAsked;
    std::function<int(const QCommandLineParser &)> run;
    // It draws pictures or writes PDFs, which needs fonts and a painter.
    bool paints = false;
    // How a message names it: the options that ask for it ("--verifica").
    QString name;
    // The command line's own options that it reads ("cod", "lucrarea").
    QStringList shared;
    // It reads the files named on the command line.
    bool takesFiles = false;
};
QList<WindowlessCommand> windowlessCommands();

// ---- what every windowless command writes ----

// The text whole, with its length: a NUL or any other character in a
// student's name or answer never cuts it short. False when not all of it
// was written (a full disk, a closed pipe).
bool printText(FILE *stream, const QString &text);
// A command's result on the standard output: 0, or kFailure with the
// system's reason on the error output when it cannot be written.
int printResult(const QString &text);
// The program's name as it was started, for the messages' prefix.
QString programName();
// "tervalo: PROBLEM" and the hint to --help on the error output; returns
// kUsageError.
int usageError(const QString &problem);
// "tervalo: PROBLEM" on the error output; returns kFailure.
int failure(const QString &problem);
// A file that could not be written, named, with the cause that the system
// or the exception gave: "FILE: fisierul nu a putut fi scris: CAUSE", or the
// cause alone when it names the file already ("Cannot create file FILE").
QString writeProblem(const QString &fileName, const QString &cause);
// The same on the error output; returns kFailure.
int writeFailure(const QString &fileName, const QString &cause);
// A command's messages on the error output, a line each, once it has ended
// with `status`: after 0 as they are; after a failure each prefixed by the
// program's name, the last with the hint to --help after a usage error.
void printCommandMessages(const QString &text, int status);

// ---- what the commands that work on one exercise read ----

// The exercise of a code (`code` not empty) or of a file, read through the
// bounded reader: a file of the program's own format names its lab, a list
// text goes into `lab`.
struct CommandExercise {
    std::optional<exercise::Input> input;
    QString problem; // when there is no input
    // The exercise names its lab itself: a code, or a file of our format.
    bool namesLab = true;
};
CommandExercise readCommandExercise(const QString &code, const QString &file, exercise::Lab lab);
// The one exercise file named on the command line (empty when none is); a
// problem when more than one is.
QString singleExerciseFile(const QCommandLineParser &parser, QString &problem);
// What is wrong with asking `--lucrarea asked` (0: not asked) of an exercise
// that names another lab; empty when nothing is.
QString labMismatch(const CommandExercise &exercise, int asked);

} // namespace shell
