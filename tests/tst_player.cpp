// The step player in the picture window of labs 2, 3 and 4: what each step
// shows on the picture, in the lab's grid and in the lines under the picture,
// driven through its buttons and keys as a student would.
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "picture/StepPlayer.h"
#include "platform/Forms.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace picture;
using adjlist::TAdjListLab;

class TestPlayer : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }
    void longLineKeepsCaptionAndLatestValues();

    void shownForListLabsOnly_data();
    void shownForListLabsOnly();
    void endEqualsTheButton_data();
    void endEqualsTheButton();
    void forwardThenBackShowsTheSame_data();
    void forwardThenBackShowsTheSame();
    void marksFollowTheStep_data();
    void marksFollowTheStep();
    void statesOnThePicture_data();
    void statesOnThePicture();
    void emptyListEndIsOneStep();
    void treeShownGivesWayToTheRun();
    void errorStepShowsTheMessage_data();
    void errorStepShowsTheMessage();
    void gridChangeStartsOver();
    void resultKeepsTheRunThatMadeIt();
    void keyboardControls();
    void accessibleNames();
    void playingAdvancesToTheEnd();
    void screenshots();

private:
    // Owns the running program for one row. Its ui records the boxes that would have opened, which
    // lets a test claim that none did.
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Collects the filled cells of the result form's first row from left to right. Empty cells are
// skipped, so a run without result gives an empty list.
QStringList resultOrder()
{
    QStringList order;
    for (int col = 0; col < 99; ++col)
        if (!traversal::fLab02rez->StrGrid1->cell(col, 0).isEmpty())
            order << traversal::fLab02rez->StrGrid1->cell(col, 0);
    return order;
}

// Everything the window shows of a step.
struct Shown {
    Picture picture;
    QHash<QPoint, QColor> marks;
    QString strip, order, narration, closing;
    // Compares member by member, so a field added later takes part without further work, provided
    // its type can be compared.
    bool operator==(const Shown &) const = default;
};

// Maps column and row of each marked cell to its colour. A cell without a mark answers with an
// invalid colour and is left out, so the keys alone tell where marks are.
QHash<QPoint, QColor> gridMarks(platform::TStringGrid *grid)
{
    QHash<QPoint, QColor> marks;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->colCount(); ++c)
            if (grid->cellMark(c, r).isValid())
                marks.insert(QPoint(c, r), grid->cellMark(c, r));
    return marks;
}

// Copies everything, so the result stays as it was when the player moves on. The values must
// follow the order of the struct's fields: the four texts have one type, and the compiler would
// not notice two of them swapped.
Shown shown(PictureWindow *w, TAdjListLab *l)
{
    StepPlayer *p = w->player();
    return {w->view()->picture(),   gridMarks(l->StrGrid1),     p->stripLine()->text(),
            p->orderLine()->text(), p->narrationLine()->text(), p->closingLine()->text()};
}

void toEnd(StepPlayer *p)
{
    click(p->endButton());
}

} // namespace

void TestPlayer::shownForListLabsOnly_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown");
    QTest::newRow("lab 1") << 1 << false;
    QTest::newRow("lab 2") << 2 << true;
    QTest::newRow("lab 3") << 3 << true;
    QTest::newRow("lab 4") << 4 << true;
}

void TestPlayer::shownForListLabsOnly()
{
    QFETCH(int, number);
    QFETCH(bool, shown);
    if (number == 1) {
        // Lab 1 is brought to the front first and its picture opened with the main window's
        // button; the list labs go through the shared helper with a graph.
        platform::bringToFront(representations::fLab01);
        shell::fMain->sbDesen->click();
    } else {
        openPictureOn(number, QStringLiteral("1: 2, 3; 2: 4"));
    }
    PictureWindow *w = shell::fMain->pictureWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->player()->isVisible(), shown);
    // Without a visible player there are no steps to look at.
    if (!shown)
        return;
    // It starts at step 0, no click on "Afisare rezultat  " needed.
    QCOMPARE(w->player()->position(), 0);
    QVERIFY(w->player()->stepCount() > 1);
    QVERIFY(!w->player()->narrationLine()->text().isEmpty());
    // At step 0 there is nothing before, so the button back to the start is off while the one
    // forward is on.
    QVERIFY(!w->player()->startButton()->isEnabled());
    QVERIFY(w->player()->forwardButton()->isEnabled());
}

