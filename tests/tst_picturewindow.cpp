// "Desenul grafului": each lab's picture built from its grids, the window that
// follows the front exercise live, the result drawn on it, its export, how it
// opens and closes, where it goes on the screen and how it lays itself out.
//
// Offscreen, the test's screens are a 1366 x 768 one with a 1024 x 768 one to
// its right (initMain), so that the main window and the picture are placed
// as on a student's screen.
#include "classwork/CodeInput.h"
#include "picture/GraphView.h"
#include "picture/LabPictures.h"
#include "picture/PictureWindow.h"
#include "picture/PracticeBox.h"
#include "picture/StepPlayer.h"
#include "picture/TextLine.h"
#include "platform/Glyphs.h"
#include "platform/GridHistory.h"
#include "representations/Conversions.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/RandomGrids.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace shell;
using namespace picture;
using namespace adjlist;

class TestPictureWindow : public QObject {
    Q_OBJECT
public:
    static void initMain();

private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void pictureOfEachLab_data();
    void pictureOfEachLab();
    void picturesReadCellsAsTheExercise();
    void opensAndCloses();
    void tabFollowsTheEye_data();
    void tabFollowsTheEye();
    void followsTheFrontExercise();
    void liveWhileTyping();
    void orderBadgesEqualTheResultRow_data();
    void orderBadgesEqualTheResultRow();
    void spanningMarksEqualTheEmptiedCells();
    void spanningKeepsThePlaces_data();
    void spanningKeepsThePlaces();
    void exportThroughTheWindow_data();
    void exportThroughTheWindow();
    void sideBySide_data();
    void sideBySide();
    void opensBesideTheMainWindow();
    void studentsPlaceKept();
    void studentsPlaceOffTheScreens();
    void narrowLayoutShowsTabs();
    void wholeInTheRoomPlacementGives_data();
    void wholeInTheRoomPlacementGives();
    void longCellKeepsTheWidth_data();
    void longCellKeepsTheWidth();
    void controlsStayWhilePlaying_data();
    void controlsStayWhilePlaying();
    void stepKeptAcrossCloseAndOpen();
    void undoKeysFromThePicture_data();
    void undoKeysFromThePicture();
    void pseudocodeWrapsUnderItsText();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

Q_DECLARE_METATYPE(picture::Representation)

// The picture as text: the vertices in order, then each edge "a>b" (directed)
// or "a-b", with its label and a style mark: "*" followed, "~" faint.
static QString describe(const Picture &p)
{
    QStringList names, edges;
    for (const Vertex &v : p.vertices)
        names << v.name + (v.badge.isEmpty() ? QString() : u'(' + v.badge + u')');
    for (const Edge &e : p.edges) {
        QString text = p.vertices[e.from].name + (e.directed ? u'>' : u'-') + p.vertices[e.to].name;
        if (!e.label.isEmpty())
            text += u':' + e.label;
        if (e.style == EdgeStyle::Followed)
            text += u'*';
        else if (e.style == EdgeStyle::Faint)
            text += u'~';
        edges << text;
    }
    return names.join(u' ') + QStringLiteral(" | ") + edges.join(u' ');
}

void TestPictureWindow::pictureOfEachLab_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("status");
    const QString none;
    // Labs 2 and 3 read a list to its first "" or "0", lab 4 every cell.
    QTest::newRow("tree") << 2 << "1: 2, 3; 2: 4"
                          << "1 2 3 4 | 1>2 1>3 2>4" << none;
    QTest::newRow("tree: a hole ends the list") << 3 << "1: 2, _, 3"
                                                << "1 2 | 1>2" << none;
    QTest::newRow("tree: a repeat is a second arc") << 2 << "1: 2, 2"
                                                    << "1 2 | 1>2 1>2" << none;
    QTest::newRow("tree: letters left out") << 2 << "1: 2, x, 3; 2: 4"
                                            << "1 2 3 4 | 1>2 1>3 2>4"
                                            << "Celula (rindul 1, coloana 2): \"x\" nu este un numar de virf";
    QTest::newRow("tree: 00 is the vertex 0 the walks write") << 3 << "1: 2; 2: 00, 5"
                                                              << "1 0 2 5 | 1>2 2>0 2>5" << none;
    QTest::newRow("tree: any whole number is a vertex") << 2 << "1: -1, +3,  7, $A"
                                                        << "1 -1 3 7 10 | 1>-1 1>3 1>7 1>10" << none;
    QTest::newRow("graph: 00 is no neighbour") << 4 << "1: 00, 2; 2: 1"
                                               << "1 2 | 1-2" << none;
    QTest::newRow("graph: +3 names no vertex") << 4 << "1: 2, +3; 2: 1"
                                               << "1 2 | 1-2"
                                               << "Celula (rindul 1, coloana 2): \"+3\" nu este un numar de virf";
    QTest::newRow("tree: leading zeros name their vertex") << 2 << "1: 02"
                                                           << "1 2 | 1>2" << none;
    QTest::newRow("graph: each edge once") << 4 << "1: 2, 3; 2: 1; 3: 1"
                                           << "1 2 3 | 1-2 1-3" << none;
    QTest::newRow("graph: holes and 0 passed over") << 4 << "1: 2, _, 0, 3; 2: 1; 3: 1"
                                                    << "1 2 3 | 1-2 1-3" << none;
    QTest::newRow("graph: one-sided entry") << 4 << "1: 2, 3; 2: 1, 3; 3: 1"
                                            << "1 2 3 | 1-2 1-3 2-3" << none;
    QTest::newRow("graph: self-loop") << 4 << "1: 2, 1; 2: 1"
                                      << "1 2 | 1-1 1-2" << none;
    QTest::newRow("graph: negative left out") << 4 << "1: 2; 2: 1, -3"
                                              << "1 2 | 1-2"
                                              << "Celula (rindul 2, coloana 2): \"-3\" nu este un numar de virf";
}

void TestPictureWindow::pictureOfEachLab()
{
    QFETCH(int, lab);
    QFETCH(QString, input);
    QFETCH(QString, picture);
    QFETCH(QString, status);
    const ListGrid grid = listGrid(input);
    const LabPicture built = lab == 4 ? graphPicture(grid) : treePicture(grid);
    QCOMPARE(describe(built.picture), picture);
    QCOMPARE(built.status, status);
    QCOMPARE(built.picture.root, lab == 4 ? -1 : 0); // labs 2 and 3 hang from vertex 1
    QVERIFY(built.description.startsWith(QStringLiteral("Virful 1: ")));
}

// How the picture reads one cell text of vertex 1's list: "vertex N" for
// the arc it draws, "none" for none, "bad" for a cell named in the status.
static QString pictureReads(bool tree, const QString &text)
{
    ListGrid grid(adjlist::kCols, adjlist::kRows);
    grid.setCell(1, 0, text);
    const LabPicture built = tree ? treePicture(grid) : graphPicture(grid);
    if (!built.status.isEmpty()) {
        [&] { QCOMPARE(built.status, badCellMessage(1, 1, text)); }();
        return QStringLiteral("bad");
    }
    if (built.picture.edges.isEmpty())
        return QStringLiteral("none");
    const Edge &edge = built.picture.edges.first();
    return QStringLiteral("vertex ") + built.picture.vertices[edge.from == 0 ? edge.to : edge.from].name;
}

