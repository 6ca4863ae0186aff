// Start-up that fails: the error box, no event loop on half-built windows,
// and a non-zero exit status. Runs the program's start-up in a child process
// (startup_probe), so that its QApplication and exit status are its own.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void exitStatus_data();
    void exitStatus();
};

void TestStartup::exitStatus_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::newRow("builds") << "never" << 0 << "event loop\n";
    QTest::newRow("fails before any window") << "first" << 1 << "error: Tervalo: Pornire esuata.\n";
    QTest::newRow("fails after the main window") << "last" << 1 << "error: Tervalo: Fereastra nu a putut fi creata.\n";
}

void TestStartup::exitStatus()
{
    QFETCH(QString, where);
    QFETCH(int, status);
    QFETCH(QString, output);
    QProcess probe;
    // Whatever work a crash left in the student's state folder is not offered here.
    QTemporaryDir state;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), state.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(TERVALO_STARTUP_PROBE), {where});
    QVERIFY2(probe.waitForStarted(), qPrintable(probe.errorString()));
    // A start-up that ran the event loop on half-built windows would hang
    // here or print "event loop".
    QVERIFY2(probe.waitForFinished(120000), "start-up did not end");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), output);
    QCOMPARE(probe.exitCode(), status);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