void TestPlayer::endEqualsTheButton_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph");
    // Three labs with six seeds make 18 rows. Lab 2 with seed 1 passes 7921 and lab 3 passes 7922;
    // the next seed lies 7919 further on, so no two rows share a value.
    for (int number : {2, 3, 4})
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("lab %d, seed %u", number, seed) << number << randomLists(seed * 7919 + number, number == 4);
}

// Stepping one step at a time to the end gives the button's outcome: the
// result row, or the cells that lab 4's button empties.
void TestPlayer::endEqualsTheButton()
{
    QFETCH(int, number);
    QFETCH(QString, graph);
    PictureWindow *w = openPictureOn(number, graph);
    StepPlayer *p = w->player();
    TAdjListLab *l = listLab(number);
    // The button goes off at the last step, which ends the loop; the check after it confirms that
    // this was indeed the end and not an early stop.
    while (p->forwardButton()->isEnabled())
        click(p->forwardButton());
    QCOMPARE(p->position(), p->stepCount() - 1);
    QVERIFY(session->ui.boxes.isEmpty()); // the player opens no box
    // Taken before the result button is pressed, because lab 4's button empties cells in this same
    // grid and the difference is what gets compared.
    const platform::CellGrid before = l->StrGrid1->gridModel()->cells();
    const QList<adjlist::CellPos> flagged = p->step().emptied;
    for (const adjlist::CellPos &cell : flagged) {
        QVERIFY(l->StrGrid1->cellMark(cell.col, cell.row).isValid());
        QVERIFY(!l->StrGrid1->cell(cell.col, cell.row).isEmpty()); // flagged, not emptied
    }
    click(l->btnRez);
    if (number != 4) {
        const QStringList order = resultOrder();
        // An empty order leaves the heading without the blank that otherwise precedes the first
        // number.
        QCOMPARE(p->orderLine()->text(),
                 order.isEmpty() ? QStringLiteral("Ordinea:") : QStringLiteral("Ordinea: ") + order.join(u' '));
        return;
    }
    // Finds what the button emptied: cells with a text before and none after. Column 0 holds the
    // row labels and is passed over.
    QList<adjlist::CellPos> emptied;
    for (int r = 0; r < before.rowCount(); ++r)
        for (int c = 1; c < before.colCount(); ++c)
            if (!before.cell(c, r).isEmpty() && l->StrGrid1->cell(c, r).isEmpty())
                emptied << adjlist::CellPos{c, r};
    // The player lists its cells in the order of the run, the search above row by row, so they are
    // sorted by row and then column. Column 3 of row 0 comes before column 1 of row 1.
    QList<adjlist::CellPos> sorted = flagged;
    std::sort(sorted.begin(), sorted.end(), [](const adjlist::CellPos &a, const adjlist::CellPos &b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    });
    QCOMPARE(sorted, emptied);
}

// The shared rows must supply an int column called number, which the test fetches.
void TestPlayer::forwardThenBackShowsTheSame_data()
{
    addListLabRows();
}

void TestPlayer::forwardThenBackShowsTheSame()
{
    QFETCH(int, number);
    PictureWindow *w = openPictureOn(number, randomLists(4242 + number, number == 4));
    StepPlayer *p = w->player();
    const int last = int(p->stepCount()) - 1;
    // Guards against a graph so small that the loop would hardly test anything.
    QVERIFY(last >= 3);
    // Each round goes forward, back and forward again, a net move of one step, so every pair of
    // neighbouring steps is compared in both directions.
    for (int k = 0; k < last; ++k) {
        const Shown here = shown(w, listLab(number));
        click(p->forwardButton());
        QCOMPARE(p->position(), k + 1);
        const Shown next = shown(w, listLab(number));
        // Two neighbouring steps that looked the same would also hide a back button that did
        // nothing.
        QVERIFY2(!(next == here), "a step changes what is shown");
        click(p->backButton());
        QCOMPARE(p->position(), k);
        QVERIFY(shown(w, listLab(number)) == here);
        click(p->forwardButton());
        QVERIFY(shown(w, listLab(number)) == next);
    }
    // The marks are the step's own, on the current vertex, arc and cell.
    const PlayerStep &s = p->step();
    const Picture &pic = w->view()->picture();
    int current = 0;
    for (const Vertex &v : pic.vertices)
        current += v.current ? 1 : 0;
    // A step without a current vertex has 0 or less here, and then no vertex may be drawn as
    // current.
    QCOMPARE(current, s.vertex > 0 ? 1 : 0);
    if (s.cell)
        QVERIFY(listLab(number)->StrGrid1->cellMark(s.cell->col, s.cell->row).isValid());
}

