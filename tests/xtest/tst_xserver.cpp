// The program on a real X server. Starts its own Xvfb on a free display,
// runs tervalo_xprobe on it with Qt's compose input method, and types and
// clicks through the XTEST extension with xdotool, as a keyboard and a
// mouse would. What the windows then hold is read back from the probe.
#include "support/GridKeyCases.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

class TestXServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void titleStatesOnScreen();
    void lab2ByKeys();
    void predictionByKeys();
    void gridKeys_data();
    void gridKeys();
    void composedText_data();
    void composedText();
    void pictureBesideTheExercise_data();
    void pictureBesideTheExercise();
    void picturePlaceKeptForTheNextRun();
    void closeButtonAsksAndSaves();
    void keyboardPathsUnderAWindowManager();
    void killedAndBroughtBack();
    void textsStandOutOnDarkDesktops_data();
    void textsStandOutOnDarkDesktops();

private:
    // An X server of its own and the program on it, its settings in a
    // folder of the test's.
    struct Server {
        QProcess xvfb;
        QProcess windowManager;
        QProcess probe;
        QString display;
    };

    QString startServer(Server &server, const QString &size);
    QString startWindowManager(Server &server);
    enum class Frames { None, WindowManager };
    // An Xvfb of `size`, framed by a window manager when asked, whose end
    // (with the probe's) sends requests to the main server again.
    QString startScreen(Server &server, const QString &size, Frames frames = Frames::None);
    auto backToMain(Server &server)
    {
        return qScopeGuard([this, &server] {
            m_on = &m_main;
            stopServer(server);
        });
    }
    // The probe with the program's arguments, its autosave in `state` (a
    // folder of its own unless given) and `workDir` as its current folder.
    QString startProbe(Server &server, const QStringList &arguments = {}, const QString &state = {},
                       const QString &workDir = {});
    static void stopProbe(Server &server);
    static void stopServer(Server &server);
    QString ask(const QString &request);
    bool xdotool(const QStringList &args);
    bool typeKeys(const QString &keys);
    bool click(const QString &path, QPoint at = QPoint(-1, -1));
    QRect geometry(const QString &path, const char *request = "geometry");
    bool openGrid(const QString &grid);

    Server m_main;
    // The server that requests and keys go to: the main one but while a test
    // runs on a screen of another size.
    Server *m_on = &m_main;
    QTemporaryDir m_settings;
    int m_probes = 0;
    QString m_openGrid;
    QString m_shots;
};

namespace {

QString tool(const char *name, const char *package)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s not found: scripts/install-deps.sh installs it (Debian package %s)", name, package);
    return path;
}

} // namespace

// Starts Xvfb with one screen of the size given ("1024x768") on a display
// that it picks; returns what went wrong, or nothing.
QString TestXServer::startServer(Server &server, const QString &size)
{
    const QString xvfb = tool("Xvfb", "xvfb");
    if (xvfb.isEmpty())
        return QStringLiteral("Xvfb is missing");
    // Xvfb picks a free display and writes its number to the descriptor
    // given, here its standard output.
    server.xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server.xvfb.waitForStarted(10000))
        return QStringLiteral("Xvfb cannot start: ") + server.xvfb.errorString();
    while (!server.xvfb.canReadLine() && server.xvfb.state() == QProcess::Running)
        server.xvfb.waitForReadyRead(10000);
    const QByteArray number = server.xvfb.readLine().trimmed();
    if (number.isEmpty())
        return QStringLiteral("Xvfb cannot start: ") + QString::fromLocal8Bit(server.xvfb.readAllStandardError());
    server.display = u':' + QString::fromLatin1(number);
    qInfo("Xvfb %s on display %s", qPrintable(size), qPrintable(server.display));
    return {};
}

QString TestXServer::startScreen(Server &server, const QString &size, Frames frames)
{
    const QString failed = startServer(server, size);
    return failed.isEmpty() && frames == Frames::WindowManager ? startWindowManager(server) : failed;
}

