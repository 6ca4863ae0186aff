// Saving and opening the exercises on the real windows: "Fisier" in the
// status bar and its keys, a round trip of every lab through a file into a
// fresh program, lab 1's list file opened in lab 1 and lab 4, bad files that
// change nothing, the question on closing, the autosave and the work it
// brings back after a crash, and files named at start.
#include "adjlist/AdjListLab.h"
#include "adjlist/ListGrid.h"
#include "classwork/Code.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "platform/GridHistory.h"
#include "platform/StringGrid.h"
#include "representations/Conversions.h"
#include "representations/ULab_01.h"
#include "shell/Autosave.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace shell;
using exercise::Exercise;
using exercise::Input;
using exercise::Lab;
using exercise::Method;
using platform::CellGrid;
using representations::fLab01;

Q_DECLARE_METATYPE(QList<int>)

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileButtonInTheStatusBar();
    void menuByKeyboard();
    void keysInEachWindow_data();
    void keysInEachWindow();
    void roundTrip_data();
    void roundTrip();
    void lab1ListFileOpensInLab1AndLab4();
    void readmeExamples_data();
    void readmeExamples();
    void badFiles_data();
    void badFiles();
    void openRefusesWhatIsNoFile_data();
    void openRefusesWhatIsNoFile();
    void closing_data();
    void closing();
    void autosaveWithinTwoSeconds();
    void autosaveNotPostponedByTyping();
    void autosaveGoesWithTheWork();
    void recovery_data();
    void recovery();
    void untouchedLabsNotOffered();
    void runningProgramsWorkIsNotTaken();
    void normalStartAfterNormalClose();
    void filesNamedAtStart();
    void fullDiskKeepsTheOlderFile_data();
    void autosaveFallsBack_data();
    void autosaveFallsBack();
    void killedWithReadOnlyStateFolder();
    void everyLeftoverOffered_data();
    void everyLeftoverOffered();
    void fullDiskKeepsTheOlderFile();

private:
    void freshProgram();
    void openRefused(const QString &path, int front, const QString &says);

    std::unique_ptr<TervaloSession> session;
    std::unique_ptr<QTemporaryDir> tmp;
};

namespace {

Lab frontLab()
{
    return fMain->files()->front()->lab();
}

QList<Input> allInputs()
{
    QList<Input> inputs;
    for (Exercise *e : fMain->files()->exercises())
        inputs << e->input();
    return inputs;
}

// The first cell where two grids differ, or their sizes; empty when equal.
QString difference(const CellGrid &a, const CellGrid &b)
{
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        return QStringLiteral("size %1x%2, not %3x%4")
            .arg(a.colCount())
            .arg(a.rowCount())
            .arg(b.colCount())
            .arg(b.rowCount());
    QString first;
    a.forEachDifference(b, [&](int c, int r) {
        if (first.isEmpty())
            first = QStringLiteral("cell %1,%2: \"%3\", not \"%4\"").arg(c).arg(r).arg(a.cell(c, r), b.cell(c, r));
    });
    return first;
}

// Labs 2 to 4: the list grid; lab 1: the grid on view.
platform::TStringGrid *inputGrid(int lab)
{
    if (lab != 1)
        return listLab(lab)->StrGrid1;
    return fLab01->StrGrid2->isVisibleTo(fLab01)   ? fLab01->StrGrid2
           : fLab01->StrGrid3->isVisibleTo(fLab01) ? fLab01->StrGrid3
                                                   : fLab01->StrGrid1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts a cell can hold from a file, as the exercises define what they do.
const QStringList kOddTexts = {QStringLiteral("00"), QStringLiteral(" 7"),      QStringLiteral("+3"),
                               QStringLiteral("$A"), QStringLiteral("x"),       QStringLiteral("\"2\""),
                               QStringLiteral(" "),  QStringLiteral("a b"),     QStringLiteral("0x1F"),
                               QStringLiteral("-1"), QStringLiteral("sfirsit"), QStringLiteral("#3"),
                               QStringLiteral("ă"),  QStringLiteral("\\"),      QStringLiteral("1:")};

QString anyText(QRandomGenerator &random)
{
    return random.bounded(2) ? kOddTexts[random.bounded(int(kOddTexts.size()))]
                             : QString::number(random.bounded(1, 30));
}

// A dead process's id, as a lock file that a killed program left names.
qint64 deadPid()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    gone.waitForFinished();
    return gone.processId() > 0 ? gone.processId() : 999999;
}

// The README's examples of the format: every block fenced with ``` whose
// first line is "tervalo 1", each with the newline that ends its last line.
QStringList readmeFileExamples()
{
    QFile file(QStringLiteral(TERVALO_README));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList blocks;
    QString block;
    bool inside = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("```"))) {
            if (inside && block.startsWith(QStringLiteral("tervalo 1\n")))
                blocks << block;
            inside = !inside;
            block.clear();
        } else if (inside) {
            block += line + u'\n';
        }
    }
    return blocks;
}

// The graph a lab's grid holds, in a line per arc or vertex: lab 1's arcs
// from its incidence grid ("1>2"), as the conversions read them; the lists
// of the other labs, a line per vertex with a list ("2:1,,3").
QStringList graphOf(const Input &input)
{
    QStringList graph;
    if (input.lab == Lab::Representations) {
        const CellGrid &inc = input.representations.incidence;
        for (int k = 1; k < inc.rowCount(); ++k) {
            int from = 0, to = 0;
            if (representations::incidenceArc(inc, k, from, to))
                graph << QStringLiteral("%1>%2").arg(from).arg(to);
        }
        return graph;
    }
    for (int r = 0; r < input.lists.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < input.lists.colCount(); ++c)
            cells << input.lists.cell(c, r);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (!cells.isEmpty())
            graph << QStringLiteral("%1:%2").arg(r + 1).arg(cells.join(u','));
    }
    return graph;
}
} // namespace

void TestFiles::initTestCase()
{
    // Closing the main window ends a test, not the test program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestFiles::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    session = std::make_unique<TervaloSession>();
}

void TestFiles::cleanup()
{
    session.reset();
    // Whatever a test left in the state folder goes with it.
    QDir(Autosave::folder()).removeRecursively();
    tmp.reset();
}

// The windows end and start again, as the program does after a close.
void TestFiles::freshProgram()
{
    session.reset();
    session = std::make_unique<TervaloSession>();
}

// In the free end of the status bar, right of the two panels, whole; the
// specified controls where they were.
void TestFiles::fileButtonInTheStatusBar()
{
    QToolButton *button = fMain->sbFisier;
    QCOMPARE(button->parentWidget(), fMain->StatusBar1);
    const QRect place = button->geometry();
    QVERIFY2(QRect(QPoint(0, 0), fMain->StatusBar1->size()).contains(place), "cut off");
    for (const char *panel : {"StatusPanel1", "StatusPanel2"}) {
        const QRect taken = fMain->StatusBar1->findChild<QWidget *>(QString::fromLatin1(panel))->geometry();
        QVERIFY2(!taken.intersects(place), panel);
    }
    QCOMPARE(fMain->StatusBar1->geometry(), QRect(0, 383, 527, 18));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->accessibleName(), QStringLiteral("Fisier"));
    QCOMPARE(button->menu(), fMain->fileMenu());
    const struct {
        const char *name, *text;
        QKeySequence key;
    } actions[] = {{"actDeschidere", "&Deschidere...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                   {"actSalvare", "&Salvare", QKeySequence(Qt::CTRL | Qt::Key_S)},
                   {"actSalvareCa", "Salvare &ca...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}};
    // The file actions first, then the class work's, and apart the language.
    const QList<QAction *> menu = fMain->fileMenu()->actions();
    QVERIFY(menu.size() > 5);
    QVERIFY(menu[3]->isSeparator());
    QVERIFY(menu.last()->menu());
    QCOMPARE(menu.last()->menu()->objectName(), QStringLiteral("mnuLimba"));
    QVERIFY(menu[menu.size() - 2]->isSeparator());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menu[i]->objectName(), QString::fromLatin1(actions[i].name));
        QCOMPARE(menu[i]->text(), QString::fromLatin1(actions[i].text));
        QCOMPARE(menu[i]->shortcut(), actions[i].key);
        QVERIFY(!menu[i]->toolTip().isEmpty());
    }
    // A later feature's action joins the menu with its keys where the others work.
    auto *later = new QAction(QStringLiteral("&Mai tirziu"), fMain);
    later->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    later->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    int triggered = 0;
    connect(later, &QAction::triggered, [&] { ++triggered; });
    fMain->fileMenu()->addAction(later);
    typeIntoLab(3, 1, 0, QStringLiteral("4"));
    focusOn(listLab(3)->StrGrid1);
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    QCOMPARE(triggered, 1);
}

