/*
 * Turns command-line options into two class-wide jobs: writing sheets, their key and a Moodle bank
 * for a list of students, and checking the answers that come back. classCommands() describes both
 * as entries that pair their options with an isAsked test and a run function, and the run
 * functions read the same option names back from the parser. Both go from cheap to costly: bad
 * usage and clashing paths are turned down first, then input is read, and output comes last. Notes
 * about the input and per-item problems go to stderr, which keeps them out of a CSV sent to
 * stdout. The value a run function returns is the command's status.
 */
#include "shell/ClassCommands.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Exceptions.h"
#include "platform/SaveFile.h"
#include "report/ClassSheets.h"
#include "shell/ClassWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

// The same constants declare the options and look them up, so the two cannot drift apart. They
// carry no dashes, as QCommandLineOption expects. The usage messages and help examples spell the
// names out again, so a renamed option must be changed there too.
const QString kSheets = QStringLiteral("fise");
const QString kKey = QStringLiteral("cheie");
const QString kBank = QStringLiteral("moodle");
const QString kStudents = QStringLiteral("studenti");
const QString kCount = QStringLiteral("numar");
const QString kSize = QStringLiteral("marime");
const QString kSeries = QStringLiteral("seria");
const QString kCheck = QStringLiteral("verifica");
const QString kResult = QStringLiteral("rezultat");
const QString kLab = QStringLiteral("lucrarea");

// Each lab's sizes, the labs of equal sizes side by side in one group:
// "1: 3-10, implicit 6; 2 si 3: 4-16, implicit 10; 4: 4-12, implicit 8".
QString sizesText()
{
    // groups and ranges grow together: groups[i] lists the labs that share ranges[i].
    QList<QList<int>> groups;
    QList<exercise::SizeRange> ranges;
    for (const exercise::LabKind *kind : exercise::labKinds()) {
        const exercise::SizeRange range = kind->sizes();
        // Only the previous group is compared, so equal labs merge when they are neighbours: with
        // 3-10, 4-16, 4-16, 3-10 the first and the last stay apart. The pointer aims into ranges
        // and must not be used after the append below, which may move the elements.
        const exercise::SizeRange *last = ranges.isEmpty() ? nullptr : &ranges.constLast();
        if (last && last->min == range.min && last->max == range.max && last->preset == range.preset) {
            groups.last() << kind->number();
            continue;
        }
        groups << QList<int>{kind->number()};
        ranges << range;
    }
    QStringList texts;
    for (qsizetype i = 0; i < groups.size(); ++i)
        texts << QCoreApplication::translate("shell::ClassCommands", "%1: %2-%3, implicit %4")
                     .arg(exercise::allOf(groups[i]))
                     .arg(ranges[i].min)
                     .arg(ranges[i].max)
                     .arg(ranges[i].preset);
    return texts.join(QStringLiteral("; "));
}

// A whole number of the option in [low, high], or the usage error's text.
std::optional<int> number(const QCommandLineParser &parser, const QString &option, int low, int high, QString &problem)
{
    bool ok = false;
    // toInt clears ok for empty text, for trailing letters and for a value too large for an int,
    // so all of these end in the same message as a number out of range. Blanks around the number
    // are accepted, but the message quotes the text as it was typed.
    const int value = parser.value(option).trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        problem =
            QCoreApplication::translate("shell::ClassCommands", "--%1 \"%2\": se asteapta un numar de la %3 la %4.")
                .arg(option, parser.value(option))
                .arg(low)
                .arg(high);
        return std::nullopt;
    }
    return value;
}