// Every step's arc is the one highlighted edge; lab 4's cells that the run
// would empty fade their edges, and only those are flagged in the grid.
void TestPlayer::marksFollowTheStep_data()
{
    forwardThenBackShowsTheSame_data();
}

void TestPlayer::marksFollowTheStep()
{
    QFETCH(int, number);
    PictureWindow *w = openPictureOn(number, randomLists(99 + number, number == 4));
    StepPlayer *p = w->player();
    TAdjListLab *l = listLab(number);
    bool sawFaint = false;
    // The test for the end stands in the middle, so step 0 is checked before the first click and
    // the last step is checked before leaving.
    do {
        // Both references are taken anew in each round, since a click changes the step and the
        // picture.
        const PlayerStep &s = p->step();
        const Picture &pic = w->view()->picture();
        int currentEdges = 0, faint = 0;
        for (const Edge &e : pic.edges) {
            currentEdges += e.style == EdgeStyle::Current ? 1 : 0;
            faint += e.style == EdgeStyle::Faint ? 1 : 0;
        }
        QCOMPARE(currentEdges, s.arc ? 1 : 0);
        if (number == 4 && !s.removed.isEmpty()) {
            // The arc looked at is highlighted over its fading.
            const auto samePair = [&](const adjlist::Arc &a) {
                return s.arc &&
                       ((a.from == s.arc->from && a.to == s.arc->to) || (a.from == s.arc->to && a.to == s.arc->from));
            };
            // When the one removed edge is also the one being read, it is drawn as current and no
            // faint edge remains, so a count of zero is right in that case.
            QVERIFY(faint > 0 || std::all_of(s.removed.cbegin(), s.removed.cend(), samePair));
            sawFaint = true;
        }
        // Only the keys are used, so the colours stay invalid. A cell that is both flagged and
        // current takes one place, just as it carries one mark in the grid.
        QHash<QPoint, QColor> expected;
        for (const adjlist::CellPos &c : s.emptied)
            expected.insert(QPoint(c.col, c.row), {});
        if (s.cell)
            expected.insert(QPoint(s.cell->col, s.cell->row), {});
        const QHash<QPoint, QColor> marks = gridMarks(l->StrGrid1);
        QCOMPARE(QSet<QPoint>(marks.keyBegin(), marks.keyEnd()), QSet<QPoint>(expected.keyBegin(), expected.keyEnd()));
        if (!p->forwardButton()->isEnabled())
            break;
        click(p->forwardButton());
    } while (true);
    // Makes sure that lab 4's random graph did lead to a removed edge; otherwise the check on
    // fading would have been passed without running.
    QCOMPARE(sawFaint, number == 4);
}