// Alt+F opens the menu; the arrows and Enter choose in it.
void TestFiles::menuByKeyboard()
{
    focusOn(listLab(2)->btnData);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QMenu *menu = fMain->fileMenu();
        QTRY_VERIFY(QApplication::activePopupWidget() == menu);
        shown = true;
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("actDeschidere"));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(fMain, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(shown);
    QTRY_COMPARE(session->ui.openDialogs, 1);
    QVERIFY(!fMain->fileMenu()->isVisible());
}

void TestFiles::keysInEachWindow_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("fromPicture");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("saveOffered"); // empty: the open dialog
    QTest::newRow("lab 2, Ctrl+S") << 2 << false << QKeySequence(Qt::CTRL | Qt::Key_S) << "Lucrarea2.tervalo";
    QTest::newRow("lab 3, Ctrl+O") << 3 << false << QKeySequence(Qt::CTRL | Qt::Key_O) << "";
    QTest::newRow("lab 4, Ctrl+Shift+S") << 4 << false << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                         << "Lucrarea4.tervalo";
    // Lab 1's own Ctrl+S saves its list, as it always did.
    QTest::newRow("lab 1, Ctrl+S") << 1 << false << QKeySequence(Qt::CTRL | Qt::Key_S) << "Kovisto.txt";
    QTest::newRow("lab 1, Ctrl+Shift+S") << 1 << false << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                         << "Lucrarea1.tervalo";
    QTest::newRow("lab 1, Ctrl+O") << 1 << false << QKeySequence(Qt::CTRL | Qt::Key_O) << "";
    QTest::newRow("picture of lab 2, Ctrl+S") << 2 << true << QKeySequence(Qt::CTRL | Qt::Key_S) << "Lucrarea2.tervalo";
    QTest::newRow("picture of lab 1, Ctrl+S") << 1 << true << QKeySequence(Qt::CTRL | Qt::Key_S) << "Lucrarea1.tervalo";
}

// Each key reaches one action, never two: a key that two shortcuts claim
// would run neither.
void TestFiles::keysInEachWindow()
{
    QFETCH(int, lab);
    QFETCH(bool, fromPicture);
    QFETCH(QKeySequence, key);
    QFETCH(QString, saveOffered);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]mbiguous")));
    if (lab == 1) {
        platform::bringToFront(fLab01);
        click(fLab01->BitBtn1); // the work view, where "Save" is
        QVERIFY(fLab01->spSave->isVisible());
    } else {
        typeIntoLab(lab, 1, 0, QStringLiteral("2"));
    }
    if (fromPicture) {
        fMain->sbDesen->click();
        focusOn(fMain->pictureWindow());
    } else {
        focusOn(inputGrid(lab));
    }
    pressKey(key[0]);
    if (saveOffered.isEmpty()) {
        QCOMPARE(session->ui.openDialogs, 1);
        QCOMPARE(session->ui.saveDialogs, 0);
    } else {
        QCOMPARE(session->ui.openDialogs, 0);
        QCOMPARE(session->ui.offeredNames, QStringList{saveOffered});
    }
}

void TestFiles::roundTrip_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("method");
    QTest::newRow("lab 2") << 2 << -1;
    QTest::newRow("lab 3") << 3 << -1;
    QTest::newRow("lab 4") << 4 << -1;
    QTest::newRow("lab 1, incidence matrix") << 1 << int(Method::Incidence);
    QTest::newRow("lab 1, adjacency matrix") << 1 << int(Method::Adjacency);
    QTest::newRow("lab 1, adjacency list") << 1 << int(Method::List);
}

// Typed by keys, with odd texts among the cells (as a teacher's file brings
// them), saved by "Salvare ca...", then opened into a fresh program with
// another lab in front: the lab comes to the front as it was, cell by cell.
void TestFiles::roundTrip()
{
    QFETCH(int, lab);
    QFETCH(int, method);
    const quint32 seed = qEnvironmentVariableIsSet("TERVALO_FILE_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TERVALO_FILE_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (TERVALO_FILE_SEED=%u replays it)", seed, seed);
    QRandomGenerator random(seed);
    Exercise *exercise = exerciseOf(lab);
    if (lab == 1) {
        platform::bringToFront(fLab01);
        const QString counts[] = {QStringLiteral(" 4"), QStringLiteral("+3"), QStringLiteral("$A"),
                                  QStringLiteral("05"), QStringLiteral("6")};
        for (QLineEdit *edit : {fLab01->eVirf, fLab01->eArc}) {
            focusOn(edit);
            edit->selectAll();
            QTest::keyClicks(edit, counts[random.bounded(5)]);
        }
        QRadioButton *choices[] = {fLab01->rbMatInc, fLab01->rbMatAd, fLab01->rbListAd};
        click(choices[method]);
        click(fLab01->BitBtn1);
        QVERIFY(fLab01->Panel2->isVisible());
        // Odd texts in every grid, in its size and beyond it.
        Input odd = exercise->input();
        for (Method m : {Method::Incidence, Method::Adjacency, Method::List})
            for (int k = 0; k < 6; ++k)
                odd.representations.grid(m).setCell(random.bounded(1, 12), random.bounded(1, 12), anyText(random));
        exercise->setInput(odd);
        platform::TStringGrid *grids[] = {fLab01->StrGrid1, fLab01->StrGrid2, fLab01->StrGrid3};
        typeIntoCell(grids[method], 1, 1, QString::number(random.bounded(10)));
        // Another grid on view, after a conversion (which may stop at an odd text).
        QPushButton *conversions[] = {fLab01->btnMatInc, fLab01->btnMatAd, fLab01->btnListAd};
        click(conversions[(method + 1 + random.bounded(2)) % 3]);
    } else {
        typeIntoLab(lab, 1, 0, QStringLiteral("7"));
        Input odd = exercise->input();
        for (int k = 0; k < 40; ++k)
            odd.lists.setCell(random.bounded(1, 14), random.bounded(99), anyText(random));
        exercise->setInput(odd);
        typeIntoCell(inputGrid(lab), 1 + random.bounded(13), random.bounded(20), QStringLiteral("00"));
        typeIntoCell(inputGrid(lab), 2, 98, QString::number(random.bounded(100)));
    }
    session->ui.clear();
    const Input saved = exercise->input();
    const QString path = tmp->filePath(QStringLiteral("exercitiu.tervalo"));
    session->ui.saveAnswers << path;
    focusOn(inputGrid(lab));
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QVERIFY2(QFile::exists(path), "nothing saved");
    QVERIFY(!fMain->files()->holdsUnsavedWork(exercise));

    freshProgram();
    const int other = lab == 3 ? 2 : 3;
    platform::bringToFront(listLab(other));
    session->ui.openAnswers << path;
    focusOn(listLab(other)->btnData);
    pressKey(Qt::CTRL | Qt::Key_O);
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(frontLab(), Lab(lab));
    exercise = exerciseOf(lab);
    if (lab == 1) {
        const exercise::Representations &r = saved.representations;
        QCOMPARE(difference(fLab01->StrGrid1->gridModel()->cells(), r.incidence), QString());
        QCOMPARE(difference(fLab01->StrGrid2->gridModel()->cells(), r.adjacency), QString());
        QCOMPARE(difference(fLab01->StrGrid3->gridModel()->cells(), r.list), QString());
        QCOMPARE(fLab01->eVirf->text(), r.vertices);
        QCOMPARE(fLab01->eArc->text(), r.arcs);
        QVERIFY(fLab01->Panel2->isVisible());
        platform::TStringGrid *grids[] = {fLab01->StrGrid1, fLab01->StrGrid2, fLab01->StrGrid3};
        QVERIFY(grids[int(r.shown)]->isVisible());
    } else {
        QCOMPARE(difference(inputGrid(lab)->gridModel()->cells(), saved.lists), QString());
        QVERIFY(!listLab(lab)->Panel3->isVisible());
    }
    QVERIFY(exercise->input() == saved);
    // One step: undo gives back the lab as the program started it.
    QCOMPARE(exercise->history()->stack()->count(), 1);
    exercise->history()->undo();
    QVERIFY(exercise->input() == exercise::initialInput(Lab(lab)));
}

