// The two traversals of labs 2 and 3 on the core alone: the order each leaves
// in the result row, where a conversion error stops it, and its trace, which
// replayed step by step rebuilds exactly that outcome.
#include "GraphText.h"
#include "support/RandomGrids.h"
#include "support/Replays.h"
#include "traversal/Traversals.h"

#include <QRandomGenerator>
#include <QTest>

using namespace traversal;

// Runs both walks on small grids written as text and compares the Trace each returns: the order of
// texts, the error and the steps. Qt Test calls a slot ending in _data first and then runs its
// namesake once for each row, so column names and types must agree with the QFETCH lines. The two
// order tables share their columns and the way a tree text becomes a grid. The slots without a
// table pin the opening steps on the example tree and replay traces of random grids, whose
// failures print the seed and the input.
class TestCoreTraversal : public QObject {
    Q_OBJECT
private slots:
    void depthFirst_data();
    void depthFirst();
    void breadthFirst_data();
    void breadthFirst();
    void conversionError_data();
    void conversionError();
    void stepsOfTheExample();
    void replayRebuildsOutcome();
};

// Vertex 1 lists 2 to 14; each of them lists 13 leaves of its own (100 up).
static QString wideTree()
{
    QStringList rows{QStringLiteral("1: ") + list(numbers(2, 14))};
    // Vertex v lists 13 numbers from 100 + (v - 2) * 13, so 2 gets 100 to 112, 3 gets 113 to 125
    // and 14 gets 256 to 268. The ranges do not overlap, so no leaf repeats and the expected
    // orders can be written as plain runs.
    for (int v = 2; v <= 14; ++v)
        rows << QStringLiteral("%1: ").arg(v) + list(numbers(100 + (v - 2) * 13, 112 + (v - 2) * 13));
    return rows.join(QStringLiteral("; "));
}

static void addOrderColumns()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("order");
}

static adjlist::ListGrid treeGrid(const QString &tree)
{
    // The word "example" selects the built-in tree; other texts are parsed as lists of the form
    // "1: 2, 3; 2: 4".
    return tree == QLatin1String("example") ? adjlist::exampleGrid(adjlist::exampleTree()) : listGrid(tree);
}

void TestCoreTraversal::depthFirst_data()
{
    addOrderColumns();
    QTest::newRow("example tree") << "example" << words("1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21");
    QTest::newRow("hole ends the list") << "1: 2, _, 3" << words("1 2");
    QTest::newRow("0 ends the list") << "1: 2, 0, 5" << words("1 2");
    QTest::newRow("0 first in a list") << "1: 2; 2: 0, 3" << words("1 2");
    // The second 2 is already in the row and is passed over; the breadth-first table expects it
    // twice for the same input.
    QTest::newRow("repeated entry") << "1: 2, 2, 3" << words("1 2 3");
    QTest::newRow("undirected tree") << "1: 2, 3; 2: 1, 4; 3: 1; 4: 2" << words("1 2 4 3");
    QTest::newRow("cycle") << "1: 2; 2: 3; 3: 1" << words("1 2 3");
    // Vertex 2 has 13 successors and no hole or 0 after them, so the walk must end that list by
    // its length and return to vertex 1 to find 30.
    QTest::newRow("13 successors, then backtrack")
        << "1: 2, 30; 2: " + list(numbers(3, 15)) << numbers(1, 15) + words("30");
    QTest::newRow("successor above 99") << "1: 150, 2" << words("1 150 2");
    // Entries count as repeats by their text: 02 is written although 2 is there, while 3 is not
    // written again.
    QTest::newRow("leading zeros") << "1: 2, 02; 2: 3" << words("1 2 3 02");
    // The text is kept as 0x2 in the row but converts to 2, so the walk goes on into the list of
    // vertex 2.
    QTest::newRow("hexadecimal names a row") << "1: 0x2; 2: 3" << words("1 0x2 3");
    QTest::newRow("00 is a leaf") << "1: 2, 00, 3; 3: 4" << words("1 2 00 3 4");
    QTest::newRow("negative is a leaf") << "1: 2, -5; 2: 3" << words("1 2 3 -5");
    QTest::newRow("int range ends are leaves")
        << "1: 2147483647, -2147483648, 2; 2: 3" << words("1 2147483647 -2147483648 2 3");
    QTest::newRow("99 vertices, a 100th stops") << chainPast99() << numbers(1, 99);
    // Vertex 1 takes one place and each of 2 to 8 takes 14 with its leaves: 1 + 7 * 14 = 99, so
    // the row is full exactly at leaf 190.
    QTest::newRow("wide tree stops at 99")
        << wideTree()
        << numbers(1, 2) + numbers(100, 112) + words("3") + numbers(113, 125) + words("4") + numbers(126, 138) +
               words("5") + numbers(139, 151) + words("6") + numbers(152, 164) + words("7") + numbers(165, 177) +
               words("8") + numbers(178, 190);
}

void TestCoreTraversal::depthFirst()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, order);
    const Trace trace = traversal::depthFirst(treeGrid(tree));
    QVERIFY(!trace.error);
    QCOMPARE(trace.order, order);
}