// Openbox, so that windows have frames with a close button; returns what
// went wrong, or nothing. Its settings and cache go to the test's folder.
QString TestXServer::startWindowManager(Server &server)
{
    const QString openbox = tool("openbox", "openbox");
    if (openbox.isEmpty())
        return QStringLiteral("openbox is missing");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.display);
    const QString home = m_settings.filePath(QStringLiteral("wm"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    server.windowManager.setProcessEnvironment(env);
    // It says that Debian's menu file is missing; nothing here needs a menu.
    server.windowManager.setStandardOutputFile(QProcess::nullDevice());
    server.windowManager.setStandardErrorFile(QProcess::nullDevice());
    server.windowManager.start(openbox, {});
    if (!server.windowManager.waitForStarted(10000))
        return QStringLiteral("openbox cannot start: ") + server.windowManager.errorString();
    server.windowManager.waitForFinished(1000);
    if (server.windowManager.state() != QProcess::Running)
        return QStringLiteral("openbox ended at once, status %1").arg(server.windowManager.exitCode());
    return {};
}

// Runs the probe on the server's display; returns what went wrong, or nothing.
QString TestXServer::startProbe(Server &server, const QStringList &arguments, const QString &state,
                                const QString &workDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The compose table of a UTF-8 locale turns dead keys and the compose
    // key into text, as on a student's desktop.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
    // The picture window's place goes to the test's folder, never to the
    // settings of whoever runs the test.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings.path());
    // So does the autosave: each probe has a state folder of its own, so that
    // the work of a probe ended without closing is never offered to the next.
    env.insert(QStringLiteral("XDG_STATE_HOME"),
               state.isEmpty() ? m_settings.filePath(QStringLiteral("state-%1").arg(++m_probes)) : state);
    server.probe.setProcessEnvironment(env);
    server.probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.probe.setWorkingDirectory(workDir.isEmpty() ? m_settings.path() : workDir);
    server.probe.start(QStringLiteral(TERVALO_XPROBE), arguments);
    if (!server.probe.waitForStarted(10000))
        return server.probe.errorString();
    Server *was = m_on;
    m_on = &server;
    const QString greeting = ask(QString());
    const QString shown = ask(QStringLiteral("wait-visible fMain"));
    m_on = was;
    if (greeting != u"ok ready" || shown != u"ok")
        return QStringLiteral("the probe did not start: ") + greeting + u' ' + shown;
    return {};
}

void TestXServer::stopProbe(Server &server)
{
    if (server.probe.state() != QProcess::NotRunning) {
        server.probe.closeWriteChannel(); // the probe ends when its input does
        if (!server.probe.waitForFinished(10000))
            server.probe.kill();
        server.probe.waitForFinished(5000);
    }
}

void TestXServer::stopServer(Server &server)
{
    stopProbe(server);
    if (server.windowManager.state() != QProcess::NotRunning) {
        server.windowManager.terminate();
        if (!server.windowManager.waitForFinished(10000))
            server.windowManager.kill();
        server.windowManager.waitForFinished(5000);
    }
    if (server.xvfb.state() != QProcess::NotRunning) {
        server.xvfb.terminate();
        if (!server.xvfb.waitForFinished(10000))
            server.xvfb.kill();
        server.xvfb.waitForFinished(5000);
    }
}

void TestXServer::initTestCase()
{
    QVERIFY2(!tool("xdotool", "xdotool").isEmpty(), "xdotool is missing");
    QVERIFY(m_settings.isValid());
    const QString failed = startServer(m_main, QStringLiteral("1024x768"));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString probeFailed = startProbe(m_main);
    QVERIFY2(probeFailed.isEmpty(), qPrintable(probeFailed));

    // xdotool types a keysym the layout lacks (dead keys, Multi_key) by
    // binding it to a spare keycode for a moment. The program's first
    // reload of the key map after such a change comes too late for the keys
    // that follow it, so each is bound once here, with the focus on a radio
    // button of lab 1, where it types nothing.
    QVERIFY(click(QStringLiteral("fMain/Panel5")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab01")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("dead_acute dead_grave Multi_key")));
    QTest::qWait(500);

    m_shots = qEnvironmentVariable("TERVALO_SCREENSHOTS", QDir::current().filePath(QStringLiteral("screens")));
    QVERIFY(QDir().mkpath(m_shots));
}

void TestXServer::cleanupTestCase()
{
    stopServer(m_main);
}

// Sends one request (none for the greeting) and returns the answer line.
QString TestXServer::ask(const QString &request)
{
    QProcess &probe = m_on->probe;
    if (!request.isEmpty()) {
        probe.write(request.toUtf8() + '\n');
        probe.waitForBytesWritten(5000);
    }
    while (!probe.canReadLine()) {
        if (probe.state() != QProcess::Running)
            return QStringLiteral("fail the probe ended");
        if (!probe.waitForReadyRead(30000) && !probe.canReadLine())
            return QStringLiteral("fail no answer to ") + request;
    }
    return QString::fromUtf8(probe.readLine()).chopped(1);
}

bool TestXServer::xdotool(const QStringList &args)
{
    QProcess xdo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_on->display);
    xdo.setProcessEnvironment(env);
    xdo.start(QStringLiteral("xdotool"), args);
    const bool done = xdo.waitForFinished(30000) && xdo.exitStatus() == QProcess::NormalExit && xdo.exitCode() == 0;
    if (!done)
        qWarning("xdotool %s: %s", qPrintable(args.join(u' ')), xdo.readAllStandardError().constData());
    return done;
}

bool TestXServer::typeKeys(const QString &keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
                   keys.split(u' ', Qt::SkipEmptyParts));
}

QRect TestXServer::geometry(const QString &path, const char *request)
{
    const QStringList words = ask(QString::fromLatin1(request) + u' ' + path).split(u' ');
    if (words.size() != 5 || words[0] != u"ok")
        return {};
    return QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
}

// Clicks the widget's centre, or the point given inside it.
bool TestXServer::click(const QString &path, QPoint at)
{
    const QRect r = geometry(path);
    if (r.isEmpty())
        return false;
    const QPoint p = at.x() < 0 ? r.center() : r.topLeft() + at;
    return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// The title state of every lab as the X server shows it: the grid's border
// ring around the title panel is all grey (no cell's highlight peeks out),
// and the lab window's top corners have the form's colour.
void TestXServer::titleStatesOnScreen()
{
    const struct {
        const char *form, *button, *grid;
    } labs[] = {{"fLab01", "sbLab01", "StrGrid1"},
                {"fLab02", "sbLab02", "StrGrid1"},
                {"fLab03", "sbLab03", "StrGrid1"},
                {"fLab04", "spLab04", "StrGrid1"}};
    for (const auto &lab : labs) {
        const QString form = QString::fromLatin1(lab.form);
        QVERIFY(click(QStringLiteral("fMain/") + QString::fromLatin1(lab.button)));
        QCOMPARE(ask(QStringLiteral("wait-visible %1/Panel3").arg(form)), QStringLiteral("ok"));
        QCOMPARE(ask(QStringLiteral("wait-visible %1").arg(form)), QStringLiteral("ok"));
        QTest::qWait(300); // the X server shows what Qt painted after the next flush
        const QString file = QStringLiteral("%1/%2-title.png").arg(m_shots, form);
        QCOMPARE(ask(QStringLiteral("screenshot ") + file), QStringLiteral("ok"));
        const QImage shot(file);
        QVERIFY(!shot.isNull());
        const QRect grid = geometry(form + u'/' + QString::fromLatin1(lab.grid));
        QVERIFY(!grid.isEmpty());
        for (int x = grid.left(); x <= grid.right(); ++x)
            for (int y = grid.top(); y <= grid.bottom(); ++y) {
                if (x > grid.left() + 1 && x < grid.right() - 1 && y > grid.top() + 1 && y < grid.bottom() - 1)
                    continue;
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(c.red() == c.green() && c.green() == c.blue(),
                         qPrintable(QStringLiteral("%1: %2 at %3,%4").arg(form, c.name()).arg(x).arg(y)));
            }
        const QRect client = geometry(form);
        const QColor face = shot.pixelColor(client.topLeft() + QPoint(4, 4));
        for (const QPoint p :
             {client.topLeft(), client.topRight(), client.topLeft() + QPoint(1, 1), client.topRight() + QPoint(-1, 1)})
            QVERIFY2(shot.pixelColor(p) == face, qPrintable(QStringLiteral("%1: corner %2,%3 is %4")
                                                                .arg(form)
                                                                .arg(p.x())
                                                                .arg(p.y())
                                                                .arg(shot.pixelColor(p).name())));
    }
    QVERIFY(click(QStringLiteral("fMain/sbLab01")));
    m_openGrid.clear();
}

// Lab 2 from the keyboard: Ctrl+F6 to it, "Introducere date", a new child
// typed in, "Afisare rezultat", and the visiting order read off the result
// window, which its button closes.
void TestXServer::lab2ByKeys()
{
    QCOMPARE(ask(QStringLiteral("wait-visible fLab01")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("ctrl+F6")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/btnData")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("space")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("wait-current fLab02/StrGrid1 1 0")), QStringLiteral("ok"));
    // Vertex 12 is a leaf of the example tree: 24, a new vertex, becomes its
    // child.
    QVERIFY(typeKeys(QStringLiteral("Down Down Down Down Down Down Down Down Down Down Down 2 4 Down")));
    QCOMPARE(ask(QStringLiteral("wait-current fLab02/StrGrid1 1 12")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("cell fLab02/StrGrid1 1 11")), QStringLiteral("ok 24"));
    QVERIFY(typeKeys(QStringLiteral("Tab Tab")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/btnRez")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("space")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab02rez")), QStringLiteral("ok"));
    // Whatever fails below, the modal result window must not stay open over
    // the tests that follow.
    const auto closeResult = qScopeGuard([this] {
        if (ask(QStringLiteral("visible fLab02rez")) == u"ok 1")
            click(QStringLiteral("fLab02rez/sbClose"));
    });
    QCOMPARE(ask(QStringLiteral("row fLab02rez/StrGrid1 0")),
             QStringLiteral("ok 1 2 4 8 12 24 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21"));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("screenshot %1/fLab02rez.png").arg(m_shots)), QStringLiteral("ok"));

    QVERIFY(click(QStringLiteral("fLab02rez/sbClose")));
    QCOMPARE(ask(QStringLiteral("wait-hidden fLab02rez")), QStringLiteral("ok"));
    m_openGrid.clear(); // no window manager gives the main window back the keyboard
}

// Lab 2's example, F9 for the picture, Tab to "Ordinea ta:", a prediction
// typed and Enter: the first mistake is answered, the player shows its step,
// and off the edit the arrows step on.
void TestXServer::predictionByKeys()
{
    QVERIFY(click(QStringLiteral("fMain/sbLab02")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab02")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab02/btnData")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-visible fDesen")), QStringLiteral("ok"));
    const auto closePicture = qScopeGuard([this] {
        if (ask(QStringLiteral("visible fDesen")) == u"ok 1")
            typeKeys(QStringLiteral("Escape"));
        m_openGrid.clear();
    });
    QCOMPARE(ask(QStringLiteral("wait-focus fDesen")), QStringLiteral("ok"));
    // At 1024 px the checks are a tab under the picture: on the tabs' bar
    // the arrows choose it.
    QCOMPARE(ask(QStringLiteral("visible fDesen/tabLucru")), QStringLiteral("ok 1"));
    for (int tab = 0; tab < 20 && !ask(QStringLiteral("focus fMain")).startsWith(QStringLiteral("ok edRaspuns "));
         ++tab) {
        if (ask(QStringLiteral("focus fMain")).endsWith(QStringLiteral(" QTabBar")))
            QVERIFY(typeKeys(QStringLiteral("Right")));
        QVERIFY(typeKeys(QStringLiteral("Tab")));
    }
    QCOMPARE(ask(QStringLiteral("focus fMain")), QStringLiteral("ok edRaspuns QLineEdit"));
    QVERIFY(typeKeys(QStringLiteral("1 space 2 space 4 space 5 Return")));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("text fDesen/lbVerdict")),
             QStringLiteral("ok Pozitia 4: ai scris 5, dar algoritmul viziteaza 8."));
    QCOMPARE(ask(QStringLiteral("text fDesen/lbIncercari")), QStringLiteral("ok Incercari: 1"));
    QCOMPARE(ask(QStringLiteral("text fDesen/lbOrdinea")), QStringLiteral("ok Ordinea: 1 2 4 8"));
    QCOMPARE(ask(QStringLiteral("screenshot %1/prediction.png").arg(m_shots)), QStringLiteral("ok"));
    // In the edit the arrows move the cursor; off it, they step the player.
    QVERIFY(typeKeys(QStringLiteral("Tab Right")));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("text fDesen/lbBanda")), QStringLiteral("ok Stiva: 1 2 4 8"));
}

