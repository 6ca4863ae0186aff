// "Desenul grafului": each lab's picture built from its grids, the window that
// follows the front exercise live, the result drawn on it, its export, and
// how it opens and closes.
#include "picture/GraphView.h"
#include "picture/LabPictures.h"
#include "picture/PictureWindow.h"
#include "platform/glyphs.h"
#include "representations/Conversions.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace shell;
using namespace picture;
using namespace adjlist;

class TestPictureWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void pictureOfEachLab_data();
    void pictureOfEachLab();
    void opensAndCloses();
    void followsTheFrontExercise();
    void liveWhileTyping();
    void orderBadgesEqualTheResultRow_data();
    void orderBadgesEqualTheResultRow();
    void spanningMarksEqualTheEmptiedCells();
    void exportThroughTheWindow_data();
    void exportThroughTheWindow();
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
    QTest::newRow("tree: 00 names no vertex") << 3 << "1: 2; 2: 00, 5"
                                              << "1 2 5 | 1>2 2>5"
                                              << "Celula (rindul 2, coloana 1): \"00\" nu este un numar de virf";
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

// Lab 1's three grids, each drawn as the directed graph it holds.
static void lab1Pictures()
{
    using namespace representations;
    CellGrid inc(2, 2);
    SetUpIncidenceGrid(inc, 3, 3);
    setDataRows(inc, 1, QStringLiteral("-1 1 0/0 -1 1/0 0 1"));
    QCOMPARE(describe(digraphPicture(Representation::Incidence, inc).picture),
             QStringLiteral("1 2 3 | 1>2:u1 2>3:u2 3>3:u3"));
    CellGrid adj(2, 2);
    SetUpAdjacencyGrid(adj, 3);
    setDataRows(adj, 1, QStringLiteral("0 1 1/0 0 0/1 0 1"));
    QCOMPARE(describe(digraphPicture(Representation::Adjacency, adj).picture),
             QStringLiteral("1 2 3 | 1>2 1>3 3>1 3>3"));
    CellGrid list(2, 2);
    SetUpListGrid(list, 3);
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
    QCOMPARE(w->exercise(), static_cast<platform::TForm *>(representations::fLab01));
    QCOMPARE(w->current().status, QStringLiteral("Graful nu este introdus inca."));
    platform::bringToFront(traversal::fLab02);
    QCOMPARE(w->exercise(), static_cast<platform::TForm *>(traversal::fLab02));
    click(traversal::fLab02->btnData);
    QCOMPARE(w->current().picture.vertices.size(), 23); // the example tree
    QVERIFY(w->current().status.isEmpty());
    platform::bringToFront(spanning::fLab04);
    QCOMPARE(w->exercise(), static_cast<platform::TForm *>(spanning::fLab04));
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
// dashed, vertex 1 on top and each level its own rank.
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
    QCOMPARE(shown.vertices[shown.root].name, QStringLiteral("1"));
    QCOMPARE(shown.ranks.size(), 3);
    QVERIFY(pw->accessibleDescription().endsWith(QStringLiteral("Arborele: 1-2, 1-5, 1-7, 2-3, 2-4, 5-6.")));

    // A change to the grid: the tree as it now stands, without marks.
    typeIntoCell(fLab04->StrGrid1, 4, 0, QStringLiteral("3"));
    QTRY_COMPARE(describe(pw->view()->picture()), QStringLiteral("1 2 3 4 5 6 7 | 1-2 1-3 1-5 1-7 2-3 2-4 5-6"));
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
        QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("Cannot create file %1.").arg(path)});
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

void TestPictureWindow::screenshots()
{
    const QString dir = qEnvironmentVariable("TERVALO_SCREENSHOTS");
    if (dir.isEmpty())
        QSKIP("TERVALO_SCREENSHOTS not set");
    QDir().mkpath(dir);
    PictureWindow *pw = openPicture();
    auto shoot = [&](const QString &name) {
        pw->refresh();
        QVERIFY(pw->grab().save(dir + u'/' + name + QStringLiteral(".png")));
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
}

QTEST_MAIN(TestPictureWindow)
#include "tst_picturewindow.moc"