void TestCoreTraversal::breadthFirst_data()
{
    addOrderColumns();
    QTest::newRow("example tree") << "example" << words("1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23");
    // Nothing is checked against earlier entries here: 4 is listed by both 2 and 3, appears twice,
    // and is expanded twice, which doubles 5 as well.
    QTest::newRow("vertex in two lists") << "1: 2, 3; 2: 4; 3: 4; 4: 5" << words("1 2 3 4 4 5 5");
    QTest::newRow("repeated entry") << "1: 2, 2, 3" << words("1 2 2 3");
    QTest::newRow("hole ends the list") << "1: 2, _, 3" << words("1 2");
    QTest::newRow("0 ends the list") << "1: 2, 0, 5" << words("1 2");
    QTest::newRow("lists begin with 0") << "1: 2, 3; 2: 0, 4; 3: 0" << words("1 2 3");
    QTest::newRow("13 successors") << "1: " + list(numbers(2, 14)) << numbers(1, 14);
    QTest::newRow("successor above 99") << "1: 150, 2; 2: 3" << words("1 150 2 3");
    // The third level is 00, 4, 5. Its leading 00 ends the reading of that level, so 5 is written
    // but not expanded and 6 is missing.
    QTest::newRow("00 ends its level") << "1: 2, 3; 2: 00, 4; 3: 5; 5: 6" << words("1 2 3 00 4 5");
    QTest::newRow("leading zeros") << "1: 2, 02; 2: 3" << words("1 2 02 3 3");
    QTest::newRow("negative is a leaf") << "1: 2, -5; 2: 3" << words("1 2 -5 3");
    QTest::newRow("int range ends are leaves")
        << "1: 2147483647, 2, -2147483648; 2: 3" << words("1 2147483647 2 -2147483648 3");
    // Without a check for repeats a cycle would never run out, so the limit of 99 entries is what
    // ends this walk and the next.
    QTest::newRow("undirected tree stops at 99") << "1: 2; 2: 1" << repeated(words("1 2"), 99);
    QTest::newRow("cycle stops at 99") << "1: 2; 2: 3; 3: 1" << repeated(words("1 2 3"), 99);
    // The first two levels fill 14 places, which leaves 85 for the leaves: 100 to 184.
    QTest::newRow("wide tree stops at 99") << wideTree() << numbers(1, 14) + numbers(100, 184);
}

void TestCoreTraversal::breadthFirst()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, order);
    const Trace trace = traversal::breadthFirst(treeGrid(tree));
    QVERIFY(!trace.error);
    QCOMPARE(trace.order, order);
}

// The depth-first walk writes a text before converting it, so the bad one
// stays in the row; the breadth-first walk writes only at its end.
void TestCoreTraversal::conversionError_data()
{
    QTest::addColumn<bool>("breadth");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("rowLeft");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // The walk goes down into vertex 2 before it reaches 3, so 3 is not in the row when x fails.
    // Columns count from 1 and rows from 0: x is the second entry of vertex 2, hence column 2, row
    // 1.
    QTest::newRow("depth letters") << false << "1: 2, 3; 2: 4, x" << words("1 2 4 x") << 2 << 1 << "x";
    QTest::newRow("depth beyond 32 bits")
        << false << "1: 2; 2: 99999999999" << words("1 2 99999999999") << 1 << 1 << "99999999999";
    // Built as a list, not with words(), to keep the blank that belongs to the last text.
    QTest::newRow("depth trailing blank") << false << "1: 2, 3 " << QStringList{"1", "2", "3 "} << 2 << 0 << "3 ";
    QTest::newRow("breadth letters") << true << "1: 2, 3; 2: 4, x" << QStringList() << 2 << 1 << "x";
    QTest::newRow("breadth beyond 32 bits")
        << true << "1: 2; 2: 99999999999" << QStringList() << 1 << 1 << "99999999999";
    QTest::newRow("breadth sign only") << true << "1: 2, -" << QStringList() << 2 << 0 << "-";
}

