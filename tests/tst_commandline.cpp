// The real program's command line with no display at all (no DISPLAY, no
// QT_QPA_PLATFORM): --help and --version answer and end with 0, a usage
// error with 2, and nothing is written to the state folder. The windowless
// commands run there too: the steps of a run as slides or an animation, the
// teacher's sheets and key, and a class checked from a CSV or a folder of
// saved files.
#include "classwork/ClassCheck.h"
#include "classwork/CodeInput.h"
#include "classwork/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "report/ClassSheets.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void stepsWithoutDisplay_data();
    void stepsWithoutDisplay();
    void helpNamesEachOption();
    void sheetsAndKey_data();
    void sheetsAndKey();
    void sheetsUsage_data();
    void sheetsUsage();
    void checkCsv();
    void checkFolder();
    void stepsInterrupted_data();
    void stepsInterrupted();
};

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// No display, and home and state folders in `folder`.
QProcessEnvironment programEnvironment(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(display));
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    // An English system: the answers are Romanian all the same.
    for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QString::fromLatin1(variable), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US:en"));
    return env;
}

// The program with no display, in `folder`.
Run runProgram(const QStringList &arguments, const QString &folder)
{
    QProcess program;
    program.setProcessEnvironment(programEnvironment(folder));
    program.setWorkingDirectory(folder);
    program.setProgram(QStringLiteral(TERVALO_PROGRAM));
    program.setArguments(arguments);
    program.start();
    Run run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestCommandLine::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Qt's own words of the help in Romanian too.
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << "tervalo [optiuni] [fisier...]\nTervalo: lucrari de laborator"
                            << "";
    QTest::newRow("--help, its usage") << QStringList{"--help"} << 0 << "Utilizare: "
                                       << "";
    QTest::newRow("--help, its sections") << QStringList{"--help"} << 0 << "\nOptiuni:\n  -h, --help"
                                          << "";
    QTest::newRow("--lang en --help") << QStringList{"--lang", "en", "--help"} << 0
                                      << "tervalo [options] [file...]\nTervalo: graph theory laboratory exercises.\n"
                                      << "";
    QTest::newRow("--lang en --help, its usage") << QStringList{"--lang", "en", "--help"} << 0 << "Usage: "
                                                 << "";
    QTest::newRow("--lang en -h, the options") << QStringList{"--lang=en", "-h"} << 0 << "Displays this help.\n"
                                               << "";
    QTest::newRow("--lang ro --help") << QStringList{"--lang", "ro", "--help"} << 0 << "Afiseaza acest ajutor."
                                      << "";
    QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << 2 << ""
                               << "tervalo: limba necunoscuta: fr (ro sau en)\nIncercati \"tervalo --help\".\n";
    QTest::newRow("--lang without its value") << QStringList{"--lang"} << 2 << ""
                                              << "tervalo: Lipseste valoarea dupa '--lang'.\n";
    QTest::newRow("--lang en, an unknown option") << QStringList{"--lang", "en", "--lista"} << 2 << ""
                                                  << "tervalo: optiune necunoscuta: --lista\n";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Afiseaza versiunea programului."
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tervalo 1.0\n"
                               << "";
    QTest::newRow("-v with a file") << QStringList{"-v", "tema.tervalo"} << 0 << "tervalo 1.0\n"
                                    << "";
    QTest::newRow("an unknown option") << QStringList{"--lista"} << 2 << ""
                                       << "tervalo: optiune necunoscuta: --lista\nIncercati \"tervalo --help\".\n";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << 2 << ""
                                                   << "Incercati";
}

void TestCommandLine::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir home;
    const Run run = runProgram(arguments, home.path());
    QVERIFY2(run.out.contains(out) && (err.isEmpty() ? run.err.isEmpty() : run.err.contains(err)),
             qPrintable(QStringLiteral("out: %1\nerr: %2").arg(run.out, run.err)));
    QCOMPARE(run.status, status);
    QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// "--pasi": the steps of a code's run as slides or an animation, written
