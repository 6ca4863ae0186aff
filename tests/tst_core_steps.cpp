// The step players' model of labs 2 to 4, without any window: the frames over
// the traces, the narration, the pseudocode lines and the checking of a
// student's predictions.
#include "GraphText.h"
#include "adjlist/ListGrid.h"
#include "adjlist/Prediction.h"
#include "platform/Convert.h"
#include "spanning/SpanningSteps.h"
#include "support/RandomGrids.h"
#include "support/Replays.h"
#include "traversal/TraversalSteps.h"

#include <QRandomGenerator>
#include <QTest>

using adjlist::Arc;
using adjlist::CellPos;
using adjlist::ListGrid;

namespace ts = traversal;
namespace sp = spanning;

// The declarations let these enums be stored in a QVariant, which the test tables need for a
// column of that type.
Q_DECLARE_METATYPE(ts::StepKind)
Q_DECLARE_METATYPE(ts::Walk)
Q_DECLARE_METATYPE(sp::StepKind)

class TestSteps : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once per row, so the
    // column names and types in the two must agree: QFETCH looks a column up by name.
    void fullStopRule_data();
    void fullStopRule();

    void depthFirstExampleFrames_data();
    void depthFirstExampleFrames();
    void breadthFirstExampleFrames_data();
    void breadthFirstExampleFrames();
    void spanningExampleFrames_data();
    void spanningExampleFrames();
    void spanningExampleLevelsAndEmptied();
    void spanningEmptyListEndsAreOneStep();

    void traversalNarration_data();
    void traversalNarration();
    void spanningNarration_data();
    void spanningNarration();

    void traversalPseudocodeLines_data();
    void traversalPseudocodeLines();
    void spanningPseudocodeLines_data();
    void spanningPseudocodeLines();
    void pseudocodeIsNumbered();

    // These two take no table: they draw their own grids, and stop at the first failure with the
    // round in the message.
    void randomTraversals();
    void randomSpanningTrees();

    void checkOrder_data();
    void checkOrder();
    void checkTree_data();
    void checkTree();
    void checkNext_data();
    void checkNext();
};

// A grid in the tests' list notation, or "example tree", "example graph", or
// "chain" (1 -> 2 -> ... -> 100).
static ListGrid makeGrid(const QString &graph)
{
    // The names are tried before the list notation, so a data row can ask for a large grid with
    // one word. An empty text falls through to the notation and gives a grid without entries,
    // where vertex 1 stands alone.
    if (graph == QLatin1String("example tree"))
        return adjlist::exampleGrid(adjlist::exampleTree());
    if (graph == QLatin1String("example graph"))
        return adjlist::exampleGrid(adjlist::exampleGraph());
    if (graph == QLatin1String("chain")) {
        ListGrid grid(adjlist::kCols, adjlist::kRows);
        // The last row points to a vertex one past the table, which has no list. That makes the
        // chain one vertex longer than the 99 a result can hold, enough to fill the traversals'
        // row and to make lab 4 refuse.
        for (int v = 1; v <= adjlist::kRows; ++v)
            grid.setCell(1, v - 1, QString::number(v + 1));
        return grid;
    }
    return listGrid(graph);
}

static ts::Trace walkTrace(ts::Walk walk, const ListGrid &grid)
{
    // Both walks return the same trace type, so the tests that follow need the walk again only
    // where the frames or the texts differ.
    return walk == ts::Walk::DepthFirst ? ts::depthFirst(grid) : ts::breadthFirst(grid);
}

// The orders are kept as one text each because they serve twice: after "Ordinea: " in the expected
// frames, and as the answer a student types. Both have 23 vertices; they part at the third, 4
// against 3.
static const char *const kDepthOrder = "1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21";
static const char *const kBreadthOrder = "1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23";

void TestSteps::fullStopRule_data()
{
    // The rows pin a rule that compares the last character with the full stop: a character that
    // sorts after it gets a stop appended, the stop itself or one that sorts before it does not.
    // So "a/" becomes "a/." while "a," stays, and an empty message stays empty.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << "'x' is not a valid integer value"
                                << "'x' is not a valid integer value.";
    QTest::newRow("exclamation kept") << "EROARE: Graful este trivial (vid)!"
                                      << "EROARE: Graful este trivial (vid)!";
    QTest::newRow("full stop kept") << "Gata."
                                    << "Gata.";
    QTest::newRow("comma sorts before") << "a,"
                                        << "a,";
    QTest::newRow("slash sorts after") << "a/"
                                       << "a/.";
    QTest::newRow("digit") << "99"
                           << "99.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSteps::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(platform::withFullStop(message), shown);
}

// A frame of a traversal over the example tree, as the player shows it.
static void addTraversalFrameColumns()
{
    // A frame is numbered by the steps already taken: 0 is the state before the first one, and a
    // negative number counts back from the end, -1 being the last frame.
    QTest::addColumn<int>("frame");
    // -1 means that no vertex is being worked on, as before the first step or between two levels.
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QString>("arc");   // "4-8" or ""
    QTest::addColumn<QString>("cell");  // "1,3" or ""
    QTest::addColumn<QString>("strip"); // breadth-first: "Virful curent: ... | Coada: ..."

    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("narration");
    QTest::addColumn<int>("line");
}

static QString arcText(const std::optional<Arc> &arc)
{
    // An absent arc becomes an empty text, so a table row can state "no arc" in the same column as
    // an arc such as "4-8".
    return arc ? QStringLiteral("%1-%2").arg(arc->from).arg(arc->to) : QString();
}

static QString cellText(const std::optional<CellPos> &cell)
{
    // The column comes first and the row counts from 0, so "1,3" is the first entry of vertex 4.
    return cell ? QStringLiteral("%1,%2").arg(cell->col).arg(cell->row) : QString();
}

static void compareTraversalFrame(ts::Walk walk)
{
    // QFETCH works in this helper because it reads the row of the test that is running. A failed
    // comparison leaves only the helper, which is harmless here as the callers do nothing after
    // it.
    QFETCH(int, frame);
    QFETCH(int, vertex);
    QFETCH(QString, arc);
    QFETCH(QString, cell);
    QFETCH(QString, strip);
    QFETCH(QString, order);
    QFETCH(QString, narration);
    QFETCH(int, line);
    const ts::Trace trace = walkTrace(walk, makeGrid(QStringLiteral("example tree")));
    const ts::Frames frames = ts::frames(trace, walk);
    // One frame for each step and one for the start. This is why the step behind frame i is always
    // steps[i - 1].
    QCOMPARE(frames.size(), trace.steps.size() + 1);
    const int at = frame < 0 ? int(frames.size()) + frame : frame;
    const ts::Frame &f = frames.at(at);
    // The narration is compared first: when a frame number is off, its sentence says at once which
    // step was found instead.
    QCOMPARE(f.narration, narration);
    QCOMPARE(f.vertex, vertex);
    QCOMPARE(arcText(f.arc), arc);
    QCOMPARE(cellText(f.cell), cell);
    // Depth-first shows one strip, the stack. Breadth-first has two, the current vertex and the
    // queue, joined here with a bar so that one table column serves both walks.
    QCOMPARE(walk == ts::Walk::DepthFirst ? ts::stripLine(f, walk)
                                          : ts::currentLine(f) + QStringLiteral(" | ") + ts::stripLine(f, walk),
             strip);
    QCOMPARE(ts::orderLine(f), order);
    QCOMPARE(f.line, line);
}

void TestSteps::depthFirstExampleFrames_data()
{
    addTraversalFrameColumns();
    // Nothing is visited before the first step, not even vertex 1: order and stack are both empty
    // and no pseudocode line is marked.
    QTest::newRow("before the first step") << 0 << -1 << ""
                                           << ""
                                           << "Stiva:"
                                           << "Ordinea:"
                                           << "Parcurgerea in adancime porneste din virful 1; stiva este goala." << -1;
    QTest::newRow("start") << 1 << 1 << ""
                           << ""
                           << "Stiva:"
                           << "Ordinea: 1"
                           << "Incepem cu virful 1: il vizitam." << 1;
    QTest::newRow("start pushed") << 2 << 1 << ""
                                  << ""
                                  << "Stiva: 1"
                                  << "Ordinea: 1"
                                  << "Punem virful 1 in stiva." << 2;
    // Visiting and pushing are two steps. After the visit 8 is already in the order, but the stack
    // still ends with 4 and the frame still belongs to 4.
    QTest::newRow("8 visited") << 7 << 4 << "4-8"
                               << "1,3"
                               << "Stiva: 1 2 4"
                               << "Ordinea: 1 2 4 8"
                               << "Virful 4: succesorul 8 nu este vizitat, il vizitam." << 1;
    // With the push the frame passes to 8, although the arc and the cell that led there stay
    // marked.
    QTest::newRow("8 pushed") << 8 << 8 << "4-8"
                              << "1,3"
                              << "Stiva: 1 2 4 8"
                              << "Ordinea: 1 2 4 8"
                              << "Punem virful 8 in stiva si continuam cu lista lui." << 2;
    // Step 9 visits 12, step 10 pushes it and step 11 finds its first cell empty. The cell is in
    // row 11, which is the list of 12.
    QTest::newRow("12's list is empty") << 11 << 12 << ""
                                        << "1,11"
                                        << "Stiva: 1 2 4 8 12"
                                        << "Ordinea: 1 2 4 8 12"
                                        << "Virful 12: coloana 1 este goala, lista s-a terminat." << 7;
    // The frame still names 12, the vertex just taken off, while the stack already shows the state
    // without it.
    QTest::newRow("12 popped") << 12 << 12 << ""
                               << ""
                               << "Stiva: 1 2 4 8"
                               << "Ordinea: 1 2 4 8 12"
                               << "Scoatem virful 12 din stiva; revenim la virful 8." << 8;
    // Back at 8, the same cell that led to 12 is read again. Now 12 is in the order, so it is
    // skipped; this is how the walk moves on in a list after returning to it.
    QTest::newRow("12 skipped") << 13 << 8 << "8-12"
                                << "1,7"
                                << "Stiva: 1 2 4 8"
                                << "Ordinea: 1 2 4 8 12"
                                << "Virful 8: succesorul 12 este deja vizitat, trecem mai departe." << 5;
    // The stack empties only when the root itself is popped, so the last step of a complete walk
    // is that pop.
    QTest::newRow("last pop") << -1 << 1 << ""
                              << ""
                              << "Stiva:" << QStringLiteral("Ordinea: ") + kDepthOrder
                              << "Scoatem virful 1 din stiva; stiva este goala." << 8;
}

void TestSteps::depthFirstExampleFrames()
{
    compareTraversalFrame(ts::Walk::DepthFirst);
}