namespace {

// The numbers of the picture's vertices that pass the test.
QSet<int> verticesWhere(const Picture &p, const std::function<bool(const Vertex &)> &test)
{
    QSet<int> numbers;
    for (const Vertex &v : p.vertices)
        if (test(v))
            numbers.insert(v.name.toInt());
    return numbers;
}

// The pairs of ends (smaller first) of the picture's edges of a style.
QSet<QPair<int, int>> edgesOf(const Picture &p, EdgeStyle style)
{
    QSet<QPair<int, int>> pairs;
    for (const Edge &e : p.edges) {
        if (e.style != style)
            continue;
        // An edge stores places in the vertex list, so the numbers have to be looked up through
        // the names.
        const int a = p.vertices[e.from].name.toInt(), b = p.vertices[e.to].name.toInt();
        pairs.insert(e.directed ? qMakePair(a, b) : qMakePair(qMin(a, b), qMax(a, b)));
    }
    return pairs;
}

// Orders pairs as edgesOf does, so the two can be compared: without direction 3-1 and 1-3 both
// become (1, 3), with direction they stay apart. Repeated arcs fall together in the set.
QSet<QPair<int, int>> pairsOf(const QList<adjlist::Arc> &arcs, bool directed)
{
    QSet<QPair<int, int>> pairs;
    for (const adjlist::Arc &a : arcs)
        pairs.insert(directed ? qMakePair(a.from, a.to) : qMakePair(qMin(a.from, a.to), qMax(a.from, a.to)));
    return pairs;
}

// What a frame of the lab's own model says each state holds.
struct FrameSets {
    QList<int> visited, waiting;
    // Any value not above 0 means that no vertex is current.
    int current = -1;
    std::optional<adjlist::Arc> arc;
    // Stay empty for labs 2 and 3, which keep and remove no edges.
    QList<adjlist::Arc> kept, removed;
};

// Computes the expected states from the grid's cells with the lab's own algorithm, without the
// window, one entry for each frame. The picture can then be held against a source that the drawing
// code has not touched.
QList<FrameSets> frameSets(int number, const platform::CellGrid &cells)
{
    QList<FrameSets> sets;
    if (number == 4) {
        const spanning::Frames frames(spanning::extractSpanningTree(cells));
        for (int i = 0; i < frames.size(); ++i) {
            const spanning::Frame f = frames.at(i);
            sets << FrameSets{f.reached, f.next, f.vertex, f.arc, f.kept, f.removed};
        }
        return sets;
    }
    // The walk given to the frames has to match the run they are built from, so both are chosen by
    // the same test on the number.
    const traversal::Walk walk = number == 2 ? traversal::Walk::DepthFirst : traversal::Walk::BreadthFirst;
    const traversal::Frames frames(number == 2 ? traversal::depthFirst(cells) : traversal::breadthFirst(cells), walk);
    for (int i = 0; i < frames.size(); ++i) {
        const traversal::Frame f = frames.at(i);
        // What waits is the stack in lab 2 and the queue in lab 3; both end up in the same field,
        // so the test needs no case for them.
        sets << FrameSets{f.visited, number == 2 ? f.stack : f.queue(), f.vertex, f.arc, {}, {}};
    }
    return sets;
}

} // namespace

// The built-in example of each lab, stepped through: at every step the
// vertices drawn visited (or reached), waiting and current, the arc or edge
// read and lab 4's kept and removed edges are those of the lab's frame, and
// the legend names them.
void TestPlayer::statesOnThePicture_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("waiting"); // the legend's name for it
    QTest::newRow("lab 2") << 2 << "in stiva";
    QTest::newRow("lab 3") << 3 << "in coada";
    QTest::newRow("lab 4") << 4 << "nivelul urmator";
}

void TestPlayer::statesOnThePicture()
{
    QFETCH(int, number);
    QFETCH(QString, waiting);
    PictureWindow *w = openPictureOn(number);
    StepPlayer *p = w->player();
    const QList<FrameSets> sets = frameSets(number, listLab(number)->StrGrid1->gridModel()->cells());
    // Step and frame are matched by index below, which holds only if there are equally many.
    QCOMPARE(p->stepCount(), sets.size());
    const bool directed = number != 4;
    bool sawEach[3] = {};
    for (int at = 0; at < sets.size(); ++at) {
        // The window already stands at step 0, so the first frame is compared without a click.
        if (at > 0)
            click(p->forwardButton());
        QCOMPARE(p->position(), at);
        const FrameSets &f = sets[at];
        const Picture &pic = w->view()->picture();
        const QByteArray where = "step " + QByteArray::number(at);
        QVERIFY2(verticesWhere(pic, [](const Vertex &v) { return v.visited; }) ==
                     QSet<int>(f.visited.begin(), f.visited.end()),
                 where);
        QVERIFY2(verticesWhere(pic, [](const Vertex &v) { return v.waiting; }) ==
                     QSet<int>(f.waiting.begin(), f.waiting.end()),
                 where);
        QVERIFY2(verticesWhere(pic, [](const Vertex &v) { return v.current; }) ==
                     (f.current > 0 ? QSet<int>{f.current} : QSet<int>()),
                 where);
        QVERIFY2(edgesOf(pic, EdgeStyle::Current) == pairsOf(f.arc ? QList{*f.arc} : QList<adjlist::Arc>(), directed),
                 where);
        // The edge read is drawn as read, over its being kept or removed.
        QSet<QPair<int, int>> kept = pairsOf(f.kept, directed), removed = pairsOf(f.removed, directed);
        if (f.arc) {
            kept -= pairsOf({*f.arc}, directed);
            removed -= pairsOf({*f.arc}, directed);
        }
        QVERIFY2(edgesOf(pic, EdgeStyle::Followed) == kept, where);
        QVERIFY2(edgesOf(pic, EdgeStyle::Faint) == removed, where);
        QVERIFY2(std::any_of(
                     pic.legend.cbegin(), pic.legend.cend(),
                     [&](const LegendEntry &e) { return e.mark == LegendEntry::Mark::Waiting && e.text == waiting; }),
                 where);
        sawEach[0] = sawEach[0] || !f.visited.isEmpty();
        sawEach[1] = sawEach[1] || !f.waiting.isEmpty();
        sawEach[2] = sawEach[2] || f.current > 0;
    }
    // Each state must have occurred at least once in the run; comparing empty sets at every step
    // would otherwise pass too.
    QVERIFY(sawEach[0] && sawEach[1] && sawEach[2]);
}

