// Exercise 4: the graph in the grid reduced, in place, to the breadth-first
// spanning tree rooted at vertex 1.
//
// Graphs are written as "vertex: entries; vertex: entries", entries in column
// order from column 1, "_" for an empty cell; vertices whose list is empty are
// left out.
#include "platform/Application.h"
#include "platform/Forms.h"
#include "shell/UTervalo.h"
#include "spanning/SpanningTree.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPair>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace spanning;

using Cell = QPair<int, int>; // column, row

class TestSpanning : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void exampleGraph();
    void newGraphAfterEarlierRun();
    void extraction_data();
    void extraction();
    void refused_data();
    void refused();
    void reachLimit();
    void conversionError_data();
    void conversionError();
    void realMessageBox();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

static QString graphOf(const platform::StringGridModel &grid)
{
    return listsOf(grid.cells());
}

static QList<int> visited()
{
    return QList<int>(fLab04->VisitedList.begin(), fLab04->VisitedList.end());
}

static QList<int> visitedThen(QList<int> head)
{
    while (head.size() < kVisitedSize)
        head << 0;
    return head;
}

static const char *kExample = "1: 2, 5, 7; 2: 1, 3, 4; 3: 2, 4; 4: 2, 3, 5; 5: 1, 4, 6; 6: 5, 7; 7: 1, 6";
static const char *kExampleTree = "1: 2, 5, 7; 2: 1, 3, 4; 3: 2, _; 4: 2, _, _; 5: 1, _, 6; 6: 5, _; 7: 1, _";

static void openLab4()
{
    platform::bringToFront(fLab04);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    click(fLab04->btnData);
    QTRY_VERIFY(fLab04->StrGrid1->hasFocus());
}

void TestSpanning::exampleGraph()
{
    openLab4();
    auto *grid = fLab04->StrGrid1->gridModel();
    QCOMPARE(graphOf(*grid), normalLists(QString::fromLatin1(kExample)));

    // The emptying is applied as one change over the block it touches.
    QList<QPair<QModelIndex, QModelIndex>> changes;
    connect(grid, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to) { changes << qMakePair(from, to); });
    fLab04->btnRez->setFocus();
    click(fLab04->btnRez);
    QCOMPARE(graphOf(*grid), normalLists(QString::fromLatin1(kExampleTree)));
    QCOMPARE(changes, (QList<QPair<QModelIndex, QModelIndex>>{{grid->index(2, 2), grid->index(6, 3)}}));
    QCOMPARE(visited(), visitedThen({1, 2, 5, 7, 3, 4, 6}));
    QVERIFY(!notVisited(visited(), QStringLiteral("6")));
    QVERIFY(notVisited(visited(), QStringLiteral("8")));
    QVERIFY(notVisited(visited(), QStringLiteral("06"))); // texts, not numbers, are compared
    QTRY_VERIFY(fLab04->StrGrid1->hasFocus());
    for (int r = 0; r < 99; ++r)
        QCOMPARE(grid->cell(0, r), QString::number(r + 1)); // labels untouched
    QVERIFY(session->ui.boxes.isEmpty());

    // A second press on the tree changes nothing.
    changes.clear();
    click(fLab04->btnRez);
    QCOMPARE(graphOf(*grid), normalLists(QString::fromLatin1(kExampleTree)));
    QVERIFY(changes.isEmpty());
    QCOMPARE(visited(), visitedThen({1, 2, 5, 7, 3, 4, 6}));
    QVERIFY(session->ui.boxes.isEmpty());
}

// The student clears the example's result and types a triangle: the earlier
// run leaves nothing behind.
void TestSpanning::newGraphAfterEarlierRun()
{
    openLab4();
    click(fLab04->btnRez);
    QCOMPARE(graphOf(*fLab04->StrGrid1->gridModel()), normalLists(QString::fromLatin1(kExampleTree)));
    click(fLab04->btnClear);
    QTRY_VERIFY(fLab04->StrGrid1->hasFocus());
    const struct {
        int col, row;
        const char *text;
    } typed[] = {{1, 0, "2"}, {2, 0, "3"}, {1, 1, "1"}, {2, 1, "3"}, {1, 2, "1"}, {2, 2, "2"}};
    for (const auto &t : typed)
        typeIntoCell(fLab04->StrGrid1, t.col, t.row, QString::fromLatin1(t.text));
    QCOMPARE(graphOf(*fLab04->StrGrid1->gridModel()), QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2"));
    click(fLab04->btnRez);
    QCOMPARE(graphOf(*fLab04->StrGrid1->gridModel()), normalLists(QStringLiteral("1: 2, 3; 2: 1, _; 3: 1, _")));
    QCOMPARE(visited(), visitedThen({1, 2, 3}));
    QVERIFY(session->ui.boxes.isEmpty());
}

// The wiring; the extraction's own cases run on the core (tst_core_spanning).
void TestSpanning::extraction_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("reached");
    auto row = [](const char *name, const char *before, const char *after, QList<int> reached) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(after) << reached;
    };
    row("example", kExample, kExampleTree, {1, 2, 5, 7, 3, 4, 6});
    row("cycle of four", "1: 2, 4; 2: 1, 3; 3: 2, 4; 4: 1, 3", "1: 2, 4; 2: 1, 3; 3: 2, _; 4: 1, _", {1, 2, 4, 3});
}