// The successors the picture draws from vertex v, in column order.
static QStringList pictureSuccessors(const LabPicture &built, int v)
{
    QStringList names;
    const QList<Vertex> &vertices = built.picture.vertices;
    for (const Edge &edge : built.picture.edges)
        if (vertices[edge.from].name == QString::number(v))
            names << vertices[edge.to].name;
    return names;
}

// Random lists full of odd texts: every cell a walk or the extraction reads
// is read the same by the picture (an arc to the same vertex, nothing, or a
// cell named as no vertex), and each list a walk reads to its end has in the
// picture exactly the arcs the walk read from it, in order.
void TestPictureWindow::picturesReadCellsAsTheExercise()
{
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    using traversal::StepKind;
    for (int round = 0; round < 300; ++round) {
        const ListGrid grid = randomListGrid(rng, {1 + int(rng.bounded(12)), 6, 3});
        auto where = [&](int col, int row) {
            return QStringLiteral("seed %1, round %2, lists %3, cell (%4, %5) \"%6\"")
                .arg(seed)
                .arg(round)
                .arg(listsOf(grid))
                .arg(col)
                .arg(row)
                .arg(grid.cell(col, row));
        };
        for (const bool breadthFirst : {false, true}) {
            const traversal::Trace trace = breadthFirst ? traversal::breadthFirst(grid) : traversal::depthFirst(grid);
            // Each cell the walk read: the vertex it took, "none" at a list's
            // end, "bad" where it stopped. A skipped text was taken before.
            QHash<QString, int> taken{{QStringLiteral("1"), 1}};
            QMap<QPair<int, int>, QString> reads;
            QMap<int, int> listEnds; // row -> the column that ended it
            for (const traversal::Step &step : trace.steps) {
                if (step.col < 1)
                    continue;
                const QString &text = grid.cell(step.col, step.row);
                QString read;
                switch (step.kind) {
                case StepKind::Push:
                case StepKind::Enqueue:
                    taken.insert(text, step.value);
                    read = QStringLiteral("vertex %1").arg(step.value);
                    break;
                case StepKind::Skip:
                    QVERIFY2(taken.contains(text), qPrintable(where(step.col, step.row)));
                    read = QStringLiteral("vertex %1").arg(taken.value(text));
                    break;
                case StepKind::ListEnd:
                    listEnds.insert(step.row, step.col);
                    if (step.col <= adjlist::kListCols)
                        read = QStringLiteral("none");
                    break;
                case StepKind::Error:
                    read = QStringLiteral("bad");
                    break;
                default:
                    break;
                }
                if (!read.isEmpty())
                    reads.insert(qMakePair(step.col, step.row), read);
            }
            for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
                const auto [col, row] = it.key();
                QVERIFY2(pictureReads(true, grid.cell(col, row)) == it.value(),
                         qPrintable(where(col, row) + QStringLiteral(": the walk reads ") + it.value()));
            }
            const LabPicture built = treePicture(grid);
            for (auto it = listEnds.cbegin(); it != listEnds.cend(); ++it) {
                QStringList walked;
                for (int c = 1; c < it.value(); ++c)
                    walked << reads.value(qMakePair(c, it.key())).mid(7);
                QVERIFY2(pictureSuccessors(built, it.key() + 1) == walked, qPrintable(where(it.value(), it.key())));
            }
        }

        const spanning::Trace tree = spanning::extractSpanningTree(grid);
        QSet<QString> reached{QStringLiteral("vertex 1")};
        for (const spanning::Step &step : tree.steps) {
            if (step.col < 1 || (step.kind == spanning::StepKind::Read && step.value > step.col))
                continue;
            const QString read = pictureReads(false, grid.cell(step.col, step.row));
            const QString context = where(step.col, step.row);
            switch (step.kind) {
            case spanning::StepKind::Read: // nothing, or a vertex reached before
                QVERIFY2(read == u"none" || reached.contains(read), qPrintable(context));
                break;
            case spanning::StepKind::Join:
                reached.insert(QStringLiteral("vertex %1").arg(step.value));
                [[fallthrough]];
            case spanning::StepKind::EmptySibling:
            case spanning::StepKind::EmptyParent:
                QVERIFY2(read == QStringLiteral("vertex %1").arg(step.value), qPrintable(context));
                break;
            case spanning::StepKind::Refused: // no vertex, or a vertex past the last that fits
                if (tree.refusal.contains(u'"'))
                    QVERIFY2(read == u"bad", qPrintable(context));
                else
                    QVERIFY2(read.startsWith(u"vertex "), qPrintable(context));
                break;
            case spanning::StepKind::Error:
                QVERIFY2(read == u"bad", qPrintable(context));
                break;
            case spanning::StepKind::Level:
                break;
            }
        }
    }
}

// Lab 1's three grids, each drawn as the directed graph it holds.
static void lab1Pictures()
{
    using namespace representations;
    CellGrid inc(2, 2);
    setUpIncidenceGrid(inc, 3, 3);
    setDataRows(inc, 1, QStringLiteral("-1 1 0/0 -1 1/0 0 1"));
    QCOMPARE(describe(digraphPicture(Representation::Incidence, inc).picture),
             QStringLiteral("1 2 3 | 1>2:u1 2>3:u2 3>3:u3"));
    CellGrid adj(2, 2);
    setUpAdjacencyGrid(adj, 3);
    setDataRows(adj, 1, QStringLiteral("0 1 1/0 0 0/1 0 1"));
    QCOMPARE(describe(digraphPicture(Representation::Adjacency, adj).picture),
             QStringLiteral("1 2 3 | 1>2 1>3 3>1 3>3"));
    CellGrid list(2, 2);
    setUpListGrid(list, 3);
    setDataRows(list, 0, QStringLiteral("2 2 0/7 a 0/0 _ _"));
    const LabPicture fromList = digraphPicture(Representation::List, list);
    QCOMPARE(describe(fromList.picture), QStringLiteral("1 2 3 | 1>2 1>2"));
    QCOMPARE(fromList.status, badCellMessage(2, 1, QStringLiteral("7")));
}

static PictureWindow *openPicture()
{
    click(fMain->sbDesen);
    PictureWindow *w = fMain->pictureWindow();
    return w && w->isVisible() ? w : nullptr;
}