// with no display; a command that cannot run writes nothing.
void TestCommandLine::stepsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("magic"); // the file's first bytes; none when no file is written
    QTest::addColumn<QString>("err");
    const QStringList code{"--cod", "L2-PX5UF"};
    QTest::newRow("slides") << (QStringList{"--pasi", "pasi.pdf"} + code) << 0 << QByteArray("%PDF")
                            << "pasi in pasi.pdf";
    QTest::newRow("animation") << (QStringList{"--pasi", "pasi.gif", "--latime", "300", "--durata", "200"} + code) << 0
                               << QByteArray("GIF89a") << "pasi in pasi.gif";
    QTest::newRow("format named") << (QStringList{"--pasi", "pasi", "--format", "gif"} + code) << 0
                                  << QByteArray("GIF89a") << "pasi in pasi";
    QTest::newRow("no exercise") << QStringList{"--pasi", "pasi.pdf"} << 2 << QByteArray() << "Lipseste exercitiul";
    QTest::newRow("lab 7") << (QStringList{"--pasi", "pasi.pdf", "--lucrarea", "7"} + code) << 2 << QByteArray()
                           << "nu 7";
    QTest::newRow("width over the most") << (QStringList{"--pasi", "pasi.gif", "--latime", "2001"} + code) << 2
                                         << QByteArray() << "Latimea este intre 200 si 2000 de pixeli, nu 2001.";
    QTest::newRow("width at the most") << (QStringList{"--pasi", "pasi.gif", "--latime", "2000"} + code) << 0
                                       << QByteArray("GIF89a") << "pasi in pasi.gif";
    QTest::newRow("width not a number") << (QStringList{"--pasi", "pasi.gif", "--latime", "mare"} + code) << 2
                                        << QByteArray() << "\"mare\"";
    QTest::newRow("a wrong code") << QStringList{"--pasi", "pasi.pdf", "--cod", "L2-PX5FU"} << 1 << QByteArray()
                                  << "L2-PX5FU";
    QTest::newRow("a missing file") << QStringList{"--pasi", "pasi.pdf", "nu-exista.tervalo"} << 1 << QByteArray()
                                    << "nu-exista.tervalo";
}

void TestCommandLine::stepsWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, magic);
    QFETCH(QString, err);
    QTemporaryDir home;
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // The step reached is for a terminal only: a script's log gets none.
    QVERIFY2(!run.err.contains(QStringLiteral("Pasul ")), qPrintable(run.err));
    const QString output = home.filePath(arguments.at(1));
    if (magic.isEmpty()) {
        QVERIFY(!QFile::exists(output));
    } else {
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
    }
}

// Every teacher's option is in --help, with an example.
void TestCommandLine::helpNamesEachOption()
{
    QTemporaryDir home;
    const Run run = runProgram({QStringLiteral("--help")}, home.path());
    QCOMPARE(run.status, 0);
    const QString help = run.out.simplified();
    for (const char *option : {"--fise", "--cheie", "--studenti", "--numar", "--marime", "--seria", "--verifica",
                               "--rezultat", "--cod", "--lucrarea"})
        QVERIFY2(help.contains(QString::fromLatin1(option)), option);
    QCOMPARE(help.count(QStringLiteral("Exemplu:")), 8);
    QVERIFY(help.contains(QStringLiteral("tervalo --verifica raspunsuri.csv --rezultat verdicte.csv")));
}

void TestCommandLine::sheetsAndKey_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QStringList>("students"); // empty: by count
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("lab 2, named") << 2 << QStringList{"Ana Pop", "Ion Ionescu", "Maria Dragan", "Radu Vlad"} << 0 << 10;
    QTest::newRow("lab 3, counted, smallest") << 3 << QStringList() << 3 << 4;
    QTest::newRow("lab 4, counted") << 4 << QStringList() << 3 << 12;
    QTest::newRow("lab 1, named") << 1 << QStringList{"Ana Pop", "Dan Stan"} << 0 << 6;
}