// Under a window manager, by real keys alone: Ctrl+1 to Ctrl+4 bring the labs
// to the front (from the picture window too); Escape, Enter, keypad Enter
// and Tab then Space close the result window; Tab walks the picture window
// as it is seen; lab 1's Ctrl+minus writes -1.
void TestXServer::keyboardPathsUnderAWindowManager()
{
    Server server;
    const auto back = backToMain(server);
    QString failed = startScreen(server, QStringLiteral("1024x768"), Frames::WindowManager);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    failed = startProbe(server);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    QTRY_VERIFY_WITH_TIMEOUT(geometry(QStringLiteral("fMain"), "frame").top() < geometry(QStringLiteral("fMain")).top(),
                             10000);
    QCOMPARE(ask(QStringLiteral("wait-focus fLab01")), QStringLiteral("ok"));
    const auto front = [this] { return ask(QStringLiteral("front any")); };
    for (int n : {3, 4, 2, 1}) {
        QVERIFY(typeKeys(QStringLiteral("ctrl+%1").arg(n)));
        QTRY_COMPARE_WITH_TIMEOUT(front(), QStringLiteral("ok fLab0%1").arg(n), 5000);
        QCOMPARE(ask(QStringLiteral("wait-focus fLab0%1").arg(n)), QStringLiteral("ok"));
    }

    // Lab 1's incidence matrix: Ctrl+minus where the minus key types nothing.
    QVERIFY(typeKeys(QStringLiteral("Return"))); // "OK", the window's default button
    QCOMPARE(ask(QStringLiteral("wait-visible fLab01/Panel2")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab01/StrGrid1"), QPoint(40, 40)));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab01/StrGrid1")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("prepare fLab01/StrGrid1 1 1")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("minus ctrl+minus Right ctrl+KP_Subtract")));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("cell fLab01/StrGrid1 1 1")), QStringLiteral("ok -1"));
    QCOMPARE(ask(QStringLiteral("cell fLab01/StrGrid1 2 1")), QStringLiteral("ok -1"));

    // The result window: each way out by keys, and the grid has the keys again.
    QVERIFY(typeKeys(QStringLiteral("ctrl+2")));
    QTRY_COMPARE_WITH_TIMEOUT(front(), QStringLiteral("ok fLab02"), 5000);
    QVERIFY(click(QStringLiteral("fLab02/btnData")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
    for (const char *keys : {"Escape", "Return", "KP_Enter", "Tab space"}) {
        QVERIFY(click(QStringLiteral("fLab02/btnRez")));
        QCOMPARE(ask(QStringLiteral("wait-visible fLab02rez")), QStringLiteral("ok"));
        QCOMPARE(ask(QStringLiteral("wait-focus fLab02rez/StrGrid1")), QStringLiteral("ok"));
        const QStringList sequence = QString::fromLatin1(keys).split(u' ');
        if (sequence.first() == u"Tab") {
            QVERIFY(typeKeys(QStringLiteral("Tab")));
            QCOMPARE(ask(QStringLiteral("wait-focus fLab02rez/sbClose")), QStringLiteral("ok"));
        }
        QVERIFY(typeKeys(sequence.last()));
        QVERIFY2(ask(QStringLiteral("wait-hidden fLab02rez")) == u"ok", keys);
        QVERIFY2(ask(QStringLiteral("wait-focus fLab02/StrGrid1")) == u"ok", keys);
    }

    // The picture window: Ctrl+3 from it, and Tab round it in the order seen.
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-focus fDesen")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("ctrl+3")));
    QTRY_COMPARE_WITH_TIMEOUT(front(), QStringLiteral("ok fLab03"), 5000);
    QCOMPARE(ask(QStringLiteral("wait-focus fDesen")), QStringLiteral("ok"));
    QStringList walked;
    for (int i = 0; i < 30; ++i) {
        QVERIFY(typeKeys(QStringLiteral("Tab")));
        QTest::qWait(50);
        const QString name = ask(QStringLiteral("focus fMain")).section(u' ', 1, 1);
        if (walked.contains(name))
            break;
        walked << name;
    }
    // One round from wherever it began: the order of the parts, cyclically.
    QStringList parts{QStringLiteral("qt_tabwidget_tabbar"), QStringLiteral("btnPorneste"), QStringLiteral("btnRaport"),
                      QStringLiteral("btnSalvare")};
    if (walked.contains(QStringLiteral("btnExportPasi")))
        parts.insert(3, QStringLiteral("btnExportPasi"));
    QList<qsizetype> at;
    for (const QString &part : parts)
        at << walked.indexOf(part);
    QVERIFY2(!at.contains(-1), qPrintable(walked.join(u' ')));
    int descents = 0;
    for (qsizetype i = 0; i < at.size(); ++i)
        descents += at[(i + 1) % at.size()] < at[i];
    QVERIFY2(descents == 1, qPrintable(walked.join(u' ')));
    QVERIFY(typeKeys(QStringLiteral("Escape")));
    QCOMPARE(ask(QStringLiteral("wait-hidden fDesen")), QStringLiteral("ok"));
}

// Brings a grid forward in its input state with real clicks, as a student.
bool TestXServer::openGrid(const QString &grid)
{
    if (grid == m_openGrid)
        return true;
    const QString lab = grid.left(4);
    if (lab == u"lab1") {
        if (!click(QStringLiteral("fMain/sbLab01")))
            return false;
        if (ask(QStringLiteral("visible fLab01/Panel2")) == u"ok 1" && !click(QStringLiteral("fLab01/BitBtn2")))
            return false; // back to the counts and methods
        const QString method = grid.endsWith(QStringLiteral("incidenta"))   ? QStringLiteral("rbMatInc")
                               : grid.endsWith(QStringLiteral("adiacenta")) ? QStringLiteral("rbMatAd")
                                                                            : QStringLiteral("rbListAd");
        if (ask(QStringLiteral("wait-visible fLab01/BitBtn1")) != u"ok" || !click(QStringLiteral("fLab01/") + method) ||
            !click(QStringLiteral("fLab01/BitBtn1")))
            return false;
    } else {
        const QString n = grid.mid(3, 1);
        if (!click(QStringLiteral("fMain/") + (n == u"4" ? QStringLiteral("spLab04") : QStringLiteral("sbLab0") + n)))
            return false;
        if (ask(QStringLiteral("wait-visible fLab0%1").arg(n)) != u"ok" ||
            !click(QStringLiteral("fLab0%1/btnData").arg(n)))
            return false;
    }
    m_openGrid = grid;
    return true;
}

namespace {

QString gridPath(const QString &grid)
{
    if (grid == u"lab1 incidenta")
        return QStringLiteral("fLab01/StrGrid1");
    if (grid == u"lab1 adiacenta")
        return QStringLiteral("fLab01/StrGrid2");
    if (grid == u"lab1 lista")
        return QStringLiteral("fLab01/StrGrid3");
    return QStringLiteral("fLab0%1/StrGrid1").arg(grid.mid(3, 1));
}

} // namespace

void TestXServer::gridKeys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    for (const char *grid : {"lab2", "lab3", "lab4", "lab1 incidenta", "lab1 adiacenta", "lab1 lista"})
        for (const GridKeyCase &c : kGridKeyCases)
            QTest::addRow("%s: %s", grid, c.name)
                << QString::fromLatin1(grid) << QString::fromLatin1(c.keys) << QString::fromLatin1(c.cell);
}