void TestSteps::breadthFirstExampleFrames_data()
{
    addTraversalFrameColumns();
    QTest::newRow("before the first step") << 0 << -1 << ""
                                           << ""
                                           << "Virful curent: | Coada:"
                                           << "Ordinea:"
                                           << "Parcurgerea in largime porneste din virful 1; coada este goala." << -1;
    // The root is in the queue and in the order at once, but no vertex is current until one leaves
    // the queue.
    QTest::newRow("start") << 1 << -1 << ""
                           << ""
                           << "Virful curent: | Coada: 1"
                           << "Ordinea: 1"
                           << "Incepem cu virful 1: il punem in coada; el singur formeaza primul nivel." << 0;
    QTest::newRow("1 leaves the queue") << 2 << 1 << ""
                                        << ""
                                        << "Virful curent: 1 | Coada:"
                                        << "Ordinea: 1"
                                        << "Scoatem virful 1 din capul cozii: el este virful curent; ii citim lista "
                                           "de succesori."
                                        << 2;
    // A vertex enters the order when it joins the queue, not when it is read: 2 is listed here
    // although 1 is still current.
    QTest::newRow("2 enqueued") << 3 << 1 << "1-2"
                                << "1,0"
                                << "Virful curent: 1 | Coada: 2"
                                << "Ordinea: 1 2"
                                << "Virful 1: succesorul 2 intra la sfirsitul cozii, in nivelul urmator." << 4;
    // The list of 1 holds two entries, so its end is seen at column 3, the first empty cell. The
    // cell marked is the one that ended the list.
    QTest::newRow("1's list ends") << 5 << 1 << ""
                                   << "3,0"
                                   << "Virful curent: 1 | Coada: 2 3"
                                   << "Ordinea: 1 2 3"
                                   << "Virful 1: coloana 3 este goala, lista s-a terminat." << 5;
    QTest::newRow("level 0 done") << 6 << -1 << ""
                                  << ""
                                  << "Virful curent: | Coada: 2 3"
                                  << "Ordinea: 1 2 3"
                                  << "Toate virfurile nivelului curent au fost cercetate." << 6;
    // Making the next level current moves no vertex: the queue reads 2 3 before and after this
    // step. Only the boundary between the levels changes.
    QTest::newRow("next level") << 7 << -1 << ""
                                << ""
                                << "Virful curent: | Coada: 2 3"
                                << "Ordinea: 1 2 3"
                                << "Nivelul urmator, cu 2 virfuri, devine nivelul curent; virfurile lui asteapta in "
                                   "coada."
                                << 8;
    QTest::newRow("2 leaves the queue") << 8 << 2 << ""
                                        << ""
                                        << "Virful curent: 2 | Coada: 3"
                                        << "Ordinea: 1 2 3"
                                        << "Scoatem virful 2 din capul cozii: el este virful curent; ii citim lista "
                                           "de succesori."
                                        << 2;
    // Steps 8 to 11 take 2 from the queue, gather 4 and 5 and end its list. Step 12 then takes 3,
    // which leaves exactly the two gathered vertices, one level further down.
    QTest::newRow("3 read, 4 and 5 gathered") << 12 << 3 << ""
                                              << ""
                                              << "Virful curent: 3 | Coada: 4 5"
                                              << "Ordinea: 1 2 3 4 5"
                                              << "Scoatem virful 3 din capul cozii: el este virful curent; ii citim "
                                                 "lista de succesori."
                                              << 2;
    // The walk ends with the end of a level that gathered nothing, so no step follows that would
    // make an empty level current.
    QTest::newRow("last level end") << -1 << -1 << ""
                                    << ""
                                    << "Virful curent: | Coada:" << QStringLiteral("Ordinea: ") + kBreadthOrder
                                    << "Toate virfurile nivelului curent au fost cercetate." << 6;
}

void TestSteps::breadthFirstExampleFrames()
{
    compareTraversalFrame(ts::Walk::BreadthFirst);
}

void TestSteps::spanningExampleFrames_data()
{
    // Unlike the traversal tables this one has no frame counted from the end; the number is used
    // as it stands.
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("narration");
    QTest::addColumn<int>("line");
    QTest::newRow("before the first step")
        << 0 << -1 << ""
        << ""
        << "Nivelul curent:"
        << "Nivelul urmator:"
        << "Celule golite:"
        << "Arborele de acoperire se construieste din virful 1, nivel cu nivel." << -1;
    // The root's level is a step of its own, although nothing has been read yet, so frame 1
    // already shows a current level.
    QTest::newRow("level 0") << 1 << -1 << ""
                             << ""
                             << "Nivelul curent: 1"
                             << "Nivelul urmator:"
                             << "Celule golite:"
                             << "Nivelul 0 este virful 1, radacina arborelui." << 1;
    // Frame 2 is the join of 2 and frame 3 that of 5, read in column 2 of row 0. A join marks the
    // edge that stays in the tree.
    QTest::newRow("5 joins") << 3 << 1 << "1-5"
                             << "2,0"
                             << "Nivelul curent: 1"
                             << "Nivelul urmator: 2 5"
                             << "Celule golite:"
                             << "Virful 1: vecinul 5 nu este atins, intra in nivelul urmator; muchia 1-5 ramine in "
                                "arbore."
                             << 4;
    // Columns 4 to 13 are empty, ten cells passed over in one step. The cell marked is the first
    // of them, and there is no arc because no neighbour was read.
    QTest::newRow("the empty cells to the list's end") << 5 << 1 << ""
                                                       << "4,0"
                                                       << "Nivelul curent: 1"
                                                       << "Nivelul urmator: 2 5 7"
                                                       << "Celule golite:"
                                                       << "Virful 1, coloanele 4-13: celulele sint goale, nici un "
                                                          "vecin nou."
                                                       << 3;
    QTest::newRow("level 1") << 6 << -1 << ""
                             << ""
                             << "Nivelul curent: 2 5 7"
                             << "Nivelul urmator:"
                             << "Celule golite:"
                             << "Nivelul 1 devine nivelul curent: 2 5 7." << 1;
    // Level 1 takes steps 6 to 17 with its reading, the six cuts are steps 18 to 23, and level 2
    // starts at 24. Vertex 3 then reads its parent at 25, and at 26 finds its cut column 2
    // together with the empty rest.
    QTest::newRow("cells emptied by the level before, to the list's end")
        << 26 << 3 << ""
        << "2,2"
        << "Nivelul curent: 3 4 6"
        << "Nivelul urmator:"
        << "Celule golite: 3 din lista lui 4, 4 din lista lui 3, 4 din lista lui 5, 5 din lista lui 4, 6 din lista "
           "lui 7, 7 din lista lui 6"
        << "Virful 3, coloanele 2-13: celulele sint goale sau golite, nici un vecin nou." << 3;
    // The parent 1 stays in the list of 2: an entry for a vertex of an earlier level is passed
    // over and never cut.
    QTest::newRow("1 already reached") << 7 << 2 << "2-1"
                                       << "1,1"
                                       << "Nivelul curent: 2 5 7"
                                       << "Nivelul urmator:"
                                       << "Celule golite:"
                                       << "Virful 2: vecinul 1 este deja atins." << 3;
}

void TestSteps::spanningExampleFrames()
{
    QFETCH(int, frame);
    QFETCH(int, vertex);
    QFETCH(QString, arc);
    QFETCH(QString, cell);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, emptied);
    QFETCH(QString, narration);
    QFETCH(int, line);
    const sp::Trace trace = sp::extractSpanningTree(makeGrid(QStringLiteral("example graph")));
    const sp::Frames frames = sp::frames(trace);
    const sp::Frame &f = frames.at(frame);
    QCOMPARE(f.narration, narration);
    QCOMPARE(f.vertex, vertex);
    QCOMPARE(arcText(f.arc), arc);
    QCOMPARE(cellText(f.cell), cell);
    QCOMPARE(sp::currentLevelLine(f), current);
    QCOMPARE(sp::nextLevelLine(f), next);
    QCOMPARE(sp::emptiedLine(f), emptied);
    QCOMPARE(f.line, line);
}

// The emptying steps of the example in full, and the levels the frames show.
void TestSteps::spanningExampleLevelsAndEmptied()
{
    const sp::Trace trace = sp::extractSpanningTree(makeGrid(QStringLiteral("example graph")));
    const sp::Frames frames = sp::frames(trace);
    QStringList emptying;
    QList<QList<int>> levels;
    // Frame 0 has no step behind it, so the loop starts at 1 and reads the kind from the step one
    // place earlier.
    for (int i = 1; i < frames.size(); ++i) {
        const sp::StepKind kind = trace.steps[i - 1].kind;
        if (kind == sp::StepKind::EmptySibling || kind == sp::StepKind::EmptyParent)
            emptying << frames[i].narration;
        // The current level is picked up only where a level begins, since the frames in between
        // repeat it.
        if (kind == sp::StepKind::Level)
            levels << frames[i].current;
    }
    QCOMPARE(emptying, QStringList({
                           "Virfurile 4 si 3 au acelasi nivel: golim 3 din lista lui 4.",
                           "Virfurile 3 si 4 au acelasi nivel: golim 4 din lista lui 3.",
                           "Virful 4 are deja un parinte inaintea lui 5: golim 4 din lista lui 5.",
                           "Virful 4 are deja un parinte inaintea lui 5: golim 5 din lista lui 4.",
                           "Virful 6 are deja un parinte inaintea lui 7: golim 6 din lista lui 7.",
                           "Virful 6 are deja un parinte inaintea lui 7: golim 7 din lista lui 6.",
                       }));
    QCOMPARE(levels, QList<QList<int>>({{1}, {2, 5, 7}, {3, 4, 6}}));
    const sp::Frame &last = frames.last();
    const QList<CellPos> cells{{2, 3}, {2, 2}, {2, 4}, {3, 3}, {2, 6}, {2, 5}};
    QCOMPARE(last.emptied, cells);
    // The removed arcs run parallel to the emptied cells: cell {2, 3} held the 3 in the list of 4,
    // so its arc is 4-3. Each edge therefore appears in both directions.
    QCOMPARE(last.removed, QList<Arc>({{4, 3}, {3, 4}, {5, 4}, {4, 5}, {7, 6}, {6, 7}}));
    QCOMPARE(sp::emptiedLine(last), QStringLiteral("Celule golite: 3 din lista lui 4, 4 din lista lui 3, 4 din lista "
                                                   "lui 5, 5 din lista lui 4, 6 din lista lui 7, 7 din lista lui 6"));
    QCOMPARE(last.closing, QStringLiteral("Arborele de acoperire este gata: se golesc 6 celule."));
    // The edges come in the order in which their far ends joined, parent first. Six edges for
    // seven vertices is what a tree must have.
    QCOMPARE(sp::treeEdges(trace), QList<Arc>({{1, 2}, {1, 5}, {1, 7}, {2, 3}, {2, 4}, {5, 6}}));
    // Only the last frame carries a closing sentence. An earlier one with it would announce the
    // end of the run too soon.
    for (int i = 0; i + 1 < frames.size(); ++i)
        QVERIFY2(frames[i].closing.isEmpty(), qPrintable(QString::number(i)));
}