// The list that lab 1's own "Save" writes opens in lab 1's list method and in
// lab 4's grid, each as typing the same lists there gives.
void TestFiles::lab1ListFileOpensInLab1AndLab4()
{
    const QStringList lists = {QStringLiteral("2 3 0"), QStringLiteral("3 0"), QStringLiteral("1 0"),
                               QStringLiteral("4 0")};
    const auto typeLists = [&](platform::TStringGrid *grid) {
        for (int r = 0; r < lists.size(); ++r) {
            const QStringList cells = lists[r].split(u' ');
            for (int c = 0; c < cells.size(); ++c)
                typeIntoCell(grid, c + 1, r, cells[c]);
        }
    };
    platform::bringToFront(fLab01);
    focusOn(fLab01->eVirf);
    fLab01->eVirf->selectAll();
    QTest::keyClicks(fLab01->eVirf, QStringLiteral("4"));
    focusOn(fLab01->eArc);
    fLab01->eArc->selectAll();
    QTest::keyClicks(fLab01->eArc, QStringLiteral("5"));
    click(fLab01->rbListAd);
    click(fLab01->BitBtn1);
    typeLists(fLab01->StrGrid3);
    const Input typedLab1 = exerciseOf(1)->input();
    const QString path = tmp->filePath(QStringLiteral("lista.txt"));
    session->ui.saveAnswers << path;
    click(fLab01->spSave);
    QCOMPARE(readFile(path), QByteArray("1 - 2 3 0  \r\n2 - 3 0   \r\n3 - 1 0   \r\n4 - 4 0   \r\n"));

    adjlist::TAdjListLab *lab4 = listLab(4);
    platform::bringToFront(lab4);
    click(lab4->btnData);
    click(lab4->btnClear);
    typeLists(lab4->StrGrid1);
    const Input typedLab4 = exerciseOf(4)->input();

    freshProgram();
    for (int lab : {1, 4}) {
        QWidget *front = lab == 1 ? static_cast<QWidget *>(fLab01) : listLab(4);
        platform::bringToFront(static_cast<platform::TForm *>(front));
        session->ui.openAnswers << path;
        fMain->files()->openAction()->trigger();
        QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
        QCOMPARE(frontLab(), Lab(lab));
        const Input opened = exerciseOf(lab)->input();
        const Input &typed = lab == 1 ? typedLab1 : typedLab4;
        if (lab == 1) {
            QCOMPARE(difference(opened.representations.list, typed.representations.list), QString());
            QCOMPARE(opened.representations.vertices, QStringLiteral("4"));
            QCOMPARE(opened.representations.method, Method::List);
            QVERIFY(fLab01->StrGrid3->isVisible());
        } else {
            QCOMPARE(difference(opened.lists, typed.lists), QString());
        }
        QVERIFY(opened == typed);
        // "Salvare" never writes the program's format over the list: it asks.
        session->ui.clear();
        fMain->files()->saveAction()->trigger();
        QCOMPARE(session->ui.offeredNames, QStringList{tmp->filePath(QStringLiteral("lista.tervalo"))});
    }
}

void TestFiles::readmeExamples_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QStringList>("graph");
    QTest::newRow("lab 1, 1>2>3") << 1 << QStringList{"1>2", "2>3"};
    QTest::newRow("lab 4") << 4 << QStringList{"1:2,5", "2:1,,3", "5:1"};
}

// Each example of the format in the README opens as the graph it shows, and
// is what the program writes of it: saved again it is the same text, and
// lab 1's is what a student who types that graph saves.
void TestFiles::readmeExamples()
{
    QFETCH(int, lab);
    QFETCH(QStringList, graph);
    const QStringList all = readmeFileExamples();
    QVERIFY2(all.size() >= 2, TERVALO_README);
    QStringList examples;
    for (const QString &block : all)
        if (block.contains(QStringLiteral("\nlucrarea %1\n").arg(lab)))
            examples << block;
    QCOMPARE(examples.size(), 1);
    const QByteArray example = examples.first().toUtf8();

    const QString path = tmp->filePath(QStringLiteral("exemplu.tervalo"));
    writeFile(path, example);
    session->ui.openAnswers << path;
    fMain->files()->openAction()->trigger();
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(frontLab(), Lab(lab));
    const Input opened = exerciseOf(lab)->input();
    QCOMPARE(graphOf(opened), graph);
    if (lab == 1) {
        // The vertices across row 0 and the arcs down column 0, labelled as
        // "OK" labels them for the example's counts.
        const exercise::Representations &r = opened.representations;
        CellGrid labels = r.incidence;
        representations::setUpIncidenceGrid(labels, r.vertices.toInt(), r.arcs.toInt());
        QCOMPARE(labels.colCount(), r.vertices.toInt() + 1);
        for (int c = 0; c < labels.colCount(); ++c)
            QCOMPARE(r.incidence.cell(c, 0), labels.cell(c, 0));
        for (int row = 0; row < labels.rowCount(); ++row)
            QCOMPARE(r.incidence.cell(0, row), labels.cell(0, row));
    }
    const QString again = tmp->filePath(QStringLiteral("din-nou.tervalo"));
    session->ui.saveAnswers << again;
    focusOn(inputGrid(lab));
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QCOMPARE(QString::fromUtf8(readFile(again)), QString::fromUtf8(example));
    if (lab != 1)
        return;

    // The student types the counts and the arcs into a fresh program; the
    // grid's keys take digits only, so the tail's "-1" comes pasted.
    const exercise::Representations &r = opened.representations;
    freshProgram();
    platform::bringToFront(fLab01);
    for (QLineEdit *edit : {fLab01->eVirf, fLab01->eArc}) {
        focusOn(edit);
        edit->selectAll();
        QTest::keyClicks(edit, edit == fLab01->eVirf ? r.vertices : r.arcs);
    }
    click(fLab01->rbMatInc);
    click(fLab01->BitBtn1);
    for (int k = 1; k <= graph.size(); ++k) {
        const QStringList ends = graph[k - 1].split(u'>');
        QLineEdit *editor = startTypingIntoCell(fLab01->StrGrid1, ends[0].toInt(), k, QStringLiteral("1"));
        QVERIFY(editor);
        QApplication::clipboard()->setText(QStringLiteral("-1"));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        closeCellEditor();
        typeIntoCell(fLab01->StrGrid1, ends[1].toInt(), k, QStringLiteral("1"));
    }
    const QString typed = tmp->filePath(QStringLiteral("tastat.tervalo"));
    session->ui.saveAnswers << typed;
    focusOn(fLab01->StrGrid1);
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QCOMPARE(QString::fromUtf8(readFile(typed)), QString::fromUtf8(example));
}

