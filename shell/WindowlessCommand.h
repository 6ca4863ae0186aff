#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <functional>

namespace shell {

// The exit status of a command line that cannot be a command.
constexpr int kUsageError = 2;

// A command that runs without any window (a teacher's sheet, checking a
// class's answers, an export): its options, whether a command line asks for
// it, and what it does under a QCoreApplication (a QGuiApplication on the
// offscreen platform when it paints), giving the exit status. Each lives in
// a file of its own and is listed in windowlessCommands(). The options that
// several commands read (--cod, --lucrarea) are the command line's own:
// read them by name.
struct WindowlessCommand {
    QList<QCommandLineOption> options;
    std::function<bool(const QCommandLineParser &)> isAsked;
    std::function<int(const QCommandLineParser &)> run;
    // It draws pictures or writes PDFs, which needs fonts and a painter.
    bool paints = false;
};
QList<WindowlessCommand> windowlessCommands();

} // namespace shell