// On a 4-vertex cycle each list holds two entries and eleven empty cells:
// each list's empty end is one step that names its columns, and the cells
// emptied are those the column-by-column reading empties.
void TestSteps::spanningEmptyListEndsAreOneStep()
{
    const sp::Trace trace = sp::extractSpanningTree(makeGrid(QStringLiteral("1: 2, 4; 2: 1, 3; 3: 2, 4; 4: 1, 3")));
    const sp::Frames frames = sp::frames(trace);
    // Level 0 takes 4 steps: its start, two joins and one run. Level 1 takes 7: start, three for
    // the list of 2 and three for that of 4. Two cuts follow, then 3 for level 2, in all 16.
    QCOMPARE(trace.steps.size(), 16);
    QCOMPARE(frames.size(), 17);
    QStringList runs;
    QList<CellPos> runCells;
    for (int i = 1; i < frames.size(); ++i) {
        QVERIFY2(!frames[i].narration.contains(QStringLiteral("celula este goala")), qPrintable(frames[i].narration));
        const sp::Step &step = trace.steps[i - 1];
        // In a step that reads a run, the value holds the last column of the run. A value above
        // the step's own column thus tells a run from a single cell.
        if (step.kind == sp::StepKind::Read && step.value > step.col) {
            runs << frames[i].narration;
            runCells << *frames[i].cell;
            QVERIFY(!frames[i].arc);
        }
    }
    // The first three lists have two entries, so their runs begin at column 3. The run of 3 begins
    // at column 2, because its entry 4 was cut by the level before; the sentence then says "goale
    // sau golite".
    QCOMPARE(runs, QStringList({
                       "Virful 1, coloanele 3-13: celulele sint goale, nici un vecin nou.",
                       "Virful 2, coloanele 3-13: celulele sint goale, nici un vecin nou.",
                       "Virful 4, coloanele 3-13: celulele sint goale, nici un vecin nou.",
                       "Virful 3, coloanele 2-13: celulele sint goale sau golite, nici un vecin nou.",
                   }));
    // The grid marks the first cell of the run.
    QCOMPARE(runCells, QList<CellPos>({{3, 0}, {3, 1}, {3, 3}, {2, 2}}));
    // Vertex 3 joined through 2, so 4 is its second parent: column 2 of vertex 4 goes first, then
    // column 2 of vertex 3.
    QCOMPARE(trace.emptied, QList<CellPos>({{2, 3}, {2, 2}}));
    QCOMPARE(sp::treeEdges(trace), QList<Arc>({{1, 2}, {1, 4}, {2, 3}}));
}

// The first frame after a step of the kind, or the last frame for Full and
// Error, with the sentence it says.
void TestSteps::traversalNarration_data()
{
    QTest::addColumn<ts::Walk>("walk");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<ts::StepKind>("kind");
    // A kind can occur many times in a trace, so a row names the one it means: occurrence 1 is the
    // second step of that kind.
    QTest::addColumn<int>("occurrence"); // from 0
    QTest::addColumn<QString>("narration");
    QTest::addColumn<QString>("closing"); // of the last frame

    const ts::Walk dfs = ts::Walk::DepthFirst;
    const ts::Walk bfs = ts::Walk::BreadthFirst;
    // The count is left open because its wording changes: "un virf" for a single vertex, "2
    // virfuri" for more.
    const QString dfsEnd = QStringLiteral("Stiva este goala: parcurgerea s-a terminat; ordinea are %1.");
    const QString bfsEnd = QStringLiteral("Nivelul urmator este gol: parcurgerea s-a terminat; ordinea are %1.");
    // The first list to end is the empty one of 2; the second is that of 1, stopped by the 0 in
    // column 2. The 5 behind it is never read, so the order has 2 vertices.
    QTest::newRow("dfs: 0 ends the list")
        << dfs << "1: 2, 0, 5" << ts::StepKind::ListEnd << 1 << "Virful 1: in coloana 2 este 0, lista s-a terminat."
        << dfsEnd.arg("2 virfuri");
    // Each of the 13 successors ends its own empty list first, which makes occurrences 0 to 12.
    // Occurrence 13 is the list of 1, which ends because no column is left and not at an empty
    // cell.
    QTest::newRow("dfs: 13 columns read")
        << dfs << "1: 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33" << ts::StepKind::ListEnd << 13
        << "Virful 1: toate cele 13 coloane au fost citite, lista s-a terminat." << dfsEnd.arg("14 virfuri");
    // Vertex 120 lies beyond the table. It is visited like any other, but its list ends at once,
    // with a sentence of its own as there is no cell to point to.
    QTest::newRow("dfs: no row") << dfs << "1: 120" << ts::StepKind::ListEnd << 0
                                 << "Virful 120 nu are rind in tabel, deci nici succesori." << dfsEnd.arg("2 virfuri");
    QTest::newRow("dfs: a single vertex") << dfs << "" << ts::StepKind::Pop << 0
                                          << "Scoatem virful 1 din stiva; stiva este goala." << dfsEnd.arg("un virf");
    // The order holds texts, and "2" is not "02": after the visits of 1 and 02, occurrence 2
    // visits 2 as a new vertex.
    QTest::newRow("dfs: leading zeros are another text")
        << dfs << "1: 02, 2" << ts::StepKind::Visit << 2 << "Virful 1: succesorul 2 nu este vizitat, il vizitam."
        << dfsEnd.arg("3 virfuri");
    // The chain would go on to vertex 100, but the result's row has 99 places, so the walk stops
    // before the visit that would not fit.
    QTest::newRow("dfs: full row") << dfs << "chain" << ts::StepKind::Full << 0
                                   << "Rindul rezultatului are deja 99 de virfuri: parcurgerea se opreste."
                                   << "Parcurgerea s-a oprit cu rindul rezultatului plin: 99 de virfuri.";
    QTest::newRow("dfs: error") << dfs << "1: 2, x" << ts::StepKind::Error << 0 << "'x' is not a valid integer value."
                                << "Parcurgerea s-a oprit la celula cu eroare; ce s-a scris in rezultat ramine.";
    // The stop inside 2.5 must not be taken for the end of the sentence: the rule looks at the
    // last character of the whole message.
    QTest::newRow("dfs: error in a text with a full stop")
        << dfs << "1: 2.5" << ts::StepKind::Error << 0 << "'2.5' is not a valid integer value."
        << "Parcurgerea s-a oprit la celula cu eroare; ce s-a scris in rezultat ramine.";

    QTest::newRow("bfs: no row") << bfs << "1: 120" << ts::StepKind::Expand << 1
                                 << "Scoatem virful 120 din capul cozii: nu are rind in tabel, deci nici succesori."
                                 << bfsEnd.arg("2 virfuri");
    // A plain 0 ends a list, but the text 00 is gathered as an entry. It has its effect one level
    // later: read as a number it is 0 and ends the level, so 3 is in the order, making 4, but its
    // list is never read.
    QTest::newRow("bfs: a 0 in the level")
        << bfs << "1: 2, 00, 3" << ts::StepKind::LevelEnd << 1
        << "Pe pozitia 2 a nivelului este 0: nivelul curent se termina aici." << bfsEnd.arg("4 virfuri");
    QTest::newRow("bfs: one vertex level")
        << bfs << "1: 2" << ts::StepKind::NextLevel << 0
        << "Nivelul urmator, cu un virf, devine nivelul curent; virful lui asteapta in coada."
        << bfsEnd.arg("2 virfuri");
    // Breadth-first does not check whether a vertex was met before, so the two loops at 1 double
    // each level: 1, 2, 4 and so on to 32 give 63 entries, and the next level of 64 runs into the
    // limit of 99.
    QTest::newRow("bfs: full row") << bfs << "1: 1, 1" << ts::StepKind::Full << 0
                                   << "Rindul rezultatului are deja 99 de virfuri: parcurgerea se opreste."
                                   << "Parcurgerea s-a oprit cu rindul rezultatului plin: 99 de virfuri.";
    // After an error breadth-first leaves the result empty, while depth-first keeps what it wrote;
    // the two closing sentences differ for that reason.
    QTest::newRow("bfs: error") << bfs << "1: 2, 3; 3: $Z" << ts::StepKind::Error << 0
                                << "'$Z' is not a valid integer value."
                                << "Parcurgerea s-a oprit la celula cu eroare; rindul rezultatului ramine gol.";
}

void TestSteps::traversalNarration()
{
    QFETCH(ts::Walk, walk);
    QFETCH(QString, grid);
    QFETCH(ts::StepKind, kind);
    QFETCH(int, occurrence);
    QFETCH(QString, narration);
    QFETCH(QString, closing);
    const ts::Trace trace = walkTrace(walk, makeGrid(grid));
    const ts::Frames frames = ts::frames(trace, walk);
    int found = -1;
    for (int i = 0, seen = 0; i < trace.steps.size() && found < 0; ++i)
        if (trace.steps[i].kind == kind && seen++ == occurrence)
            found = i + 1;
    // Without this check a step that never occurs would leave -1 as an index into the frames.
    QVERIFY2(found > 0, "the trace takes the step");
    QCOMPARE(frames[found].narration, narration);
    QCOMPARE(frames.last().closing, closing);
    if (trace.error) {
        // On an error the last frame speaks the conversion's own message, with a full stop added
        // by the common rule, and marks the cell that caused it.
        QCOMPARE(frames.last().narration, platform::withFullStop(trace.error->message()));
        QCOMPARE(frames.last().cell, CellPos({trace.error->col, trace.error->row}));
    }
}