void TestPictureWindow::opensAndCloses()
{
    lab1Pictures();
    QToolButton *button = fMain->sbDesen;
    QCOMPARE(button->toolTip(), QStringLiteral("Desenul grafului (F9)"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Desenul grafului (F9)"));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->geometry().left() >= fMain->spLab04->geometry().right()); // at the row's right end
    QVERIFY(!button->icon().isNull());
    QVERIFY(!fMain->pictureWindow()); // made at its first use

    PictureWindow *w = openPicture();
    QVERIFY(w);
    QVERIFY(w->isWindow());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QStringLiteral("Desenul grafului"));
    // Beside the main window where the screen has room, else whole on it.
    const QRect screenRect = fMain->screen()->availableGeometry();
    if (fMain->frameGeometry().right() + 8 + w->frameGeometry().width() <= screenRect.right())
        QVERIFY(w->x() >= fMain->frameGeometry().right());
    else
        QVERIFY(screenRect.contains(w->frameGeometry()));
    QCOMPARE(w->saveButton()->text(), QStringLiteral("Salvare imagine..."));
    QVERIFY(!w->statusLine()->accessibleName().isEmpty());
    QVERIFY(!w->view()->accessibleName().isEmpty());

    // F9 anywhere closes and opens it; Escape closes it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F9);
    QVERIFY(!w->isVisible());
    fMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fMain, Qt::Key_F9);
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestPictureWindow::followsTheFrontExercise()
{
    PictureWindow *w = openPicture();
    QCOMPARE(w->exercise(), exercise::Exercise::of(representations::fLab01));
    QCOMPARE(w->current().status, QStringLiteral("Graful nu este introdus inca."));
    platform::bringToFront(traversal::fLab02);
    QCOMPARE(w->exercise(), exercise::Exercise::of(traversal::fLab02));
    click(traversal::fLab02->btnData);
    QCOMPARE(w->current().picture.vertices.size(), 23); // the example tree
    QVERIFY(w->current().status.isEmpty());
    platform::bringToFront(spanning::fLab04);
    QCOMPARE(w->exercise(), exercise::Exercise::of(spanning::fLab04));
    QCOMPARE(w->current().status, QStringLiteral("Graful nu este introdus inca."));
}

// The picture follows the grid as the student types; a bad cell is named in
// the status line and no box ever opens.
void TestPictureWindow::liveWhileTyping()
{
    platform::bringToFront(traversal::fLab03);
    click(traversal::fLab03->btnData);
    click(traversal::fLab03->btnClear);
    PictureWindow *w = openPicture();
    platform::TStringGrid *grid = traversal::fLab03->StrGrid1;
    typeIntoCell(grid, 1, 0, QStringLiteral("2"));
    QTRY_COMPARE(describe(w->view()->picture()), QStringLiteral("1 2 | 1>2"));
    typeIntoCell(grid, 2, 0, QStringLiteral("35"));
    QTRY_COMPARE(describe(w->view()->picture()), QStringLiteral("1 2 35 | 1>2 1>35"));
    grid->setCell(1, 1, QStringLiteral("x")); // pasted text passes no filter
    QTRY_COMPARE(w->statusLine()->text(), badCellMessage(2, 1, QStringLiteral("x")));
    QCOMPARE(describe(w->view()->picture()), QStringLiteral("1 2 35 | 1>2 1>35"));
    grid->setCell(1, 1, QStringLiteral("4"));
    QTRY_VERIFY(w->statusLine()->text().isEmpty());
    QVERIFY(w->accessibleDescription().contains(QStringLiteral("Virful 2: 4.")));
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestPictureWindow::orderBadgesEqualTheResultRow_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("lab 2") << 2;
    QTest::newRow("lab 3") << 3;
}

// After "Afisare rezultat  " each vertex shows its places in the result row;
// the marks go as soon as the grid changes.
void TestPictureWindow::orderBadgesEqualTheResultRow()
{
    QFETCH(int, lab);
    TAdjListLab *w = lab == 2 ? static_cast<TAdjListLab *>(traversal::fLab02) : traversal::fLab03;
    platform::bringToFront(w);
    click(w->btnData);
    PictureWindow *pw = openPicture();
    click(w->btnRez);
    QCOMPARE(session->ui.modalShown.size(), 1);
    const Picture shown = pw->view()->picture();
    QMap<QString, QStringList> places; // vertex -> places in the result row
    for (int col = 0; col < 99; ++col)
        if (const QString text = traversal::fLab02rez->StrGrid1->cell(col, 0); !text.isEmpty())
            places[text] << QString::number(col + 1);
    for (const Vertex &v : shown.vertices)
        QCOMPARE(v.badge, places.value(v.name).join(u','));
    int followed = 0;
    for (const Edge &e : shown.edges)
        followed += e.style == EdgeStyle::Followed;
    QCOMPARE(followed, 22); // every arc of the example tree was followed
    QVERIFY(pw->accessibleDescription().contains(QStringLiteral("Ordinea: 1 2 ")));

    w->StrGrid1->setCell(1, 30, QStringLiteral("5"));
    QTRY_VERIFY(pw->view()->picture().vertices.constFirst().badge.isEmpty());
}

// Lab 4: the kept tree bold, each pair whose entries were emptied faint and
// dashed, on the graph's own layout.
void TestPictureWindow::spanningMarksEqualTheEmptiedCells()
{
    using spanning::fLab04;
    platform::bringToFront(fLab04);
    click(fLab04->btnData);
    PictureWindow *pw = openPicture();
    const ListGrid before = fLab04->StrGrid1->gridModel()->cells();
    click(fLab04->btnRez);
    const Picture shown = pw->view()->picture();
    QStringList faint;
    for (const Edge &e : shown.edges)
        if (e.style == EdgeStyle::Faint)
            faint << shown.vertices[e.from].name + u'-' + shown.vertices[e.to].name;
    // Every emptied cell (the entry of a list that the grid lost) is a faint edge.
    QStringList emptied;
    for (int r = 0; r < 99; ++r)
        for (int c = 1; c < 14; ++c)
            if (!before.cell(c, r).isEmpty() && fLab04->StrGrid1->cell(c, r).isEmpty()) {
                const int a = r + 1, b = before.cell(c, r).toInt();
                emptied << QStringLiteral("%1-%2").arg(qMin(a, b)).arg(qMax(a, b));
            }
    emptied.removeDuplicates();
    faint.sort();
    emptied.sort();
    QCOMPARE(faint, emptied);
    QCOMPARE(describe(shown), QStringLiteral("1 2 3 4 5 6 7 | 1-2* 1-5* 1-7* 2-3* 2-4* 3-4~ 4-5~ 5-6* 6-7~"));
    QCOMPARE(shown.root, -1);
    QVERIFY(shown.ranks.isEmpty());
    QVERIFY(pw->accessibleDescription().endsWith(QStringLiteral("Arborele: 1-2, 1-5, 1-7, 2-3, 2-4, 5-6.")));

    // A change to the grid: the tree as it now stands, without marks.
    typeIntoCell(fLab04->StrGrid1, 4, 0, QStringLiteral("3"));
    QTRY_COMPARE(describe(pw->view()->picture()), QStringLiteral("1 2 3 4 5 6 7 | 1-2 1-3 1-5 1-7 2-3 2-4 5-6"));
}

void TestPictureWindow::spanningKeepsThePlaces_data()
{
    QTest::addColumn<QString>("graph"); // empty: the built-in example
    QTest::newRow("example") << QString();
    QTest::newRow("an edge named at one end only, a loop, a repeat")
        << QStringLiteral("1: 2, 3, 3; 2: 1, 4; 3: 1, 4; 4: 4, 2, 5; 5: 3");
    const classwork::SizeRange sizes = classwork::sizeRange(4);
    for (int size : {sizes.min, sizes.preset, sizes.max})
        for (quint32 seed : {3u, 1234u}) {
            const classwork::Code code{4, size, seed};
            QTest::addRow("%s", qPrintable(classwork::formatCode(code))) << listsOf(classwork::inputOfCode(code).lists);
        }
}

// "Afisare rezultat  " moves no vertex: the tree is drawn on the graph's own
// places, each removed edge faint along the very line it had.
void TestPictureWindow::spanningKeepsThePlaces()
{
    QFETCH(QString, graph);
    PictureWindow *pw = openPictureOn(4, graph);
    const Layout before = pw->view()->layout();
    const Picture graphShown = pw->view()->picture();
    QVERIFY(before.ok);
    QVERIFY(graphShown.vertices.size() >= 4);
    click(spanning::fLab04->btnRez);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(pw->view()->picture().vertices.size(), graphShown.vertices.size());
    const Layout after = pw->view()->layout();
    int faint = 0;
    for (const Edge &e : pw->view()->picture().edges)
        faint += e.style == EdgeStyle::Faint;
    QVERIFY(faint > 0); // the result is on the picture
    for (int i = 0; i < graphShown.vertices.size(); ++i)
        QVERIFY2(after.nodes[i].centre == before.nodes[i].centre, qPrintable(graphShown.vertices[i].name));
    QCOMPARE(after.edges.size(), before.edges.size());
    for (int i = 0; i < before.edges.size(); ++i)
        QCOMPARE(after.edges[i].points, before.edges[i].points);
}

void TestPictureWindow::exportThroughTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "desen.png";
    QTest::newRow("svg") << "desen.svg";
    QTest::newRow("missing folder") << "nu/exista/desen.png";
}