// Each check relies on those before it: the lab gives the size limits, and the complete request is
// needed for the clash test. Nothing is written until all of them have passed.
int runSheets(const QCommandLineParser &parser)
{
    QString problem;
    // value() is empty both for an absent option and for one given as "", so isSet has to tell the
    // two apart.
    if (parser.isSet(kBank) && parser.value(kBank).isEmpty())
        return usageError(QCoreApplication::translate("shell::ClassCommands", "--moodle cere un nume de fisier."));
    // One usable path is enough: an empty --fise beside --cheie cheie.pdf passes, and the writing
    // loop skips the empty one.
    if (!parser.isSet(kBank) && parser.value(kSheets).isEmpty() && parser.value(kKey).isEmpty())
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "--fise si --cheie cer un nume de fisier."));
    // A missing lab is refused here or just below; the split only picks the wording, this one
    // being for a bank asked for without sheets or key.
    if (!parser.isSet(kLab) && !parser.isSet(kSheets) && !parser.isSet(kKey))
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "banca Moodle cere lucrarea: --lucrarea %1.")
                .arg(exercise::oneOf(exercise::labNumbers())));
    if (!parser.isSet(kLab))
        return usageError(QCoreApplication::translate("shell::ClassCommands", "fisele cer lucrarea: --lucrarea %1.")
                              .arg(exercise::oneOf(exercise::labNumbers())));
    const std::optional<int> lab = number(parser, kLab, classwork::kFirstLab, classwork::kLastLab, problem);
    if (!lab)
        return usageError(problem);
    // Equal flags mean that both sources of names were given or neither was; exactly one must be.
    if (parser.isSet(kStudents) == parser.isSet(kCount))
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "dati fie --studenti FISIER, fie --numar N."));
    const classwork::SizeRange range = classwork::sizeRange(*lab);
    std::optional<int> size = range.preset;
    // The assignment runs only when the option is set, so the preset stays otherwise. A refused
    // number leaves size empty, but then the function returns, which makes the dereference further
    // down valid.
    if (parser.isSet(kSize) && !(size = number(parser, kSize, range.min, range.max, problem)))
        return usageError(problem);
    std::optional<int> series = int(newSeries());
    // The test asks whether there is a value, not whether it is nonzero: --seria 0 is a valid
    // series.
    if (parser.isSet(kSeries) && !(series = number(parser, kSeries, 0, 999999, problem)))
        return usageError(problem);
    SheetsRequest request;
    request.lab = *lab;
    request.size = *size;
    request.series = quint32(*series);
    request.sheets = parser.value(kSheets);
    request.key = parser.value(kKey);
    request.bank = parser.value(kBank);
    if (parser.isSet(kCount)) {
        const std::optional<int> count = number(parser, kCount, 1, 500, problem);
        if (!count)
            return usageError(problem);
        request.names = report::numberedNames(*count);
    }
    const QString namesPath = parser.isSet(kStudents) ? parser.value(kStudents) : QString();
    // Compared before the names are read and before a file is written, so a clash costs nothing on
    // the disk. With --numar the names path is empty.
    if (const QString clash = sheetsClash(request, namesPath); !clash.isEmpty())
        return usageError(clash);
    if (parser.isSet(kStudents)) {
        const NamesFile file = readNamesFile(namesPath);
        // An unusable names file ends the run through failure(), not usageError(): the options
        // themselves were in order.
        if (!file.problem.isEmpty())
            return failure(file.problem);
        if (file.windows1250)
            printText(stderr, QStringLiteral("%1: %2\n").arg(programName(), windows1250Note(namesPath)));
        request.names = file.names;
    }
    // The series first: when a PDF cannot be written, it makes the same codes again.
    printText(stdout,
              QCoreApplication::translate("shell::ClassCommands", "Lucrarea %1, %2 virfuri, seria %3: %4 studenti.\n")
                  .arg(request.lab)
                  .arg(request.size)
                  .arg(request.series)
                  .arg(request.names.size()));
    // One file at a time, so that a failure names the file that failed.
    for (QString SheetsRequest::*file : {&SheetsRequest::sheets, &SheetsRequest::key, &SheetsRequest::bank}) {
        // An empty path means that this output was not asked for.
        if ((request.*file).isEmpty())
            continue;
        // The copy keeps lab, size, series and names and carries a single path. With --fise a.pdf
        // --moodle b.xml, makeSheets runs twice on the same data, first for a.pdf and then for
        // b.xml. If the second throws, the error names b.xml and a.pdf stays written.
        SheetsRequest one = request;
        one.sheets.clear();
        one.key.clear();
        one.bank.clear();
        one.*file = request.*file;
        try {
            makeSheets(one);
        } catch (const platform::Exception &e) {
            return writeFailure(request.*file, e.message());
        }
    }
    // Reached once every requested file is written, so the closing text never lists one that
    // failed.
    QString done;
    if (!request.sheets.isEmpty())
        done += QCoreApplication::translate("shell::ClassCommands", "Fisele: %1\n")
                    .arg(QDir::toNativeSeparators(request.sheets));
    if (!request.key.isEmpty())
        done += QCoreApplication::translate("shell::ClassCommands", "Cheia: %1\n")
                    .arg(QDir::toNativeSeparators(request.key));
    if (!request.bank.isEmpty())
        done += QCoreApplication::translate("shell::ClassCommands", "Banca Moodle: %1\n")
                    .arg(QDir::toNativeSeparators(request.bank));
    return printResult(done);
}