void TestSteps::spanningNarration_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<sp::StepKind>("kind");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("narration");
    QTest::addColumn<QString>("closing");

    // Column 1 is a join, so the first read is the 0 in column 2. In lab 4 a 0 is passed over like
    // any cell without a neighbour; it does not end the list as it does in the traversals.
    QTest::newRow("0 read") << "1: 2, 0; 2: 1" << sp::StepKind::Read << 0
                            << "Virful 1, coloana 2: este 0, nu este vecin nou."
                            << "Arborele de acoperire este gata: nu se goleste nicio celula.";
    // Unlike the walks, the extraction compares numbers: 002 is vertex 2, which joined one cell
    // earlier.
    QTest::newRow("leading zeros read") << "1: 2, 002; 2: 1" << sp::StepKind::Read << 0
                                        << "Virful 1: vecinul 2 este deja atins."
                                        << "Arborele de acoperire este gata: nu se goleste nicio celula.";
    QTest::newRow("level 2") << "1: 2; 2: 3" << sp::StepKind::Level << 2 << "Nivelul 2 devine nivelul curent: 3."
                             << "Arborele de acoperire este gata: nu se goleste nicio celula.";
    // 2 and 3 are siblings: each loses the other before their lists are read.
    const QString siblings = QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2, 5");
    // The edge between 2 and 3 is written in both lists, so cutting it empties two cells. The 5 in
    // the list of 3 lies after its hole and keeps that hole from being part of a run.
    const QString twoEmptied = QStringLiteral("Arborele de acoperire este gata: se golesc 2 celule.");
    // Read 0 is the empty end of the list of 1, reads 1 and 2 belong to vertex 2 and read 3 is the
    // parent of 3. Read 4 is then the hole in column 2, told on its own because the entry 5
    // follows it.
    QTest::newRow("an emptied cell before an entry")
        << siblings << sp::StepKind::Read << 4 << "Virful 3, coloana 2: celula a fost golita, nu este vecin nou."
        << twoEmptied;
    // For vertex 2 nothing follows the cut cell, so the hole and the empty columns up to 13 make
    // one step, with the wording that covers both.
    QTest::newRow("emptied and empty cells to the end")
        << siblings << sp::StepKind::Read << 2
        << "Virful 2, coloanele 2-13: celulele sint goale sau golite, nici un vecin nou." << twoEmptied;
    QTest::newRow("an empty cell before an entry") << "1: 2, _, 3; 2: 1; 3: 1" << sp::StepKind::Read << 0
                                                   << "Virful 1, coloana 2: celula este goala, nu este vecin nou."
                                                   << "Arborele de acoperire este gata: nu se goleste nicio celula.";
    // The entries 2 to 13 fill twelve columns, so just column 13 is empty. A run of one cell is
    // told in the singular, like a gap in the middle.
    QTest::newRow("the last column alone is empty")
        << "1: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13" << sp::StepKind::Read << 0
        << "Virful 1, coloana 13: celula este goala, nu este vecin nou."
        << "Arborele de acoperire este gata: nu se goleste nicio celula.";
    QTest::newRow("refused sign") << "1: 2, -3" << sp::StepKind::Refused << 0
                                  << "EROARE: Lista virfului 1, coloana 2: \"-3\" nu este un numar de virf (1, 2, "
                                     "3, ...)!"
                                  << "Nu se goleste nicio celula: tabelul ramine cum era.";
    // The refusal is found at vertex 3, after its sibling 2 would already have lost an entry. The
    // check of all lists within reach comes before any cut, so the closing sentence can say that
    // the table stays as it was.
    QTest::newRow("refused after emptying")
        << "1: 2, 3; 2: 3; 3: 4, $A" << sp::StepKind::Refused << 0
        << "EROARE: Lista virfului 3, coloana 2: \"$A\" nu este un numar de virf (1, 2, 3, ...)!"
        << "Nu se goleste nicio celula: tabelul ramine cum era.";
    // The chain reaches a 100th vertex, one more than lab 4 accepts. The limit is checked with the
    // entries, so again nothing is cut.
    QTest::newRow("refused at 100 vertices")
        << "chain" << sp::StepKind::Refused << 0 << "EROARE: Din virful 1 se ajunge la mai mult de 99 de virfuri!"
        << "Nu se goleste nicio celula: tabelul ramine cum era.";
    // Here y is no integer at all, which is an error and not a refusal: the run gets as far as the
    // list of 3, and the two cells cut after level 0 stay emptied.
    QTest::newRow("error after emptying")
        << "1: 2, 3; 2: 3; 3: 2, 4, y" << sp::StepKind::Error << 0 << "'y' is not a valid integer value."
        << "Algoritmul s-a oprit la celula cu eroare; raman golite celulele nivelurilor de dinainte: 2 celule.";
    // The entry 3 in the list of 2 has no counterpart, so one cell is cut, and the closing
    // sentence needs its singular form.
    QTest::newRow("one cell emptied") << "1: 2, 3; 2: 3" << sp::StepKind::EmptySibling << 0
                                      << "Virfurile 2 si 3 au acelasi nivel: golim 3 din lista lui 2."
                                      << "Arborele de acoperire este gata: se goleste o celula.";
}

void TestSteps::spanningNarration()
{
    QFETCH(QString, grid);
    QFETCH(sp::StepKind, kind);
    QFETCH(int, occurrence);
    QFETCH(QString, narration);
    QFETCH(QString, closing);
    const sp::Trace trace = sp::extractSpanningTree(makeGrid(grid));
    const sp::Frames frames = sp::frames(trace);
    int found = -1;
    for (int i = 0, seen = 0; i < trace.steps.size() && found < 0; ++i)
        if (trace.steps[i].kind == kind && seen++ == occurrence)
            found = i + 1;
    QVERIFY2(found > 0, "the trace takes the step");
    QCOMPARE(frames[found].narration, narration);
    QCOMPARE(frames.last().closing, closing);
    // The frames gather the emptied cells step by step, the trace holds them from the run itself;
    // the two must end alike, also for a refusal, where both are empty.
    QCOMPARE(frames.last().emptied, trace.emptied);
}

void TestSteps::traversalPseudocodeLines_data()
{
    QTest::addColumn<ts::Walk>("walk");
    QTest::addColumn<ts::StepKind>("kind");
    QTest::addColumn<QString>("line"); // "" for a kind the walk never takes
    const ts::Walk dfs = ts::Walk::DepthFirst;
    const ts::Walk bfs = ts::Walk::BreadthFirst;
    // Each row serves both walks. An empty text means that the walk never takes such a step, and
    // the test then expects -1 in place of a line.
    const struct {
        ts::StepKind kind;
        const char *name;
        const char *depth;
        const char *breadth;
    } rows[] = {
        {ts::StepKind::Visit, "Visit", "2. viziteaza w: scrie-l la sfirsitul ordinii", ""},
        {ts::StepKind::Push, "Push", "3. pune w in stiva", ""},
        {ts::StepKind::Skip, "Skip", "6.     succesorul w este deja vizitat: treci la urmatorul", ""},
        {ts::StepKind::Pop, "Pop", "9.       scoate v din stiva", ""},
        {ts::StepKind::Start, "Start", "", "1. coada <- (1): virful 1 formeaza singur nivelul curent; ordinea <- 1"},
        {ts::StepKind::Expand, "Expand", "",
         "3.   scoate din capul cozii virful curent v, cit tine nivelul curent (pina la un 0):"},
        {ts::StepKind::Enqueue, "Enqueue", "",
         "5.       adauga w la sfirsitul cozii (in nivelul urmator) si la ordine"},
        {ts::StepKind::LevelEnd, "LevelEnd", "", "7.   nivelul curent s-a terminat: in coada ramine nivelul urmator"},
        {ts::StepKind::NextLevel, "NextLevel", "", "9.   nivelul curent <- nivelul urmator"},
        {ts::StepKind::ListEnd, "ListEnd", "8.     lista s-a terminat (celula goala, 0 sau 13 coloane citite):",
         "6.     lista lui v s-a terminat (celula goala, 0 sau 13 coloane citite)"},
        {ts::StepKind::Full, "Full", "10. ordinea are deja 99 de virfuri: opreste",
         "10. ordinea are deja 99 de virfuri: opreste"},
        {ts::StepKind::Error, "Error", "11. w nu este un numar intreg: eroare, opreste",
         "11. w nu este un numar intreg: eroare, opreste"},
    };
    // Both walks are tried with every kind in the table, so a kind given a line in the wrong walk
    // fails as well.
    for (const auto &r : rows) {
        QTest::addRow("depth-first %s", r.name) << dfs << r.kind << QString::fromLatin1(r.depth);
        QTest::addRow("breadth-first %s", r.name) << bfs << r.kind << QString::fromLatin1(r.breadth);
    }
}

void TestSteps::traversalPseudocodeLines()
{
    QFETCH(ts::Walk, walk);
    QFETCH(ts::StepKind, kind);
    QFETCH(QString, line);
    const int index = ts::pseudocodeLine(walk, kind);
    // The empty text has to be handled before the lookup below, as -1 is no index into the code.
    if (line.isEmpty()) {
        QCOMPARE(index, -1);
        return;
    }
    const QStringList code = ts::pseudocode(walk);
    // The range is checked before the line is read: an index out of range would end the program
    // instead of failing one row.
    QVERIFY(index >= 0 && index < code.size());
    QCOMPARE(code[index], line);
}

void TestSteps::spanningPseudocodeLines_data()
{
    QTest::addColumn<sp::StepKind>("kind");
    QTest::addColumn<QString>("line");
    // The full text of the line is compared, not its index, so inserting a line into the
    // pseudocode without moving the indices after it is noticed.
    QTest::newRow("Level") << sp::StepKind::Level << "2. cit timp nivelul curent nu este gol:";
    QTest::newRow("Read") << sp::StepKind::Read << "4.     w lipseste, este 0 sau este deja atins: treci mai departe";
    QTest::newRow("Join") << sp::StepKind::Join
                          << "5.     altfel: w este atins si intra in nivelul urmator; muchia u-w ramine";
    QTest::newRow("EmptySibling")
        << sp::StepKind::EmptySibling
        << "6.   a, b vecine din nivelul urmator: golim b din lista lui a si a din lista lui b";
    QTest::newRow("EmptyParent") << sp::StepKind::EmptyParent
                                 << "7.   w din nivelul urmator, vecin si cu alt u dupa primul: golim w la u si u la w";
    QTest::newRow("Refused") << sp::StepKind::Refused
                             << "9. w nu este un virf (1, 2, 3, ...) sau se ating peste 99 de virfuri: refuzam";
    QTest::newRow("Error") << sp::StepKind::Error << "10. w nu este un numar intreg: eroare, opreste";
}

void TestSteps::spanningPseudocodeLines()
{
    // Lab 4 has no walk to choose from and gives a line for each kind in the table, so there is no
    // case for -1 here.
    QFETCH(sp::StepKind, kind);
    QFETCH(QString, line);
    const QStringList code = sp::pseudocode();
    const int index = sp::pseudocodeLine(kind);
    QVERIFY(index >= 0 && index < code.size());
    QCOMPARE(code[index], line);
}

// Short numbered lines, 1 to n, without diacritics.
void TestSteps::pseudocodeIsNumbered()
{
    for (const QStringList &code :
         {ts::pseudocode(ts::Walk::DepthFirst), ts::pseudocode(ts::Walk::BreadthFirst), sp::pseudocode()}) {
        // The bounds keep the listing small enough to be shown whole beside the grid; a new line
        // must fit into 12 lines of at most 90 characters.
        QVERIFY(code.size() >= 8 && code.size() <= 12);
        for (int i = 0; i < code.size(); ++i) {
            // The number is part of the text, so a line added in the middle requires the ones
            // after it to be renumbered by hand.
            QVERIFY2(code[i].startsWith(QStringLiteral("%1. ").arg(i + 1)), qPrintable(code[i]));
            QVERIFY2(code[i].size() <= 90, qPrintable(code[i]));
            for (QChar ch : code[i])
                QVERIFY2(ch.unicode() < 128, qPrintable(code[i]));
        }
    }
}

