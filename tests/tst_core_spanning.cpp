// Lab 4's extraction on the core alone: the cells it empties and in what
// order, the vertices it reaches, what it refuses, where a conversion error
// stops it, and its trace, which replayed step by step rebuilds its outcome.
//
// Graphs are written in the tests' list notation (support/GraphText.h).
#include "GraphText.h"
#include "spanning/SpanningTree.h"
#include "support/RandomGrids.h"
#include "support/Replays.h"

#include <QRandomGenerator>
#include <QTest>

using namespace spanning;
using Cell = QPair<int, int>; // column, row

// The fixed cases pin the outcome for chosen graphs, and the random case checks the trace against
// its own replay. Each slot whose name ends in _data fills the table that Qt Test then feeds, row
// by row, to the slot of the same name without the suffix.
class TestCoreSpanning : public QObject {
    Q_OBJECT
private slots:
    void exampleOrderAndLevels();
    void extraction_data();
    void extraction();
    void refused_data();
    void refused();
    void conversionError_data();
    void conversionError();
    void replayRebuildsOutcome();
};

// Nine undirected edges, each written in both its ends' lists. A spanning tree of seven vertices
// keeps six, so three edges go, and with them two cells each: six cells emptied.
static const char *kExample = "1: 2, 5, 7; 2: 1, 3, 4; 3: 2, 4; 4: 2, 3, 5; 5: 1, 4, 6; 6: 5, 7; 7: 1, 6";
// An underscore is an empty cell. Emptying leaves a hole and does not close up the list, so 4
// keeps its 2 in column 1 with columns 2 and 3 empty.
static const char *kExampleTree = "1: 2, 5, 7; 2: 1, 3, 4; 3: 2, _; 4: 2, _, _; 5: 1, _, 6; 6: 5, _; 7: 1, _";

// The grid as the window leaves it: the emptied cells applied.
static QString applied(const adjlist::ListGrid &grid, const Trace &trace)
{
    // The cells are emptied in a copy: the trace only names them, and the callers still compare
    // positions and texts against the original grid.
    adjlist::ListGrid after = grid;
    for (const adjlist::CellPos &cell : trace.emptied)
        after.setCell(cell.col, cell.row, QString());
    return listsOf(after);
}

// Column 2 of vertex 4, column 2 of vertex 3 (sibling pass), then column 2 of
// 5 and 3 of 4, column 2 of 7 and 2 of 6 (second-parent pass).
void TestCoreSpanning::exampleOrderAndLevels()
{
    const adjlist::ListGrid grid = listGrid(QString::fromLatin1(kExample));
    const Trace trace = extractSpanningTree(grid);
    QVERIFY(trace.refusal.isEmpty());
    QVERIFY(!trace.error);
    QList<Cell> emptied;
    for (const adjlist::CellPos &cell : trace.emptied)
        emptied << Cell(cell.col, cell.row);
    // Rows count from 0 while vertices count from 1, so {2, 3} is column 2 of vertex 4. The order
    // matters here, because the step player shows the cells as they go, one after the other.
    QCOMPARE(emptied, (QList<Cell>{{2, 3}, {2, 2}, {2, 4}, {3, 3}, {2, 6}, {2, 5}}));
    QCOMPARE(applied(grid, trace), normalLists(QString::fromLatin1(kExampleTree)));
    QCOMPARE(trace.visited, (QList<int>{1, 2, 5, 7, 3, 4, 6}));
    QCOMPARE(trace.levels, (QList<QList<int>>{{1}, {2, 5, 7}, {3, 4, 6}}));
    // The emptying steps name both ends of each edge they cut.
    QList<Step> cuts;
    for (const Step &step : trace.steps)
        if (step.kind == StepKind::EmptySibling || step.kind == StepKind::EmptyParent)
            cuts << step;
    // In each step the first number is the vertex whose list is cut, then come column and row, and
    // the last number is the neighbour removed. An edge takes two consecutive steps, one for each
    // direction.
    QCOMPARE(cuts, (QList<Step>{{StepKind::EmptySibling, 4, 2, 3, -1, 3},
                                {StepKind::EmptySibling, 3, 2, 2, -1, 4},
                                {StepKind::EmptyParent, 5, 2, 4, -1, 4},
                                {StepKind::EmptyParent, 4, 3, 3, -1, 5},
                                {StepKind::EmptyParent, 7, 2, 6, -1, 6},
                                {StepKind::EmptyParent, 6, 2, 5, -1, 7}}));
}