// Lab 4 on a 4-vertex cycle: each list's two entries, then its eleven empty
// cells as one step, which names their columns and marks the first of them.
void TestPlayer::emptyListEndIsOneStep()
{
    PictureWindow *w = openPictureOn(4, QStringLiteral("1: 2, 4; 2: 1, 3; 3: 2, 4; 4: 1, 3"));
    StepPlayer *p = w->player();
    // Were each empty cell a step of its own, every list read would take ten steps more.
    QCOMPARE(p->stepCount(), 17);
    for (int k = 0; k < 4; ++k)
        click(p->forwardButton());
    // The label is in column 0 and the two neighbours in columns 1 and 2, so columns 3 to 13 of
    // the 14 are the eleven empty ones.
    QCOMPARE(p->narrationLine()->text(),
             QStringLiteral("Virful 1, coloanele 3-13: celulele sint goale, nici un vecin nou."));
    QVERIFY(listLab(4)->StrGrid1->cellMark(3, 0).isValid());
    QVERIFY(!listLab(4)->StrGrid1->cellMark(4, 0).isValid());
    click(p->forwardButton());
    QCOMPARE(p->narrationLine()->text(), QStringLiteral("Nivelul 1 devine nivelul curent: 2 4."));
    // Looks through all steps with stepAt, which leaves the player where it is, for the wording
    // used when a single empty cell is reported.
    int singles = 0;
    for (int at = 0; at < p->stepCount(); ++at)
        singles += p->stepAt(at).narration.contains(QStringLiteral("celula este goala")) ? 1 : 0;
    QCOMPARE(singles, 0);
}

// Lab 4 after "Afisare rezultat  ": step 0 shows the tree the button kept;
// from the first step the tree is the run's so far, while the edges the
// button removed stay faint.
void TestPlayer::treeShownGivesWayToTheRun()
{
    PictureWindow *w = openPictureOn(4);
    StepPlayer *p = w->player();
    click(listLab(4)->btnRez);
    // The player may return to step 0 only once events have been processed, so the check is
    // repeated until it holds or the time runs out.
    QTRY_COMPARE(p->position(), 0);
    // A copy, because the view's picture changes with the next click and this one is still needed.
    const Picture result = w->view()->picture();
    const QSet<QPair<int, int>> tree = edgesOf(result, EdgeStyle::Followed);
    const QSet<QPair<int, int>> removed = edgesOf(result, EdgeStyle::Faint);
    // A tree of six edges joins seven vertices.
    QCOMPARE(tree.size(), 6);
    QVERIFY(!removed.isEmpty());
    // Takes at least one step, to leave the result shown at step 0, and stops at the first step
    // that reads an edge. The button's state ends the loop should there be none.
    do
        click(p->forwardButton());
    while (!p->step().arc && p->forwardButton()->isEnabled());
    QCOMPARE(p->step().kept.size(), 1); // the first edge found
    const Picture &marked = w->view()->picture();
    // The only edge kept so far is the one being read, so it appears in that style and none is
    // left in the kept style.
    QVERIFY(edgesOf(marked, EdgeStyle::Followed).isEmpty());
    QCOMPARE(edgesOf(marked, EdgeStyle::Current), pairsOf(p->step().kept, false));
    QCOMPARE(edgesOf(marked, EdgeStyle::Faint), removed);
    click(p->endButton());
    // At its end the run has arrived at the same tree as the button.
    QCOMPARE(edgesOf(w->view()->picture(), EdgeStyle::Followed), tree);
    QCOMPARE(edgesOf(w->view()->picture(), EdgeStyle::Faint), removed);
}