void TestSpanning::extraction()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<int>, reached);
    click(fLab04->btnData);
    auto *grid = fLab04->StrGrid1->gridModel();
    setLists(*grid, before);
    fLab04->VisitedList[50] = 7; // left over from an earlier run: cleared first
    click(fLab04->btnRez);
    QCOMPARE(graphOf(*grid), normalLists(after));
    QCOMPARE(visited(), visitedThen(reached));
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestSpanning::refused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative") << "1: 2; 2: 1, -3"
                              << "EROARE: Lista virfului 2, coloana 2: \"-3\" nu este un numar de virf (1, 2, 3, ...)!";
    QTest::newRow("trivial") << "1: 1, 2; 2: 1"
                             << "EROARE: Graful este trivial (vid)!";
}

// Refused input shows its message and leaves the grid as it was.
void TestSpanning::refused()
{
    QFETCH(QString, before);
    QFETCH(QString, message);
    openLab4();
    auto *grid = fLab04->StrGrid1->gridModel();
    setLists(*grid, before);
    const QString typed = graphOf(*grid);
    fLab04->btnRez->setFocus();
    click(fLab04->btnRez);
    QCOMPARE(session->ui.messages(), QStringList{message});
    QVERIFY(session->ui.errors().isEmpty());
    QCOMPARE(graphOf(*grid), typed);
    QCOMPARE(QApplication::focusWidget(), fLab04->btnRez);
}

// One level of 85 vertices without rows brings the count to 99, the most
// that a run can take; one more is refused before anything is emptied.
void TestSpanning::reachLimit()
{
    click(fLab04->btnData);
    auto *grid = fLab04->StrGrid1->gridModel();
    for (int r = 0; r < 99; ++r)
        for (int c = 1; c < 14; ++c)
            grid->setCell(c, r, QString());
    QList<int> expected{1};
    for (int v = 2; v <= 14; ++v) {
        grid->setCell(v - 1, 0, QString::number(v));
        grid->setCell(1, v - 1, QStringLiteral("1"));
        expected << v;
    }
    for (int leaf = 0; leaf < 85; ++leaf) {
        const int v = 1000 + leaf;
        grid->setCell(2 + leaf % 12, 1 + leaf / 12, QString::number(v));
        expected << v;
    }
    const QString full = graphOf(*grid);
    click(fLab04->btnRez);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(visited(), expected);
    QCOMPARE(graphOf(*grid), full); // a tree already

    grid->setCell(3, 8, QStringLiteral("5000")); // vertex 9 names a 100th vertex
    grid->setCell(2, 13, QStringLiteral("3"));   // and vertex 14 its sibling 3
    const QString over = graphOf(*grid);
    click(fLab04->btnRez);
    QCOMPARE(session->ui.messages(),
             QStringList{QStringLiteral("EROARE: Din virful 1 se ajunge la mai mult de 99 de virfuri!")});
    QCOMPARE(graphOf(*grid), over);
}

void TestSpanning::conversionError_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    QTest::newRow("in the third level") << QString::fromLatin1(kExample).replace("3: 2, 4", "3: 2, 4, 7a")
                                        << QString::fromLatin1(kExampleTree).replace("3: 2, _", "3: 2, _, 7a") << "7a";
}

// The run ends at the cell: earlier levels stay reduced, the focus stays put.
void TestSpanning::conversionError()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, text);
    openLab4();
    auto *grid = fLab04->StrGrid1->gridModel();
    setLists(*grid, before);
    fLab04->btnRez->setFocus();
    click(fLab04->btnRez);
    QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(text)});
    QVERIFY(session->ui.messages().isEmpty());
    QCOMPARE(graphOf(*grid), normalLists(after));
    QCOMPARE(QApplication::focusWidget(), fLab04->btnRez);
}

// The real message box, answered as the student would.
void TestSpanning::realMessageBox()
{
    platform::Application::instance().setModalUi(nullptr);
    openLab4();
    fLab04->StrGrid1->setCell(2, 0, QStringLiteral("-5"));
    QString caption, text;
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    click(fLab04->btnRez);
    QCOMPARE(caption, QStringLiteral("Tervalo"));
    QVERIFY(text.startsWith(QStringLiteral("EROARE: Lista virfului 1, coloana 2: \"-5\"")));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fLab04->StrGrid1->cell(2, 0), QStringLiteral("-5"));
    QCOMPARE(fLab04->StrGrid1->cell(3, 0), QStringLiteral("7"));
}

void TestSpanning::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    openLab4();
    saveScreenshot(fMain, QStringLiteral("fLab04-example"));
    click(fLab04->btnRez);
    saveScreenshot(fMain, QStringLiteral("fLab04-tree"));
}

QTEST_MAIN(TestSpanning)
#include "tst_spanning.moc"