void TestCoreSpanning::extraction_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("reached");
    auto row = [](const char *name, const char *before, const char *after, QList<int> reached) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(after) << reached;
    };
    row("example", kExample, kExampleTree, {1, 2, 5, 7, 3, 4, 6});
    // Running on a finished tree must change nothing: the holes are passed over, and no vertex has
    // a sibling or a second parent left to cut.
    row("example tree again", kExampleTree, kExampleTree, {1, 2, 5, 7, 3, 4, 6});
    // Here 2, 3 and 4 all join level 1, so each loses the other two: three edges, six cells, all
    // of them sibling cuts.
    row("complete graph on four", "1: 2, 3, 4; 2: 1, 3, 4; 3: 1, 2, 4; 4: 1, 2, 3",
        "1: 2, 3, 4; 2: 1, _, _; 3: 1, _, _; 4: 1, _, _", {1, 2, 3, 4});
    // Vertex 3 joins through 2, which is read before 4. For 4 it is then a neighbour with a parent
    // already, so 3 leaves the list of 4 and 4 leaves the list of 3.
    row("cycle of four", "1: 2, 4; 2: 1, 3; 3: 2, 4; 4: 1, 3", "1: 2, 4; 2: 1, 3; 3: 2, _; 4: 1, _", {1, 2, 4, 3});
    row("not connected", "1: 2; 2: 1, 3; 3: 2; 4: 5, 6; 5: 4, 6; 6: 4, 5",
        "1: 2; 2: 1, 3; 3: 2; 4: 5, 6; 5: 4, 6; 6: 4, 5", {1, 2, 3});
    // The entry 3 to 1 closes the cycle but stays: 1 belongs to an earlier level, and cuts concern
    // vertices of the level being gathered.
    row("directed cycle", "1: 2; 2: 3; 3: 1", "1: 2; 2: 3; 3: 1", {1, 2, 3});
    row("one-sided entry", "1: 2, 3; 2: 1; 3: 1, 2", "1: 2, 3; 2: 1; 3: 1, _", {1, 2, 3});
    row("self-loops", "1: 2, 1; 2: 1, 2, 3; 3: 2, 3", "1: 2, 1; 2: 1, 2, 3; 3: 2, 3", {1, 2, 3});
    row("repeat in a one-vertex level", "1: 2, 2, 3; 2: 1; 3: 1", "1: 2, 2, 3; 2: 1; 3: 1", {1, 2, 3});
    // The second 4 in the list of 2 counts as another parent after the first, so it is emptied
    // together with the 2 in the list of 4. The 3 there goes too, and vertex 4 ends with an empty
    // list.
    row("repeat in a larger level", "1: 2, 3; 2: 1, 4, 4; 3: 1, 4; 4: 2, 3", "1: 2, 3; 2: 1, 4, _; 3: 1, _",
        {1, 2, 3, 4});
    // Vertex 150 has no row in the table, so its edge with the sibling 2 costs one cell instead of
    // two. The vertex still counts as reached.
    row("vertex without a row", "1: 2, 150; 2: 1, 150", "1: 2, 150; 2: 1, _", {1, 2, 150});
    row("vertex with an empty row", "1: 2, 8; 2: 1, 8", "1: 2, 8; 2: 1, _", {1, 2, 8});
    row("largest vertex number", "1: 2, 2147483647; 2: 1, 2147483647", "1: 2, 2147483647; 2: 1, _", {1, 2, 2147483647});
    row("gaps and 0 entries", "1: 2, _, 0, 3; 2: 1, 0, 3; 3: _, 2, 1", "1: 2, _, 0, 3; 2: 1, 0, _; 3: _, _, 1",
        {1, 2, 3});
    row("last column and last row", "1: 2, _, _, _, _, _, _, _, _, _, _, _, 99; 2: 1, 99; 99: 1, 2",
        "1: 2, _, _, _, _, _, _, _, _, _, _, _, 99; 2: 1, _; 99: 1, _", {1, 2, 99});
    // Entries are compared as numbers: 005 in the list of 2 is the sibling 5 and is emptied, while
    // 002 in the list of 3 is its parent and stays as written.
    row("leading zeros name vertices", "1: 2, 05; 2: 1, 005, 3; 3: 002; 5: 01, 2",
        "1: 2, 05; 2: 1, _, 3; 3: 002; 5: 01, _", {1, 2, 5, 3});
    row("leading zeros of a vertex reached", "1: 2, 3; 2: 1, 03; 3: 1, 2", "1: 2, 3; 2: 1, _; 3: 1, _", {1, 2, 3});
    row("00 is no vertex", "1: 2, 00, 3; 2: 1, 3; 3: 1, 2, 000", "1: 2, 00, 3; 2: 1, _; 3: 1, _, 000", {1, 2, 3});
    // Only the lists that the run reads have to hold plain vertex numbers.
    row("odd entries out of reach", "1: 2; 2: 1; 5: 05, -3, x", "1: 2; 2: 1; 5: 05, -3, x", {1, 2});
}