void TestPictureWindow::exportThroughTheWindow()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    platform::bringToFront(traversal::fLab02);
    click(traversal::fLab02->btnData);
    PictureWindow *pw = openPicture();
    QVERIFY(QTest::qWaitForWindowExposed(pw));
    const QString path = dir.filePath(name);
    session->ui.saveAnswers << path;
    click(pw->saveButton());
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Desen.png")});
    if (name.contains(u'/')) {
        QCOMPARE(session->ui.errors(),
                 QStringList{QStringLiteral("Fisierul %1 nu poate fi creat (dosarul nu exista). "
                                            "Salvati in alt dosar, de exemplu in dosarul personal.")
                                 .arg(path)});
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY(session->ui.boxes.isEmpty());
    if (name.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), pw->view()->size());
    } else {
        const QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), pw->view()->size());
    }
}

// ---- placement -------------------------------------------------------------

void TestPictureWindow::sideBySide_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("side");  // the frame's width at each side
    QTest::addColumn<int>("title"); // and its height above the client area
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << 0 << 0;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << 0 << 0;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 0 << 0;
    QTest::newRow("2560x1440: room beside") << QRect(0, 0, 2560, 1440) << 0 << 0;
    QTest::newRow("1024x768 framed") << QRect(0, 0, 1024, 768) << 4 << 24;
    QTest::newRow("1366x768 framed") << QRect(0, 0, 1366, 768) << 4 << 24;
    QTest::newRow("1920x1080 framed") << QRect(0, 0, 1920, 1080) << 4 << 24;
    QTest::newRow("1280x1024 under a panel") << QRect(0, 32, 1280, 992) << 2 << 20;
    QTest::newRow("1366x768 right of another") << QRect(1920, 0, 1366, 768) << 2 << 20;
}

// The main window, centred as at start, and the picture: no pixel in
// common, both whole on the screen, the main window moved only to the left
// and only as far as the picture's width needs.
void TestPictureWindow::sideBySide()
{
    QFETCH(QRect, screen);
    QFETCH(int, side);
    QFETCH(int, title);
    const QSize frame(2 * side, side + title);
    QRect main(QPoint(), QSize(527, 401) + frame);
    main.moveCenter(screen.center());
    const auto preferred = [&](int room) { return PictureWindow::preferredSize(room - frame.width()) + frame; };
    const SideBySide place = placeSideBySide(screen, main, preferred, 8);
    QVERIFY(!place.main.intersects(place.picture));
    QVERIFY(screen.contains(place.main));
    QVERIFY(screen.contains(place.picture));
    QCOMPARE(place.main.size(), main.size());
    QCOMPARE(place.main.top(), main.top());
    QVERIFY(place.main.left() <= main.left());
    QVERIFY(place.picture.left() > place.main.right());
    const int wide = preferred(screen.width()).width();
    const int roomAtStart = screen.right() - main.right() - 8;
    if (roomAtStart >= wide) {
        QCOMPARE(place.main, main);
        QCOMPARE(place.picture.width(), wide);
    } else if (place.main.left() > screen.left()) {
        // Moved just far enough for the picture's width.
        QCOMPARE(place.picture.width(), wide);
        QCOMPARE(place.picture.right(), screen.right());
    } else {
        // To the edge, the picture taking the room left.
        QCOMPARE(place.picture.width(), qMin(wide, screen.right() - place.main.right() - 8));
    }
    QVERIFY(place.picture.width() - frame.width() >= PictureWindow::kMinimumWidth);
    if (screen.width() == 1024 && side == 0)
        QCOMPARE(place.picture.width(), 1024 - 527 - 8); // "about 490 px"
}

namespace {

// Every launch button of the main window, and the front lab's buttons and
// grid: each visible, and the widget that a click at its centre reaches.
void checkReachable(const QList<QWidget *> &widgets, PictureWindow *picture)
{
    for (QWidget *w : widgets) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        QVERIFY2(!onScreen.intersects(picture->frameGeometry()), qPrintable(w->objectName()));
        QVERIFY2(w->screen()->geometry().contains(onScreen), qPrintable(w->objectName()));
        QWidget *hit = QApplication::widgetAt(onScreen.center());
        QVERIFY2(hit && (hit == w || w->isAncestorOf(hit)),
                 qPrintable(w->objectName() + QStringLiteral(" is under ") + (hit ? hit->objectName() : QString())));
    }
}

} // namespace