int runCheck(const QCommandLineParser &parser)
{
    const QString input = parser.value(kCheck);
    if (input.isEmpty())
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "--verifica cere un fisier CSV sau un dosar."));
    if (parser.isSet(kResult) && parser.value(kResult).isEmpty())
        return usageError(QCoreApplication::translate("shell::ClassCommands", "--rezultat cere un nume de fisier."));
    // Tested before the answers are read, since writing the verdicts comes after and could
    // otherwise replace the input.
    if (parser.isSet(kResult))
        if (const QString clash = verdictsClash(input, parser.value(kResult)); !clash.isEmpty())
            return usageError(clash);
    const ClassRun run = checkClassAt(input);
    // A failure of the whole run stops here, before a verdict is printed or a result file touched.
    // Problems with single items do not: they are listed after the verdicts.
    if (!run.failure.isEmpty())
        return failure(run.failure);
    if (run.windows1250)
        printText(stderr, QStringLiteral("%1: %2\n").arg(programName(), windows1250Note(input)));
    // The verdicts go to one place, the file or stdout. If either cannot take them, the problem
    // list is skipped and the write error decides the status.
    if (parser.isSet(kResult)) {
        platform::WriteFailure why;
        if (platform::writeWholeFile(parser.value(kResult), classwork::verdictsCsv(run.check).toUtf8(), &why) !=
            platform::FileWrite::Written)
            return writeFailure(parser.value(kResult), why.message());
    } else if (printResult(classwork::verdictsCsv(run.check)) != 0) {
        return kFailure;
    }
    for (const QString &line : run.problems())
        printText(stderr, QStringLiteral("%1: %2\n").arg(programName(), line));
    // Verdicts may have been written in full and the status still be nonzero: the help text of
    // --verifica promises 1 when part of the input was not read.
    return run.exitStatus();
}

} // namespace

QList<WindowlessCommand> classCommands()
{
    // The placeholder that the help shows for an option's value, not a default path.
    const QString file = QStringLiteral("FISIER");
    WindowlessCommand sheets;
    sheets.options = {
        QCommandLineOption(
            kSheets,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Scrie fisele clasei (PDF, o pagina de student, fiecare cu graful si codul "
                                        "lui). Exemplu: tervalo --fise fise.pdf --cheie cheie.pdf --lucrarea 2 "
                                        "--numar 25"),
            file),
        QCommandLineOption(
            kKey,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Scrie cheia fiselor (PDF, raspunsul asteptat pentru fiecare cod). "
                                        "Exemplu: tervalo --cheie cheie.pdf --lucrarea 4 --studenti nume.txt "
                                        "--seria 7"),
            file),
        QCommandLineOption(
            kBank,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Scrie banca de intrebari Moodle a clasei (Moodle XML: o intrebare cu "
                                        "raspuns scurt pentru fiecare cod, cu graful ca imagine si ca tabel), cu "
                                        "aceleasi coduri ca fisele. Exemplu: tervalo --moodle banca.xml "
                                        "--lucrarea 2 --numar 30 --seria 2026"),
            file),
        QCommandLineOption(kStudents,
                           QCoreApplication::translate(
                               "shell::ClassCommands",
                               "Numele studentilor: fisier text (UTF-8 sau Windows-1250), un nume pe rind. Exemplu: "
                               "--studenti grupa-a1.txt"),
                           file),
        QCommandLineOption(kCount,
                           QCoreApplication::translate("shell::ClassCommands",
                                                       "Numarul de studenti, numiti Student 1, Student 2... Exemplu: "
                                                       "--numar 25"),
                           QStringLiteral("N")),
        QCommandLineOption(
            kSize,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Numarul de virfuri al grafurilor (lucrarea %1). Exemplu: --marime 12")
                .arg(sizesText()),
            QStringLiteral("N")),
        QCommandLineOption(kSeries,
                           QCoreApplication::translate(
                               "shell::ClassCommands",
                               "Seria codurilor (0-999999): aceeasi serie si aceeasi lista dau aceleasi "
                               "coduri; fara ea se alege una, afisata inainte de scriere. Exemplu: --seria 2026"),
                           QStringLiteral("N")),
    };
    // One of the three outputs is what asks for this command; --numar or --seria alone does not.
    sheets.isAsked = [](const QCommandLineParser &parser) {
        return parser.isSet(kSheets) || parser.isSet(kKey) || parser.isSet(kBank);
    };
    sheets.run = runSheets;
    sheets.paints = true;
    sheets.name = QStringLiteral("--fise/--cheie");
    // runSheets reads kLab, yet it is missing from the options above. QCommandLineParser treats an
    // undeclared option as not set, so it has to be declared to the parser elsewhere, or every run
    // would end asking for the lab.
    sheets.shared = {kLab};

    WindowlessCommand check;
    check.options = {
        QCommandLineOption(
            kCheck,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Verifica raspunsurile clasei: un fisier CSV cu nume,cod,raspuns sau un "
                                        "dosar cu exercitiile salvate (*.tervalo). Iesire: 0 toate verificate, 1 "
                                        "o parte necitita, 2 eroare de utilizare. Exemplu: tervalo --verifica "
                                        "raspunsuri.csv --rezultat verdicte.csv"),
            QStringLiteral("CSV|DOSAR")),
        QCommandLineOption(
            kResult,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Unde se scriu verdictele (CSV: nume,cod,verdict); fara ea, la iesirea "
                                        "standard. Exemplu: --rezultat verdicte.csv"),
            file),
    };
    check.isAsked = [](const QCommandLineParser &parser) { return parser.isSet(kCheck); };
    check.run = runCheck;
    check.name = QStringLiteral("--verifica");
    return {sheets, check};
}

} // namespace shell