void TestFiles::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("front");
    QTest::addColumn<QString>("says");
    Input lab4 = exercise::initialInput(Lab::SpanningTree);
    lab4.entered = true;
    lab4.lists = listGrid(QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2; 4: 5; 5: 4"));
    const QByteArray whole = exercise::writeExercise(lab4);
    QTest::newRow("wrong version") << QByteArray("tervalo 2\nlucrarea 4\n1: 2\nsfirsit\n") << 2
                                   << "Linia 1: versiunea 2 a formatului nu este cunoscuta";
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << 2 << "pare trunchiat";
    QByteArray huge("tervalo 1\nlucrarea 2\n");
    while (huge.size() <= exercise::kMaxFileBytes)
        huge += "# " + QByteArray(70, 'x') + '\n';
    QTest::newRow("huge") << huge << 3 << "de cel mult 512 KB";
    QByteArray binary;
    QRandomGenerator random(7);
    for (int i = 0; i < 4096; ++i)
        binary += char(random.bounded(256));
    binary[10] = '\0';
    QTest::newRow("binary") << binary << 4 << "nu este un text";
    QTest::newRow("lines out of order") << QByteArray("tervalo 1\nlucrarea 3\n5: 1\n2: 1\nsfirsit\n") << 2
                                        << "Linia 4: virful 2 vine dupa virful 5";
    QTest::newRow("list lines out of order")
        << QByteArray("1 - 2 \r\n3 - 1 \r\n2 - 3 \r\n") << 4 << "Linia 2: trebuie sa inceapa cu \"2 - \"";
    QTest::newRow("too many vertices") << QByteArray("tervalo 1\nlucrarea 4\n100: 1\nsfirsit\n") << 3
                                       << "Linia 3: \"100\" nu este un virf";
    QByteArray eleven;
    for (int i = 1; i <= 11; ++i)
        eleven += QByteArray::number(i) + " - 0 \r\n";
    QTest::newRow("too many vertices for lab 1") << eleven << 1 << "lucrarea 1 primeste cel mult 10";
    QTest::newRow("no such file") << QByteArray() << 2 << "nu poate fi deschis";
}

// Each bad file gets its message in the error box, naming the file; no grid,
// no undo history and no lab in front changes.
void TestFiles::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, front);
    QFETCH(QString, says);
    const QString path = tmp->filePath(QStringLiteral("rau.tervalo"));
    if (QTest::currentDataTag() != QLatin1String("no such file"))
        writeFile(path, file);
    openRefused(path, front, says);
}

// "Deschidere..." on what is not a regular file is refused at once, never
// blocking on a FIFO or reading on through a device.
void TestFiles::openRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("FIFO") << "fifo"
                          << "este o conducta (FIFO), nu un fisier obisnuit";
    QTest::newRow("/dev/zero through a link") << "zero"
                                              << "este un dispozitiv, nu un fisier obisnuit";
    QTest::newRow("/dev/urandom") << "urandom"
                                  << "este un dispozitiv, nu un fisier obisnuit";
    QTest::newRow("directory") << "dosar"
                               << "este un dosar, nu un fisier";
    QTest::newRow("dangling link") << "rupta"
                                   << "este o legatura spre un fisier care nu exista";
    QTest::newRow("a sparse 4 GB file") << "mare"
                                        << "de cel mult 512 KB";
}

void TestFiles::openRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QString path = tmp->filePath(kind + QStringLiteral(".tervalo"));
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("urandom"))
        path = QStringLiteral("/dev/urandom");
    else if (kind == QLatin1String("dosar"))
        QVERIFY(QDir(tmp->path()).mkdir(kind + QStringLiteral(".tervalo")));
    else if (kind == QLatin1String("rupta"))
        QVERIFY(QFile::link(tmp->filePath(QStringLiteral("lipsa")), path));
    else {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64(1) << 32));
    }
    openRefused(path, 2, says);
}

// Opens `path` by "Deschidere..." with lab `front` in front, and checks that
// the error box names the file and what `says`, and that no grid, no undo
// history and no lab in front changes.
void TestFiles::openRefused(const QString &path, int front, const QString &says)
{
    platform::bringToFront(fLab01);
    click(fLab01->BitBtn1);
    typeIntoCell(fLab01->StrGrid1, 1, 1, QStringLiteral("1"));
    typeIntoLab(2, 1, 0, QStringLiteral("5"));
    typeIntoLab(4, 3, 2, QStringLiteral("9"));
    platform::bringToFront(front == 1 ? static_cast<platform::TForm *>(fLab01) : listLab(front));
    const QList<Input> before = allInputs();
    QList<int> steps;
    for (Exercise *e : fMain->files()->exercises())
        steps << e->history()->stack()->count();
    session->ui.clear();
    session->ui.openAnswers << path;
    fMain->files()->openAction()->trigger();
    QCOMPARE(session->ui.errors().size(), 1);
    const QString message = session->ui.errors().first();
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QCOMPARE(frontLab(), Lab(front));
    const QList<Input> after = allInputs();
    for (int i = 0; i < before.size(); ++i) {
        QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("lab %1 changed").arg(i + 1)));
        QCOMPARE(fMain->files()->exercises()[i]->history()->stack()->count(), steps[i]);
    }
}

void TestFiles::closing_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("saveAnswers"); // the save dialogs' answers, "" cancels
    QTest::addColumn<QList<int>>("askedAbout");   // the labs the one box names
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QList<int>>("savedOnClose");
    const QStringList a{QStringLiteral("a.tervalo")};
    const QStringList ab{QStringLiteral("a.tervalo"), QStringLiteral("b.tervalo")};
    using L = QList<int>;
    QTest::newRow("nothing typed") << "" << L{} << a << L{} << true << L{};
    QTest::newRow("typed, save") << "type2" << L{0} << a << L{2} << true << L{2};
    QTest::newRow("typed, close without saving") << "type2" << L{1} << a << L{2} << true << L{};
    QTest::newRow("typed, go back") << "type2" << L{2} << a << L{2} << false << L{};
    QTest::newRow("typed, Escape") << "type2" << L{} << a << L{2} << false << L{};
    QTest::newRow("typed, save cancelled") << "type2" << L{0} << QStringList{QString()} << L{2} << false << L{};
    QTest::newRow("saved, unchanged") << "type2 save" << L{} << a << L{} << true << L{};
    QTest::newRow("saved, then typed") << "type2 save type2" << L{1} << a << L{2} << true << L{};
    QTest::newRow("opened, unchanged") << "open2" << L{} << a << L{} << true << L{};
    QTest::newRow("typed, undone") << "type2 undo2" << L{} << a << L{} << true << L{};
    QTest::newRow("examples and set-ups only") << "example2 example3 example4 ok1" << L{} << a << L{} << true << L{};
    QTest::newRow("the example cleared") << "example2 clear2" << L{} << a << L{} << true << L{};
    QTest::newRow("lab 4's tree of the example") << "example4 run4" << L{} << a << L{} << true << L{};
    QTest::newRow("lab 4's tree of a typed graph") << "type4 run4" << L{1} << a << L{4} << true << L{};
    QTest::newRow("the example typed over") << "example4 type4" << L{1} << a << L{4} << true << L{};
    QTest::newRow("lab 1 typed") << "ok1 type1" << L{1} << a << L{1} << true << L{};
    QTest::newRow("two labs, one box") << "type4 type2" << L{1} << a << L{2, 4} << true << L{};
    QTest::newRow("two labs, both saved") << "type4 type2" << L{0} << ab << L{2, 4} << true << L{2, 4};
    QTest::newRow("two labs, the second name refused")
        << "type4 type2" << L{0} << QStringList{QStringLiteral("a.tervalo"), QString()} << L{2, 4} << false << L{2};
    QTest::newRow("four labs") << "type1 type2 type3 type4" << L{1} << a << L{1, 2, 3, 4} << true << L{};
}

