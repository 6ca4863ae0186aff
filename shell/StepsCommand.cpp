#include "shell/StepsCommand.h"

#include "classwork/Code.h"
#include "classwork/Generator.h"
#include "exercise/ExerciseFile.h"
#include "picture/StepExport.h"
#include "platform/exceptions.h"

#include <QFile>
#include <QTextStream>
#include <optional>

namespace shell {

namespace {

using exercise::Lab;

enum Status { kWritten = 0, kUnreadable = 1, kUsage = 2 };

struct Reading {
    std::optional<exercise::Input> input;
    QString problem;
};

Reading readFile(const QString &fileName, Lab lab)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Fisierul %1 nu poate fi citit.").arg(fileName)};
    // One byte over the limit is enough for the reader to refuse it.
    const QByteArray bytes = file.read(exercise::kMaxFileBytes + 1);
    const exercise::ReadResult read = exercise::readAnyFile(bytes, lab);
    if (!read.input)
        return {std::nullopt, QStringLiteral("%1: %2").arg(fileName, read.error)};
    return {read.input, {}};
}

// The code's graph in the lab's grid, as "Introducere date" numbers it.
Reading readCode(const QString &text)
{
    const classwork::CodeReading reading = classwork::readCode(text);
    if (!reading.ok())
        return {std::nullopt, reading.problem};
    const QString problem = classwork::codeProblem(reading.code);
    if (!problem.isEmpty())
        return {std::nullopt, problem};
    exercise::Input input = exercise::initialInput(Lab(reading.code.lab));
    input.code = classwork::formatCode(reading.code);
    if (input.lab == Lab::Representations)
        return {input, {}};
    input.entered = true;
    input.lists = classwork::listExercise(reading.code);
    for (int r = 0; r < input.lists.rowCount(); ++r)
        input.lists.setCell(0, r, QString::number(r + 1));
    return {input, {}};
}

// What the options ask that cannot be done, or nothing.
QString usageProblem(const StepsCommandOptions &o, std::optional<picture::StepsFormat> &format)
{
    if (o.file.isEmpty() == o.code.isEmpty())
        return o.file.isEmpty()
                   ? QStringLiteral("Lipseste exercitiul: dati un fisier sau un cod de exercitiu (de exemplu L2-7Q4KD).")
                   : QStringLiteral("Dati un fisier sau un cod de exercitiu, nu pe amindoua.");
    if (o.output.isEmpty())
        return QStringLiteral("Lipseste fisierul de scris (un nume terminat in .pdf sau .gif).");
    if (!o.format.isEmpty()) {
        format = picture::stepsFormatOf(QStringLiteral("x.") + o.format);
        if (!format)
            return QStringLiteral("Formatul \"%1\" nu este cunoscut: alegeti pdf sau gif.").arg(o.format);
    } else {
        format = picture::stepsFormatOf(o.output);
        if (!format)
            return QStringLiteral("Din numele \"%1\" nu reiese formatul: numele se termina in .pdf sau .gif, sau "
                                  "alegeti formatul.")
                .arg(o.output);
    }
    if (o.lab != 0 && (o.lab < 2 || o.lab > 4))
        return QStringLiteral("Lucrarea este 2, 3 sau 4, nu %1.").arg(o.lab);
    using picture::GifSettings;
    if (o.width < GifSettings::kMinWidth || o.width > GifSettings::kMaxWidth)
        return QStringLiteral("Latimea este intre %1 si %2 de pixeli, nu %3.")
            .arg(GifSettings::kMinWidth)
            .arg(GifSettings::kMaxWidth)
            .arg(o.width);
    if (o.delayMs < GifSettings::kMinDelayMs || o.delayMs > GifSettings::kMaxDelayMs)
        return QStringLiteral("Timpul unui pas este intre %1 si %2 ms, nu %3.")
            .arg(GifSettings::kMinDelayMs)
            .arg(GifSettings::kMaxDelayMs)
            .arg(o.delayMs);
    return {};
}

} // namespace

int exportStepsCommand(const StepsCommandOptions &options, QTextStream &messages)
{
    std::optional<picture::StepsFormat> format;
    if (const QString problem = usageProblem(options, format); !problem.isEmpty()) {
        messages << problem << Qt::endl;
        return kUsage;
    }
    const Lab lab = options.lab == 0 ? Lab::DepthFirst : Lab(options.lab);
    const Reading reading = options.code.isEmpty() ? readFile(options.file, lab) : readCode(options.code);
    if (!reading.input) {
        messages << reading.problem << Qt::endl;
        return kUnreadable;
    }
    if (reading.input->lab == Lab::Representations) {
        messages << QStringLiteral("Lucrarea 1 nu are pasi: pasii sint ai lucrarilor 2, 3 si 4.") << Qt::endl;
        return kUnreadable;
    }
    if (!reading.input->entered) {
        messages << QStringLiteral("Exercitiul nu are graful introdus: nu are pasi.") << Qt::endl;
        return kUnreadable;
    }
    const picture::StepDeck deck(*reading.input);
    try {
        if (*format == picture::StepsFormat::Slides)
            picture::writeSlides(deck, options.output);
        else
            picture::writeGif(deck, options.output, {options.width, options.delayMs});
    } catch (const platform::Exception &e) {
        messages << e.message() << Qt::endl;
        return kUnreadable;
    }
    messages << QStringLiteral("Am scris %1 pasi in %2.").arg(deck.count()).arg(options.output) << Qt::endl;
    return kWritten;
}

int exportStepsCommand(const StepsCommandOptions &options)
{
    QTextStream messages(stderr);
    return exportStepsCommand(options, messages);
}

} // namespace shell