void TestCoreTraversal::conversionError()
{
    QFETCH(bool, breadth);
    QFETCH(QString, tree);
    QFETCH(QStringList, rowLeft);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    const Trace trace = breadth ? traversal::breadthFirst(listGrid(tree)) : traversal::depthFirst(listGrid(tree));
    // This also proves that an error is present: on a mismatch QCOMPARE leaves the function, so
    // the dereference after it is not reached. The outer parentheses keep the macro from splitting
    // the braces at their commas.
    QCOMPARE(trace.error, (platform::ConversionError{col, row, text}));
    QCOMPARE(trace.error->message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    QCOMPARE(trace.order, rowLeft);
    // The error must be the last step; it names the vertex whose list was being read, which is the
    // row index plus one.
    QCOMPARE(trace.steps.constLast(), (Step{StepKind::Error, row + 1, col, row}));
}

// The first steps of the example as the walk takes them.
void TestCoreTraversal::stepsOfTheExample()
{
    const Trace depth = traversal::depthFirst(adjlist::exampleGrid(adjlist::exampleTree()));
    // After the kind come the vertex whose list is read, the column and the row. In the Visit of 8
    // at column 1, row 7, the last number is the place in the result row, 4, where 12 goes. After
    // 12 is popped, the list of 8 is read again from column 1, so 12 gives a Skip before 13 is
    // visited at column 2.
    const QList<Step> firstDepth{
        {StepKind::Visit, 0, -1, -1, 0},   {StepKind::Push, 0, -1, -1, -1, 1}, {StepKind::Visit, 1, 1, 0, 1},
        {StepKind::Push, 1, 1, 0, -1, 2},  {StepKind::Visit, 2, 1, 1, 2},      {StepKind::Push, 2, 1, 1, -1, 4},
        {StepKind::Visit, 4, 1, 3, 3},     {StepKind::Push, 4, 1, 3, -1, 8},   {StepKind::Visit, 8, 1, 7, 4},
        {StepKind::Push, 8, 1, 7, -1, 12}, {StepKind::ListEnd, 12, 1, 11},     {StepKind::Pop, 12},
        {StepKind::Skip, 8, 1, 7},         {StepKind::Visit, 8, 2, 7, 5},
    };
    QCOMPARE(depth.steps.mid(0, firstDepth.size()), firstDepth);
    QCOMPARE(depth.steps.constLast(), (Step{StepKind::Pop, 1}));

    const Trace breadth = traversal::breadthFirst(adjlist::exampleGrid(adjlist::exampleTree()));
    const QList<Step> firstBreadth{
        {StepKind::Start, 0, -1, -1, 0, 1},      {StepKind::Expand, 1, -1, -1, 0}, {StepKind::Enqueue, 1, 1, 0, 1, 2},
        {StepKind::Enqueue, 1, 2, 0, 2, 3},      {StepKind::ListEnd, 1, 3, 0},     {StepKind::LevelEnd, 0, -1, -1, 1},
        {StepKind::NextLevel, 0, -1, -1, -1, 2}, {StepKind::Expand, 2, -1, -1, 0},
    };
    QCOMPARE(breadth.steps.mid(0, firstBreadth.size()), firstBreadth);
}

// A random grid: small vertex numbers with holes, zeros, repeats, leading
// zeros, numbers past the rows and now and then a text that is no number.
static adjlist::ListGrid randomTree(QRandomGenerator &rng)
{
    adjlist::ListGrid grid(adjlist::kCols, adjlist::kRows);
    // Between 1 and 30 rows get a list of 0 to 13 entries; a length of 0 leaves the row empty.
    const int rows = 1 + int(rng.bounded(30));
    for (int r = 0; r < rows; ++r) {
        const int length = int(rng.bounded(14));
        for (int c = 1; c <= length; ++c) {
            const quint32 kind = rng.bounded(100);
            // About 85 in 100 entries are numbers from 1 to rows + 3. With 5 rows that is 1 to 8,
            // where 6 to 8 have no list filled in.
            QString text = kind < 85 ? QString::number(1 + rng.bounded(quint32(rows + 3)))
                                     : oddTexts().at(rng.bounded(int(oddTexts().size())));
            grid.setCell(c, r, text);
        }
    }
    return grid;
}

// Replaying a trace step by step rebuilds exactly the row it leaves, and the
// stack or levels end as the walk left them.
void TestCoreTraversal::replayRebuildsOutcome()
{
    const quint32 seed = testSeed();
    // One generator feeds all 400 inputs, so a failing input is reproduced by running the loop
    // from the start with the printed seed, not by starting at its index.
    QRandomGenerator rng(seed);
    for (int i = 0; i < 400; ++i) {
        const adjlist::ListGrid tree = randomTree(rng);
        const QString context = QStringLiteral("seed %1, input %2: %3").arg(seed).arg(i).arg(listsOf(tree));
        for (bool breadth : {false, true}) {
            const Trace trace = breadth ? traversal::breadthFirst(tree) : traversal::depthFirst(tree);
            QVERIFY2(replayOrder(trace, breadth) == trace.order, qPrintable(context));
            // A fresh state for each trace, since advance() builds on what the earlier steps left.
            WalkState state;
            for (const Step &step : trace.steps) {
                // Steps tied to no cell, such as Start, carry column -1 and are left out. Column
                // 14 is one past a full list of 13 entries.
                if (step.col >= 1)
                    QVERIFY2(step.row >= 0 && step.row < 99 && step.col <= 14, qPrintable(context));
                advance(state, trace, step);
            }
            // A row of 99 entries alone does not count as stopped; the trace must also close with
            // a Full step.
            QVERIFY2(state.stopped == (trace.error.has_value() ||
                                       (trace.order.size() == 99 && trace.steps.constLast().kind == StepKind::Full)),
                     qPrintable(context));
            // A walk cut short by an error or a full row may leave vertices on the stack, so only
            // a finished one is held to this.
            if (!breadth && !state.stopped)
                QVERIFY2(state.stack.isEmpty(), qPrintable(context)); // every push popped
        }
    }
}

// Runs without a GUI application. The moc file has to be included because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCoreTraversal)
#include "tst_core_traversal.moc"