// Keys typed into an empty cell, then Down; the cell as the program holds it.
void TestXServer::gridKeys()
{
    QFETCH(QString, grid);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QVERIFY(openGrid(grid));
    const QString path = gridPath(grid);
    QCOMPARE(ask(QStringLiteral("wait-focus ") + path), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("prepare %1 1 1").arg(path)), QStringLiteral("ok"));
    QVERIFY(typeKeys(keys + QStringLiteral(" Down")));
    QCOMPARE(ask(QStringLiteral("wait-current %1 1 2").arg(path)), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("cell %1 1 1").arg(path)), QStringLiteral("ok ") + cell);
}

void TestXServer::composedText_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("committed");
    const struct {
        const char *name, *keys, *cell, *committed;
    } rows[] = {
        {"dead key", "1 dead_acute e 2", "12", "\u00e9"},
        {"dead key first", "dead_acute e 3", "3", "\u00e9"},
        {"compose key", "4 Multi_key apostrophe e 5", "45", "\u00e9"},
        {"dead key then space", "8 dead_grave space 9", "89", "`"},
        {"altgr with a letter key", "6 ISO_Level3_Shift+q 7", "67", ""},
    };
    for (const char *grid : {"lab2", "lab1 lista"})
        for (const auto &r : rows)
            QTest::addRow("%s: %s", grid, r.name) << QString::fromLatin1(grid) << QString::fromLatin1(r.keys)
                                                  << QString::fromLatin1(r.cell) << QString::fromUtf8(r.committed);
}

