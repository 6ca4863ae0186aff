#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

// A command that runs without any window (a teacher's sheet, checking a
// class's answers, an export): its options, whether a command line asks for
// it, and what it does under a QCoreApplication, giving the exit status.
// Each lives in a file of its own and is listed in windowlessCommands().
struct WindowlessCommand {
    QList<QCommandLineOption> options;
    std::function<bool(const QCommandLineParser &)> isAsked;
    std::function<int(const QCommandLineParser &)> run;
};
QList<WindowlessCommand> windowlessCommands();

// The program's command line, read before any window exists:
//   tervalo [FISIER...]   opens the files, in order
//   --help, --version     answered without a display
// Qt's own options (-platform, -style...) are left for the application
// object. Options of later features are added to the parser here and read
// back by their own code through parser().
class CommandLine {
public:
    // The exit statuses of a command line that needs no window.
    static constexpr int kUsageError = 2;

    explicit CommandLine(const QStringList &arguments);

    // True when the command line is answered without windows: help,
    // version, a usage error or a windowless command.
    bool needsNoWindow() const;
    // Answers it, printing to the standard output (or the error output for
    // a usage error); needs a QCoreApplication. Returns the exit status.
    int answer() const;

    // The files to open once the windows are up.
    QStringList files() const { return m_parser.positionalArguments(); }
    const QCommandLineParser &parser() const { return m_parser; }

    static QString version();

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QList<WindowlessCommand> m_commands;
    bool m_parsed = false;
};

// The arguments as Qt reads them.
QStringList argumentList(int argc, char **argv);

} // namespace shell
