/*
 * Writes an exercise's graph to a file from the command line, with no window. graphCommand()
 * describes the option and how it runs, runGraph() turns the parsed options into
 * GraphCommandOptions, and exportGraphCommand() checks them, reads the exercise, builds the file's
 * bytes and writes them. A stage that fails puts its message on the stream and returns a status at
 * once, so the write is reached only after the usage, the reading, the lab and the presence of a
 * graph have been checked.
 */
#include "shell/GraphCommand.h"

#include "exercise/ExerciseRun.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/TikzExport.h"
#include "platform/SameFile.h"
#include "platform/SaveFile.h"
#include "shell/WindowlessCommand.h"

#include <QCoreApplication>
#include <QTextStream>

namespace shell {

namespace {

using formats::ExportFormat;

enum Status { kWritten = 0, kUnreadable = 1, kUsage = 2 };

// Gives the message of the first check that fails, or an empty string. After an empty string
// `format` is set and a nonzero lab has a kind, and exportGraphCommand() dereferences both without
// asking again.
QString usageProblem(const GraphCommandOptions &o, std::optional<ExportFormat> &format)
{
    // Equal emptiness means that neither or both were given. With a file and no code, false ==
    // true is false and the check passes.
    if (o.file.isEmpty() == o.code.isEmpty())
        return o.file.isEmpty()
                   ? QCoreApplication::translate(
                         "shell::GraphCommand",
                         "Lipseste exercitiul: dati un fisier sau un cod de exercitiu (de exemplu L2-PX5UF).")
                   : QCoreApplication::translate("shell::GraphCommand",
                                                 "Dati un fisier sau un cod de exercitiu, nu pe amindoua.");
    if (o.output.isEmpty())
        return QCoreApplication::translate("shell::GraphCommand", "Lipseste fisierul de scris.");
    // A format given by name wins over the extension: matrice with graf.txt gives a matrix, though
    // .txt alone means an edge list.
    format = o.format.isEmpty() ? formats::exportFormatOfFileName(o.output) : formats::formatNamed(o.format);
    if (!format && !o.format.isEmpty())
        return QCoreApplication::translate(
                   "shell::GraphCommand",
                   "Formatul \"%1\" nu este cunoscut: alegeti lista, matrice, dot, graphml sau tikz.")
            .arg(o.format);
    if (!format)
        return QCoreApplication::translate(
                   "shell::GraphCommand",
                   "Din numele \"%1\" nu reiese formatul: numele se termina in .txt, .in, .dot, .gv, .graphml sau "
                   ".tex, sau alegeti --format lista, matrice, dot, graphml sau tikz.")
            .arg(o.output);
    // 0 stands for a lab that was not given, so it is not looked up.
    if (o.lab != 0 && !exercise::findKind(o.lab))
        return QCoreApplication::translate("shell::GraphCommand", "Lucrarea este %1, nu %2.")
            .arg(exercise::oneOf(exercise::labNumbers()), QString::number(o.lab));
    if (platform::isSameFile(o.output, o.file))
        return QCoreApplication::translate(
                   "shell::GraphCommand",
                   "--exporta %1 este chiar exercitiul citit (%2): graful l-ar inlocui. Alegeti alt nume; nu s-a "
                   "scris nimic.")
            .arg(o.output, o.file);
    return {};
}

} // namespace

int exportGraphCommand(const GraphCommandOptions &options, QTextStream &messages)
{
    std::optional<ExportFormat> format;
    if (const QString problem = usageProblem(options, format); !problem.isEmpty()) {
        messages << problem << Qt::endl;
        return kUsage;
    }
    // findKind() cannot give null here, because usageProblem() has refused an unknown number.
    const exercise::Lab lab = options.lab == 0 ? exercise::defaultKind().lab() : exercise::findKind(options.lab)->lab();
    const CommandExercise reading = readCommandExercise(options.code, options.file, lab);
    if (!reading.input) {
        messages << reading.problem << Qt::endl;
        return kUnreadable;
    }
    // Takes options.lab and not `lab`, so that 0 still tells that no lab was asked for; the
    // default must not pass for the user's choice.
    if (const QString mismatch = labMismatch(reading, options.lab); !mismatch.isEmpty()) {
        messages << mismatch << Qt::endl;
        return kUsage;
    }
    // The graph as a file opened in the window shows it: before any result.
    const picture::GraphFile file = picture::graphFile(*reading.input, {}, *format);
    // The flag is tested before the bytes are used, so an exercise without a graph leaves the
    // output file untouched.
    if (file.graph.notEntered) {
        messages << QCoreApplication::translate("shell::GraphCommand",
                                                "Exercitiul nu are graful introdus: nu este niciun graf de scris.")
                 << Qt::endl;
        return kUnreadable;
    }
    platform::WriteFailure failure;
    if (platform::writeWholeFile(options.output, file.bytes, &failure) != platform::FileWrite::Written) {
        messages << writeProblem(options.output, failure.message()) << Qt::endl;
        return kUnreadable;
    }
    // The notes are about the file just written, so they come after the write has succeeded.
    for (const QString &note : file.notes)
        messages << note << Qt::endl;
    messages << QCoreApplication::translate("shell::GraphCommand",
                                            "Am scris graful (%1 virfuri, %2 muchii sau arce) in %3.")
                    .arg(file.graph.graph.names.size())
                    .arg(file.graph.graph.arcs.size())
                    .arg(options.output)
             << Qt::endl;
    return kWritten;
}

namespace {

int runGraph(const QCommandLineParser &parser, QTextStream &messages)
{
    GraphCommandOptions options;
    options.output = parser.value(QStringLiteral("exporta"));
    options.code = parser.value(QStringLiteral("cod"));
    options.format = parser.value(QStringLiteral("format"));
    QString problem;
    options.file = singleExerciseFile(parser, problem);
    if (!problem.isEmpty()) {
        messages << problem << Qt::endl;
        return kUsage;
    }
    if (parser.isSet(QStringLiteral("lucrarea"))) {
        bool ok = false;
        options.lab = parser.value(QStringLiteral("lucrarea")).toInt(&ok);
        // 0 has to be refused here: in the options it would mean "not given", and the default lab
        // would be taken in silence.
        if (!ok || options.lab == 0) {
            messages << QCoreApplication::translate("shell::GraphCommand", "Lucrarea este %1, nu \"%2\".")
                            .arg(exercise::oneOf(exercise::labNumbers()), parser.value(QStringLiteral("lucrarea")))
                     << Qt::endl;
            return kUsage;
        }
    }
    return exportGraphCommand(options, messages);
}

} // namespace

WindowlessCommand graphCommand()
{
    WindowlessCommand command;
    command.options = {
        {QStringLiteral("exporta"),
         QCoreApplication::translate(
             "shell::GraphCommand",
             "Scrie graful exercitiului in FISIER: lista de muchii (.txt, .in), matrice de adiacenta (--format "
             "matrice), Graphviz DOT (.dot, .gv), GraphML (.graphml) sau desen TikZ (.tex); exercitiul este "
             "fisierul dat sau --cod. Iesire: 0 scris, 1 exercitiu necitit sau fisier nescris, 2 eroare de "
             "utilizare. Exemplu: tervalo --exporta graf.in --cod L2-PX5UF"),
         QStringLiteral("FISIER")},
    };
    // TikZ lays the picture out, which measures its texts.
    command.paints = true;
    command.name = QStringLiteral("--exporta");
    // These are named and not declared in `options` above; --format, for one, is declared by
    // stepsCommand().
    command.shared = {QStringLiteral("cod"), QStringLiteral("lucrarea"), QStringLiteral("format")};
    command.takesFiles = true;
    command.isAsked = [](const QCommandLineParser &parser) { return parser.isSet(QStringLiteral("exporta")); };
    command.run = [](const QCommandLineParser &parser) {
        QString text;
        QTextStream messages(&text);
        // The stream keeps its own buffer, so it is flushed before `text` is read; the status goes
        // both to the printing and to the caller.
        const int status = runGraph(parser, messages);
        messages.flush();
        printCommandMessages(text, status);
        return status;
    };
    return command;
}

} // namespace shell