// Dead keys and the compose key make text that the input method commits
// (the probe saw it committed, so the keys did compose), and AltGr a
// letter: none of it gets into a cell.
void TestXServer::composedText()
{
    QFETCH(QString, committed);
    QCOMPARE(ask(QStringLiteral("last-commit any")).left(2), QStringLiteral("ok"));
    gridKeys();
    QCOMPARE(ask(QStringLiteral("last-commit any")), QStringLiteral("ok ") + committed);
}

void TestXServer::pictureBesideTheExercise_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("scale"); // the program's size, "Marime"
    QTest::addColumn<bool>("framed");   // by a window manager
    for (const char *size : {"1024x768", "1366x768", "1920x1080"})
        QTest::newRow(size) << QString::fromLatin1(size) << QString() << false;
    QTest::newRow("1024x768, framed") << QStringLiteral("1024x768") << QString() << true;
    // For a projector: twice the size on a full-HD screen, half as large
    // again on a small one; and so with the frames a desktop draws.
    for (bool framed : {false, true}) {
        const char *frames = framed ? ", framed" : "";
        QTest::addRow("1920x1080 at 200%%%s", frames) << QStringLiteral("1920x1080") << QStringLiteral("2") << framed;
        QTest::addRow("1280x800 at 150%%%s", frames) << QStringLiteral("1280x800") << QStringLiteral("1.5") << framed;
    }
}

