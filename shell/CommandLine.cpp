/*
 * Turns the program's arguments into one parsed QCommandLineParser and decides from it whether the
 * run opens windows, prints an answer or is refused. The constructor registers the general
 * options, Qt's own and those of the windowless commands before it parses; the other methods only
 * query that result. needsNoWindow() and needsPainting() tell the caller what the run needs, and
 * answer() then prints and returns the exit status. They share badLanguage() and
 * combinationProblem(), so a new reason to refuse a command line belongs there and not in one
 * caller alone.
 */
#include "shell/CommandLine.h"

#include "exercise/LabKinds.h"
#include "shell/ClassCommands.h"
#include "shell/GraphCommand.h"
#include "shell/StepsCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#ifndef TERVALO_VERSION
// Used when the build defines no version. It must stay a string literal, because version() passes
// it to QStringLiteral.
#define TERVALO_VERSION "0"
#endif

namespace shell {

// The order shows: the help lists the options in it, and combinationProblem() names the first two
// commands asked for in it.
QList<WindowlessCommand> windowlessCommands()
{
    // A later command is one more line here, its code in a file of its own.
    QList<WindowlessCommand> commands = classCommands();
    commands << stepsCommand();
    commands << graphCommand();
    return commands;
}

namespace {

// The options that QGuiApplication and QApplication take for themselves,
// so that a command line that names one is not refused before they see it.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    // These take a value, so the parser must be told of it: with "-style fusion" the word "fusion"
    // would otherwise be left over as a file to open.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "display", "geometry", "name", "title", "style", "stylesheet", "session", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("valoare"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    // Plain switches: they are declared without a value name, so a word that follows one is still
    // read as a file.
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    return options;
}

} // namespace

// The program's name in argv[0] is kept, since QCommandLineParser::parse() skips the first entry
// of its list.
QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString CommandLine::version()
{
    return QStringLiteral(TERVALO_VERSION);
}

// The texts are translated when the help is printed: the command line is
// read once before any application object (and so any translator) exists,
// and again by answer().
CommandLine::CommandLine(const QStringList &arguments)
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("CommandLine", "Afiseaza acest ajutor.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("CommandLine", "Afiseaza versiunea programului.")),
      m_code(QStringLiteral("cod"),
             QCoreApplication::translate("CommandLine", "Codul unui exercitiu, de exemplu L2-PX5UF."),
             QCoreApplication::translate("CommandLine", "COD")),
      m_lab(QStringLiteral("lucrarea"),
            QCoreApplication::translate("CommandLine", "Lucrarea: %1.").arg(exercise::oneOf(exercise::labNumbers())),
            QStringLiteral("N")),
      m_lang(QStringLiteral("lang"),
             QCoreApplication::translate("CommandLine", "Limba ferestrelor: ro (romana, implicit) sau en (engleza). "
                                                        "Nu se memoreaza: limba memorata se alege in meniul Fisier."),
             QCoreApplication::translate("CommandLine", "limba")),
      m_commands(windowlessCommands())
{
    m_parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Tervalo: lucrari de laborator de teoria grafurilor.\n"
                       "Deschide fisierele date: exercitii salvate (.tervalo), lista de adiacenta salvata "
                       "de lucrarea 1 (.txt) sau grafuri (lista de muchii .in, matrice, DOT, GraphML)."));
    // "-platform" is one option, as Qt reads it, not eight letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options have to be added before parse(), which reports any name it does not know as an
    // error.
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOptions(qtOptions());
    m_parser.addOption(m_code);
    m_parser.addOption(m_lab);
    m_parser.addOption(m_lang);
    for (const WindowlessCommand &command : m_commands)
        m_parser.addOptions(command.options);
    m_parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "fisier"),
                                   QCoreApplication::translate("CommandLine", "Un exercitiu sau o lista de deschis."),
                                   QCoreApplication::translate("CommandLine", "[fisier...]"));
    // parse() only records what went wrong, where process() would print and end the program. The
    // result is kept for answer() to report.
    m_parsed = m_parser.parse(arguments);
}

// Gives nothing both without --lang and for a name that is no language; badLanguage() tells the
// two apart.
std::optional<platform::Language> CommandLine::language() const
{
    if (!m_parsed || !m_parser.isSet(m_lang))
        return std::nullopt;
    return platform::languageNamed(m_parser.value(m_lang));
}

bool CommandLine::badLanguage() const
{
    return m_parsed && m_parser.isSet(m_lang) && !platform::languageNamed(m_parser.value(m_lang));
}