// Closing the main window asks once, in one box naming every exercise with
// typed work in no file: save them all, close without saving, or go back. A
// normal close takes the autosave with it.
void TestFiles::closing()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QList<int>, askedAbout);
    QFETCH(bool, closes);
    QFETCH(QList<int>, savedOnClose);
    const QString path = tmp->filePath(QStringLiteral("inchidere.tervalo"));
    const QString opened = tmp->filePath(QStringLiteral("deschis.tervalo"));
    int typed = 10;
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        const int lab = step.back().digitValue();
        if (step == u"type1") {
            platform::bringToFront(fLab01);
            if (!fLab01->Panel2->isVisible())
                click(fLab01->BitBtn1);
            typeIntoCell(fLab01->StrGrid1, 1, 3, QString::number(++typed % 2));
        } else if (step.startsWith(u"type")) {
            typeIntoLab(lab, 1, 3, QString::number(++typed));
        } else if (step.startsWith(u"example")) {
            platform::bringToFront(exerciseOf(lab)->window());
            click(listLab(lab)->btnData);
        } else if (step.startsWith(u"clear")) {
            click(listLab(lab)->btnClear);
        } else if (step.startsWith(u"run")) {
            click(listLab(lab)->btnRez);
        } else if (step == u"ok1") {
            platform::bringToFront(fLab01);
            click(fLab01->BitBtn1);
        } else if (step == u"save") {
            session->ui.saveAnswers << path;
            QVERIFY(fMain->files()->save());
            QFile::remove(path);
        } else if (step == u"open2") {
            Input input = exercise::initialInput(Lab::DepthFirst);
            input.entered = true;
            input.lists = listGrid(QStringLiteral("1: 2; 2: 3"));
            writeFile(opened, exercise::writeExercise(input));
            QVERIFY(fMain->files()->openFile(opened));
        } else if (step == u"undo2") {
            while (exerciseOf(2)->history()->stack()->canUndo())
                exerciseOf(2)->history()->undo();
        }
    }
    fMain->autosave()->saveNow();
    fMain->autosave()->flush();
    const QString autosave = fMain->autosave()->fileName();
    QList<Input> before;
    for (int lab = 1; lab <= 4; ++lab)
        before << exerciseOf(lab)->input();
    session->ui.clear();
    session->ui.answers = answers;
    for (const QString &name : saveAnswers)
        session->ui.saveAnswers << (name.isEmpty() ? std::nullopt : std::optional<QString>(tmp->filePath(name)));
    QCOMPARE(fMain->close(), closes);
    QCOMPARE(session->ui.questions.size(), askedAbout.isEmpty() ? 0 : 1);
    QList<int> asked;
    for (const platform::Question &q : session->ui.questions) {
        QCOMPARE(q.name, QStringLiteral("dlgInchidere"));
        QCOMPARE(q.answers.size(), 3);
        QCOMPARE(q.escapeAnswer, 2);
        for (int lab = 1; lab <= 4; ++lab)
            if (q.text.contains(exercise::headingOf(Lab(lab)).title))
                asked << lab;
    }
    QCOMPARE(asked, askedAbout);
    QCOMPARE(fMain->isVisible(), !closes);
    // Each lab saved in the order named, under the name its dialog gave.
    QList<int> saved;
    for (int i = 0; i < saveAnswers.size() && i < askedAbout.size(); ++i) {
        const QString file = tmp->filePath(saveAnswers[i]);
        if (saveAnswers[i].isEmpty() || !QFile::exists(file))
            continue;
        const exercise::ReadResult read = exercise::readExercise(readFile(file));
        QVERIFY(read.input);
        QVERIFY(*read.input == before[askedAbout[i] - 1]);
        saved << askedAbout[i];
    }
    QCOMPARE(saved, savedOnClose);
    // A normal close keeps nothing to offer; going back keeps the autosave.
    if (closes)
        QVERIFY(!QFile::exists(autosave));
    if (!closes && !steps.isEmpty())
        QVERIFY(QFile::exists(autosave));
    for (int lab = 1; lab <= 4; ++lab)
        QVERIFY(exerciseOf(lab)->input() == before[lab - 1]);
}

// The first change reaches the state folder within two seconds, as the
// program's own session file.
void TestFiles::autosaveWithinTwoSeconds()
{
    const QString file = fMain->autosave()->fileName();
    QVERIFY(file.startsWith(Autosave::folder()));
    QVERIFY(!QFile::exists(file)); // nothing written before any work
    typeIntoLab(4, 2, 5, QStringLiteral("31"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 2000);
    fMain->autosave()->flush();
    const exercise::SessionResult read = exercise::readSession(readFile(file));
    QVERIFY2(read.session, qPrintable(read.error));
    QCOMPARE(read.session->inputs.size(), 1);
    QVERIFY(read.session->inputs.first() == exerciseOf(4)->input());
    QCOMPARE(read.session->front, Lab::SpanningTree);
    QVERIFY(QFile::exists(file.chopped(QStringLiteral(".sesiune").size()) + QStringLiteral(".lock")));
}

// Typing on and on never postpones the write: a key every quarter second,
// and the file is there two seconds after the first; once the keys stop,
// the last of them follows within two seconds.
void TestFiles::autosaveNotPostponedByTyping()
{
    const QString file = fMain->autosave()->fileName();
    adjlist::TAdjListLab *lab2 = listLab(2);
    platform::bringToFront(lab2);
    click(lab2->btnData);
    focusOn(lab2->StrGrid1);
    QFile::remove(file);
    QTest::qWait(Autosave::kDelayMs + 200); // the write of "Introducere date" is done
    QFile::remove(file);
    QVERIFY(startTypingIntoCell(lab2->StrGrid1, 1, 20, QStringLiteral("1")));
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QTimer keys;
    keys.setInterval(250);
    connect(&keys, &QTimer::timeout, [] { pressKey(Qt::Key_2); });
    keys.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 2000);
    QVERIFY(sinceFirst.elapsed() <= 2000);
    QTest::qWait(1000);
    keys.stop();
    const QString typed = lab2->StrGrid1->cell(1, 20);
    QVERIFY2(typed.size() > 4, qPrintable(typed));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const exercise::SessionResult read = exercise::readSession(readFile(file));
            return read.session && !read.session->inputs.isEmpty() &&
                   read.session->inputs.first().lists.cell(1, 20) == typed;
        }(),
        2000);
}

// Work undone back to the start leaves nothing to offer: the file goes.
void TestFiles::autosaveGoesWithTheWork()
{
    const QString file = fMain->autosave()->fileName();
    typeIntoLab(3, 1, 1, QStringLiteral("8"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 2000);
    while (exerciseOf(3)->history()->stack()->canUndo())
        exerciseOf(3)->history()->undo();
    QVERIFY(exerciseOf(3)->input() == exercise::initialInput(Lab::BreadthFirst));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(file), 2000);
}

void TestFiles::recovery_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("brought back") << 0;
    QTest::newRow("discarded") << 1;
    QTest::newRow("no answer") << -1;
}

// A program killed with work in lab 1 and lab 2 left its file and a lock
// naming a process that is gone. The next start offers the work once: one
// answer brings both labs back as they were (one undo step each) with lab 2
// in front, the other discards it. Only a box closed without an answer
// keeps it for the next start.
void TestFiles::recovery()
{
    QFETCH(int, answer);
    platform::bringToFront(fLab01);
    click(fLab01->rbMatAd);
    click(fLab01->BitBtn1);
    typeIntoCell(fLab01->StrGrid2, 2, 1, QStringLiteral("1"));
    typeIntoLab(2, 1, 4, QStringLiteral("77"));
    const QString saved = tmp->filePath(QStringLiteral("lab2.tervalo"));
    session->ui.saveAnswers << saved;
    QVERIFY(fMain->files()->save());
    typeIntoLab(2, 2, 4, QStringLiteral("78")); // work past the file
    // Neither the bare example nor work that is all in its file comes back.
    platform::bringToFront(listLab(3));
    click(listLab(3)->btnData);
    typeIntoLab(4, 1, 7, QStringLiteral("3"));
    session->ui.saveAnswers << tmp->filePath(QStringLiteral("lab4.tervalo"));
    QVERIFY(fMain->files()->save());
    platform::bringToFront(listLab(2));
    const QList<Input> work = allInputs();
    fMain->autosave()->saveNow();
    fMain->autosave()->flush();
    const qint64 gone = deadPid();
    const QString base = QDir(Autosave::folder()).filePath(QStringLiteral("lucru-%1-1").arg(gone));
    QVERIFY(QFile::copy(fMain->autosave()->fileName(), base + QStringLiteral(".sesiune")));
    writeFile(base + QStringLiteral(".lock"), QByteArray::number(gone) + "\ntervalo\n\n");
    freshProgram();

    session->ui.answers << answer;
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), 1);
    const platform::Question &offer = session->ui.questions.first();
    QCOMPARE(offer.name, QStringLiteral("dlgRecuperare"));
    QCOMPARE(offer.answers.size(), 2);
    QVERIFY2(offer.text.contains(QStringLiteral("Lucrarea de laborator Nr.1")) &&
                 offer.text.contains(QStringLiteral("Lucrarea de laborator Nr.2")) &&
                 !offer.text.contains(QStringLiteral("Nr.3")) && !offer.text.contains(QStringLiteral("Nr.4")),
             qPrintable(offer.text));
    const QList<Input> now = allInputs();
    for (int i = 0; i < 4; ++i) {
        const Input expected = answer == 0 && i < 2 ? work[i] : exercise::initialInput(Lab(i + 1));
        QVERIFY2(now[i] == expected, qPrintable(QStringLiteral("lab %1").arg(i + 1)));
    }
    if (answer == 0) {
        QCOMPARE(frontLab(), Lab::DepthFirst);
        QCOMPARE(fMain->files()->fileOf(Lab::DepthFirst), saved);
        QVERIFY(fMain->files()->holdsUnsavedWork(exerciseOf(2)));
        QCOMPARE(exerciseOf(2)->history()->stack()->count(), 1);
        // Kept at once as this program's own work.
        const exercise::SessionResult own = exercise::readSession(readFile(fMain->autosave()->fileName()));
        QVERIFY2(own.session && own.session->inputs.size() == 2, qPrintable(own.error));
    }
    QCOMPARE(QFile::exists(base + QStringLiteral(".sesiune")), answer == -1);
    QVERIFY(!QFile::exists(base + QStringLiteral(".lock")));

    // Offered once: the next start asks again only when there was no answer.
    freshProgram();
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), answer == -1 ? 1 : 0);
}