// pdftotext of the sheets holds each name and code; the key each code with
// the core's answer for it.
void TestCommandLine::sheetsAndKey()
{
    QFETCH(int, lab);
    QFETCH(QStringList, students);
    QFETCH(int, count);
    QFETCH(int, size);
    QTemporaryDir home;
    QStringList arguments{"--fise",     "fise.pdf",
                          "--cheie",    "cheie.pdf",
                          "--lucrarea", QString::number(lab),
                          "--marime",   QString::number(size),
                          "--seria",    "2026"};
    if (students.isEmpty()) {
        arguments << "--numar" << QString::number(count);
        students = report::numberedNames(count);
    } else {
        writeFile(home.filePath(QStringLiteral("nume.txt")), students.join(QStringLiteral("\n\n")).toUtf8());
        arguments << "--studenti"
                  << "nume.txt";
    }
    const Run run = runProgram(arguments, home.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QStringLiteral("seria 2026")));
    const QString sheets = pdfText(home.filePath(QStringLiteral("fise.pdf")));
    const QString key = pdfText(home.filePath(QStringLiteral("cheie.pdf")));
    const QList<report::ClassMember> members = report::assignCodes(students, lab, size, 2026);
    QSet<QString> codes;
    for (const report::ClassMember &member : members) {
        const QString code = classwork::formatCode(member.code);
        codes.insert(code);
        QVERIFY2(sheets.contains(QStringLiteral("Studentul: ") + member.name), qPrintable(member.name));
        QVERIFY2(sheets.contains(QStringLiteral("Codul exercitiului: ") + code), qPrintable(code));
        QVERIFY2(key.contains(member.name + QStringLiteral(", ") + code), qPrintable(code));
        const classwork::Exercise exercise = classwork::makeExercise(member.code);
        const QString answer = classwork::expectedAnswer(exercise);
        if (lab == 1) {
            // Each vertex's list as the key's table shows it.
            QVERIFY2(key.contains(QStringLiteral("Lista de adiacenta: ") + answer.left(20)), qPrintable(code));
        } else {
            QVERIFY2(key.contains(answer), qPrintable(code + QStringLiteral(": ") + answer));
        }
    }
    QCOMPARE(codes.size(), students.size());
    // One page a student at the sizes a class gets.
    if (size <= classwork::sizeRange(lab).preset) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {home.filePath(QStringLiteral("fise.pdf"))});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                     .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(students.size()))),
                 "a sheet runs over its page");
    }
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("state"))));
}

void TestCommandLine::sheetsUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("no lab") << QStringList{"--fise", "f.pdf", "--numar", "3"} << 2 << "--lucrarea";
    QTest::newRow("lab 5") << QStringList{"--fise", "f.pdf", "--lucrarea", "5", "--numar", "3"} << 2
                           << "--lucrarea \"5\": se asteapta un numar de la 1 la 4.";
    QTest::newRow("no students") << QStringList{"--fise", "f.pdf", "--lucrarea", "2"} << 2
                                 << "dati fie --studenti FISIER, fie --numar N.";
    QTest::newRow("both") << QStringList{"--cheie", "k.pdf", "--lucrarea", "2", "--numar", "3", "--studenti", "n.txt"}
                          << 2 << "dati fie";
    QTest::newRow("size out of range") << QStringList{"--fise",  "f.pdf", "--lucrarea", "4",
                                                      "--numar", "3",     "--marime",   "13"}
                                       << 2 << "--marime \"13\": se asteapta un numar de la 4 la 12.";
    QTest::newRow("count zero") << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--numar", "0"} << 2 << "--numar";
    QTest::newRow("series not a number") << QStringList{"--fise",  "f.pdf", "--lucrarea", "2",
                                                        "--numar", "2",     "--seria",    "x"}
                                         << 2 << "--seria";
    QTest::newRow("names file missing") << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--studenti", "lipsa.txt"}
                                        << 1 << "lipsa.txt: fisierul nu poate fi citit";
    QTest::newRow("names not in UTF-8") << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--studenti", "latin1.txt"}
                                        << 1 << "latin1.txt: Linia 3: textul nu este scris in UTF-8.";
    QTest::newRow("folder not there") << QStringList{"--fise", "nu/f.pdf", "--lucrarea", "2", "--numar", "2"} << 1
                                      << "nu/f.pdf";
    QTest::newRow("check without input") << QStringList{"--verifica", "lipsa.csv"} << 1 << "lipsa.csv";
}

