#pragma once

#include "platform/Translations.h"
#include "shell/WindowlessCommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

// The program's command line, read before any window exists:
//   tervalo [FISIER...]   opens the files, in order
//   --help, --version     answered without a display
//   --lang ro|en          the language of this run, over the saved one
// Qt's own options (-platform, -style...) are left for the application
// object. Options of later features are added to the parser here and read
// back by their own code through parser().
class CommandLine {
public:
    // The exit statuses of a command line that needs no window.
    static constexpr int kUsageError = shell::kUsageError;

    explicit CommandLine(const QStringList &arguments);

    // True when the command line is answered without windows: help,
    // version, a usage error or a windowless command.
    bool needsNoWindow() const;
    // True when the command asked for paints (and so needs a QGuiApplication).
    bool needsPainting() const;
    // Answers it, printing to the standard output (or the error output for
    // a usage error); needs a QCoreApplication. Returns the exit status.
    int answer() const;

    // The language that --lang names; nothing without the option (or with a
    // value that is no language, which is a usage error).
    std::optional<platform::Language> language() const;

    // The files to open once the windows are up.
    QStringList files() const { return m_parser.positionalArguments(); }
    const QCommandLineParser &parser() const { return m_parser; }

    static QString version();

private:
    bool badLanguage() const;
    // Why the options given make no command line ("" when they make one).
    QString combinationProblem() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_code;
    QCommandLineOption m_lab;
    QCommandLineOption m_lang;
    QList<WindowlessCommand> m_commands;
    bool m_parsed = false;
};

// The arguments as Qt reads them.
QStringList argumentList(int argc, char **argv);

} // namespace shell