// Small vertex numbers, repeats, zeros, holes, an occasional text that is no
// vertex or no number.
static ListGrid randomGrid(QRandomGenerator &rng)
{
    // The grid has its full size although few rows are used: the entries can then name a vertex
    // whose row exists but is empty.
    ListGrid grid(adjlist::kCols, adjlist::kRows);
    const int vertices = 1 + int(rng.bounded(12));
    for (int row = 0; row < vertices; ++row) {
        // Lists have 0 to 5 entries, far from the 13 columns, so nearly the whole row is an empty
        // end.
        const int length = int(rng.bounded(6));
        for (int col = 1; col <= length; ++col) {
            // One draw out of 100 decides the cell: 6 give an odd text, 3 a plain 0, 3 a hole and
            // the other 88 a number.
            const quint32 roll = rng.bounded(100);
            QString text;
            if (roll < 6)
                text = oddTexts().at(rng.bounded(int(oddTexts().size())));
            else if (roll < 9)
                text = QStringLiteral("0");
            else if (roll < 12)
                text = QString(); // a hole
            else
                text = QString::number(1 + rng.bounded(vertices + 2));
            grid.setCell(col, row, text);
        }
    }
    return grid;
}

// The queue as the textbook runs it: the vertex read leaves its head, a
// vertex gathered joins its tail, and nothing else moves it but a 0 that ends
// the level that becomes current, which drops the rest of it.
static void checkQueueStep(const ts::Frame &before, const ts::Frame &after, const ts::Step &step,
                           const QByteArray &where)
{
    // The queue is read off the two frames, before and after, so the check depends on what the
    // player shows and not on the trace's own bookkeeping.
    const QList<int> was = before.queue(), is = after.queue();
    QVERIFY2(after.vertex == after.reading().value_or(-1), where);
    switch (step.kind) {
    case ts::StepKind::Start:
        QVERIFY2(adjlist::sameItems(is, QList<int>{1}), where);
        break;
    case ts::StepKind::Expand:
        // Put back in front, the vertex read must give the old queue again. That proves in one
        // comparison that it was the head and that the rest did not move.
        QVERIFY2(after.reading() == step.vertex && adjlist::sameItems(QList<int>{step.vertex} + is, was), where);
        break;
    case ts::StepKind::Enqueue:
        // The new vertex must stand at the tail, behind all that waited before.
        QVERIFY2(adjlist::sameItems(was + QList<int>{step.value}, is), where);
        break;
    case ts::StepKind::NextLevel:
        // The new queue must be a beginning of the old one, equal to it unless a 0 cut it: 2 0 3
        // becomes 2. The size is compared first because first() may not be asked for more than the
        // list holds.
        QVERIFY2(is.size() <= was.size() && adjlist::sameItems(is, was.first(is.size())), where);
        break;
    default:
        // The remaining kinds, such as the end of a list or of a level, only tell what was found.
        // They may not touch the queue.
        QVERIFY2(adjlist::sameItems(is, was), where);
        break;
    }
}

// Every frame follows from the one before by the one step, agrees with an
// independent replay of the steps, and the last one shows the result.
void TestSteps::randomTraversals()
{
    // The seed comes from a common helper and drives every later draw, so the same seed gives the
    // same grids and the same answers to check.
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    for (int round = 0; round < 300; ++round) {
        const ListGrid grid = randomGrid(rng);
        for (ts::Walk walk : {ts::Walk::DepthFirst, ts::Walk::BreadthFirst}) {
            const ts::Trace trace = walkTrace(walk, grid);
            const ts::Frames frames = ts::frames(trace, walk);
            const QByteArray where = QByteArray("round ") + QByteArray::number(round) +
                                     (walk == ts::Walk::DepthFirst ? " depth-first" : " breadth-first");
            QCOMPARE(frames.size(), trace.steps.size() + 1);
            QVERIFY2(frames.first() == ts::firstFrame(walk), where);
            QVERIFY2(frames.last().order == trace.order, where);
            // This state is advanced beside the frames by the plain steps. It never sees a frame,
            // so agreement means that both derive the same picture from the trace.
            ts::WalkState state;
            const QStringList code = ts::pseudocode(walk);
            for (int i = 0; i < trace.steps.size(); ++i) {
                const ts::Step &step = trace.steps[i];
                const ts::Frame &f = frames[i + 1];
                // Each frame must be the one that a single step makes of its predecessor, so a
                // player may build them one at a time or take the whole list.
                QVERIFY2(f == ts::stepFrame(frames[i], trace, walk, i), where);
                QVERIFY2(f.line >= 0 && f.line < code.size(), where);
                QVERIFY2(f.line == ts::pseudocodeLine(walk, step.kind), where);
                QVERIFY2(!f.narration.isEmpty(), where);
                // The closing sentence is empty exactly while steps remain: the two sides are
                // compared as truth values, which catches both a missing and an early one.
                QVERIFY2(f.closing.isEmpty() == (i + 1 < trace.steps.size()), where);
                // The step has to be applied before the comparisons below, since frame i + 1 shows
                // the state after step i.
                ts::advance(state, trace, step);
                // Every text of the order so far that is a whole number is
                // visited, and stays so after an error.
                QList<int> visited;
                // The order holds texts, the visited vertices are numbers: a text that does not
                // convert is left out, and 02 counts as 2.
                for (const QString &text : std::as_const(state.order))
                    if (const std::optional<int> v = platform::tryStrToInt(text))
                        visited << *v;
                QVERIFY2(adjlist::sameItems(f.visited, visited), where);
                if (walk == ts::Walk::BreadthFirst)
                    checkQueueStep(frames[i], f, step, where);
                // A failed check inside the queue helper returns from the helper alone. Without
                // this test the loop would go on and report one failure again and again.
                if (QTest::currentTestFailed())
                    return;
                if (walk == ts::Walk::DepthFirst) {
                    QVERIFY2(adjlist::sameItems(f.stack, state.stack), where);
                    QVERIFY2(f.order == state.order, where);
                } else {
                    QVERIFY2(adjlist::sameItems(f.next, state.next) && adjlist::sameItems(f.level, state.level), where);
                    // A breadth-first error leaves no result, so its last frame shows an empty
                    // order, although the replayed state still holds the vertices gathered before
                    // it.
                    QVERIFY2(f.order == (trace.error && i + 1 == trace.steps.size() ? QStringList() : state.order),
                             where);
                }
                if (step.kind == ts::StepKind::Error) {
                    QVERIFY2(f.narration == platform::withFullStop(trace.error->message()), where);
                    QVERIFY2(f.narration.endsWith(QStringLiteral(" is not a valid integer value.")), where);
                }
            }

            // The exact order is right; a changed vertex is found where it
            // stands, with the frame that visits the expected one.
            const bool typeable = std::all_of(trace.order.begin(), trace.order.end(), [](const QString &t) {
                return adjlist::splitVertices(t).items == QStringList{t};
            });
            // Breadth-first walks that end in an error also leave here, because their order is
            // empty.
            if (trace.order.isEmpty() || !typeable)
                continue;
            QCOMPARE(ts::checkOrder(trace, trace.order.join(u' ')).message, adjlist::correctMessage());
            const int p = int(rng.bounded(int(trace.order.size())));
            QStringList changed = trace.order;
            // The drawn numbers reach at most 12 + 2 = 14, so 1000 at this place is a mismatch
            // whichever vertex stood there.
            changed[p] = QStringLiteral("1000");
            const adjlist::Verdict wrong = ts::checkOrder(trace, changed.join(QStringLiteral(", ")));
            QVERIFY2(!wrong.correct && wrong.position == p, where);
            // The frame named must be the very one where the order grows from p to p + 1 vertices:
            // it holds the expected vertex, and the frame before it does not.
            QVERIFY2(frames[wrong.frame].order.size() == p + 1, where);
            QVERIFY2(frames[wrong.frame - 1].order.size() == p, where);
            const QString last = trace.order.constLast();
            const adjlist::Verdict shorter =
                ts::checkOrder(trace, trace.order.first(trace.order.size() - 1).join(u' '));
            // An order of one vertex without its last is an empty answer, which gets the request
            // to write something and no position.
            if (trace.order.size() == 1) {
                QVERIFY2(shorter.message == QStringLiteral("Scrie ordinea, de exemplu: 1 2 4."), where);
            } else {
                QVERIFY2(shorter.message ==
                             QStringLiteral("Pozitia %1: lipseste virful %2.").arg(trace.order.size()).arg(last),
                         where);
                QVERIFY2(frames[shorter.frame].order.constLast() == last, where);
            }
            const adjlist::Verdict longer = ts::checkOrder(trace, trace.order.join(u' ') + QStringLiteral(" 7"));
            QVERIFY2(
                longer.message ==
                    QStringLiteral("Pozitia %1: ai scris 7, dar algoritmul s-a oprit.").arg(trace.order.size() + 1),
                where);
            // A vertex too many has no step that could answer it, so the player is sent to the
            // last frame, where the walk has stopped.
            QVERIFY2(longer.frame == frames.size() - 1, where);
            // And the next stack or queue from a random frame.
            const int at = int(rng.bounded(int(frames.size()) - 1));
            // The depth-first answer is the stack from bottom to top, the breadth-first one the
            // queue from its head.
            const QList<int> after = walk == ts::Walk::DepthFirst ? frames[at + 1].stack : frames[at + 1].queue();
            QVERIFY2(ts::checkNext(frames, at, walk, adjlist::numberTexts(after).join(u' ')).correct, where);
        }
    }
}