// On each screen size: lab 2, F9, then "Lucrare Nr.4" and lab 4's
// "Introducere date" clicked where they are on the screen. The picture and
// the main window have no pixel in common, and each click reaches its
// button: the X server finds the button under the pointer, and the lab
// comes to the front with its grid filled in.
void TestXServer::pictureBesideTheExercise()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);
    QFETCH(bool, framed);
    Server server;
    // The probe takes the scale as the program takes the one in the settings.
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale.toLatin1());
    const auto back = qScopeGuard([&] {
        m_on = &m_main;
        stopServer(server);
        qunsetenv("QT_SCALE_FACTOR");
    });
    QString failed = startScreen(server, size, framed ? Frames::WindowManager : Frames::None);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    failed = startProbe(server);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    if (framed)
        QTRY_VERIFY_WITH_TIMEOUT(
            geometry(QStringLiteral("fMain"), "frame").top() < geometry(QStringLiteral("fMain")).top(), 10000);
    const QStringList wh = size.split(u'x');
    const QRect screen(0, 0, wh[0].toInt(), wh[1].toInt());

    QVERIFY(click(QStringLiteral("fMain/sbLab02")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab02")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab02/btnData")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
    const QRect centred = geometry(QStringLiteral("fMain"), "frame");
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-visible fDesen")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("wait-focus fDesen")), QStringLiteral("ok"));
    QTest::qWait(300);
    auto apart = [&](const char *when) {
        const QRect main = geometry(QStringLiteral("fMain"), "frame");
        const QRect picture = geometry(QStringLiteral("fDesen"), "frame");
        QVERIFY2(!main.isEmpty() && !picture.isEmpty(), when);
        QVERIFY2(!main.intersects(picture), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 and %6,%7 %8x%9")
                                                           .arg(QString::fromLatin1(when))
                                                           .arg(main.x())
                                                           .arg(main.y())
                                                           .arg(main.width())
                                                           .arg(main.height())
                                                           .arg(picture.x())
                                                           .arg(picture.y())
                                                           .arg(picture.width())
                                                           .arg(picture.height())));
        QVERIFY2(screen.contains(main) && screen.contains(picture),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 and %6,%7 %8x%9 on %10x%11")
                                .arg(QString::fromLatin1(when))
                                .arg(main.x())
                                .arg(main.y())
                                .arg(main.width())
                                .arg(main.height())
                                .arg(picture.x())
                                .arg(picture.y())
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        QCOMPARE(main.top(), centred.top());
    };
    apart("opened");
    // Whole in its room: no sideways scrolling, and each of its buttons
    // where the X server finds it under the pointer, inside the window.
    QCOMPARE(ask(QStringLiteral("scroll fDesen/Derulare")).section(u' ', 0, 1), QStringLiteral("ok 0"));
    const QRect pictureFrame = geometry(QStringLiteral("fDesen"), "frame");
    for (const char *button : {"btnInceput", "btnInapoi", "btnInainte", "btnSfirsit", "btnPorneste", "btnRaport",
                               "btnExportPasi", "btnSalvare"}) {
        const QString path = QStringLiteral("fDesen/") + QLatin1String(button);
        const QRect r = geometry(path);
        QVERIFY2(pictureFrame.contains(r), qPrintable(path));
        const QString at = ask(QStringLiteral("at %1 %2").arg(r.center().x()).arg(r.center().y()));
        QVERIFY2(at.startsWith(QStringLiteral("ok ") + QLatin1String(button) + u' '), qPrintable(path + u' ' + at));
    }
    // A few steps, so that the screenshot shows the player's state.
    for (int k = 0; k < 6; ++k)
        QVERIFY(click(QStringLiteral("fDesen/btnInainte")));
    QTest::qWait(300);
    const QString shot = (scale.isEmpty() ? size : size + QStringLiteral("-x") + scale) +
                         (framed ? QStringLiteral("-framed") : QString());
    QCOMPARE(ask(QStringLiteral("screenshot %1/beside-%2-lab2.png").arg(m_shots, shot)), QStringLiteral("ok"));

    // Each button the X server has under the pointer at its centre, clicked.
    auto clickThrough = [&](const QString &path) {
        const QRect r = geometry(path);
        QVERIFY2(!r.isEmpty(), qPrintable(path));
        const QString name = path.section(u'/', -1);
        const QString form = path.section(u'/', 0, 0);
        const QString at = ask(QStringLiteral("at %1 %2").arg(r.center().x()).arg(r.center().y()));
        QVERIFY2(at.startsWith(QStringLiteral("ok ") + name + u' ') && at.contains(u' ' + form),
                 qPrintable(path + QStringLiteral(": ") + at));
        QVERIFY(click(path));
    };
    clickThrough(QStringLiteral("fMain/spLab04"));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab04")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("front any")), QStringLiteral("ok fLab04"));
    clickThrough(QStringLiteral("fLab04/btnData"));
    QCOMPARE(ask(QStringLiteral("wait-hidden fLab04/Panel3")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("cell fLab04/StrGrid1 0 0")), QStringLiteral("ok 1")); // numbered
    QCOMPARE(ask(QStringLiteral("cell fLab04/StrGrid1 1 0")), QStringLiteral("ok 2"));
    apart("lab 4 in front");
    QTest::qWait(500); // the picture follows the grid when typing pauses
    QCOMPARE(ask(QStringLiteral("screenshot %1/beside-%2-lab4.png").arg(m_shots, shot)), QStringLiteral("ok"));
}

// The picture moved by the student, on the real X server, opens there again
// when the program is started again; the main window keeps clear of it.
void TestXServer::picturePlaceKeptForTheNextRun()
{
    Server server;
    const auto back = backToMain(server);
    QString failed = startScreen(server, QStringLiteral("1366x768"));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    failed = startProbe(server);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    QVERIFY(click(QStringLiteral("fMain/Panel5")));
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-visible fDesen")), QStringLiteral("ok"));
    // No window manager here: the window is moved as one would move it.
    QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Desenul grafului$"),
                     QStringLiteral("windowmove"), QStringLiteral("560"), QStringLiteral("60"),
                     QStringLiteral("windowsize"), QStringLiteral("760"), QStringLiteral("650")}));
    QTest::qWait(500);
    const QRect moved = geometry(QStringLiteral("fDesen"), "frame");
    QCOMPARE(moved, QRect(560, 60, 760, 650));
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-hidden fDesen")), QStringLiteral("ok"));

    stopProbe(server);
    failed = startProbe(server);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(click(QStringLiteral("fMain/Panel5")));
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-visible fDesen")), QStringLiteral("ok"));
    QTest::qWait(300);
    QCOMPARE(geometry(QStringLiteral("fDesen"), "frame"), moved);
    // Centred at start, over the picture's place: it steps to its left.
    const QRect main = geometry(QStringLiteral("fMain"), "frame");
    QVERIFY(!main.intersects(moved));
    QVERIFY(QRect(0, 0, 1366, 768).contains(main));
}