// Usage errors end with 2 and write nothing; unreadable input with 1.
void TestCommandLine::sheetsUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir home;
    // A class list saved by an editor in Latin-1: "Stefan" with its cedilla.
    writeFile(home.filePath(QStringLiteral("latin1.txt")), "Ana Pop\r\n\r\n\xaatefan Ion\r\n");
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("f.pdf"))));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("k.pdf"))));
}

// Right, wrong (the first mismatch named), a bad row, an unknown code: the
// verdicts' CSV in the box's words, the problems by line, exit status 1; a
// class with all rows good ends with 0.
void TestCommandLine::checkCsv()
{
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("raspunsuri.csv")), "nume,cod,raspuns\n"
                                                               "Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n"
                                                               "Dan Stan,L3-9JPYT,1 8 6\n"
                                                               "Ion,L3-9JPYT\n"
                                                               "Eva,L3-9JPYZ,1 2 3\n"
                                                               "\"Pop, Mara\",l39jpyt,\"1 8 6 4 2 7 9 5 3 10\"\n");
    const Run run = runProgram({"--verifica", "raspunsuri.csv", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(run.status, 1);
    const QString eva = classwork::readCode(u"L3-9JPYZ").problem;
    QCOMPARE(readText(home.filePath(QStringLiteral("verdicte.csv"))),
             QStringLiteral("nume,cod,verdict\r\n"
                            "Ana Pop,L3-9JPYT,Corect!\r\n"
                            "Dan Stan,L3-9JPYT,Pozitia 4: lipseste virful 4.\r\n"
                            "Eva,L3-9JPYZ,Cod necitit: %1\r\n"
                            "\"Pop, Mara\",L3-9JPYT,\"Pozitia 9: ai scris 3, dar algoritmul viziteaza 10.\"\r\n")
                 .arg(eva));
    QVERIFY2(run.err.contains(QStringLiteral("linia 4: Linia are 2 cimpuri in loc de 3: nume, cod, raspuns.")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("linia 5, Eva: Cod necitit: ")), qPrintable(run.err));

    writeFile(home.filePath(QStringLiteral("bune.csv")), "Ana Pop;L3-9JPYT;1 8 6 4 2 7 9 5 10 3\r\n");
    const Run good = runProgram({"--verifica", "bune.csv"}, home.path());
    QCOMPARE(good.status, 0);
    QCOMPARE(good.out, QStringLiteral("nume,cod,verdict\r\nAna Pop,L3-9JPYT,Corect!\r\n"));
    QVERIFY(good.err.isEmpty());
}

// A folder of saved files: each file a student by its name, the code its
// own or its name's, its graph's run checked; an unreadable file named, the
// run going on.
void TestCommandLine::checkFolder()
{
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("clasa"));
    const classwork::Code code = classwork::readCode(u"L4-U3UUH").code;
    QVERIFY(classwork::codeProblem(code).isEmpty());
    exercise::Input typed = classwork::inputOfCode(code);
    typed.code.clear();
    exercise::Input reduced = classwork::inputOfCode(code);
    reduced.lists = classwork::reducedGrid(classwork::makeExercise(code));
    writeFile(home.filePath(QStringLiteral("clasa/Ana.tervalo")),
              exercise::writeExercise(classwork::inputOfCode(code)));
    writeFile(home.filePath(QStringLiteral("clasa/Dan L4-U3UUH.tervalo")), exercise::writeExercise(typed));
    writeFile(home.filePath(QStringLiteral("clasa/Eva.tervalo")), exercise::writeExercise(reduced));
    writeFile(home.filePath(QStringLiteral("clasa/Ion.tervalo")), "tervalo 1\nlucrarea 4\n");
    writeFile(home.filePath(QStringLiteral("clasa/Rus.tervalo")), exercise::writeExercise(typed));
    const Run run = runProgram({"--verifica", "clasa", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(run.status, 1);
    const QString ion = exercise::readExercise("tervalo 1\nlucrarea 4\n").error;
    QCOMPARE(readText(home.filePath(QStringLiteral("verdicte.csv"))),
             QStringLiteral("nume,cod,verdict\r\n"
                            "Ana,L4-U3UUH,Corect!\r\n"
                            "Dan L4-U3UUH,L4-U3UUH,Corect!\r\n"
                            "Eva,L4-U3UUH,Corect!\r\n"
                            "Ion,,%1\r\n"
                            "Rus,,\"Fisier necitit: Fisierul nu are cod de exercitiu, nici in nume.\"\r\n")
                 .arg(classwork::csvField(QStringLiteral("Fisier necitit: ") + ion)));
    QVERIFY2(run.err.contains(QStringLiteral("Ion: Fisier necitit: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("Rus: Fisier necitit: ")), qPrintable(run.err));
    // A folder with no saved exercise is unreadable input.
    QDir(home.path()).mkdir(QStringLiteral("gol"));
    QCOMPARE(runProgram({"--verifica", "gol"}, home.path()).status, 1);
}

// A long export run as from a shell, its standard error a terminal: it
// shows the step it is at on one line rewritten in place; a signal stops it
// with 128 and the signal's number, and no file is left (an older one of that
// name stays as it was).
void TestCommandLine::stepsInterrupted_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("older"); // a file of that name before
    QTest::newRow("slides, Ctrl+C") << "pasi.pdf" << SIGINT << false;
    QTest::newRow("slides over a file, SIGTERM") << "pasi.pdf" << SIGTERM << true;
    QTest::newRow("animation over a file, Ctrl+C") << "pasi.gif" << SIGINT << true;
}

void TestCommandLine::stepsInterrupted()
{
    QFETCH(QString, output);
    QFETCH(int, signal);
    QFETCH(bool, older);
    QTemporaryDir home;
    // The densest graph a list lab holds: thousands of steps.
    exercise::Input dense = exercise::initialInput(exercise::Lab::SpanningTree);
    dense.entered = true;
    for (int v = 1; v <= 99; ++v) {
        dense.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= 13; ++k)
            dense.lists.setCell(k, v - 1, QString::number((v + 7 * k - 1) % 99 + 1));
    }
    writeFile(home.filePath(QStringLiteral("dens.tervalo")), exercise::writeExercise(dense));
    const QByteArray before("fisierul de dinainte\n");
    if (older)
        writeFile(home.filePath(output), before);

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const int terminal = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.setWorkingDirectory(home.path());
    program.setProgram(QStringLiteral(TERVALO_PROGRAM));
    program.setArguments({QStringLiteral("--pasi"), output, QStringLiteral("dens.tervalo")});
    program.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
    program.start();
    ::close(terminal);
    QByteArray seen;
    const auto readTerminal = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            seen.append(buffer, n);
    };
    // The signal once the export runs, as a student who has waited.
    QDeadlineTimer deadline(60000);
    while (!seen.contains("\rPasul ") && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        QTest::qWait(20);
        readTerminal();
    }
    QVERIFY2(seen.contains("\rPasul "), seen.constData());
    QVERIFY2(program.state() == QProcess::Running && program.processId() > 0, "the export ended before the signal");
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(60000));
    readTerminal();
    ::close(master);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QVERIFY2(seen.contains("Exportul a fost intrerupt: fisierul " + output.toUtf8() + " nu a fost scris."),
             seen.constData());
    const QRegularExpression count(QStringLiteral("Pasul (\\d+) din (\\d+)"));
    const QRegularExpressionMatch last = count.match(QString::fromUtf8(seen));
    QVERIFY2(last.hasMatch() && last.captured(2).toInt() > 2000, seen.constData());
    QStringList left = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("dens.tervalo"));
    QCOMPARE(left, older ? QStringList{output} : QStringList{});
    if (older) {
        QFile file(home.filePath(output));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