// Discovery reads each list of a level from column 1 to the last, every
// cell once, in order; a step over several cells takes the empty ones after
// the list's last entry (in the grid as the passes before left it), all of
// them and only those.
static void checkReadRuns(const sp::Trace &trace, const sp::Frames &frames, const QByteArray &where)
{
    // Column 0 is not part of a list, so the columns run from 1 to the column count less one.
    const int lastCol = trace.input.colCount() - 1;
    // A vertex of -1 means that no list is open. While one is open, the next column is the one
    // that the following step must read.
    int vertex = -1, nextCol = 1;
    for (int i = 0; i < trace.steps.size(); ++i) {
        const sp::Step &step = trace.steps[i];
        const bool reads = step.kind == sp::StepKind::Read || step.kind == sp::StepKind::Join ||
                           step.kind == sp::StepKind::Error || step.kind == sp::StepKind::Refused;
        if (!reads) {
            // A level or a cut may come only after the open list was read to its last column; a
            // step that skipped cells would leave the next column too low.
            QVERIFY2(vertex < 0 || nextCol == lastCol + 1, where);
            vertex = -1;
            continue;
        }
        if (step.vertex != vertex) {
            // The same holds when the reading passes straight on to another vertex of the level.
            QVERIFY2(vertex < 0 || nextCol == lastCol + 1, where);
            vertex = step.vertex;
            nextCol = 1;
        }
        QVERIFY2(step.col == nextCol, where);
        // These are the cells emptied before this step, as frame i precedes step i. Later cuts
        // must not count, or a cell still filled at this time would pass as empty.
        const QList<CellPos> emptied = frames[i].emptied;
        const auto empty = [&](int col) {
            return trace.input.cell(col, step.row).isEmpty() || emptied.contains(CellPos{col, step.row});
        };
        // A step covers one cell unless it is a read whose value lies above its column, which is
        // then the last column covered.
        const int last = step.kind == sp::StepKind::Read && step.value > step.col ? step.value : step.col;
        // A run of one cell looks like a single read, so an empty last column is put to the same
        // checks.
        if (last > step.col || (step.kind == sp::StepKind::Read && step.col == lastCol && empty(step.col))) {
            QVERIFY2(last == lastCol, where);
            for (int col = step.col; col <= last; ++col)
                QVERIFY2(empty(col), where);
            // Either the run starts the list or an entry stands right before it. A run that began
            // too late, with an empty cell left to a step of its own, fails here.
            QVERIFY2(step.col == 1 || !empty(step.col - 1), where); // the whole run, in one step
        }
        nextCol = last + 1;
        // An error or a refusal ends the reading in the middle of a list, so the list is closed
        // without asking for its remaining columns.
        if (step.kind == sp::StepKind::Error || step.kind == sp::StepKind::Refused)
            vertex = -1;
    }
}

// The same for lab 4: the cells emptied so far are those of a replay of the
// steps so far, and the last frame's are the trace's.
void TestSteps::randomSpanningTrees()
{
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    for (int round = 0; round < 300; ++round) {
        const sp::Trace trace = sp::extractSpanningTree(randomGrid(rng));
        const sp::Frames frames = sp::frames(trace);
        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QCOMPARE(frames.size(), trace.steps.size() + 1);
        QVERIFY2(frames.last().emptied == trace.emptied, where);
        // Each cell emptied takes one arc out of the picture, so the two lists have equal length
        // even where an edge was written on one side only.
        QVERIFY2(frames.last().removed.size() == trace.emptied.size(), where);
        // The copy keeps the input grid and gets its steps cut to the part already played, which
        // lets the replay answer for any moment of the run.
        sp::Trace prefix = trace;
        QList<QList<int>> levels;
        const QStringList code = sp::pseudocode();
        for (int i = 0; i < trace.steps.size(); ++i) {
            const sp::Step &step = trace.steps[i];
            const sp::Frame &f = frames[i + 1];
            QVERIFY2(f == sp::stepFrame(frames[i], trace, i), where);
            QVERIFY2(f.line >= 0 && f.line < code.size() && f.line == sp::pseudocodeLine(step.kind), where);
            QVERIFY2(!f.narration.isEmpty(), where);
            QVERIFY2(f.closing.isEmpty() == (i + 1 < trace.steps.size()), where);
            // The prefix ends with the step just shown, so the replay and frame i + 1 speak of the
            // same moment.
            prefix.steps = trace.steps.first(i + 1);
            const sp::Replay replayed = sp::replay(prefix);
            QVERIFY2(f.emptied == replayed.emptied, where);
            QVERIFY2(adjlist::sameItems(f.reached, replayed.visited), where);
            // The edges kept so far are those whose joins lie in the prefix; a later cut never
            // takes one of them back.
            QVERIFY2(adjlist::sameItems(f.kept, sp::treeEdges(prefix)), where);
            if (step.kind == sp::StepKind::Level)
                levels << f.current;
            if (step.kind == sp::StepKind::Refused)
                QVERIFY2(f.narration == trace.refusal, where);
            if (step.kind == sp::StepKind::Error)
                QVERIFY2(f.narration == platform::withFullStop(trace.error->message()), where);
        }
        QVERIFY2(levels == trace.levels, where);
        checkReadRuns(trace, frames, where);
        // The helper before this returns to here even when it failed, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;

        // The run's answer is right, its edges either way round too.
        const QList<Arc> treeEdges = sp::treeEdges(trace);
        QStringList edges;
        // Half of the edges are turned round and written with blanks about the dash: 2-5 may be
        // typed as 5 - 2 and must still match.
        for (const Arc &e : treeEdges)
            edges << (rng.bounded(2) ? QStringLiteral("%1-%2").arg(e.from).arg(e.to)
                                     : QStringLiteral("%2 - %1").arg(e.from).arg(e.to));
        const QString levelText = sp::levelsText(trace);
        QVERIFY2(sp::checkTree(trace, sp::treeAnswer(trace)).correct, where);
        // A blank stands here where other answers have a semicolon: the first parenthesis is
        // enough to end the edges.
        const adjlist::Verdict tree = sp::checkTree(trace, edges.join(QStringLiteral(", ")) + u' ' + levelText);
        QVERIFY2(tree.correct, qPrintable(where + ' ' + tree.message));
        // One edge left out is named where it should stand, with the frame
        // where it joined: the next edge comes too early, or, after the
        // last, one far above the grid's is no tree edge.
        if (!treeEdges.isEmpty()) {
            const int k = int(rng.bounded(int(treeEdges.size())));
            // With the edge at k gone, the next one moves into its place. For edges 1-2, 1-5 and k
            // = 0 the answer starts with 1-5, and the verdict must say that 1-2 comes first.
            QStringList fewer = edges;
            fewer.removeAt(k);
            // The extra edge keeps the count unchanged and stands at k when the last edge was
            // removed, so there is always a typed edge to complain of.
            fewer << QStringLiteral("98-99");
            const adjlist::Verdict missing = sp::checkTree(trace, fewer.join(u' ') + QStringLiteral("; ") + levelText);
            // The expected text removes the blanks of the typed edge in place. It must come after
            // the answer was joined, or the answer would lose them too.
            const QString expected =
                k + 1 < treeEdges.size()
                    ? QStringLiteral("Pozitia %1: ai scris %2, dar algoritmul adauga intii %3.")
                          .arg(k + 1)
                          .arg(fewer[k].remove(u' '), arcText(treeEdges[k]))
                    : QStringLiteral("Pozitia %1: 98-99 nu este muchie a arborelui; aici algoritmul adauga %2.")
                          .arg(k + 1)
                          .arg(arcText(treeEdges[k]));
            QVERIFY2(missing.message == expected, qPrintable(where + ' ' + missing.message));
            QVERIFY2(frames[missing.frame].arc == treeEdges[k], where);
            // The frame shown is the one after the join of the missing edge, so its step is one
            // place earlier.
            QVERIFY2(trace.steps[missing.frame - 1].kind == sp::StepKind::Join, where);
        }
        // A vertex of a level spoilt is named in its level, at the step
        // where that level is whole.
        const int level = int(rng.bounded(int(trace.levels.size())));
        const int place = int(rng.bounded(int(trace.levels[level].size())));
        QList<QList<int>> spoilt = trace.levels;
        // The drawn entries go up to 14, so 100 does not match the vertex it replaces. The rest of
        // the level stays right, which makes this place the first mismatch.
        spoilt[level][place] = 100;
        QStringList groups;
        for (const QList<int> &l : spoilt)
            groups << u'(' + adjlist::numberTexts(l).join(u' ') + u')';
        // The groups are joined without a blank, as in (1)(2 5): the parentheses alone separate
        // the levels.
        const adjlist::Verdict wrong = sp::checkTree(trace, sp::edgesText(trace) + u';' + groups.join(QString()));
        QVERIFY2(wrong.message == QStringLiteral("Nivelul %1, pozitia %2: ai scris 100, dar algoritmul adauga aici %3.")
                                      .arg(level)
                                      .arg(place + 1)
                                      .arg(trace.levels[level][place]),
                 qPrintable(where + ' ' + wrong.message));
        // The verdict leads to the frame where the level becomes current, because only there can
        // the whole level be seen at once.
        QVERIFY2(frames[wrong.frame].current == trace.levels[level], where);
        // The last frame cannot be drawn, since the level asked for is that of the frame after it.
        const int at = int(rng.bounded(int(frames.size()) - 1));
        QVERIFY2(sp::checkNextLevel(frames, at, adjlist::numberTexts(frames[at + 1].next).join(u' ')).correct, where);
    }
}