// A program of before, which kept its untouched labs too, left only the
// example and lab 1's set-up: nothing is offered, and its file goes.
void TestFiles::untouchedLabsNotOffered()
{
    exercise::Session left;
    Input example = exercise::initialInput(Lab::SpanningTree);
    example.entered = true;
    example.lists = adjlist::exampleGrid(adjlist::exampleGraph());
    for (int row = 0; row < example.lists.rowCount(); ++row)
        example.lists.setCell(0, row, QString::number(row + 1));
    Input setUp = exercise::initialInput(Lab::Representations);
    setUp.entered = true;
    setUp.representations.incidence = platform::CellGrid(3, 2);
    for (const auto &[col, row, text] : {std::tuple{1, 0, "x1"}, {2, 0, "x2"}, {0, 1, "u1"}, {1, 1, "0"}, {2, 1, "0"}})
        setUp.representations.incidence.setCell(col, row, QString::fromLatin1(text));
    left.inputs << example << setUp;
    QVERIFY(!exercise::holdsTypedWork(example) && !exercise::holdsTypedWork(setUp));
    const qint64 gone = deadPid();
    QVERIFY(QDir().mkpath(Autosave::folder()));
    const QString base = QDir(Autosave::folder()).filePath(QStringLiteral("lucru-%1-1").arg(gone));
    writeFile(base + QStringLiteral(".sesiune"), exercise::writeSession(left));
    writeFile(base + QStringLiteral(".lock"), QByteArray::number(gone) + "\ntervalo\n\n");
    freshProgram();
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), 0);
    QVERIFY(!QFile::exists(base + QStringLiteral(".sesiune")));
    QVERIFY(exerciseOf(4)->input() == exercise::initialInput(Lab::SpanningTree));
}

// Another program running at once keeps its work: its lock is held.
void TestFiles::runningProgramsWorkIsNotTaken()
{
    typeIntoLab(4, 1, 0, QStringLiteral("3"));
    fMain->autosave()->saveNow();
    fMain->autosave()->flush();
    const QString base = QDir(Autosave::folder()).filePath(QStringLiteral("lucru-1-2"));
    QVERIFY(QFile::copy(fMain->autosave()->fileName(), base + QStringLiteral(".sesiune")));
    QLockFile running(base + QStringLiteral(".lock"));
    QVERIFY(running.tryLock(0));
    freshProgram();
    startTervalo({});
    QVERIFY(session->ui.questions.isEmpty());
    QVERIFY(QFile::exists(base + QStringLiteral(".sesiune")));
    QVERIFY(exerciseOf(4)->input() == exercise::initialInput(Lab::SpanningTree));
}

// After a normal close the program starts as it always did: no box, no grid
// filled.
void TestFiles::normalStartAfterNormalClose()
{
    typeIntoLab(2, 1, 0, QStringLiteral("4"));
    typeIntoLab(3, 1, 0, QStringLiteral("4"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fMain->autosave()->fileName()), 2000);
    session->ui.answers = {1, 1};
    QVERIFY(fMain->close());
    freshProgram();
    startTervalo({});
    QVERIFY(session->ui.boxes.isEmpty());
    QVERIFY(session->ui.questions.isEmpty());
    QCOMPARE(frontLab(), Lab::Representations);
    for (int lab = 1; lab <= 4; ++lab)
        QVERIFY(exerciseOf(lab)->input() == exercise::initialInput(Lab(lab)));
    QVERIFY(QDir(Autosave::folder()).entryList(QDir::Files).isEmpty());
}