void TestPictureWindow::opensBesideTheMainWindow()
{
    platform::bringToFront(traversal::fLab02);
    click(traversal::fLab02->btnData);
    const QRect before = fMain->frameGeometry();
    PictureWindow *w = openPicture();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect screen = fMain->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    QVERIFY(!fMain->frameGeometry().intersects(w->frameGeometry()));
    QVERIFY(screen.contains(w->frameGeometry()));
    QVERIFY(screen.contains(fMain->frameGeometry()));
    QCOMPARE(fMain->frameGeometry().top(), before.top());
    QCOMPARE(fMain->frameGeometry().left(), screen.left()); // 1366 holds no 900 px beside it
    QVERIFY(!w->isNarrow());
    const QList<QWidget *> buttons = {fMain->sbLab01, fMain->sbLab02, fMain->sbLab03, fMain->spLab04, fMain->sbDesen};
    checkReachable(buttons, w);
    checkReachable({traversal::fLab02->btnData, traversal::fLab02->btnRez, traversal::fLab02->btnClear,
                    traversal::fLab02->StrGrid1},
                   w);
    // "Lucrare Nr.4" and its "Introducere date", clicked where they are.
    QTest::mouseClick(QApplication::widgetAt(fMain->spLab04->mapToGlobal(fMain->spLab04->rect().center())),
                      Qt::LeftButton);
    QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), static_cast<QWidget *>(spanning::fLab04));
    QTRY_COMPARE(w->exercise(), exercise::Exercise::of(spanning::fLab04));
    checkReachable({spanning::fLab04->btnData}, w);
    QTest::mouseClick(
        QApplication::widgetAt(spanning::fLab04->btnData->mapToGlobal(spanning::fLab04->btnData->rect().center())),
        Qt::LeftButton);
    QCOMPARE(spanning::fLab04->StrGrid1->cell(0, 0), QStringLiteral("1"));
    QVERIFY(!spanning::fLab04->Panel3->isVisible());
    checkReachable({spanning::fLab04->StrGrid1}, w);
    // Opened again, it is where it was; the main window stays where it is.
    const QRect placed = w->frameGeometry();
    click(fMain->sbDesen);
    QVERIFY(!w->isVisible());
    fMain->move(fMain->pos() + QPoint(40, 0));
    const QRect moved = fMain->frameGeometry();
    click(fMain->sbDesen);
    QCOMPARE(w->frameGeometry(), placed);
    QCOMPARE(fMain->frameGeometry(), moved);
}

namespace {

QSettings tervaloSettings()
{
    return QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo"));
}

// The program ends and starts again, its settings kept.
void nextRun()
{
    destroyTervaloWindows();
    createTervaloWindows();
}

} // namespace

// Where the student moves or resizes it, it opens again, in this run and the
// next; the main window steps aside if the place covers it.
void TestPictureWindow::studentsPlaceKept()
{
    // Never the student's own settings.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(!tervaloSettings().fileName().startsWith(home));

    PictureWindow *w = openPicture();
    const QRect placed(w->pos(), w->size());
    click(fMain->sbDesen);
    QVERIFY(!tervaloSettings().contains(QStringLiteral("DesenulGrafului/loc"))); // not moved: nothing kept
    click(fMain->sbDesen);
    QCOMPARE(QRect(w->pos(), w->size()), placed);

    const QRect student(QPoint(600, 30), QSize(700, 640));
    w->move(student.topLeft());
    w->resize(student.size());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    click(fMain->sbDesen);
    QCOMPARE(QRect(w->pos(), w->size()), student);

    nextRun();
    QVERIFY(fMain->frameGeometry().intersects(QRect(student.topLeft(), student.size())));
    w = openPicture();
    QVERIFY(w);
    QCOMPARE(QRect(w->pos(), w->size()), student);
    QVERIFY(!fMain->frameGeometry().intersects(w->frameGeometry()));
    QVERIFY(fMain->screen()->availableGeometry().contains(fMain->frameGeometry()));

    // On the second screen: kept there, the main window left where it is.
    const QRect second(QPoint(1400, 60), QSize(900, 600));
    w->move(second.topLeft());
    w->resize(second.size());
    w->close();
    nextRun();
    const QRect centred = fMain->frameGeometry();
    w = openPicture();
    QCOMPARE(QRect(w->pos(), w->size()), second);
    QCOMPARE(fMain->frameGeometry(), centred);
}

// A place on no screen now, or smaller than the window can be, is not used.
void TestPictureWindow::studentsPlaceOffTheScreens()
{
    for (const QRect &place : {QRect(3000, 100, 700, 600), QRect(-900, 100, 700, 600), QRect(100, 100, 120, 80)}) {
        tervaloSettings().setValue(QStringLiteral("DesenulGrafului/loc"), place);
        nextRun();
        QVERIFY(!PictureWindow::savedPlace());
        PictureWindow *w = openPicture();
        QVERIFY(w);
        QVERIFY(!fMain->frameGeometry().intersects(w->frameGeometry()));
        QVERIFY(fMain->screen()->availableGeometry().contains(w->frameGeometry()));
    }
}

// ---- layout ------------------------------------------------------------------

namespace {

QRect inWindow(QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Each widget whole in the window, no narrower than its text needs, none
// over another.
void checkUnclipped(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY2(w->window()->rect().contains(inWindow(w)), qPrintable(w->objectName()));
        // A button that may go as narrow as its text (fitToText) sets its
        // least width itself.
        const int least = w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
        QVERIFY2(w->width() >= least, qPrintable(w->objectName()));
        for (QWidget *other : widgets)
            QVERIFY2(other == w || !inWindow(other).intersects(inWindow(w)),
                     qPrintable(w->objectName() + u'/' + other->objectName()));
    }
}

QList<QWidget *> playerControls(PictureWindow *w)
{
    StepPlayer *p = w->player();
    return {p->startButton(), p->backButton(),   p->forwardButton(), p->endButton(),     p->playButton(),
            p->speedSlider(), p->stripLine(),    p->orderLine(),     p->narrationLine(), p->closingLine(),
            w->statusLine(),  w->reportButton(), w->saveButton()};
}

} // namespace

void TestPictureWindow::tabFollowsTheEye_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("checks beside the picture") << 1000;
    QTest::newRow("checks in tabs under it") << 489;
}

// Tab walks the window as it is seen: the pseudocode and the checks beside
// or under the picture, the player, then the buttons left to right, and
// round again; Shift+Tab walks the same way back.
void TestPictureWindow::tabFollowsTheEye()
{
    QFETCH(int, width);
    PictureWindow *w = openPictureOn(2);
    w->resize(width, 720);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(w->isNarrow(), width < 720);
    const QList<QWidget *> areas{w->isNarrow() ? static_cast<QWidget *>(w->practiceTabs()) : w->pseudocode(),
                                 w->practice(),
                                 w->player(),
                                 w->reportButton(),
                                 w->exportStepsButton(),
                                 w->saveButton()};
    const auto areaOf = [&](QWidget *focus) {
        for (qsizetype i = 0; i < areas.size(); ++i)
            if (focus == areas[i] || areas[i]->isAncestorOf(focus))
                return i == 1 && w->isNarrow() ? qsizetype(0) : i;
        return qsizetype(-1);
    };
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        focusOn(w->saveButton());
        QList<qsizetype> walked;
        QStringList names;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget *focus = QApplication::focusWidget();
            if (focus == w->saveButton())
                break;
            walked << areaOf(focus);
            names << focus->objectName() + u'/' + QString::fromLatin1(focus->metaObject()->className());
        }
        if (key == Qt::Key_Backtab)
            std::reverse(walked.begin(), walked.end());
        QVERIFY2(!walked.isEmpty() && std::is_sorted(walked.begin(), walked.end()) && walked.first() <= 1,
                 qPrintable(names.join(u' ')));
        for (QWidget *part : QList<QWidget *>{w->player(), w->reportButton(), w->exportStepsButton()})
            QVERIFY2(walked.contains(areas.indexOf(part)), qPrintable(names.join(u' ')));
    }
}