void TestSteps::checkOrder_data()
{
    QTest::addColumn<ts::Walk>("walk");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // Positions count from 0 here and from 1 in the message: "Pozitia 3" goes with 2.
    QTest::addColumn<int>("position"); // -1: correct or unreadable

    const ts::Walk dfs = ts::Walk::DepthFirst;
    const ts::Walk bfs = ts::Walk::BreadthFirst;
    const QString tree = QStringLiteral("example tree");
    const QString depth = QString::fromLatin1(kDepthOrder);
    const QString breadth = QString::fromLatin1(kBreadthOrder);
    // An entry that cannot be read is reported before anything is compared, so these rows have no
    // position even if the vertices before it are right.
    const QString notNumber = QStringLiteral("\"%1\" nu este un numar de virf");
    const QString empty = QStringLiteral("Scrie ordinea, de exemplu: 1 2 4.");

    QTest::newRow("dfs right") << dfs << tree << depth << "Corect!" << -1;
    // The answer starts with a blank, has a blank and a comma between vertices and ends with a
    // comma: empty pieces between separators do not count.
    QTest::newRow("dfs right, commas") << dfs << tree << " " + QString(depth).replace(u' ', QStringLiteral(" ,")) + ","
                                       << "Corect!" << -1;
    QTest::newRow("dfs wrong first") << dfs << tree << "2 1"
                                     << "Pozitia 1: ai scris 2, dar algoritmul viziteaza 1." << 0;
    // Both orders begin with 1 2, so the first difference is at the third place, where depth-first
    // goes down to 4.
    QTest::newRow("dfs given the breadth-first order")
        << dfs << tree << breadth << "Pozitia 3: ai scris 3, dar algoritmul viziteaza 4." << 2;
    // The last three characters are the blank and 21, so 22 vertices remain and the 23rd is the
    // one missed.
    QTest::newRow("dfs too short") << dfs << tree << depth.chopped(3) << "Pozitia 23: lipseste virful 21." << 22;
    QTest::newRow("dfs too long") << dfs << tree << depth + " 7"
                                  << "Pozitia 24: ai scris 7, dar algoritmul s-a oprit." << 23;
    // A repeat gets no message of its own. The second 8 is simply the wrong vertex where 12 is
    // due.
    QTest::newRow("dfs repeat") << dfs << tree << "1 2 4 8 8 12"
                                << "Pozitia 5: ai scris 8, dar algoritmul viziteaza 12." << 4;
    QTest::newRow("dfs bad token") << dfs << tree << "1 2 x 8" << notNumber.arg("x") << -1;
    QTest::newRow("dfs decimal point") << dfs << tree << "1 2 4.5" << notNumber.arg("4.5") << -1;
    QTest::newRow("dfs empty") << dfs << tree << "" << empty << -1;
    QTest::newRow("dfs separators only") << dfs << tree << " , ," << empty << -1;
    // Orders are compared as texts, as the walk itself tells vertices apart: the cell says 02, so
    // that is what has to be typed.
    QTest::newRow("dfs 2 is not 02") << dfs << "1: 02"
                                     << "1 2"
                                     << "Pozitia 2: ai scris 2, dar algoritmul viziteaza 02." << 1;
    QTest::newRow("dfs 02 as written") << dfs << "1: 02"
                                       << "1 02"
                                       << "Corect!" << -1;
    // The cell $A is read as the integer 10, yet the order keeps the text, and 10 does not match
    // it.
    QTest::newRow("dfs hexadecimal text") << dfs << "1: $A"
                                          << "1 10"
                                          << "Pozitia 2: ai scris 10, dar algoritmul viziteaza $A." << 1;

    QTest::newRow("bfs right") << bfs << tree << breadth << "Corect!" << -1;
    QTest::newRow("bfs wrong first") << bfs << tree << "0 2 3"
                                     << "Pozitia 1: ai scris 0, dar algoritmul viziteaza 1." << 0;
    QTest::newRow("bfs given the depth-first order")
        << bfs << tree << depth << "Pozitia 3: ai scris 4, dar algoritmul viziteaza 3." << 2;
    QTest::newRow("bfs too short") << bfs << tree << "1 2 3"
                                   << "Pozitia 4: lipseste virful 4." << 3;
    QTest::newRow("bfs too long") << bfs << tree << breadth + ",24"
                                  << "Pozitia 24: ai scris 24, dar algoritmul s-a oprit." << 23;
    // Breadth-first gathers 2 twice and reads its list twice, so 3 is in the order twice as well.
    QTest::newRow("bfs repeats in the tree") << bfs << "1: 2, 2; 2: 3"
                                             << "1 2 2 3 3"
                                             << "Corect!" << -1;
    QTest::newRow("bfs repeat missed") << bfs << "1: 2, 2; 2: 3"
                                       << "1 2 3"
                                       << "Pozitia 3: ai scris 3, dar algoritmul viziteaza 2." << 2;
    // Blanks and commas separate vertices, a semicolon does not: 1;2 is one unreadable entry.
    QTest::newRow("bfs bad token") << bfs << tree << "1;2" << notNumber.arg("1;2") << -1;
    QTest::newRow("bfs empty") << bfs << tree << "\t" << empty << -1;
    // The error leaves an empty order, so even a correct beginning is one vertex too many, at
    // position 0.
    QTest::newRow("bfs error leaves no order") << bfs << "1: 2, x"
                                               << "1 2"
                                               << "Pozitia 1: ai scris 1, dar algoritmul s-a oprit." << 0;
}

void TestSteps::checkOrder()
{
    QFETCH(ts::Walk, walk);
    QFETCH(QString, grid);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(int, position);
    const ts::Trace trace = walkTrace(walk, makeGrid(grid));
    const ts::Frames frames = ts::frames(trace, walk);
    const adjlist::Verdict verdict = ts::checkOrder(trace, answer);
    QCOMPARE(verdict.message, message);
    QCOMPARE(verdict.correct, message == QLatin1String("Corect!"));
    QCOMPARE(verdict.position, position);
    // The player jumps to the first frame whose order holds the expected
    // vertex of the mismatch, or to the end when the walk stopped before.
    int frame = -1;
    // A position at or past the end means that the walk had already stopped, which leads to the
    // last frame. With -1 neither branch applies and the frame stays -1.
    if (position >= trace.order.size())
        frame = int(frames.size()) - 1;
    else if (position >= 0)
        for (int i = 0; i < frames.size() && frame < 0; ++i)
            if (frames[i].order.size() > position)
                frame = i;
    QCOMPARE(verdict.frame, frame);
}

void TestSteps::checkTree_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // Where the player goes: "" nowhere, "end" the last frame, "level N" the
    // step where level N is whole, else the join of that tree edge.
    QTest::addColumn<QString>("jump");

    // The example graph's tree joins 1-2, 1-5, 1-7, 2-3, 2-4, 5-6, in levels
    // (1) (2 5 7) (3 4 6).
    const QString graph = QStringLiteral("example graph");
    const QString edges = QStringLiteral("1-2, 1-5, 1-7, 2-3, 2-4, 5-6");
    const QString levels = QStringLiteral("; (1) (2 5 7) (3 4 6)");
    QTest::newRow("right") << graph << edges + levels << "Corect!"
                           << "";
    // Edges may be turned, spaced and separated by blanks or commas, and the levels may follow
    // without a semicolon. What counts is their order.
    QTest::newRow("either way round, commas, no semicolon")
        << graph << "2-1 5 - 1 7-1,3-2 4-2 6-5 (1)(2, 5, 7) ( 3,4,6 )"
        << "Corect!"
        << "";
    // Here vertices are compared as numbers, so 01 is 1, in contrast to the orders of the
    // traversals.
    QTest::newRow("leading zeros") << graph << "01-2, 1-5, 1-7, 2-3, 2-4, 05-6; (01) (2 5 7) (3 4 06)"
                                   << "Corect!"
                                   << "";
    // Right edges alone are not yet a right answer. The message confirms them and asks for the
    // levels, with no frame to jump to.
    QTest::newRow("edges only") << graph << edges
                                << "Muchiile sint corecte; scrie si nivelurile, intre paranteze, dupa muchii: 1-2, "
                                   "1-3; (1) (2 3)."
                                << "";
    QTest::newRow("reversed") << graph << "5-6, 2-4, 2-3, 1-7, 1-5, 1-2" + levels
                              << "Pozitia 1: ai scris 5-6, dar algoritmul adauga intii 1-2."
                              << "1-2";
    // A tree edge at the wrong place is told from an edge outside the tree: "adauga intii" says
    // that it belongs, but later.
    QTest::newRow("two swapped") << graph << "1-2, 1-7, 1-5, 2-3, 2-4, 5-6" + levels
                                 << "Pozitia 2: ai scris 1-7, dar algoritmul adauga intii 1-5."
                                 << "1-5";
    QTest::newRow("one left out") << graph << "1-2, 1-5, 1-7, 2-4, 5-6" + levels
                                  << "Pozitia 4: ai scris 2-4, dar algoritmul adauga intii 2-3."
                                  << "2-3";
    // When the typed edges run out, the message names the first one missing and leads to its join.
    QTest::newRow("last one left out") << graph << "1-2, 1-5, 1-7, 2-3, 2-4" + levels
                                       << "Pozitia 6: lipseste muchia 5-6."
                                       << "5-6";
    // The graph has the edge 3-4, but it joins two siblings and was cut, so it is reported as no
    // edge of the tree.
    QTest::newRow("not in the tree") << graph << "1-2, 1-5, 1-7, 3-4, 2-4, 5-6" + levels
                                     << "Pozitia 4: 3-4 nu este muchie a arborelui; aici algoritmul adauga 2-3."
                                     << "2-3";
    QTest::newRow("extra at the end") << graph << edges + ", 4-5" + levels
                                      << "Pozitia 7: ai scris 4-5, dar algoritmul nu mai adauga nicio muchie."
                                      << "end";
    // Turned round, 2-1 is the edge 1-2 once more, and the repeat has its own wording.
    QTest::newRow("twice") << graph << "1-2, 2-1, 1-5, 1-7, 2-3, 2-4, 5-6" + levels
                           << "Pozitia 2: ai scris din nou muchia 2-1; aici algoritmul adauga 1-5."
                           << "1-5";
    QTest::newRow("level out of order") << graph << edges + "; (1) (2 7 5) (3 4 6)"
                                        << "Nivelul 1, pozitia 2: ai scris 7, dar algoritmul adauga aici 5."
                                        << "level 1";
    // The vertex 3 is a neighbour of 2 but belongs to the next level; level 1 has three vertices,
    // so a fourth one finds the level finished.
    QTest::newRow("vertex in the wrong level") << graph << edges + "; (1) (2 5 7 3) (4 6)"
                                               << "Nivelul 1, pozitia 4: ai scris 3, dar nivelul s-a terminat."
                                               << "level 1";
    QTest::newRow("vertex left out of a level") << graph << edges + "; (1) (2 5 7) (3 4)"
                                                << "Nivelul 2, pozitia 3: lipseste virful 6."
                                                << "level 2";
    // The groups are matched by their place, not by their content. With the root left out, (2 5 7)
    // is read as level 0 and fails at its first vertex.
    QTest::newRow("root left out") << graph << edges + "; (2 5 7) (3 4 6)"
                                   << "Nivelul 0, pozitia 1: ai scris 2, dar algoritmul adauga aici 1."
                                   << "level 0";
    QTest::newRow("last level left out") << graph << edges + "; (1) (2 5 7)"
                                         << "Lipseste nivelul 2, care incepe cu virful 3."
                                         << "level 2";
    // Empty parentheses still count as a level typed, the fourth, numbered 3.
    QTest::newRow("a level too many") << graph << edges + levels + " ()"
                                      << "Ai scris nivelul 3, dar ultimul nivel este 2."
                                      << "end";
    // Both parts are wrong here. The edges are judged first, so the levels get no mention until
    // the edges are right.
    QTest::newRow("edges first, then levels") << graph << "5-6, 1-2; (1) (3 4 6)"
                                              << "Pozitia 1: ai scris 5-6, dar algoritmul adauga intii 1-2."
                                              << "1-2";
    // One hint answers all ill-formed levels: missing or nested parentheses, a group left open, or
    // text between and after the groups. None of them leads to a frame.
    const QString hint = QStringLiteral("Scrie fiecare nivel intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3).");
    QTest::newRow("levels without parentheses") << graph << edges + "; 1; 2 5 7; 3 4 6" << hint << "";
    QTest::newRow("a level not closed") << graph << edges + "; (1) (2 5 7) (3 4 6" << hint << "";
    QTest::newRow("a word between levels") << graph << edges + "; (1) si (2 5 7) (3 4 6)" << hint << "";
    QTest::newRow("a level in a level") << graph << edges + "; (1 (2 5 7)) (3 4 6)" << hint << "";
    QTest::newRow("an edge after the levels") << graph << edges + levels + " 1-2" << hint << "";
    QTest::newRow("bad vertex in a level") << graph << edges + "; (1) (2 x 7)"
                                           << "\"x\" nu este un numar de virf"
                                           << "";
    QTest::newRow("bad vertex") << graph << "1-2, 1-x"
                                << "\"x\" nu este un numar de virf"
                                << "";
    // A 0 is no vertex in an edge, just as a 0 in the grid joins nothing.
    QTest::newRow("vertex 0") << graph << "1-2, 0-1"
                              << "\"0\" nu este un numar de virf"
                              << "";
    // The first dash splits the edge, so the part left over is +2, and a sign is not accepted in a
    // vertex.
    QTest::newRow("signed vertex") << graph << "1-+2"
                                   << "\"+2\" nu este un numar de virf"
                                   << "";
    QTest::newRow("no dash") << graph << "1-2, 15"
                             << "\"15\" nu este o muchie; scrie-o ca 1-2"
                             << "";
    QTest::newRow("two dashes") << graph << "1-2-3"
                                << "\"1-2-3\" nu este o muchie; scrie-o ca 1-2"
                                << "";
    QTest::newRow("a loose end") << graph << "1-2, 5-"
                                 << "\"5-\" nu este o muchie; scrie-o ca 1-2"
                                 << "";
    const QString empty = QStringLiteral("Scrie muchiile arborelui si nivelurile, de exemplu: 1-2, 1-5; (1) (2 5).");
    QTest::newRow("empty") << graph << " " << empty << "";
    // A tree of one vertex has no edges, but its level must still be written: an empty answer gets
    // the request, (1) alone is right.
    QTest::newRow("no edges, empty answer") << "1: 0"
                                            << "" << empty << "";
    QTest::newRow("no edges, the root's level") << "1: 0"
                                                << "(1)"
                                                << "Corect!"
                                                << "";
    QTest::newRow("no edges, one typed") << "1: 0"
                                         << "1-2; (1)"
                                         << "Pozitia 1: ai scris 1-2, dar algoritmul nu mai adauga nicio muchie."
                                         << "end";
}