// True in the cases where answer() has something to print or run, a refused combination included.
// The two methods must agree, or a usage error would open windows instead of being reported.
bool CommandLine::needsNoWindow() const
{
    if (!m_parsed || badLanguage() || m_parser.isSet(m_help) || m_parser.isSet(m_version))
        return true;
    for (const WindowlessCommand &command : m_commands)
        if (command.isAsked(m_parser))
            return true;
    return !combinationProblem().isEmpty();
}

bool CommandLine::needsPainting() const
{
    // A refused combination runs no command, so it needs no painting even when one of the commands
    // named would paint.
    if (!m_parsed || !combinationProblem().isEmpty())
        return false;
    for (const WindowlessCommand &command : m_commands)
        if (command.paints && command.isAsked(m_parser))
            return true;
    return false;
}

// Every option belongs to the command that reads it, so that none is left
// unread: an option of a command not asked for, two commands at once, or
// files for a command that reads none are refused instead of ignored.
QString CommandLine::combinationProblem() const
{
    // The pointers go into m_commands, which does not change after construction; the ownership
    // test below compares addresses in that same list.
    QList<const WindowlessCommand *> asked;
    for (const WindowlessCommand &command : m_commands)
        if (command.isAsked(m_parser))
            asked << &command;
    if (asked.size() > 1)
        return QCoreApplication::translate("CommandLine", "%1 si %2 nu se dau impreuna: o singura comanda odata.")
            .arg(asked[0]->name, asked[1]->name);
    // Null stands for a run with windows, when no command is asked for.
    const WindowlessCommand *command = asked.value(0, nullptr);
    // The windows read a code and files, and nothing else of the commands'.
    const QStringList read = command ? command->shared : QStringList{m_code.names().first()};
    for (const QString &option : m_parser.optionNames()) {
        // readers collects the commands that own or share the option, for the message; readHere
        // says whether this run reads it, as an option shared with the command or as one of its
        // own.
        QStringList readers;
        bool readHere = read.contains(option);
        for (const WindowlessCommand &other : m_commands) {
            const bool owns = std::any_of(other.options.begin(), other.options.end(),
                                          [&](const QCommandLineOption &o) { return o.names().contains(option); });
            if (owns || other.shared.contains(option))
                readers << other.name;
            readHere = readHere || (owns && &other == command);
        }
        // An option that no command reads, such as --lang or -style, is general and fits any run.
        if (readers.isEmpty() || readHere)
            continue;
        if (command)
            return QCoreApplication::translate("CommandLine", "--%1 nu se da cu %2.").arg(option, command->name);
        // With two readers A and B the message ends "numai cu A sau B".
        return QCoreApplication::translate("CommandLine", "--%1 se da numai cu %2.")
            .arg(option, readers.join(QCoreApplication::translate("CommandLine", " sau ")));
    }
    // Without a command the files are the ones to open, so only a command can refuse them.
    if (command && !command->takesFiles && !files().isEmpty())
        return QCoreApplication::translate("CommandLine", "%1 nu ia fisiere de exercitiu: \"%2\" este in plus.")
            .arg(command->name, files().first());
    return {};
}

// The tests go from the broadest to the narrowest: a bad option or language comes before the help,
// and the help before a bad combination, so --help still answers beside options that do not fit
// together.
int CommandLine::answer() const
{
    if (!m_parsed || badLanguage()) {
        // A parse without unknown names failed for another reason, such as a missing value, and
        // the parser's own text tells it. An unknown name gets its dashes back: "x" is shown as
        // "-x", "foo" as "--foo".
        const QStringList unknown = m_parser.unknownOptionNames();
        QString problem;
        if (m_parsed)
            problem = QCoreApplication::translate("CommandLine", "limba necunoscuta: %1 (ro sau en)")
                          .arg(m_parser.value(m_lang));
        else if (unknown.isEmpty())
            problem = m_parser.errorText();
        else
            problem =
                QCoreApplication::translate("CommandLine", "optiune necunoscuta: %1")
                    .arg((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first());
        return usageError(problem);
    }
    if (m_parser.isSet(m_help)) {
        return printResult(m_parser.helpText());
    }
    if (m_parser.isSet(m_version)) {
        return printResult(QStringLiteral("%1 %2\n").arg(programName(), version()));
    }
    if (const QString problem = combinationProblem(); !problem.isEmpty())
        return usageError(problem);
    // combinationProblem() has already refused two commands at once, so the first one found is the
    // only one.
    for (const WindowlessCommand &command : m_commands)
        if (command.isAsked(m_parser))
            return command.run(m_parser);
    // Nothing was asked that can be answered here: this is a command line for the windows.
    return 0;
}

} // namespace shell
