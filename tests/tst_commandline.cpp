// The real program's command line with no display at all (no DISPLAY, no
// QT_QPA_PLATFORM): --help and --version answer and end with 0, a usage
// error with 2, and nothing is written to the state folder. The windowless
// commands that paint run there too.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void stepsWithoutDisplay_data();
    void stepsWithoutDisplay();

private:
    // Runs the real program with no display in `home`; its exit code.
    static int run(const QTemporaryDir &home, const QStringList &arguments, QString *stdOut, QString *stdErr);
};

int TestCommandLine::run(const QTemporaryDir &home, const QStringList &arguments, QString *stdOut, QString *stdErr)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(display));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // An English system: the answers are Romanian all the same.
    for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QString::fromLatin1(variable), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US:en"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    // Started by its name, as a shell would: the usage line names "tervalo".
    program.setProgram(QStringLiteral(TERVALO_PROGRAM));
    program.setArguments(arguments);
    program.start();
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return -1;
    *stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    *stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitCode();
}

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
    QTest::newRow("--lang en -h, the options")
        << QStringList{"--lang=en", "-h"} << 0 << "  -h, --help         Displays this help.\n"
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
    QString stdOut, stdErr;
    const int exitCode = run(home, arguments, &stdOut, &stdErr);
    QVERIFY2(stdOut.contains(out) && (err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err)),
             qPrintable(QStringLiteral("out: %1\nerr: %2").arg(stdOut, stdErr)));
    QCOMPARE(exitCode, status);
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
    QString stdOut, stdErr;
    QCOMPARE(run(home, arguments, &stdOut, &stdErr), status);
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    const QString output = home.filePath(arguments.at(1));
    if (magic.isEmpty()) {
        QVERIFY(!QFile::exists(output));
    } else {
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