// The column is the place in the list and the row is the vertex less 1: "7z" is the third entry of
// vertex 3, hence column 3, row 2.
void TestPlayer::errorStepShowsTheMessage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("lab 2") << 2 << "1: 2, 3; 2: x" << 1 << 1;
    QTest::newRow("lab 3") << 3 << "1: 2, 3; 3: 4, 1a" << 2 << 2;
    QTest::newRow("lab 4") << 4 << "1: 2, 3; 2: 1, 3; 3: 1, 2, 7z" << 3 << 2;
}

// The last step names the bad cell as the error box would, and marks it;
// no box opens until the student presses the button.
void TestPlayer::errorStepShowsTheMessage()
{
    QFETCH(int, number);
    QFETCH(QString, graph);
    QFETCH(int, col);
    QFETCH(int, row);
    PictureWindow *w = openPictureOn(number, graph);
    StepPlayer *p = w->player();
    // The key and then the button both ask for the last step; the second leaves the player there.
    QTest::keyClick(w, Qt::Key_End);
    toEnd(p);
    QVERIFY(session->ui.boxes.isEmpty());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(p->step().cell, (std::optional<adjlist::CellPos>{adjlist::CellPos{col, row}}));
    QVERIFY(listLab(number)->StrGrid1->cellMark(col, row).isValid());
    // Now the box is raised, and its message must be contained in the sentence that the player was
    // already showing.
    click(listLab(number)->btnRez);
    QCOMPARE(session->ui.errors().size(), 1);
    QVERIFY2(p->narrationLine()->text().contains(session->ui.errors().constFirst()),
             qPrintable(p->narrationLine()->text() + QStringLiteral(" / ") + session->ui.errors().constFirst()));
}

void TestPlayer::gridChangeStartsOver()
{
    PictureWindow *w = openPictureOn(2, QStringLiteral("1: 2, 3; 2: 4, 5; 3: 6"));
    StepPlayer *p = w->player();
    for (int k = 0; k < 4; ++k)
        click(p->forwardButton());
    // A copy, since the edit below makes the player build its steps again.
    const PlayerStep oldLast = p->stepAt(p->stepCount() - 1);
    // Column 3, row 0 is the third neighbour of vertex 1, whose list becomes 2, 3, 7.
    typeIntoCell(traversal::fLab02->StrGrid1, 3, 0, QStringLiteral("7"));
    QTRY_COMPARE(p->position(), 0);
    QVERIFY(p->stepAt(p->stepCount() - 1) != oldLast);
    QVERIFY(p->narrationLine()->text().startsWith(QStringLiteral("Graful s-a schimbat: pornim de la inceput.")));
    toEnd(p);
    // Depth first from 1: 2 with its 4 and 5, then 3 with its 6, and last the new 7.
    QCOMPARE(p->orderLine()->text(), QStringLiteral("Ordinea: 1 2 4 5 3 6 7"));
    // The same grid drawn again (the result shown) keeps the step.
    click(p->backButton());
    // One step before the end, so that neither a restart nor a jump to the end could pass for
    // staying in place.
    const int at = p->position();
    click(traversal::fLab02->btnRez);
    QCOMPARE(p->position(), at);
}

