/*
 * Writes the steps of an exercise's run as PDF slides or a GIF animation from the command line.
 * stepsCommand() declares the options, runSteps() parses them into StepsCommandOptions, and
 * exportStepsCommand() validates them, reads the exercise, builds the deck of steps and hands it
 * to the writer for the format. During the writing an ExportInterrupt supplies the progress
 * callback, through which a signal stops the export. Messages are gathered in a string and printed
 * together with the exit status once the command has ended.
 */
#include "shell/StepsCommand.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/StepExport.h"
#include "platform/Exceptions.h"
#include "platform/SameFile.h"
#include "shell/ExportInterrupt.h"
#include "shell/WindowlessCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <functional>
#include <optional>

namespace shell {

namespace {

using exercise::Lab;

// An interrupted export returns none of these but 128 plus the signal's number, from
// ExportInterrupt::exitStatus().
enum Status { kWritten = 0, kUnreadable = 1, kUsage = 2 };

// What the options ask that cannot be done, or nothing.
QString usageProblem(const StepsCommandOptions &o, std::optional<picture::StepsFormat> &format)
{
    // True when both are empty or both are given; the inner test then tells the two cases apart
    // for the message.
    if (o.file.isEmpty() == o.code.isEmpty())
        return o.file.isEmpty()
                   ? QCoreApplication::translate(
                         "shell::StepsCommand",
                         "Lipseste exercitiul: dati un fisier sau un cod de exercitiu (de exemplu L2-PX5UF).")
                   : QCoreApplication::translate("shell::StepsCommand",
                                                 "Dati un fisier sau un cod de exercitiu, nu pe amindoua.");
    if (o.output.isEmpty())
        return QCoreApplication::translate("shell::StepsCommand",
                                           "Lipseste fisierul de scris (un nume terminat in .pdf sau .gif).");
    if (!o.format.isEmpty()) {
        // The format's name is made into a file name, so that one function reads both: "gif"
        // becomes "x.gif" and is judged as that extension would be.
        format = picture::stepsFormatOf(QStringLiteral("x.") + o.format);
        if (!format)
            return QCoreApplication::translate("shell::StepsCommand",
                                               "Formatul \"%1\" nu este cunoscut: alegeti pdf sau gif.")
                .arg(o.format);
    } else {
        // The extension counts only when no format was named, so pdf given by name holds whatever
        // the output file is called.
        format = picture::stepsFormatOf(o.output);
        if (!format)
            return QCoreApplication::translate(
                       "shell::StepsCommand",
                       "Din numele \"%1\" nu reiese formatul: numele se termina in .pdf sau .gif, sau "
                       "alegeti formatul.")
                .arg(o.output);
    }
    // For 0, which means "not given", the result is not used. For another number both conditions
    // matter: a lab may exist and still have no steps.
    const exercise::LabKind *kind = exercise::findKind(o.lab);
    if (o.lab != 0 && (!kind || !kind->hasSteps()))
        return QCoreApplication::translate("shell::StepsCommand", "Lucrarea este %1, nu %2.")
            .arg(exercise::oneOf(exercise::numbersWithSteps()), QString::number(o.lab));
    using picture::GifSettings;
    // Width and delay are checked for PDF output too, although only the GIF writer receives them.
    // Both bounds are themselves allowed.
    if (o.width < GifSettings::kMinWidth || o.width > GifSettings::kMaxWidth)
        return QCoreApplication::translate("shell::StepsCommand", "Latimea este intre %1 si %2 de pixeli, nu %3.")
            .arg(GifSettings::kMinWidth)
            .arg(GifSettings::kMaxWidth)
            .arg(o.width);
    if (o.delayMs < GifSettings::kMinDelayMs || o.delayMs > GifSettings::kMaxDelayMs)
        return QCoreApplication::translate("shell::StepsCommand", "Timpul unui pas este intre %1 si %2 ms, nu %3.")
            .arg(GifSettings::kMinDelayMs)
            .arg(GifSettings::kMaxDelayMs)
            .arg(o.delayMs);
    // Refused before anything is read or written, since the steps would take the place of the
    // exercise they are made from.
    if (platform::isSameFile(o.output, o.file))
        return QCoreApplication::translate("shell::StepsCommand",
                                           "--pasi %1 este chiar exercitiul citit (%2): pasii l-ar inlocui. Alegeti "
                                           "alt nume; nu s-a scris nimic.")
            .arg(o.output, o.file);
    return {};
}

} // namespace

// Runs the checks from the cheapest to the dearest: the options, the reading, the lab, then
// whether there are steps to draw. The deck is built after all of them, so it gets an entered
// graph of a lab that has steps.
int exportStepsCommand(const StepsCommandOptions &options, QTextStream &messages)
{
    std::optional<picture::StepsFormat> format;
    if (const QString problem = usageProblem(options, format); !problem.isEmpty()) {
        messages << problem << Qt::endl;
        return kUsage;
    }
    // usageProblem() has refused numbers without a kind, so the pointer from findKind() is not
    // null.
    const Lab lab = options.lab == 0 ? exercise::defaultKind().lab() : exercise::findKind(options.lab)->lab();
    const CommandExercise reading = readCommandExercise(options.code, options.file, lab);
    if (!reading.input) {
        messages << reading.problem << Qt::endl;
        return kUnreadable;
    }
    if (const QString mismatch = labMismatch(reading, options.lab); !mismatch.isEmpty()) {
        messages << mismatch << Qt::endl;
        return kUsage;
    }
    // The lab is asked again here because the exercise names its own: with no --lucrarea, a file
    // or code may bring a lab without steps that usageProblem() could not know of.
    if (!exercise::kindOf(reading.input->lab).hasSteps()) {
        messages << QCoreApplication::translate("shell::StepsCommand",
                                                "Lucrarea %1 nu are pasi: pasii sint ai lucrarilor %2.")
                        .arg(QString::number(exercise::kindOf(reading.input->lab).number()),
                             exercise::allOf(exercise::numbersWithSteps()))
                 << Qt::endl;
        return kUnreadable;
    }
    // An input can be read well and still hold no graph; there is then no run to take steps from.
    if (!reading.input->entered) {
        messages << QCoreApplication::translate("shell::StepsCommand",
                                                "Exercitiul nu are graful introdus: nu are pasi.")
                 << Qt::endl;
        return kUnreadable;
    }
    const picture::StepDeck deck(*reading.input);
    bool written = false;
    int status = kWritten;
    try {
        // Lives only inside the try block. Its destructor clears the progress line and gives the
        // signals back their former handlers before a message is written below, also when the
        // writer throws, since unwinding ends it before the catch block runs.
        ExportInterrupt interrupt;
        written = *format == picture::StepsFormat::Slides
                      ? picture::writeSlides(deck, options.output, interrupt.progress())
                      : picture::writeGif(deck, options.output, {options.width, options.delayMs}, interrupt.progress());
        // Read while `interrupt` still lives, and used only if the file was not written. SIGINT is
        // 2, which gives 130; SIGTERM is 15, which gives 143.
        status = interrupt.exitStatus();
    } catch (const platform::Exception &e) {
        messages << writeProblem(options.output, e.message()) << Qt::endl;
        return kUnreadable;
    }
    // The writer gives false when the callback has stopped it. A signal that comes too late to
    // stop the writing leaves `written` true, and the command ends with 0.
    if (!written) {
        messages << QCoreApplication::translate("shell::StepsCommand",
                                                "Exportul a fost intrerupt: fisierul %1 nu a fost scris.")
                        .arg(options.output)
                 << Qt::endl;
        return status;
    }
    messages << QCoreApplication::translate("shell::StepsCommand", "Am scris %1 pasi in %2.")
                    .arg(deck.count())
                    .arg(options.output)
             << Qt::endl;
    return kWritten;
}

namespace {

// The options read and the file written; the messages on `messages`.
int runSteps(const QCommandLineParser &parser, QTextStream &messages)
{
    StepsCommandOptions options;
    options.output = parser.value(QStringLiteral("pasi"));
    options.code = parser.value(QStringLiteral("cod"));
    options.format = parser.value(QStringLiteral("format"));
    QString problem;
    options.file = singleExerciseFile(parser, problem);
    if (!problem.isEmpty()) {
        messages << problem << Qt::endl;
        return int(kUsage);
    }
    // A number that is not one is a usage error, never a default.
    const auto number = [&](const QString &name, int &into) {
        // An option that was not given leaves the field's default from StepsCommandOptions as it
        // is, and counts as success.
        if (!parser.isSet(name))
            return true;
        bool ok = false;
        const int value = parser.value(name).toInt(&ok);
        if (ok)
            into = value;
        else
            messages << QCoreApplication::translate("shell::StepsCommand", "--%1 cere un numar, nu \"%2\".")
                            .arg(name, parser.value(name))
                     << Qt::endl;
        return ok;
    };
    // The || stops at the first bad number, so one message is given even when several are wrong.
    // The ranges are left to usageProblem().
    if (!number(QStringLiteral("lucrarea"), options.lab) || !number(QStringLiteral("latime"), options.width) ||
        !number(QStringLiteral("durata"), options.delayMs))
        return int(kUsage);
    if (parser.isSet(QStringLiteral("lucrarea")) && options.lab == 0) {
        // 0 stands for "not given" in the options, but was given here.
        messages << QCoreApplication::translate("shell::StepsCommand", "Lucrarea este %1, nu %2.")
                        .arg(exercise::oneOf(exercise::numbersWithSteps()), QStringLiteral("0"))
                 << Qt::endl;
        return int(kUsage);
    }
    return exportStepsCommand(options, messages);
}

// The command's messages gathered while it runs, then printed with its status.
int withMessages(const std::function<int(QTextStream &)> &run)
{
    QString text;
    QTextStream messages(&text);
    // The flush moves what the stream still buffers into `text`; without it the printed messages
    // could be cut short or missing.
    const int status = run(messages);
    messages.flush();
    printCommandMessages(text, status);
    return status;
}

} // namespace

int exportStepsCommand(const StepsCommandOptions &options)
{
    // Same name, one parameter fewer: this form gathers and prints the messages itself, while the
    // two-parameter form leaves them to its caller.
    return withMessages([&](QTextStream &messages) { return exportStepsCommand(options, messages); });
}

// The handlers capture nothing, so the command can be kept and run after this function returns.
// The help text repeats limits and defaults as plain words, so a change to them has to be made
// there as well.
WindowlessCommand stepsCommand()
{
    WindowlessCommand command;
    command.options = {
        {QStringLiteral("pasi"),
         QCoreApplication::translate(
             "shell::StepsCommand",
             "Scrie toti pasii rularii in FISIER: diapozitive PDF (.pdf) sau animatie GIF (.gif); "
             "exercitiul este fisierul dat sau --cod. Pe un terminal arata pasul la care a ajuns; Ctrl+C il "
             "opreste fara sa lase vreun fisier. Iesire: 0 scris, 1 exercitiu necitit sau fisier nescris, 2 "
             "eroare de utilizare, 130 oprit cu Ctrl+C (143 cu SIGTERM). Exemple: tervalo --pasi pasi.pdf "
             "--cod L2-PX5UF; tervalo --pasi pasi.gif --latime 640 --durata 500 tema.tervalo"),
         QStringLiteral("FISIER")},
        {QStringLiteral("format"),
         QCoreApplication::translate("shell::StepsCommand",
                                     "Cu --pasi: pdf sau gif; cu --exporta: lista, matrice, dot, graphml sau tikz; "
                                     "cind numele nu il arata."),
         QStringLiteral("FORMAT")},
        {QStringLiteral("latime"),
         QCoreApplication::translate("shell::StepsCommand",
                                     "Cu --pasi: latimea animatiei in pixeli, de la 200 la 2000 (implicit 800)."),
         QStringLiteral("PIXELI")},
        {QStringLiteral("durata"),
         QCoreApplication::translate("shell::StepsCommand",
                                     "Cu --pasi: cit sta un pas pe ecran, in milisecunde (implicit 700)."),
         QStringLiteral("MS")},
    };
    command.paints = true;
    command.name = QStringLiteral("--pasi");
    // --format is missing from this list because it is declared above; graphCommand() is the one
    // that shares it.
    command.shared = {QStringLiteral("cod"), QStringLiteral("lucrarea")};
    command.takesFiles = true;
    command.isAsked = [](const QCommandLineParser &parser) { return parser.isSet(QStringLiteral("pasi")); };
    command.run = [](const QCommandLineParser &parser) {
        return withMessages([&](QTextStream &messages) { return runSteps(parser, messages); });
    };
    return command;
}

} // namespace shell