// At about 490 px (a 1024 x 768 screen) the pseudocode and the checks are
// tabs under the picture; wider, a column beside it. What was typed stays.
void TestPictureWindow::narrowLayoutShowsTabs()
{
    PictureWindow *w = openPictureOn(3);
    PracticeBox *box = w->practice();
    w->resize(489, 720);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(w->isNarrow());
    QTabWidget *tabs = w->practiceTabs();
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabBar()->tabText(0).remove(u'&'), QStringLiteral("Pseudocod"));
    QCOMPARE(tabs->tabBar()->tabText(1).remove(u'&'), QStringLiteral("Verificare"));
    QCOMPARE(tabs->widget(0), static_cast<QWidget *>(w->pseudocode()));
    QVERIFY(tabs->widget(1)->isAncestorOf(box));                   // in a page that scrolls
    QVERIFY(inWindow(tabs).top() >= inWindow(w->view()).bottom()); // under the picture
    QVERIFY(w->view()->height() >= 150);
    QVERIFY(w->contentLayout()->totalMinimumSize().width() <= w->width());
    QVERIFY(w->contentLayout()->totalMinimumSize().height() <= 720); // it fits a 768 px screen
    // As narrow as it goes, nothing is squeezed below what it needs.
    QVERIFY(w->contentLayout()->totalMinimumSize().width() <= PictureWindow::kMinimumWidth);
    checkUnclipped(playerControls(w) << tabs);
    tabs->setCurrentIndex(1); // "Verificare"
    QVERIFY(box->resultEdit()->isVisible());
    checkUnclipped({box->resultEdit(), box->resultButton(), box->nextEdit(), box->nextButton(), box->verdictLine()});
    // The tab scrolls where it is short: the answer to a check shows.
    QTest::keyClicks(box->resultEdit(), QStringLiteral("5"));
    QTest::keyClick(box->resultEdit(), Qt::Key_Return);
    QVERIFY(!box->verdictLine()->text().isEmpty());
    QWidget *page = tabs->currentWidget();
    const auto *scroll = qobject_cast<QAbstractScrollArea *>(page);
    QVERIFY(scroll);
    const QRect verdict(box->verdictLine()->mapTo(scroll->viewport(), QPoint()), box->verdictLine()->size());
    QVERIFY(scroll->viewport()->rect().contains(verdict));
    box->resultEdit()->clear();
    QTest::keyClicks(box->resultEdit(), QStringLiteral("1 2"));

    w->resize(900, 580);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(!w->isNarrow());
    QVERIFY(!tabs->isVisible());
    QVERIFY(w->pseudocode()->isVisible() && box->isVisible());
    QCOMPARE(w->pseudocode()->title(), QStringLiteral("Pseudocod"));
    QVERIFY(inWindow(w->pseudocode()).left() > inWindow(w->view()).right()); // beside it
    QCOMPARE(box->resultEdit()->text(), QStringLiteral("1 2"));
    checkUnclipped(playerControls(w) << w->pseudocode() << box);
}

void TestPictureWindow::wholeInTheRoomPlacementGives_data()
{
    QTest::addColumn<QSize>("screen"); // in pixels
    QTest::addColumn<qreal>("scale");  // "Marime"
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("english"); // --lang en
    const struct {
        const char *name;
        QSize screen;
        qreal scale;
    } screens[] = {{"1024x768", {1024, 768}, 1},           {"1366x768", {1366, 768}, 1},
                   {"1920x1080", {1920, 1080}, 1},         {"1920x1080 at 200%", {1920, 1080}, 2},
                   {"1280x800 at 150%", {1280, 800}, 1.5}, {"1024x768 at 125%", {1024, 768}, 1.25}};
    for (const auto &screen : screens)
        for (int lab = 2; lab <= 4; ++lab)
            QTest::addRow("%s, lab %d", screen.name, lab) << screen.screen << screen.scale << lab << false;
    for (const auto &screen : screens)
        QTest::addRow("%s, lab 4, in English", screen.name) << screen.screen << screen.scale << 4 << true;
}

// The room placement gives the picture on each screen, at each size: the
// window shows its contents whole, with no sideways scrolling, each button's
// text whole and nothing over another. Where it has the room the player's
// buttons stand in one row, as always.
void TestPictureWindow::wholeInTheRoomPlacementGives()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(int, lab);
    QFETCH(bool, english);
    if (english) {
        session.reset();
        session = std::make_unique<TervaloSession>(platform::Language::English);
    }
    // Widgets count in logical pixels: a larger size is a smaller screen.
    const QRect logical(QPoint(), (QSizeF(screen) / scale).toSize());
    QRect main(QPoint(), QSize(527, 401));
    main.moveCenter(logical.center());
    const SideBySide place = placeSideBySide(logical, main, &PictureWindow::preferredSize, 8);
    PictureWindow *w = openPictureOn(lab);
    w->placeAt(place.picture.topLeft(), place.picture.size());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(w->size(), place.picture.size());
    auto *scroll = w->findChild<QAbstractScrollArea *>(QStringLiteral("Derulare"));
    QVERIFY(scroll);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    saveScreenshot(
        w, QStringLiteral("loc-%1").arg(QString::fromLatin1(QTest::currentDataTag())).remove(u',').replace(u' ', u'-'));
    StepPlayer *player = w->player();
    QCOMPARE(player->isCompact(), w->width() < PictureWindow::kMinimumWidth);
    const QList<QPushButton *> buttons = {player->startButton(),  player->backButton(), player->forwardButton(),
                                          player->endButton(),    player->playButton(), w->reportButton(),
                                          w->exportStepsButton(), w->saveButton()};
    QList<QWidget *> parts = playerControls(w) << w->exportStepsButton();
    if (w->isNarrow())
        parts << w->practiceTabs();
    else
        parts << w->pseudocode() << w->practice();
    checkUnclipped(parts);
    for (QPushButton *button : buttons) {
        const QRect shown(button->mapTo(scroll->viewport(), QPoint()), button->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(button->objectName()));
        QVERIFY2(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() <= button->width() - 4,
                 qPrintable(button->objectName()));
    }
    // The player's rows: all five buttons in one, or three, then two.
    QSet<int> rows;
    for (qsizetype i = 0; i < 5; ++i)
        rows.insert(buttons[i]->y());
    QCOMPARE(rows.size(), player->isCompact() ? 2 : 1);
    QVERIFY(player->playButton()->x() > player->endButton()->x());
    QVERIFY(buttons[2]->y() <= buttons[3]->y());
    QCOMPARE(w->saveButton()->y() > w->reportButton()->y(), player->isCompact());
    // The play button keeps its place as it says "Pauza".
    const QRect before = player->playButton()->geometry();
    const QString play = player->playButton()->text();
    click(player->playButton());
    QVERIFY(player->isPlaying() && player->playButton()->text() != play);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(player->playButton()->geometry(), before);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    player->pause();
}