// A graph typed into lab 4, the main window closed by the close button of
// its frame (drawn by a window manager), "Salvare" answered and the name the
// save dialog offers taken with Enter; then "tervalo FILE" opens it again,
// lab 4 in front with the graph.
void TestXServer::closeButtonAsksAndSaves()
{
    Server server;
    const auto back = backToMain(server);
    QString failed = startScreen(server, QStringLiteral("1024x768"), Frames::WindowManager);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QTemporaryDir work;
    failed = startProbe(server, {}, {}, work.path());
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    // Framed: the window manager's title bar stands above the client area.
    QTRY_VERIFY_WITH_TIMEOUT(geometry(QStringLiteral("fMain"), "frame").top() < geometry(QStringLiteral("fMain")).top(),
                             10000);

    QVERIFY(click(QStringLiteral("fMain/spLab04")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab04")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab04/btnData")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab04/StrGrid1")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab04/btnClear")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab04/StrGrid1")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("prepare fLab04/StrGrid1 1 0")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("2 Down 1 Down 1 Down")));
    QCOMPARE(ask(QStringLiteral("wait-current fLab04/StrGrid1 1 3")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("prepare fLab04/StrGrid1 2 0")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("3 Down")));
    QCOMPARE(ask(QStringLiteral("wait-current fLab04/StrGrid1 2 1")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("row fLab04/StrGrid1 0")), QStringLiteral("ok 1 2 3"));

    // The close button: the right end of the title bar.
    const QRect frame = geometry(QStringLiteral("fMain"), "frame");
    const int title = geometry(QStringLiteral("fMain")).top() - frame.top();
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(frame.right() - title / 2),
                     QString::number(frame.top() + title / 2), QStringLiteral("click"), QStringLiteral("1")}));
    QCOMPARE(ask(QStringLiteral("wait-visible dlgInchidere")), QStringLiteral("ok"));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("screenshot %1/close-question.png").arg(m_shots)), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("dlgInchidere/btnSalvare")));
    QCOMPARE(ask(QStringLiteral("wait-visible dlgSalvare")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("wait-focus dlgSalvare")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("Return")));
    // Saved, the window closes and the program ends.
    QVERIFY2(server.probe.waitForFinished(10000), "the program did not end");
    QCOMPARE(server.probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.probe.exitCode(), 0);
    const QString file = QDir(work.path()).filePath(QStringLiteral("Lucrarea4.tervalo"));
    QVERIFY2(QFile::exists(file), qPrintable(file));

    failed = startProbe(server, {file}, {}, work.path());
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(ask(QStringLiteral("wait-hidden fLab04/Panel3")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("front any")), QStringLiteral("ok fLab04"));
    QCOMPARE(ask(QStringLiteral("row fLab04/StrGrid1 0")), QStringLiteral("ok 1 2 3"));
    QCOMPARE(ask(QStringLiteral("row fLab04/StrGrid1 1")), QStringLiteral("ok 2 1"));
    QCOMPARE(ask(QStringLiteral("row fLab04/StrGrid1 2")), QStringLiteral("ok 3 1"));
    QCOMPARE(ask(QStringLiteral("row fLab04/StrGrid1 3")), QStringLiteral("ok 4"));
}

