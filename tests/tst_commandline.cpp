// The real program's command line with no display at all (no DISPLAY, no
// QT_QPA_PLATFORM): --help and --version answer and end with 0, a usage
// error with 2, and nothing is written to the state folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
};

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
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(stdOut.contains(out) && (err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err)),
             qPrintable(QStringLiteral("out: %1\nerr: %2").arg(stdOut, stdErr)));
    QCOMPARE(program.exitCode(), status);
    QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