void TestPictureWindow::longCellKeepsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("as placed") << 0;
    QTest::newRow("narrow") << 489;
}

// A 150-digit cell, its step, a 150-digit answer and the undo: the window
// keeps its width, and nothing in it asks for more. What a line cannot show
// is in its tooltip.
void TestPictureWindow::longCellKeepsTheWidth()
{
    QFETCH(int, width);
    PictureWindow *w = openPictureOn(2, QStringLiteral("1: 2, 3; 2: 4"));
    if (width > 0)
        w->resize(width, w->height());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    width = w->width();
    auto check = [&](const char *when) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(w->width() == width, when);
        QVERIFY2(w->contentLayout()->totalMinimumSize().width() <= width, when);
        QVERIFY2(w->frameGeometry().right() <= w->screen()->availableGeometry().right(), when);
        for (TextLine *line : w->findChildren<TextLine *>())
            QVERIFY2(line->toolTip() == (line->isElided() ? line->text() : QString()),
                     qPrintable(QString::fromLatin1(when) + u' ' + line->objectName()));
    };
    const QString digits = QString(QStringLiteral("1234567890")).repeated(15);
    typeIntoCell(traversal::fLab02->StrGrid1, 2, 0, digits);
    w->refresh();
    QCOMPARE(w->statusLine()->text(), badCellMessage(1, 2, digits));
    check("the status line");
    QVERIFY(w->statusLine()->isElided());
    QCOMPARE(QAccessible::queryAccessibleInterface(w->statusLine())->text(QAccessible::Name), w->statusLine()->text());

    StepPlayer *p = w->player();
    click(p->endButton());
    QVERIFY(p->narrationLine()->text().contains(digits));
    check("the error step");
    QCOMPARE(p->narrationLine()->isElided(), w->isNarrow());

    w->practice()->resultEdit()->setFocus();
    QTest::keyClicks(w->practice()->resultEdit(), QStringLiteral("1 ") + digits);
    QTest::keyClick(w->practice()->resultEdit(), Qt::Key_Return);
    QVERIFY(w->practice()->verdictLine()->text().contains(digits));
    check("the answer");

    platform::GridHistory *history = traversal::fLab02->History;
    history->undo();
    QCOMPARE(traversal::fLab02->StrGrid1->cell(2, 0), QStringLiteral("3"));
    w->refresh();
    QVERIFY(w->statusLine()->text().isEmpty());
    QVERIFY(w->statusLine()->toolTip().isEmpty());
    check("after undo");
}

void TestPictureWindow::controlsStayWhilePlaying_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("width");
    // Lab 2: a 99-vertex chain, its stack and order as long as they get.
    QStringList chain;
    for (int v = 1; v < 99; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    // Lab 3: a bushy tree, most of it waiting in the queue at once.
    QStringList bush;
    for (int v = 1, next = 2; next <= 99; ++v) {
        QStringList children;
        for (; children.size() < 13 && next <= 99; ++next)
            children << QString::number(next);
        bush << QStringLiteral("%1: %2").arg(v).arg(children.join(QStringLiteral(", ")));
    }
    // Lab 4: seven vertices all joined, every sibling pair emptied.
    QStringList complete;
    for (int v = 1; v <= 7; ++v) {
        QStringList others;
        for (int u = 1; u <= 7; ++u)
            if (u != v)
                others << QString::number(u);
        complete << QStringLiteral("%1: %2").arg(v).arg(others.join(QStringLiteral(", ")));
    }
    const QString lab2 = chain.join(QStringLiteral("; "));
    QTest::newRow("lab 2, 489 px") << 2 << lab2 << 489;
    QTest::newRow("lab 2, 900 px") << 2 << lab2 << 900;
    QTest::newRow("lab 3, 489 px") << 3 << bush.join(QStringLiteral("; ")) << 489;
    QTest::newRow("lab 4, 489 px") << 4 << complete.join(QStringLiteral("; ")) << 489;
}

// Played through, step by step: no control moves from the first step to the
// last, closing line included, however long the lines grow.
void TestPictureWindow::controlsStayWhilePlaying()
{
    QFETCH(int, number);
    QFETCH(QString, graph);
    QFETCH(int, width);
    PictureWindow *w = openPictureOn(number, graph);
    w->resize(width, 720);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    StepPlayer *p = w->player();
    QList<QWidget *> controls = playerControls(w);
    controls << w->practice()->resultButton() << w->practice()->nextButton();
    auto places = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QRect> rects;
        for (QWidget *c : controls)
            rects << inWindow(c);
        return rects;
    };
    const QList<QRect> first = places();
    int longest = 0;
    while (p->forwardButton()->isEnabled()) {
        click(p->forwardButton());
        longest = qMax(longest, int(qMax(p->stripLine()->text().size(), p->orderLine()->text().size())));
        const QList<QRect> now = places();
        for (int i = 0; i < controls.size(); ++i)
            QVERIFY2(now[i] == first[i],
                     qPrintable(QStringLiteral("step %1: %2").arg(p->position()).arg(controls[i]->objectName())));
    }
    QVERIFY(!p->closingLine()->text().isEmpty());
    QVERIFY(longest > 0);
    QCOMPARE(w->width(), width);
}

// Closed and opened again, the picture shows the step it showed, marks and
// all, while the grid is the same; a changed grid starts over.
void TestPictureWindow::stepKeptAcrossCloseAndOpen()
{
    PictureWindow *w = openPictureOn(3, QStringLiteral("1: 2, 3; 2: 4; 3: 5"));
    StepPlayer *p = w->player();
    platform::TStringGrid *grid = traversal::fLab03->StrGrid1;
    for (int k = 0; k < 5; ++k)
        click(p->forwardButton());
    const PlayerStep step = p->step();
    const QString narration = p->narrationLine()->text();
    QVERIFY(step.cell);
    QVERIFY(grid->cellMark(step.cell->col, step.cell->row).isValid());
    click(p->playButton());
    QVERIFY(p->isPlaying());
    p->pause();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(!p->isPlaying());
    QVERIFY(!grid->cellMark(step.cell->col, step.cell->row).isValid()); // the marks go with the window
    click(fMain->sbDesen);
    QVERIFY(w->isVisible());
    QCOMPARE(p->position(), 5);
    QCOMPARE(p->narrationLine()->text(), narration);
    QVERIFY(grid->cellMark(step.cell->col, step.cell->row).isValid());

    // Playing stops when it closes, on the step it reached.
    click(p->playButton());
    click(fMain->sbDesen);
    QVERIFY(!p->isPlaying());
    const int reached = p->position();
    click(fMain->sbDesen);
    QCOMPARE(p->position(), reached);

    click(fMain->sbDesen);
    grid->setCell(1, 2, QStringLiteral("6"));
    click(fMain->sbDesen);
    QTRY_COMPARE(p->position(), 0);
    QVERIFY(p->narrationLine()->text().startsWith(QStringLiteral("Graful s-a schimbat")));
}