void TestCoreSpanning::extraction()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<int>, reached);
    const adjlist::ListGrid grid = listGrid(before);
    const Trace trace = extractSpanningTree(grid);
    QVERIFY(trace.refusal.isEmpty());
    QVERIFY(!trace.error);
    QCOMPARE(applied(grid, trace), normalLists(after));
    QCOMPARE(trace.visited, reached);
}

// These texts, unlike those of the conversion errors, can be read as integers or nearly so, yet
// are not plain vertex numbers. The last row writes the list of 6 a second time, with -8 added in
// column 3.
void TestCoreSpanning::refused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    auto notVertex = [](int vertex, int col, const char *text) {
        return QStringLiteral("EROARE: Lista virfului %1, coloana %2: \"%3\" nu este un numar de virf (1, 2, 3, ...)!")
            .arg(vertex)
            .arg(col)
            .arg(QString::fromLatin1(text));
    };
    QTest::newRow("negative") << "1: 2; 2: 1, -3" << notVertex(2, 2, "-3");
    QTest::newRow("plus sign") << "1: 2, +4; 4: 1" << notVertex(1, 2, "+4");
    QTest::newRow("hexadecimal") << "1: 2, $A" << notVertex(1, 2, "$A");
    QTest::newRow("leading blank") << "1: 2; 2:  3" << notVertex(2, 1, " 3");
    // Earlier levels would already have emptied cells: the check comes first.
    QTest::newRow("deep in the example") << QString::fromLatin1(kExample) + "; 6: 5, 7, -8" << notVertex(6, 3, "-8");
}

// Refused input: nothing is to be emptied.
void TestCoreSpanning::refused()
{
    QFETCH(QString, before);
    QFETCH(QString, message);
    const Trace trace = extractSpanningTree(listGrid(before));
    QCOMPARE(trace.refusal, message);
    QVERIFY(trace.emptied.isEmpty());
    // A refusal and a conversion error exclude each other: the first leaves the grid whole, the
    // second keeps the cuts made before it.
    QVERIFY(!trace.error);
    QCOMPARE(trace.steps.constLast().kind, StepKind::Refused);
}