// Lab 4's result leaves the tree in the grid, yet the player goes on with the
// run that made it: the same steps from the graph it started from, where it
// stood, "Celule golite" filling as it goes, until the grid is edited; the
// edit undone, that run comes back.
void TestPlayer::resultKeepsTheRunThatMadeIt()
{
    PictureWindow *w = openPictureOn(4);
    StepPlayer *p = w->player();
    TAdjListLab *l = listLab(4);
    for (int k = 0; k < 5; ++k)
        click(p->forwardButton());
    QList<PlayerStep> steps;
    for (int k = 0; k < p->stepCount(); ++k)
        steps << p->stepAt(k);
    const QString narration = p->narrationLine()->text();
    const auto sameRun = [&] {
        if (p->stepCount() != steps.size())
            return false;
        for (int k = 0; k < steps.size(); ++k)
            if (p->stepAt(k) != steps[k])
                return false;
        return true;
    };
    click(l->btnRez);
    QCOMPARE(p->position(), 5);
    QCOMPARE(p->narrationLine()->text(), narration); // not started over
    QVERIFY(sameRun());
    toEnd(p);
    const QList<adjlist::CellPos> emptied = p->step().emptied;
    QVERIFY(emptied.size() >= 3);
    QCOMPARE(p->orderLine()->text(), steps.last().order);
    for (const adjlist::CellPos &cell : emptied) {
        QVERIFY(l->StrGrid1->cell(cell.col, cell.row).isEmpty()); // emptied by the button
        QVERIFY(l->StrGrid1->cellMark(cell.col, cell.row).isValid());
    }

    typeIntoCell(l->StrGrid1, 4, 0, QStringLiteral("3"));
    QTRY_COMPARE(p->position(), 0);
    QVERIFY(p->narrationLine()->text().startsWith(QStringLiteral("Graful s-a schimbat: pornim de la inceput.")));
    QVERIFY(!sameRun());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    p->forwardButton()->setFocus();
    QTest::keyClick(p->forwardButton(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(sameRun());
}

void TestPlayer::keyboardControls()
{
    PictureWindow *w = openPictureOn(3, QStringLiteral("1: 2, 3; 2: 4; 3: 5"));
    StepPlayer *p = w->player();
    // Keys go to the window that has the focus, so it must be active before the first one is sent.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int last = int(p->stepCount()) - 1;
    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(p->position(), 2);
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(p->position(), 1);
    QTest::keyClick(w, Qt::Key_End);
    QCOMPARE(p->position(), last);
    QTest::keyClick(w, Qt::Key_Home);
    QCOMPARE(p->position(), 0);
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(p->isPlaying());
    // The button names what the next press will do, so its text changes together with the playing
    // state.
    QCOMPARE(p->playButton()->text(), QStringLiteral("Pauza"));
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(!p->isPlaying());
    QCOMPARE(p->playButton()->text(), QStringLiteral("Porneste"));
    // From a focused button too.
    p->forwardButton()->setFocus();
    // A focused button uses the arrow keys itself to move the focus among its neighbours; here the
    // player has to get them first.
    QTest::keyClick(p->forwardButton(), Qt::Key_Right);
    QCOMPARE(p->position(), 1);
}

void TestPlayer::accessibleNames()
{
    PictureWindow *w = openPictureOn(2, QStringLiteral("1: 2, 3"));
    StepPlayer *p = w->player();
    // The play button is listed with its name at rest. The slider has no text of its own, so its
    // name has to be given to it separately.
    const QList<QPair<QWidget *, QString>> named = {
        {p->startButton(), QStringLiteral("Inceput")},       {p->backButton(), QStringLiteral("Pas inapoi")},
        {p->forwardButton(), QStringLiteral("Pas inainte")}, {p->endButton(), QStringLiteral("Sfirsit")},
        {p->playButton(), QStringLiteral("Porneste")},       {p->speedSlider(), QStringLiteral("Viteza")},
    };
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        // Returns before the pointer is used if the widget has no accessible interface.
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }
    // The narration is read out as it changes, with the pseudocode line
    // that the step executes (the first step visits vertex 1); its
    // description is the sentence as shown.
    click(p->forwardButton());
    QAccessibleInterface *narration = QAccessible::queryAccessibleInterface(p->narrationLine());
    const QString spoken =
        p->narrationLine()->text() + QStringLiteral(" Pseudocod: 2. viziteaza w: scrie-l la sfirsitul ordinii");
    QCOMPARE(narration->text(QAccessible::Name), spoken);
    QCOMPARE(narration->text(QAccessible::Description), p->narrationLine()->text());
    QVERIFY(!p->narrationLine()->text().isEmpty());
}

void TestPlayer::playingAdvancesToTheEnd()
{
    PictureWindow *w = openPictureOn(4, QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2"));
    StepPlayer *p = w->player();
    // Fixes the pace, whatever the slider's starting value is. The wait below lasts five seconds
    // by default, and the whole run on this small graph has to fit in it.
    p->speedSlider()->setValue(p->speedSlider()->minimum());
    click(p->playButton());
    QVERIFY(p->isPlaying());
    QTRY_COMPARE(p->position(), p->stepCount() - 1);
    // Playing may end a moment after the last step appears, so this too is waited for.
    QTRY_VERIFY(!p->isPlaying());
    QCOMPARE(p->playButton()->text(), QStringLiteral("Porneste"));
}

void TestPlayer::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    // Each entry gives the lab, its graph and the number of clicks that bring the run to a state
    // worth a picture.
    const struct {
        int number;
        const char *graph;
        int steps;
    } shots[] = {
        {2, "1: 2, 3, 4; 2: 5, 6; 3: 7; 4: 8, 9; 6: 10", 9},
        {3, "1: 2, 3, 4; 2: 5, 6; 3: 7; 4: 8, 9; 6: 10", 9},
        {4, "1: 2, 3, 4; 2: 1, 3, 5; 3: 1, 2, 6; 4: 1, 6; 5: 2, 6; 6: 3, 4, 5", 50},
    };
    for (const auto &shot : shots) {
        PictureWindow *w = openPictureOn(shot.number, QString::fromLatin1(shot.graph));
        // One size for all labs, so the images can be laid side by side.
        w->resize(640, 620);
        for (int k = 0; k < shot.steps; ++k)
            click(w->player()->forwardButton());
        // Lets pending layout and painting finish before the window is captured.
        QCoreApplication::processEvents();
        saveScreenshot(w, QStringLiteral("player-lab%1").arg(shot.number));
        // The picture as grey print shows it.
        saveScreenshot(w->view()->grab().toImage().convertToFormat(QImage::Format_Grayscale8),
                       QStringLiteral("player-lab%1-grey").arg(shot.number));
        saveScreenshot(listLab(shot.number), QStringLiteral("player-lab%1-grid").arg(shot.number));
        // Closed before the next lab's picture is opened. The lab number in the file names keeps
        // the images from overwriting each other.
        w->close();
    }
}

// A caption and 99 values in a line too narrow for them: the caption stays,
// then an ellipsis and the latest values, each one whole; the tooltip holds
// the whole line. Narrowed further, fewer values; wide enough, all of them.
void TestPlayer::longLineKeepsCaptionAndLatestValues()
{
    picture::TextLine line(QStringLiteral("Ordinea"), picture::TextLine::Fit::KeepCaption, 1);
    QStringList values;
    for (int v = 1; v <= 99; ++v)
        values << QString::number(v);
    const QString text = QStringLiteral("Ordinea: ") + values.join(u' ');
    line.resize(300, line.sizeHint().height());
    line.show(); // resized while shown, as under the picture
    line.setText(text);
    QVERIFY(line.isElided());
    QCOMPARE(line.toolTip(), text);
    const auto shown = [&line] {
        const QStringList rows = line.shownRows();
        return rows.size() == 1 ? rows.constFirst() : QString();
    };
    const QString wide = shown();
    QVERIFY2(wide.startsWith(QStringLiteral("Ordinea: \u2026")), qPrintable(wide));
    const QStringList kept = wide.mid(10).split(u' ');
    QVERIFY(kept.size() > 3 && kept.size() < 99);
    QCOMPARE(kept, values.mid(99 - kept.size()));
    QVERIFY(line.fontMetrics().horizontalAdvance(wide) <= line.contentsRect().width());

    line.resize(150, line.height());
    const QStringList fewer = shown().mid(10).split(u' ');
    QVERIFY(fewer.size() < kept.size());
    QCOMPARE(fewer, values.mid(99 - fewer.size()));

    line.resize(line.fontMetrics().horizontalAdvance(text) + 20, line.height());
    QCOMPARE(shown(), text);
    QVERIFY(!line.isElided());
    QVERIFY(line.toolTip().isEmpty());
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