// "tervalo FILE": the files open once the windows are up, each in its lab; a
// file that cannot be read is said so and the others still open.
void TestFiles::filesNamedAtStart()
{
    Input lab3 = exercise::initialInput(Lab::BreadthFirst);
    lab3.entered = true;
    lab3.lists = listGrid(QStringLiteral("1: 2, 3; 3: 4"));
    for (int r = 0; r < 99; ++r)
        lab3.lists.setCell(0, r, QString::number(r + 1));
    const QString good = tmp->filePath(QStringLiteral("tema.tervalo"));
    writeFile(good, exercise::writeExercise(lab3));
    // A FIFO named at start is refused at once and does not stop the others.
    const QString fifo = tmp->filePath(QStringLiteral("conducta.tervalo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    startTervalo({tmp->filePath(QStringLiteral("lipsa.tervalo")), fifo, good});
    QCOMPARE(session->ui.errors().size(), 2);
    QVERIFY(session->ui.errors().first().contains(QStringLiteral("lipsa.tervalo")));
    QVERIFY(session->ui.errors().at(1).contains(fifo + QStringLiteral(" nu poate fi deschis: este o conducta")));
    QCOMPARE(frontLab(), Lab::BreadthFirst);
    QVERIFY(exerciseOf(3)->input() == lab3);
    QCOMPARE(fMain->files()->fileOf(Lab::BreadthFirst), good);
}

namespace {

constexpr uid_t kNobody = 65534;

// A small filesystem of the test's own, mounted for it and full: a folder
// where the other user may write the file but create nothing in it (read
// only), and one where it may create files. The other user's home is on the
// ordinary disk. As root, file modes would not hold: the writers run as
// nobody.
struct FullDisk {
    QTemporaryDir place;
    QTemporaryDir home;
    QString disk, readOnly, writable;

    QString mount()
    {
        disk = place.filePath(QStringLiteral("disk"));
        readOnly = disk + QStringLiteral("/ro");
        writable = disk + QStringLiteral("/rw");
        if (!QDir().mkpath(disk) ||
            ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755"))
            return QStringLiteral("mounting a tmpfs at %1: %2").arg(disk, QString::fromLocal8Bit(strerror(errno)));
        for (const QString &folder : {readOnly, writable})
            QDir().mkpath(folder);
        for (const QString &folder : {place.path(), home.path()})
            ::chmod(QFile::encodeName(folder).constData(), 0755);
        return handOver(home.path());
    }
    // The older file, the other user's, in the folder.
    void hold(const QString &file, const QByteArray &bytes)
    {
        writeFile(file, bytes);
        const QString trouble = handOver(file);
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    }
    // The file or folder made the other user's; what went wrong, if anything.
    static QString handOver(const QString &path)
    {
        if (::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
            return QStringLiteral("chown %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return QString();
    }
    // Read-only for the other user from here on, and not a byte left free.
    QString fill()
    {
        ::chmod(QFile::encodeName(readOnly).constData(), 0555);
        for (const QString &folder : {readOnly, writable})
            if (const QString trouble = handOver(folder); !trouble.isEmpty())
                return trouble;
        QFile filler(disk + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return filler.errorString();
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return QString();
    }
    ~FullDisk()
    {
        if (!disk.isEmpty())
            ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    }
};

// The writer as nobody; what it printed on either output.
QString runAsNobody(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char *variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(variable), home + u'/' + QString::fromLatin1(variable).toLower());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                              QStringLiteral("--clear-groups"), program} +
                      arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("(no end: %1)").arg(process.errorString());
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

void TestFiles::fullDiskKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // "@" for the file
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnlyFolder");
    const QString probe = QStringLiteral(TERVALO_SAVE_PROBE);
    const QString program = QStringLiteral(TERVALO_PROGRAM);
    const QString code = classwork::formatCode({2, classwork::sizeRange(2).preset, 11});
    const struct {
        const char *writer;
        QString program;
        QStringList arguments;
        const char *name;
    } writers[] = {
        {"exercise", probe, {"exercise", "@"}, "lab2.tervalo"},
        {"lab 1's list", probe, {"lab1", "@"}, "lista.txt"},
        {"report", probe, {"report", "@"}, "Raport.pdf"},
        {"picture", probe, {"picture", "@"}, "Desen.png"},
        {"slides", program, {"--pasi", "@", "--cod", code}, "pasi.pdf"},
        {"animation", program, {"--pasi", "@", "--cod", code}, "pasi.gif"},
        {"sheets", program, {"--fise", "@", "--lucrarea", "2", "--numar", "2"}, "fise.pdf"},
        {"key", program, {"--cheie", "@", "--lucrarea", "2", "--numar", "2"}, "cheie.pdf"},
        {"verdicts", program, {"--verifica", "~/raspunsuri.csv", "--rezultat", "@"}, "verdicte.csv"},
    };
    for (const auto &w : writers)
        for (bool readOnly : {true, false})
            QTest::addRow("%s, %s", w.writer, readOnly ? "read-only folder" : "full disk")
                << w.program << w.arguments << QString::fromLatin1(w.name) << readOnly;
}

// In a folder where the student may write the file but create no other,
// and on a disk with no room left, every writer leaves the older file byte
// for byte as it was and nothing beside it, and says which file and why.
void TestFiles::fullDiskKeepsTheOlderFile()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(bool, readOnlyFolder);
    if (::geteuid() != 0)
        QSKIP("mounting a filesystem and writing as another user need root (CI runs the tests as root)");
    FullDisk disk;
    const QString mounted = disk.mount();
    QVERIFY2(mounted.isEmpty(), qPrintable(mounted));
    const QString folder = readOnlyFolder ? disk.readOnly : disk.writable;
    const QString file = folder + u'/' + name;
    const QByteArray older("the older file, whole\n");
    disk.hold(file, older);
    writeFile(disk.home.filePath(QStringLiteral("raspunsuri.csv")),
              "nume,cod,raspuns\nAna," + classwork::formatCode({2, classwork::sizeRange(2).preset, 11}).toLatin1() +
                  ",1 2 3\n");
    const QString filled = disk.fill();
    QVERIFY2(filled.isEmpty(), qPrintable(filled));
    for (QString &argument : arguments)
        argument = argument == u'@' ? file : QString(argument).replace(u'~', disk.home.path());

    const QString said = runAsNobody(program, arguments, disk.home.path());
    QCOMPARE(readFile(file), older);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{name});
    const QString cause =
        readOnlyFolder ? QStringLiteral("nu aveti drept de scriere") : QStringLiteral("nu mai este loc pe disc");
    QVERIFY2(said.contains(file) && said.contains(cause) && said.contains(QStringLiteral("a ramas neschimbat")),
             qPrintable(said));
    if (readOnlyFolder) // the folder named, and what to do
        QVERIFY2(said.contains(QStringLiteral("in dosarul %1 nu se poate crea un fisier nou").arg(folder)) &&
                     said.contains(QStringLiteral("Salvati in alt dosar")),
                 qPrintable(said));
}

namespace {

// Environment variables set for a test and put back after it.
class Environment {
public:
    ~Environment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            qputenv(it.key().constData(), it.value());
    }
    void set(const char *name, const QString &value)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name, qgetenv(name));
        qputenv(name, value.toLocal8Bit());
    }

private:
    QHash<QByteArray, QByteArray> m_saved;
};

QLabel *autosaveMark()
{
    return fMain->StatusBar1->findChild<QLabel *>(QStringLiteral("lblAutosalvare"));
}

} // namespace

void TestFiles::autosaveFallsBack_data()
{
    QTest::addColumn<int>("blocked"); // of the state, cache and runtime folders, the first ones
    QTest::newRow("state folder") << 1;
    QTest::newRow("state and cache folders") << 2;
    QTest::newRow("every folder") << 3;
}

// A place that cannot be made, as root too: its parent is a file. The work
// goes to the next place that takes it, the status bar says so, and one box
// names the place or says that the work is kept nowhere.
void TestFiles::autosaveFallsBack()
{
    QFETCH(int, blocked);
    Environment env;
    writeFile(tmp->filePath(QStringLiteral("file")), "not a folder\n");
    const char *variables[] = {"XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
    for (int i = 0; i < 3; ++i)
        env.set(variables[i], tmp->filePath(i < blocked ? QStringLiteral("file/%1").arg(i) : QString::number(i)));
    freshProgram();
    const QStringList places = Autosave::folders();
    QCOMPARE(places.size(), 3);
    QVERIFY(!autosaveMark()->isVisibleTo(fMain));

    typeIntoLab(3, 1, 0, QStringLiteral("4"));
    QTRY_VERIFY_WITH_TIMEOUT(fMain->autosave()->place() != Autosave::folder(), 3000);
    fMain->autosave()->flush();
    const QString place = places.value(blocked);
    QCOMPARE(fMain->autosave()->place(), place);
    QVERIFY(autosaveMark()->isVisibleTo(fMain));
    QCOMPARE(session->ui.boxes.size(), 1);
    const QString told = session->ui.boxes.first().text;
    QCOMPARE(autosaveMark()->toolTip(), told);
    QVERIFY2(told.contains(QStringLiteral("(nu aveti drept de scriere)")) ||
                 told.contains(QStringLiteral("(o parte a caii nu este un dosar)")),
             qPrintable(told));
    if (place.isEmpty()) {
        QCOMPARE(autosaveMark()->text(), QStringLiteral("Lucru neprotejat"));
        QVERIFY2(told.contains(QStringLiteral("nicaieri")) && told.contains(QStringLiteral("Ctrl+S")),
                 qPrintable(told));
        QVERIFY(fMain->autosave()->fileName().isEmpty());
    } else {
        QCOMPARE(autosaveMark()->text(), QStringLiteral("Pastrat in alt loc"));
        QVERIFY2(told.contains(Autosave::folder()) && told.contains(place), qPrintable(told));
        const exercise::SessionResult kept = exercise::readSession(readFile(fMain->autosave()->fileName()));
        QVERIFY2(kept.session && kept.session->inputs.first() == exerciseOf(3)->input(), qPrintable(kept.error));
    }
    // Said once: more work, no other box.
    typeIntoLab(3, 2, 0, QStringLiteral("5"));
    fMain->autosave()->saveNow();
    fMain->autosave()->flush();
    QCOMPARE(session->ui.boxes.size(), 1);
    // Between the specified panels and "Fisier", touching neither.
    const QRect mark = autosaveMark()->geometry();
    for (const char *name : {"StatusPanel1", "StatusPanel2", "sbFisier"}) {
        auto *other = fMain->StatusBar1->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(other && !other->geometry().intersects(mark), name);
    }
    QCOMPARE(fMain->StatusBar1->findChild<QWidget *>(QStringLiteral("StatusPanel2"))->geometry(),
             QRect(150, 2, 200, 16));
    QVERIFY(QRect(QPoint(0, 0), fMain->StatusBar1->size()).contains(mark));
}

// A state folder the student cannot write, a program killed with work in
// it: the work was in the cache folder, and the next start gives it back.
void TestFiles::killedWithReadOnlyStateFolder()
{
    if (::geteuid() != 0)
        QSKIP("writing as another user needs root (CI runs the tests as root)");
    QTemporaryDir place;
    ::chmod(QFile::encodeName(place.path()).constData(), 0755);
    const QString state = place.filePath(QStringLiteral("state")), cache = place.filePath(QStringLiteral("cache")),
                  home = place.filePath(QStringLiteral("home"));
    for (const QString &folder : {state, cache, home})
        QVERIFY(QDir().mkpath(folder));
    for (const QString &folder : {cache, home}) // the state folder stays root's, read-only for nobody
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                   QStringLiteral("--clear-groups"), QStringLiteral(TERVALO_SAVE_PROBE), QStringLiteral("autosave")});
    QString said;
    QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromLocal8Bit(program.readAllStandardOutput())).contains("ready\n"),
                             30000);
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    const QString kept = cache + QStringLiteral("/tervalo");
    QVERIFY2(said.contains(QStringLiteral("written: yes\nplace: %1\n").arg(kept)), qPrintable(said));
    QVERIFY2(
        said.contains(QStringLiteral("nu pot fi pastrate automat in %1/tervalo (nu aveti drept de scriere). Ele se "
                                     "pastreaza in %2.")
                          .arg(state, kept)),
        qPrintable(said));
    QVERIFY(QDir(state).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    Environment here;
    here.set("XDG_STATE_HOME", state);
    here.set("XDG_CACHE_HOME", cache);
    freshProgram();
    session->ui.answers << 0;
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), 1);
    QVERIFY2(session->ui.questions.first().text.contains(QStringLiteral("Lucrarea de laborator Nr.4")),
             qPrintable(session->ui.questions.first().text));
    QCOMPARE(exerciseOf(4)->input().lists.cell(1, 0), QStringLiteral("3"));
    QCOMPARE(frontLab(), Lab::SpanningTree);
    QVERIFY(QDir(kept).entryList({QStringLiteral("*.sesiune")}, QDir::Files).isEmpty());
    freshProgram(); // a normal end: its own work goes before the folders do
}