void TestCoreSpanning::conversionError_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    // The third level is read after its own cuts were made, so all six cells of the example are
    // already emptied when 7a stops the run.
    QTest::newRow("in the third level") << QString::fromLatin1(kExample).replace("3: 2, 4", "3: 2, 4, 7a")
                                        << QString::fromLatin1(kExampleTree).replace("3: 2, _", "3: 2, _, 7a") << "7a";
    // Here 2 and 3 have joined, but x stops the reading of vertex 1 before the sibling pass, so
    // their mutual entries remain.
    QTest::newRow("in the first level") << "1: 2, 3, x, 4; 2: 1, 3; 3: 1, 2"
                                        << "1: 2, 3, x, 4; 2: 1, 3; 3: 1, 2"
                                        << "x";
    QTest::newRow("leading zeros beyond 32 bits") << "1: 2, 0002147483648"
                                                  << "1: 2, 0002147483648"
                                                  << "0002147483648";
    // 2147483648 is one more than a signed 32-bit integer holds. The cut between 2 and 3 comes
    // before the list of 2 is read, so it stands.
    QTest::newRow("beyond 32 bits") << "1: 2, 3; 2: 1, 3, 2147483648; 3: 1, 2"
                                    << "1: 2, 3; 2: 1, _, 2147483648; 3: 1, _"
                                    << "2147483648";
}

// The run ends at the cell: the earlier levels stay reduced.
void TestCoreSpanning::conversionError()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, text);
    const adjlist::ListGrid grid = listGrid(before);
    const Trace trace = extractSpanningTree(grid);
    QVERIFY(trace.error);
    QCOMPARE(trace.error->text, text);
    QCOMPARE(grid.cell(trace.error->col, trace.error->row), text);
    QVERIFY(trace.refusal.isEmpty());
    QCOMPARE(applied(grid, trace), normalLists(after));
}

// Random graphs, mostly symmetric, with the odd entries mixed in.
static adjlist::ListGrid randomGraph(QRandomGenerator &rng)
{
    adjlist::ListGrid grid(adjlist::kCols, adjlist::kRows);
    const int vertices = 2 + int(rng.bounded(40));
    QList<int> length(vertices + 1, 0);
    // A list holds at most 13 entries, in columns 1 to 13; further ones are dropped. The length is
    // raised before the write because column 0 is not part of the list.
    auto add = [&](int v, const QString &text) {
        if (v <= vertices && length[v] < 13)
            grid.setCell(++length[v], v - 1, text);
    };
    const int edges = int(rng.bounded(quint32(vertices * 3)));
    for (int e = 0; e < edges; ++e) {
        const int a = 1 + int(rng.bounded(quint32(vertices)));
        const int b = 1 + int(rng.bounded(quint32(vertices)));
        add(a, QString::number(b));
        // One edge in ten stays one-sided. Since both ends are drawn independently, self-loops and
        // repeated edges occur as well.
        if (rng.bounded(10) != 0)
            add(b, QString::number(a));
        if (rng.bounded(40) == 0)
            add(a, oddTexts().at(rng.bounded(int(oddTexts().size()))));
    }
    return grid;
}

void TestCoreSpanning::replayRebuildsOutcome()
{
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    for (int i = 0; i < 400; ++i) {
        const adjlist::ListGrid grid = randomGraph(rng);
        // The seed, the round and the whole graph go into the failure message, so that a failing
        // input can be rebuilt by hand.
        const QString context = QStringLiteral("seed %1, input %2: %3").arg(seed).arg(i).arg(listsOf(grid));
        const Trace trace = extractSpanningTree(grid);
        // The replay gets the trace alone, so equality shows that the steps carry enough to
        // rebuild the cells, the vertices and the levels.
        const Replay r = replay(trace);
        QVERIFY2(r.emptied == trace.emptied, qPrintable(context));
        QVERIFY2(r.visited == trace.visited, qPrintable(context));
        QVERIFY2(r.levels == trace.levels, qPrintable(context));
        if (!trace.refusal.isEmpty())
            QVERIFY2(trace.emptied.isEmpty(), qPrintable(context));
    }
}

// The main needs no window system: the tests run under a core application. The moc file included
// after it carries the meta-object code of the class, which is declared in this source and not in
// a header.
QTEST_GUILESS_MAIN(TestCoreSpanning)
#include "tst_core_spanning.moc"
