#include "shell/ClassCommands.h"

#include "platform/exceptions.h"
#include "report/ClassSheets.h"
#include "shell/ClassWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace shell {

namespace {

const QString kSheets = QStringLiteral("fise");
const QString kKey = QStringLiteral("cheie");
const QString kStudents = QStringLiteral("studenti");
const QString kCount = QStringLiteral("numar");
const QString kSize = QStringLiteral("marime");
const QString kSeries = QStringLiteral("seria");
const QString kCheck = QStringLiteral("verifica");
const QString kResult = QStringLiteral("rezultat");
const QString kLab = QStringLiteral("lucrarea");

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString program()
{
    return QFileInfo(QCoreApplication::arguments().value(0, QStringLiteral("tervalo"))).fileName();
}

int usageError(const QString &problem)
{
    print(stderr, QCoreApplication::translate("shell::ClassCommands", "%1: %2\nIncercati \"%1 --help\".\n")
                      .arg(program(), problem));
    return kUsageError;
}

int failure(const QString &problem)
{
    print(stderr, QStringLiteral("%1: %2\n").arg(program(), problem));
    return classwork::kSomeUnreadable;
}

// A whole number of the option in [low, high], or the usage error's text.
std::optional<int> number(const QCommandLineParser &parser, const QString &option, int low, int high, QString &problem)
{
    bool ok = false;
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

int runSheets(const QCommandLineParser &parser)
{
    QString problem;
    if (!parser.isSet(kLab))
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "fisele cer lucrarea: --lucrarea 1, 2, 3 sau 4."));
    const std::optional<int> lab = number(parser, kLab, classwork::kFirstLab, classwork::kLastLab, problem);
    if (!lab)
        return usageError(problem);
    if (parser.isSet(kStudents) == parser.isSet(kCount))
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "dati fie --studenti FISIER, fie --numar N."));
    const classwork::SizeRange range = classwork::sizeRange(*lab);
    std::optional<int> size = range.preset;
    if (parser.isSet(kSize) && !(size = number(parser, kSize, range.min, range.max, problem)))
        return usageError(problem);
    std::optional<int> series = int(newSeries());
    if (parser.isSet(kSeries) && !(series = number(parser, kSeries, 0, 999999, problem)))
        return usageError(problem);
    SheetsRequest request;
    request.lab = *lab;
    request.size = *size;
    request.series = quint32(*series);
    request.sheets = parser.value(kSheets);
    request.key = parser.value(kKey);
    if (parser.isSet(kCount)) {
        const std::optional<int> count = number(parser, kCount, 1, 500, problem);
        if (!count)
            return usageError(problem);
        request.names = report::numberedNames(*count);
    } else {
        const QString path = parser.value(kStudents);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failure(QCoreApplication::translate("shell::ClassCommands", "%1: fisierul nu poate fi citit: %2")
                               .arg(path, file.errorString()));
        QString unreadable;
        request.names = report::namesOfText(file.read(16 * 1024 * 1024), &unreadable);
        if (!unreadable.isEmpty())
            return failure(QStringLiteral("%1: %2").arg(path, unreadable));
        if (request.names.isEmpty())
            return failure(
                QCoreApplication::translate("shell::ClassCommands", "%1: fisierul nu are niciun nume.").arg(path));
    }
    try {
        makeSheets(request);
    } catch (const platform::Exception &e) {
        return failure(e.message());
    }
    QString done =
        QCoreApplication::translate("shell::ClassCommands", "Lucrarea %1, %2 virfuri, seria %3: %4 studenti.\n")
            .arg(request.lab)
            .arg(request.size)
            .arg(request.series)
            .arg(request.names.size());
    if (!request.sheets.isEmpty())
        done += QCoreApplication::translate("shell::ClassCommands", "Fisele: %1\n")
                    .arg(QDir::toNativeSeparators(request.sheets));
    if (!request.key.isEmpty())
        done += QCoreApplication::translate("shell::ClassCommands", "Cheia: %1\n")
                    .arg(QDir::toNativeSeparators(request.key));
    print(stdout, done);
    return 0;
}

int runCheck(const QCommandLineParser &parser)
{
    const QString input = parser.value(kCheck);
    if (input.isEmpty())
        return usageError(
            QCoreApplication::translate("shell::ClassCommands", "--verifica cere un fisier CSV sau un dosar."));
    const ClassRun run = checkClassAt(input);
    if (!run.failure.isEmpty())
        return failure(run.failure);
    if (parser.isSet(kResult)) {
        try {
            writeVerdicts(run.check, parser.value(kResult));
        } catch (const platform::Exception &e) {
            return failure(e.message());
        }
    } else {
        print(stdout, classwork::verdictsCsv(run.check));
    }
    for (const QString &line : run.problems())
        print(stderr, QStringLiteral("%1: %2\n").arg(program(), line));
    return run.exitStatus();
}

} // namespace

QList<WindowlessCommand> classCommands()
{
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
            kStudents,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Numele studentilor: fisier text UTF-8, un nume pe rind. Exemplu: "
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
                                        "Numarul de virfuri al grafurilor (lucrarea 1: 3-10, implicit 6; 2 si 3: "
                                        "4-16, implicit 10; 4: 4-12, implicit 8). Exemplu: --marime 12"),
            QStringLiteral("N")),
        QCommandLineOption(
            kSeries,
            QCoreApplication::translate("shell::ClassCommands",
                                        "Seria codurilor (0-999999): aceeasi serie si aceeasi lista dau aceleasi "
                                        "coduri; fara ea se alege una, afisata la sfirsit. Exemplu: --seria 2026"),
            QStringLiteral("N")),
    };
    sheets.isAsked = [](const QCommandLineParser &parser) { return parser.isSet(kSheets) || parser.isSet(kKey); };
    sheets.run = runSheets;
    sheets.paints = true;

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
    return {sheets, check};
}

} // namespace shell