void TestPictureWindow::undoKeysFromThePicture_data()
{
    QTest::addColumn<int>("number");
    for (int number : {1, 2, 3, 4})
        QTest::addRow("lab %d", number) << number;
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in the picture window undo and redo the
// front exercise's last change; in an answer edit they are the edit's.
void TestPictureWindow::undoKeysFromThePicture()
{
    QFETCH(int, number);
    platform::TStringGrid *grid;
    PictureWindow *w;
    if (number == 1) {
        representations::TfLab01 *lab1 = representations::fLab01;
        platform::bringToFront(lab1);
        lab1->eVirf->setText(QStringLiteral("3"));
        lab1->eArc->setText(QStringLiteral("2"));
        click(lab1->BitBtn1);
        grid = lab1->StrGrid1;
        w = openPicture();
    } else {
        w = openPictureOn(number, QStringLiteral("1: 2, 3; 2: 1; 3: 1"));
        grid = listLab(number)->StrGrid1;
    }
    const QString before = grid->cell(1, 1);
    typeIntoCell(grid, 1, 1, QStringLiteral("9"));
    const QString after = grid->cell(1, 1);
    QVERIFY(after != before);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *focus = number == 1 ? static_cast<QWidget *>(w->saveButton()) : w->player()->forwardButton();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), before);
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), after);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(grid->cell(1, 1), after);
    if (number == 1)
        return;
    QLineEdit *edit = w->practice()->resultEdit();
    if (w->isNarrow())
        w->practiceTabs()->setCurrentIndex(1); // "Verificare"
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1 2"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(edit->text() != QStringLiteral("1 2"));
    QCOMPARE(grid->cell(1, 1), after);
}

// A pseudocode line too long for the panel goes on under its own text, past
// its number and indent, as the pixels show.
void TestPictureWindow::pseudocodeWrapsUnderItsText()
{
    PictureWindow *w = openPictureOn(2);
    w->resize(489, 720);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QListWidget *list = w->pseudocode()->list();
    QTRY_VERIFY(list->viewport()->width() < 480);
    QTest::qWait(150); // the list lays its items out again a moment after a resize
    const int row = 4; // "5.   v <- virful din capul stivei; citeste lista lui v de la inceput"
    const QString text = list->item(row)->text();
    QVERIFY(text.startsWith(QStringLiteral("5.   v")));
    const QFontMetrics metrics(list->font());
    list->scrollToItem(list->item(row)); // the narrow window's tab shows a few lines
    const QRect item = list->visualItemRect(list->item(row));
    QVERIFY2(item.height() >= 2 * metrics.lineSpacing(), "the line wraps");
    const QImage shot = list->viewport()->grab().toImage();
    // The leftmost ink of each text row of the item.
    auto leftInk = [&](int top) {
        for (int x = item.left(); x < item.right(); ++x)
            for (int y = top; y < top + metrics.lineSpacing() && y < item.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 128)
                    return x - item.left();
        return -1;
    };
    const int hang = metrics.horizontalAdvance(QStringLiteral("5.   "));
    const int first = leftInk(item.top() + 2), second = leftInk(item.top() + 2 + metrics.lineSpacing());
    QVERIFY2(first >= 0 && first < hang / 2, qPrintable(QString::number(first)));
    QVERIFY2(second >= hang && second < hang + metrics.averageCharWidth() + 4,
             qPrintable(QStringLiteral("%1, hang %2").arg(second).arg(hang)));
}

void TestPictureWindow::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    PictureWindow *pw = openPicture();
    auto shoot = [&](const QString &name) {
        pw->refresh();
        saveScreenshot(pw, name);
    };
    representations::TfLab01 *lab1 = representations::fLab01;
    lab1->eVirf->setText(QStringLiteral("4"));
    lab1->eArc->setText(QStringLiteral("6"));
    click(lab1->BitBtn1);
    setDataRows(*lab1->StrGrid1->gridModel(), 1,
                QStringLiteral("-1 1 0 0/0 -1 1 0/0 0 -1 1/1 0 0 -1/0 0 0 1/-1 1 0 0"));
    shoot(QStringLiteral("desen-lab1"));
    for (TAdjListLab *lab :
         {static_cast<TAdjListLab *>(traversal::fLab02), static_cast<TAdjListLab *>(traversal::fLab03),
          static_cast<TAdjListLab *>(spanning::fLab04)}) {
        platform::bringToFront(lab);
        click(lab->btnData);
        shoot(lab->objectName() + QStringLiteral("-desen"));
        click(lab->btnRez);
        shoot(lab->objectName() + QStringLiteral("-rezultat"));
    }
    // A step of each lab in the window as placed on this 1366 px screen and
    // as narrow as on a 1024 px one, with the checks' tab in front.
    for (int number : {2, 3, 4}) {
        pw = openPictureOn(number);
        for (int k = 0; k < 12; ++k)
            click(pw->player()->forwardButton());
        shoot(QStringLiteral("desen-pas-lab%1").arg(number));
        const QSize placed = pw->size();
        pw->resize(489, 720);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        shoot(QStringLiteral("desen-pas-lab%1-ingust").arg(number));
        pw->practiceTabs()->setCurrentIndex(1); // "Verificare"
        shoot(QStringLiteral("desen-pas-lab%1-ingust-verificare").arg(number));
        pw->resize(placed);
        pw->close();
    }
    // A long chain near its end, narrow: the stack and the order cut short
    // at their start, the closing line in its kept room.
    QStringList chain;
    for (int v = 1; v < 60; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    pw = openPictureOn(2, chain.join(QStringLiteral("; ")));
    pw->resize(489, 720);
    click(pw->player()->endButton());
    shoot(QStringLiteral("desen-lant-ingust-sfirsit"));
    for (int k = 0; k < 40; ++k)
        click(pw->player()->backButton());
    shoot(QStringLiteral("desen-lant-ingust"));
}

// Offscreen only: a display of the machine's own is left as it is.
void TestPictureWindow::initMain()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    static QTemporaryFile config(QDir::temp().filePath(QStringLiteral("tervalo-screens-XXXXXX.json")));
    if (!config.open())
        return;
    config.write(R"({"screens": [
        {"name": "lab", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96},
        {"name": "second", "x": 1366, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96}
    ]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

QTEST_MAIN(TestPictureWindow)
#include "tst_picturewindow.moc"