void TestSteps::checkTree()
{
    QFETCH(QString, grid);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, jump);
    const sp::Trace trace = sp::extractSpanningTree(makeGrid(grid));
    const sp::Frames frames = sp::frames(trace);
    const adjlist::Verdict verdict = sp::checkTree(trace, answer);
    QCOMPARE(verdict.message, message);
    QCOMPARE(verdict.correct, message == QLatin1String("Corect!"));
    if (jump.isEmpty()) {
        // No jump is offered when the answer is right, when it cannot be read, or when only the
        // levels are still to be written.
        QCOMPARE(verdict.frame, -1);
        return;
    }
    if (jump == QLatin1String("end")) {
        QCOMPARE(verdict.frame, frames.size() - 1);
        return;
    }
    // Frame 0 has no step behind it, so this must hold before the step is looked up.
    QVERIFY(verdict.frame > 0);
    const sp::Step &step = trace.steps[verdict.frame - 1];
    if (jump.startsWith(QLatin1String("level "))) {
        QCOMPARE(step.kind, sp::StepKind::Level);
        // The text after "level " starts at character 6, and its number must be the index that the
        // level's step carries.
        QCOMPARE(step.index, jump.mid(6).toInt());
        QCOMPARE(frames[verdict.frame].current, trace.levels.at(step.index));
        return;
    }
    QCOMPARE(step.kind, sp::StepKind::Join);
    QCOMPARE(arcText(frames[verdict.frame].arc), jump);
}

void TestSteps::checkNext_data()
{
    // The lab decides what is asked for: 2 the stack, 3 the queue, 4 the next level.
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("at"); // negative: from the end
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    const QString tree = QStringLiteral("example tree");
    const QString graph = QStringLiteral("example graph");
    const QString notNumber = QStringLiteral("\"%1\" nu este un numar de virf");
    // Lab 2: before 8 is pushed.
    QTest::newRow("stack right") << 2 << tree << 7 << "1 2 4 8"
                                 << "Corect!";
    // Frame 7 has visited 8 but not pushed it. The answer is the stack after the coming step, so
    // the 4 entries include 8.
    QTest::newRow("stack too short") << 2 << tree << 7 << "1 2 4"
                                     << "Pozitia 4: lipseste virful 8 din stiva.";
    QTest::newRow("stack wrong first") << 2 << tree << 7 << "8 4 2 1"
                                       << "Pozitia 1: ai scris 8, dar in stiva este 1.";
    QTest::newRow("stack wrong middle") << 2 << tree << 7 << "1 2 8 4"
                                        << "Pozitia 3: ai scris 8, dar in stiva este 4.";
    QTest::newRow("stack too long") << 2 << tree << 7 << "1 2 4 8 12"
                                    << "Pozitia 5: ai scris 12, dar in stiva nu mai este nimic.";
    QTest::newRow("stack repeat") << 2 << tree << 7 << "1 2 4 4"
                                  << "Pozitia 4: ai scris 4, dar in stiva este 8.";
    QTest::newRow("stack empty answer") << 2 << tree << 7 << ""
                                        << "Pozitia 1: lipseste virful 1 din stiva.";
    QTest::newRow("stack bad token") << 2 << tree << 7 << "1 2 4 opt" << notNumber.arg("opt");
    // At the second frame from the end the step to come is the pop of the root. The right answer
    // is then an empty one, so an empty text cannot be turned away as unanswered.
    QTest::newRow("stack emptied at the end") << 2 << tree << -2 << ""
                                              << "Corect!";
    QTest::newRow("stack not emptied") << 2 << tree << -2 << "1"
                                       << "Pozitia 1: ai scris 1, dar in stiva nu mai este nimic.";
    // The last frame has no successor, and the message says so whatever was typed.
    QTest::newRow("stack after the end") << 2 << tree << -1 << "1"
                                         << "Parcurgerea s-a terminat: nu mai urmeaza niciun pas.";
    // Lab 3: 1 has left the queue, its list is read: 2 joins, then 3; then
    // the level ends. The vertex being read is not in the queue.
    QTest::newRow("queue right") << 3 << tree << 2 << "2"
                                 << "Corect!";
    QTest::newRow("queue too short") << 3 << tree << 2 << ""
                                     << "Pozitia 1: lipseste virful 2 din coada.";
    QTest::newRow("queue as the textbook has it") << 3 << tree << 3 << "2 3"
                                                  << "Corect!";
    QTest::newRow("queue with the vertex being read") << 3 << tree << 3 << "1 2 3"
                                                      << "Pozitia 1: ai scris 1, dar in coada este 2.";
    QTest::newRow("queue level done") << 3 << tree << 5 << "2 3"
                                      << "Corect!";
    QTest::newRow("queue still holds 1") << 3 << tree << 5 << "1 2 3"
                                         << "Pozitia 1: ai scris 1, dar in coada este 2.";
    QTest::newRow("queue too long") << 3 << tree << 5 << "2 3 4"
                                    << "Pozitia 3: ai scris 4, dar in coada nu mai este nimic.";
    // Here 00 joined at step 4 and 3 joins at step 5. The queue is compared as numbers, so the
    // student types 0 for it.
    QTest::newRow("queue with a 0 gathered") << 3 << "1: 2, 00, 3" << 4 << "2 0 3"
                                             << "Corect!";
    // Step 6 ends the list of 1, step 7 the level, and step 8 makes 2 00 3 current. From the 0 on
    // the level counts for nothing, so 2 remains.
    QTest::newRow("queue ends at the level's 0") << 3 << "1: 2, 00, 3" << 7 << "2"
                                                 << "Corect!";
    QTest::newRow("queue past the level's 0") << 3 << "1: 2, 00, 3" << 7 << "2 0 3"
                                              << "Pozitia 2: ai scris 0, dar in coada nu mai este nimic.";
    QTest::newRow("queue bad token") << 3 << tree << 5 << "2,,3,a" << notNumber.arg("a");
    // Lab 4: 2 has joined, 5 joins next; then level 1 begins.
    QTest::newRow("level right") << 4 << graph << 2 << "2 5"
                                 << "Corect!";
    QTest::newRow("level too short") << 4 << graph << 2 << "2"
                                     << "Pozitia 2: lipseste virful 5 din nivelul urmator.";
    QTest::newRow("level wrong first") << 4 << graph << 2 << "5 2"
                                       << "Pozitia 1: ai scris 5, dar in nivelul urmator este 2.";
    QTest::newRow("level too long") << 4 << graph << 2 << "2 5 7"
                                    << "Pozitia 3: ai scris 7, dar in nivelul urmator nu mai este nimic.";
    QTest::newRow("level repeat") << 4 << graph << 2 << "2 2"
                                  << "Pozitia 2: ai scris 2, dar in nivelul urmator este 5.";
    // The coming step makes the gathered level current, which leaves the next level empty; an
    // empty answer is right again.
    QTest::newRow("level starts empty") << 4 << graph << 5 << ""
                                        << "Corect!";
    QTest::newRow("level not yet found") << 4 << graph << 5 << "3 4 6"
                                         << "Pozitia 1: ai scris 3, dar in nivelul urmator nu mai este nimic.";
    // This question asks for vertices, so an edge written with a dash is unreadable as a whole.
    QTest::newRow("level bad token") << 4 << graph << 5 << "3-4" << notNumber.arg("3-4");
    QTest::newRow("level after the end") << 4 << graph << -1 << ""
                                         << "Algoritmul s-a terminat: nu mai urmeaza niciun pas.";
}

void TestSteps::checkNext()
{
    QFETCH(int, lab);
    QFETCH(QString, grid);
    QFETCH(int, at);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    const ListGrid cells = makeGrid(grid);
    adjlist::Verdict verdict;
    qsizetype frameCount = 0;
    if (lab == 4) {
        const sp::Frames frames = sp::frames(sp::extractSpanningTree(cells));
        frameCount = frames.size();
        // The count of frames is known only after the run, so a number counted from the end is
        // turned into a plain index here, before the check gets it.
        at = at < 0 ? int(frameCount) + at : at;
        verdict = sp::checkNextLevel(frames, at, answer);
    } else {
        const ts::Walk walk = lab == 2 ? ts::Walk::DepthFirst : ts::Walk::BreadthFirst;
        const ts::Frames frames = ts::frames(walkTrace(walk, cells), walk);
        frameCount = frames.size();
        at = at < 0 ? int(frameCount) + at : at;
        verdict = ts::checkNext(frames, at, walk, answer);
    }
    QCOMPARE(verdict.message, message);
    QCOMPARE(verdict.correct, message == QLatin1String("Corect!"));
    // A mismatch leads one frame ahead, to the state that was asked for. A right or unreadable
    // answer, or a question after the end, leads nowhere.
    const bool mismatch = message.startsWith(QLatin1String("Pozitia"));
    QCOMPARE(verdict.frame, mismatch ? at + 1 : -1);
}

// A core application is enough for this main, as frames, texts and verdicts are plain values that
// need no window.
QTEST_GUILESS_MAIN(TestSteps)
#include "tst_core_steps.moc"