void TestFiles::everyLeftoverOffered_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("brought back") << 0;
    QTest::newRow("discarded") << 1;
}

// Three programs gone without closing, two in the state folder and one in
// the cache, and one still running: one box lists the three programs' work,
// each lab with its time, and not the running one's. Brought back, each lab
// gets its newest work; lab 2's older work waits for the next start, as the
// box says. The running program's file is never touched.
void TestFiles::everyLeftoverOffered()
{
    QFETCH(int, answer);
    const auto work = [](Lab lab, const QString &graph) {
        Input input = exercise::initialInput(lab);
        input.entered = true;
        input.lists = listGrid(graph);
        return input;
    };
    const QString state = Autosave::folder(), cache = Autosave::folders().value(1);
    QVERIFY(QDir().mkpath(state) && QDir().mkpath(cache));
    const QDateTime now = QDateTime::currentDateTime();
    struct Left {
        QString base;
        QList<Input> inputs;
        QDateTime time;
    };
    const QList<Left> dead = {
        {cache + QStringLiteral("/lucru-%1-1").arg(deadPid()), {work(Lab::SpanningTree, QStringLiteral("1: 2"))}, now},
        {state + QStringLiteral("/lucru-%1-2").arg(deadPid()),
         {work(Lab::DepthFirst, QStringLiteral("1: 3")), work(Lab::BreadthFirst, QStringLiteral("1: 4"))},
         now.addSecs(-60)},
        {state + QStringLiteral("/lucru-%1-3").arg(deadPid()),
         {work(Lab::DepthFirst, QStringLiteral("1: 2"))},
         now.addSecs(-7200)},
    };
    for (const Left &left : dead) {
        exercise::Session s;
        s.inputs = left.inputs;
        s.front = left.inputs.first().lab;
        writeFile(left.base + QStringLiteral(".sesiune"), exercise::writeSession(s));
        QFile data(left.base + QStringLiteral(".sesiune"));
        QVERIFY(data.open(QIODevice::ReadWrite) && data.setFileTime(left.time, QFileDevice::FileModificationTime));
        writeFile(left.base + QStringLiteral(".lock"), QByteArray::number(deadPid()) + "\ntervalo\n\n");
    }
    // A fourth, whose file cannot be read: said, and kept aside.
    const QString broken = state + QStringLiteral("/lucru-%1-5").arg(deadPid());
    writeFile(broken + QStringLiteral(".sesiune"), "tervalo-sesiune 1\nlucrarea 9\n");
    const QString live = state + QStringLiteral("/lucru-1-4");
    exercise::Session running;
    running.inputs = {work(Lab::BreadthFirst, QStringLiteral("1: 5"))};
    const QByteArray runningBytes = exercise::writeSession(running);
    writeFile(live + QStringLiteral(".sesiune"), runningBytes);
    QLockFile runningLock(live + QStringLiteral(".lock"));
    QVERIFY(runningLock.tryLock(0));

    freshProgram();
    session->ui.answers << answer;
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), 1);
    const QString text = session->ui.questions.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("3 programe Tervalo")), qPrintable(text));
    const QStringList lines = text.split(u'\n').filter(QStringLiteral("Lucrarea de laborator"));
    const auto at = [](const QDateTime &time) { return time.toString(QStringLiteral("dd.MM.yyyy HH:mm")); };
    const QStringList expected = {
        QStringLiteral("   Lucrarea de laborator Nr.4, %1").arg(at(now)),
        QStringLiteral("   Lucrarea de laborator Nr.2, %1").arg(at(now.addSecs(-60))),
        QStringLiteral("   Lucrarea de laborator Nr.3, %1").arg(at(now.addSecs(-60))),
        QStringLiteral("   Lucrarea de laborator Nr.2, %1 (la pornirea urmatoare)").arg(at(now.addSecs(-7200))),
    };
    QCOMPARE(lines, expected);
    QVERIFY(text.contains(QStringLiteral("oferite la pornirea urmatoare")));
    QCOMPARE(session->ui.errors().size(), 1);
    QVERIFY2(session->ui.errors().first().contains(broken + QStringLiteral(".necitit")),
             qPrintable(session->ui.errors().first()));
    QVERIFY(!QFile::exists(broken + QStringLiteral(".sesiune")));
    QVERIFY(QFile::exists(broken + QStringLiteral(".necitit")));

    QCOMPARE(readFile(live + QStringLiteral(".sesiune")), runningBytes);
    QVERIFY(QFile::exists(live + QStringLiteral(".lock")));
    QVERIFY(!QFile::exists(dead[0].base + QStringLiteral(".sesiune")));
    QVERIFY(!QFile::exists(dead[1].base + QStringLiteral(".sesiune")));
    QCOMPARE(QFile::exists(dead[2].base + QStringLiteral(".sesiune")), answer == 0);
    if (answer == 1) {
        for (int lab = 1; lab <= 4; ++lab)
            QVERIFY(exerciseOf(lab)->input() == exercise::initialInput(Lab(lab)));
        return;
    }
    // In their file form: a grid's size beyond its texts is the window's.
    const auto same = [](int lab, const Input &expected) {
        return exercise::writeExercise(exerciseOf(lab)->input()) == exercise::writeExercise(expected);
    };
    QVERIFY(same(4, dead[0].inputs[0]));
    QVERIFY(same(2, dead[1].inputs[0]));
    QVERIFY(same(3, dead[1].inputs[1]));
    QCOMPARE(frontLab(), Lab::SpanningTree);

    // The older work of lab 2, alone, at the next start.
    session->ui.answers = {1, 1, 1, 1};
    freshProgram();
    session->ui.answers << 0;
    startTervalo({});
    QCOMPARE(session->ui.questions.size(), 1);
    QVERIFY(session->ui.errors().isEmpty()); // the unreadable file is not read again
    QCOMPARE(session->ui.questions.first().text.split(u'\n').filter(QStringLiteral("Lucrarea de laborator")),
             QStringList{QStringLiteral("   Lucrarea de laborator Nr.2, %1").arg(at(now.addSecs(-7200)))});
    QVERIFY(same(2, dead[2].inputs[0]));
    QCOMPARE(readFile(live + QStringLiteral(".sesiune")), runningBytes);
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