// A cell typed into lab 2's example, the program killed (SIGKILL) two
// seconds after the last key; the next start offers the work back, and with
// "Recuperare" clicked lab 2 is in front as it was.
void TestXServer::killedAndBroughtBack()
{
    Server server;
    const auto back = backToMain(server);
    QString failed = startScreen(server, QStringLiteral("1024x768"));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString state = m_settings.filePath(QStringLiteral("state-killed"));
    failed = startProbe(server, {}, state);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    QVERIFY(click(QStringLiteral("fMain/sbLab02")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab02")), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("fLab02/btnData")));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("prepare fLab02/StrGrid1 2 11")), QStringLiteral("ok"));
    QVERIFY(typeKeys(QStringLiteral("2 5 Down")));
    QCOMPARE(ask(QStringLiteral("wait-current fLab02/StrGrid1 2 12")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("cell fLab02/StrGrid1 2 11")), QStringLiteral("ok 25"));
    QTest::qWait(2000);
    server.probe.kill(); // SIGKILL: nothing of the program runs after it
    QVERIFY(server.probe.waitForFinished(10000));
    QCOMPARE(server.probe.exitStatus(), QProcess::CrashExit);

    failed = startProbe(server, {}, state);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(ask(QStringLiteral("wait-visible dlgRecuperare")), QStringLiteral("ok"));
    QTest::qWait(300);
    QCOMPARE(ask(QStringLiteral("screenshot %1/recovery-offer.png").arg(m_shots)), QStringLiteral("ok"));
    QVERIFY(click(QStringLiteral("dlgRecuperare/btnRecuperare")));
    QCOMPARE(ask(QStringLiteral("wait-hidden fLab02/Panel3")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("front any")), QStringLiteral("ok fLab02"));
    QCOMPARE(ask(QStringLiteral("cell fLab02/StrGrid1 2 11")), QStringLiteral("ok 25"));
    QCOMPARE(ask(QStringLiteral("cell fLab02/StrGrid1 1 0")), QStringLiteral("ok 2"));
    QCOMPARE(ask(QStringLiteral("visible fLab02/Panel3")), QStringLiteral("ok 0"));
}

QTEST_GUILESS_MAIN(TestXServer)
#include "tst_xserver.moc"

void TestXServer::textsStandOutOnDarkDesktops_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("scale");
    for (const char *desktop : {"gtk", "kde"}) {
        QTest::addRow("%s dark", desktop) << QString::fromLatin1(desktop) << QString();
        QTest::addRow("%s dark at 200%%", desktop) << QString::fromLatin1(desktop) << QStringLiteral("2");
    }
}

// On a dark desktop, framed by a window manager on a full-HD screen, in each
// look: every text of every window, and of "Graf aleator", stands 4.5:1 from its own ground on the
// X server's picture of the screen. GTK's Adwaita dark comes from the GTK
// theme itself through Qt's GTK platform theme; KDE's dark scheme is handed
// to the probe (Debian has no Qt 6 KDE platform theme).
void TestXServer::textsStandOutOnDarkDesktops()
{
    QFETCH(QString, desktop);
    QFETCH(QString, scale);
    const bool gtk = desktop == u"gtk";
    if (gtk &&
        !QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so")))
        QFAIL("Qt's GTK platform theme is missing: scripts/install-deps.sh installs it (Debian package "
              "qt6-gtk-platformtheme)");
    const QList<QPair<const char *, QByteArray>> variables = {{"QT_SCALE_FACTOR", scale.toLatin1()},
                                                              {"QT_QPA_PLATFORMTHEME", gtk ? "gtk3" : ""},
                                                              {"GTK_THEME", gtk ? "Adwaita:dark" : ""},
                                                              {"TERVALO_XPROBE_DESKTOP", gtk ? "" : "kde-dark"}};
    for (const auto &[name, value] : variables)
        if (!value.isEmpty())
            qputenv(name, value);
    Server server;
    const auto back = qScopeGuard([&] {
        // The look is kept in the settings the other probes read.
        if (server.probe.state() == QProcess::Running)
            ask(QStringLiteral("look actTemaClasica"));
        m_on = &m_main;
        stopServer(server);
        for (const auto &[name, value] : variables)
            qunsetenv(name);
    });
    QString failed = startScreen(server, QStringLiteral("1920x1080"), Frames::WindowManager);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    failed = startProbe(server);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_on = &server;
    QTRY_VERIFY_WITH_TIMEOUT(geometry(QStringLiteral("fMain"), "frame").top() < geometry(QStringLiteral("fMain")).top(),
                             10000);
    // The desktop's palette is dark before the program sets its own: Qt's
    // own is light, so GTK's theme was read.
    const QString window = ask(QStringLiteral("desktop any"));
    QVERIFY2(window.startsWith(QStringLiteral("ok #")) && QColor(window.mid(3)).lightness() < 100, qPrintable(window));
    QCOMPARE(ask(QStringLiteral("wait-focus fLab01")), QStringLiteral("ok"));

    const struct {
        const char *action, *name;
    } looks[] = {{"actTemaClasica", "clasica"}, {"actTemaIntunecata", "intunecata"}, {"actTemaContrast", "contrast"}};
    QStringList faint;
    int measured = 0, windows = 0;
    QString look;
    auto measure = [&](const QString &path, const QString &name) {
        const QString file =
            QStringLiteral("%1/contrast-%2%3-%4-%5.png")
                .arg(m_shots, desktop, scale.isEmpty() ? QString() : QStringLiteral("-x") + scale, look, name);
        const QString answer = ask(QStringLiteral("contrast %1 %2").arg(path, file));
        const QStringList words = answer.split(u' ');
        ++windows;
        measured += words.value(1).toInt();
        if (words.value(0) != u"ok")
            faint << look + u' ' + name + QStringLiteral(": ") + answer;
    };
    auto toFront = [this](int lab) {
        QVERIFY(typeKeys(QStringLiteral("ctrl+%1").arg(lab)));
        QTRY_COMPARE_WITH_TIMEOUT(ask(QStringLiteral("front any")), QStringLiteral("ok fLab0%1").arg(lab), 5000);
    };
    auto eachLook = [&](const std::function<void()> &shots) {
        for (const auto &each : looks) {
            look = QString::fromLatin1(each.name);
            QCOMPARE(ask(QStringLiteral("look ") + QLatin1String(each.action)), QStringLiteral("ok"));
            shots();
            if (QTest::currentTestFailed())
                return;
        }
    };
    // Each lab's title, as the student first meets it.
    eachLook([&] {
        for (int lab = 1; lab <= 4; ++lab) {
            toFront(lab);
            measure(QStringLiteral("fMain"), QStringLiteral("lab%1-titlu").arg(lab));
        }
    });
    if (QTest::currentTestFailed())
        return;
    // Every lab after "Introducere date" (lab 4 with its result), and the
    // picture of lab 3.
    toFront(1);
    QVERIFY(click(QStringLiteral("fLab01/BitBtn1")));
    QCOMPARE(ask(QStringLiteral("wait-visible fLab01/Panel2")), QStringLiteral("ok"));
    for (int lab = 2; lab <= 4; ++lab) {
        toFront(lab);
        QVERIFY(click(QStringLiteral("fLab0%1/btnData").arg(lab)));
        QCOMPARE(ask(QStringLiteral("wait-focus fLab0%1/StrGrid1").arg(lab)), QStringLiteral("ok"));
    }
    QVERIFY(click(QStringLiteral("fLab04/btnRez")));
    toFront(3);
    QVERIFY(typeKeys(QStringLiteral("F9")));
    QCOMPARE(ask(QStringLiteral("wait-visible fDesen")), QStringLiteral("ok"));
    QCOMPARE(ask(QStringLiteral("wait-focus fDesen")), QStringLiteral("ok"));
    QTest::qWait(500); // placed beside the main window
    eachLook([&] {
        for (int lab : {1, 2, 4, 3}) {
            toFront(lab);
            measure(QStringLiteral("fMain"), QStringLiteral("lab%1").arg(lab));
        }
        measure(QStringLiteral("fDesen"), QStringLiteral("desen"));
        // Lab 2's result window, closed again by Escape.
        toFront(2);
        QVERIFY(click(QStringLiteral("fLab02/btnRez")));
        QCOMPARE(ask(QStringLiteral("wait-visible fLab02rez")), QStringLiteral("ok"));
        QTest::qWait(100); // mapped and framed by the window manager
        measure(QStringLiteral("fLab02rez"), QStringLiteral("rezultat"));
        QVERIFY(typeKeys(QStringLiteral("Escape")));
        QCOMPARE(ask(QStringLiteral("wait-hidden fLab02rez")), QStringLiteral("ok"));
        // "Graf aleator" by its key, and with a code it cannot read.
        QCOMPARE(ask(QStringLiteral("wait-focus fLab02/StrGrid1")), QStringLiteral("ok"));
        QVERIFY(typeKeys(QStringLiteral("ctrl+g")));
        QCOMPARE(ask(QStringLiteral("wait-visible dlgGrafAleator")), QStringLiteral("ok"));
        QTest::qWait(100); // mapped and framed by the window manager
        measure(QStringLiteral("dlgGrafAleator"), QStringLiteral("graf-aleator"));
        QVERIFY(click(QStringLiteral("dlgGrafAleator/eCod")));
        QCOMPARE(ask(QStringLiteral("wait-focus dlgGrafAleator/eCod")), QStringLiteral("ok"));
        QVERIFY(typeKeys(QStringLiteral("L 2 minus question question")));
        QVERIFY(click(QStringLiteral("dlgGrafAleator/btnDeschidereCod")));
        QCOMPARE(ask(QStringLiteral("wait-visible dlgGrafAleator/lbProblema")), QStringLiteral("ok"));
        measure(QStringLiteral("dlgGrafAleator"), QStringLiteral("graf-aleator-cod-gresit"));
        QVERIFY(typeKeys(QStringLiteral("Escape")));
        // Closed, the dialog is gone.
        QTRY_VERIFY_WITH_TIMEOUT(ask(QStringLiteral("visible dlgGrafAleator")) != u"ok 1", 5000);
    });
    QCOMPARE(windows, 3 * 12);
    QVERIFY2(measured > 3 * 200, qPrintable(QString::number(measured)));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}
