// "Pseudocod" and "Verificare" in the picture window of labs 2, 3 and 4: the
// highlighted line follows the player, and the student's predictions on the
// graph in the grid are answered in place, by keys as a student would.
#include "adjlist/ListGrid.h"
#include "picture/PictureWindow.h"
#include "picture/Practice.h"
#include "picture/PracticeBox.h"
#include "picture/StepPlayer.h"
#include "platform/Forms.h"
#include "report/LabReport.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/GraphText.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace picture;
using adjlist::TAdjListLab;

// Checks the practice box of the picture window from the outside: answers go into its edits as
// simulated keys, and the verdict, the attempts line, the player's step and the highlighted
// pseudocode line are read back from the widgets. The usual path is openPictureOn to show a lab's
// graph, answer() to type a prediction and press Enter, and then the player, which the box moves
// to the step in question. Expected values come from literal rows or from running the lab's
// algorithm again on the cells in its grid. Everything hangs on the session that init() starts, so
// no window or cell reference may outlive one test.
class TestPractice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and before every data row as well, so each row
    // starts with a fresh session; the rows that expect "Incercari: 1" after one answer rely on
    // that.
    void init() { session = std::make_unique<TervaloSession>(); }
    // Runs after a failed test too. Resetting here ends the old session before init() builds the
    // next; the assignment in init() alone would construct the new one while the old one was still
    // alive.
    void cleanup() { session.reset(); }

    void predictionByKeysAlone();
    void orderAnswers_data();
    void orderAnswers();
    void treeAnswers_data();
    void treeAnswers();
    void randomGraphs();
    void lineFollowsEveryStep_data();
    void lineFollowsEveryStep();
    void whatComesNext_data();
    void whatComesNext();
    void queueAsTheTextbookHasIt();
    void nextOnlyWhenPaused();
    void attemptsStartOverWithTheGraph();
    void reportListsTheAttempts();
    void accessibleNames();
    void screenshots();

private:
    // Owns the running program for one test; null outside the span between init() and cleanup().
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Types the answer into the edit and presses Enter there.
void answer(QLineEdit *edit, const QString &text)
{
    // setFocus() gives the keyboard focus to a widget in the active window, so the window is
    // activated first.
    edit->activateWindow();
    edit->setFocus();
    // Selecting all and pressing Backspace removes an earlier answer, which the new text would
    // otherwise be added to. With an empty text the edit ends up empty and Enter is still pressed,
    // which is how the "empty" rows work.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

const platform::CellGrid &cellsOf(int number)
{
    // A reference into the grid's model, not a copy: it follows later edits of the grid and is
    // valid only as long as the lab's window is.
    return listLab(number)->StrGrid1->gridModel()->cells();
}

traversal::Trace walkOf(int number)
{
    // Any number but 2 is taken for lab 3. Lab 4 has no walk of this kind; its tests call
    // spanning::extractSpanningTree instead.
    return number == 2 ? traversal::depthFirst(cellsOf(2)) : traversal::breadthFirst(cellsOf(3));
}

} // namespace

// A student types a prediction for lab 2's example tree, sees the first
// mistake, is taken to the step, reads its pseudocode line and steps on.
void TestPractice::predictionByKeysAlone()
{
    TAdjListLab *w = listLab(2);
    platform::bringToFront(w);
    // The key presses that follow need an active main window, so the test waits for the activation
    // instead of assuming it.
    shell::fMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell::fMain));
    w->btnData->setFocus();
    QTest::keyClick(w->btnData, Qt::Key_Space); // the example tree
    pressKey(Qt::Key_F9);
    PictureWindow *window = shell::fMain->pictureWindow();
    QVERIFY(window && window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    // keysGoTo below reads the application's focus widget, which belongs to the active window;
    // until the picture window is that one, the keys would be aimed by the wrong focus.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    PracticeBox *box = window->practice();
    // Keys go to the active window: to its focus, or to it while it has none.
    auto keysGoTo = [window] {
        // Looked up again for each key, because every Tab or arrow may have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        return focus && window->isAncestorOf(focus) ? focus : static_cast<QWidget *>(window);
    };
    // In a narrow window the checks are a tab under the picture: on the
    // tabs' bar the arrows choose it.
    for (int tab = 0; tab < 20 && QApplication::focusWidget() != box->resultEdit(); ++tab) {
        // Right is pressed only while the tab bar has the focus and the page shown does not hold
        // the box; once the page is chosen, the next Tab goes on from there. The limit of 20
        // rounds turns a focus that never arrives into a failure of the comparison below, not an
        // endless loop.
        if (window->isNarrow() && QApplication::focusWidget() == window->practiceTabs()->tabBar() &&
            !window->practiceTabs()->currentWidget()->isAncestorOf(box))
            QTest::keyClick(keysGoTo(), Qt::Key_Right);
        QTest::keyClick(keysGoTo(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), box->resultEdit());

    // The example's order is 1 2 4 8 12 13 5 ...: 5 is predicted too early.
    QTest::keyClicks(box->resultEdit(), QStringLiteral("1 2 4 5"));
    QTest::keyClick(box->resultEdit(), Qt::Key_Return);
    // The first difference decides the verdict: 1, 2 and 4 agree, and the fourth number should be
    // 8.
    QCOMPARE(box->verdictLine()->text(), QStringLiteral("Pozitia 4: ai scris 5, dar algoritmul viziteaza 8."));
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 1"));

    StepPlayer *p = window->player();
    const traversal::Trace trace = traversal::depthFirst(cellsOf(2));
    // The verdict counts positions from 1 and frameOfPosition from 0, so "Pozitia 4" is index 3
    // here.
    QCOMPARE(p->position(), traversal::frameOfPosition(trace, 3));
    QCOMPARE(p->step().arc, (std::optional<adjlist::Arc>{adjlist::Arc{4, 8}})); // 8 read in 4's list
    QCOMPARE(p->orderLine()->text(), QStringLiteral("Ordinea: 1 2 4 8"));
    // Rows of the panel count from 0 while their texts are numbered from 1: row 1 is the line that
    // begins with "2.".
    QCOMPARE(window->pseudocode()->currentLine(), 1);
    QCOMPARE(window->pseudocode()->list()->item(1)->text(),
             QStringLiteral("2. viziteaza w: scrie-l la sfirsitul ordinii"));

    // Off the edit, the arrows step the player again, and the line follows.
    QTest::keyClick(box->resultEdit(), Qt::Key_Tab);
    // While the edit has the focus, Right moves its text cursor; the step below can be expected
    // only after the focus has left it.
    QVERIFY(QApplication::focusWidget() != box->resultEdit());
    const int at = p->position();
    QTest::keyClick(keysGoTo(), Qt::Key_Right);
    QCOMPARE(p->position(), at + 1);
    QCOMPARE(p->step().line, 2); // 8 goes on the stack
    QCOMPARE(window->pseudocode()->currentLine(), 2);
}

void TestPractice::orderAnswers_data()
{
    // The column names and types here must match the QFETCH lines of orderAnswers().
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("position"); // where the player is taken, -1: it stays at 0
    // The marker is filled with the token that could not be read, quoted as it was typed.
    const QString notNumber = QStringLiteral("\"%1\" nu este un numar de virf");
    // Depth-first 1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21;
    // breadth-first 1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23.
    QTest::newRow("dfs right") << 2 << "1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21"
                               << "Corect!" << -1;
    // Index 0 is a real target, the step that writes the first vertex, and so differs from -1,
    // which means that the player was not moved.
    QTest::newRow("dfs wrong first") << 2 << "2 1"
                                     << "Pozitia 1: ai scris 2, dar algoritmul viziteaza 1." << 0;
    // Commas separate numbers as well as blanks do. Six numbers agree, and the seventh, index 6,
    // should be 5.
    QTest::newRow("dfs wrong in the middle") << 2 << "1,2,4,8,12,13,9"
                                             << "Pozitia 7: ai scris 9, dar algoritmul viziteaza 5." << 6;
    // Every number typed is right, so the verdict names the first one missing: after three numbers
    // that is position 4, index 3.
    QTest::newRow("dfs too short") << 2 << "1 2 4"
                                   << "Pozitia 4: lipseste virful 8." << 3;
    // A vertex written twice has no message of its own; the second 2 is simply compared with the 4
    // expected there.
    QTest::newRow("dfs repeat") << 2 << "1 2 2"
                                << "Pozitia 3: ai scris 2, dar algoritmul viziteaza 4." << 2;
    // One unreadable token rejects the whole answer before anything is compared, so the player
    // stays where it is although "1 2" is right.
    QTest::newRow("dfs bad token") << 2 << "1 2 x" << notNumber.arg(QStringLiteral("x")) << -1;
    // An empty answer is met with an example of the format, not with a missing first vertex.
    QTest::newRow("dfs empty") << 2 << ""
                               << "Scrie ordinea, de exemplu: 1 2 4." << -1;
    QTest::newRow("bfs right") << 3 << "1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23"
                               << "Corect!" << -1;
    // The same three numbers are a right beginning in lab 2; here the third one already differs,
    // since 3 is visited before 4.
    QTest::newRow("bfs given the depth-first order") << 3 << "1 2 4"
                                                     << "Pozitia 3: ai scris 4, dar algoritmul viziteaza 3." << 2;
    // The walk has 23 vertices, so the 24th number has no step that writes it. 99 marks this case,
    // and the test then expects the last step of the run.
    QTest::newRow("bfs too long") << 3 << "1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23 24"
                                  << "Pozitia 24: ai scris 24, dar algoritmul s-a oprit." << 99;
    // The dot does not separate numbers: "2.5" is reported as one token, not read as 2 and 5.
    QTest::newRow("bfs decimal") << 3 << "1 2.5" << notNumber.arg(QStringLiteral("2.5")) << -1;
}

void TestPractice::orderAnswers()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(int, position);
    // Without a graph argument the lab shows its built-in example, which the orders in the rows
    // belong to.
    PictureWindow *window = openPictureOn(number);
    answer(window->practice()->resultEdit(), typed);
    QCOMPARE(window->practice()->verdictLine()->text(), verdict);
    // Holds for every row, so empty and unreadable answers count as attempts too.
    QCOMPARE(window->practice()->attemptsLine()->text(), QStringLiteral("Incercari: 1"));
    const traversal::Trace trace = walkOf(number);
    StepPlayer *p = window->player();
    // Three cases: -1 leaves the player on step 0, 99 sends it to the last step, and anything else
    // is an index into the visiting order that frameOfPosition turns into a step.
    if (position < 0)
        QCOMPARE(p->position(), 0);
    else if (position == 99)
        QCOMPARE(p->position(), p->stepCount() - 1); // where the walk stopped
    else
        QCOMPARE(p->position(), traversal::frameOfPosition(trace, position));
    // The blank before the number makes the whole number match: an order line ending in 18 would
    // otherwise pass for an expected 8.
    if (position >= 0 && position < 99) // the expected vertex is the one just written
        QVERIFY2(p->orderLine()->text().endsWith(u' ' + trace.order.at(position)), qPrintable(p->orderLine()->text()));
}

void TestPractice::treeAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shown"); // the narration of the step gone to, "" for none
    // The example graph's tree: 1-2, 1-5, 1-7, 2-3, 2-4, 5-6, in the levels
    // (1) (2 5 7) (3 4 6).
    const QString levels = QStringLiteral("; (1) (2 5 7) (3 4 6)");
    // The edges stand in the order in which the algorithm adds them, which is what the rows below
    // vary; the levels follow in parentheses.
    QTest::newRow("right") << "1-2, 1-5, 1-7, 2-3, 2-4, 5-6" + levels << "Corect!"
                           << "";
    // The direction of an edge, blanks round the dash and the separators between edges, levels and
    // vertices make no difference to the verdict.
    QTest::newRow("right, either way round, blanks") << "2 - 1 5-1 7-1 3-2 4-2 6-5 (1) (2,5,7) (3,4,6)"
                                                     << "Corect!"
                                                     << "";
    // All the edges belong to the tree, but their order counts: the answer already fails at the
    // first, where 1-2 joins.
    QTest::newRow("reversed") << "5-6, 2-4, 2-3, 1-7, 1-5, 1-2" + levels
                              << "Pozitia 1: ai scris 5-6, dar algoritmul adauga intii 1-2."
                              << "Virful 1: vecinul 2 nu este atins, intra in nivelul urmator; muchia 1-2 ramine in "
                                 "arbore.";
    // Three edges agree, then 2-4 stands where 2-3 is added, because 3 is reached before 4 while
    // the list of 2 is read.
    QTest::newRow("shuffled") << "1-2, 1-5, 1-7, 2-4, 2-3, 5-6" + levels
                              << "Pozitia 4: ai scris 2-4, dar algoritmul adauga intii 2-3."
                              << "Virful 2: vecinul 3 nu este atins, intra in nivelul urmator; muchia 2-3 ramine in "
                                 "arbore.";
    // Five edges are right and the sixth is absent. The missing edge is reported before the
    // levels, though these are complete.
    QTest::newRow("one missing") << "1-2, 1-5, 1-7, 2-3, 2-4" + levels << "Pozitia 6: lipseste muchia 5-6."
                                 << "Virful 5: vecinul 6 nu este atins, intra in nivelul urmator; muchia 5-6 ramine "
                                    "in arbore.";
    // Nothing typed is wrong, so there is no step to show: the verdict asks for the levels and the
    // player stays at 0.
    QTest::newRow("no levels") << "1-2, 1-5, 1-7, 2-3, 2-4, 5-6"
                               << "Muchiile sint corecte; scrie si nivelurile, intre paranteze, dupa muchii: 1-2, "
                                  "1-3; (1) (2 3)."
                               << "";
    // Levels are compared once the edges agree. They are numbered from 0, so (3 6 4) is level 2,
    // while positions within a level count from 1: the second place should hold 4.
    QTest::newRow("a wrong level") << "1-2, 1-5, 1-7, 2-3, 2-4, 5-6; (1) (2 5 7) (3 6 4)"
                                   << "Nivelul 2, pozitia 2: ai scris 6, dar algoritmul adauga aici 4."
                                   << "Nivelul 2 devine nivelul curent: 3 4 6.";
    // The numbers of the levels are right, but without parentheses they are not taken as levels.
    QTest::newRow("levels unwritten") << "1-2, 1-5, 1-7, 2-3, 2-4, 5-6; 1; 2 5 7"
                                      << "Scrie fiecare nivel intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3)."
                                      << "";
    // The answer is refused for its second item, and the correct 1-2 before it earns no verdict of
    // its own.
    QTest::newRow("not an edge") << "1-2, 3"
                                 << "\"3\" nu este o muchie; scrie-o ca 1-2"
                                 << "";
    // The item has the form of an edge, so the message names the bad end alone and not the whole
    // "1-x".
    QTest::newRow("bad vertex") << "1-x"
                                << "\"x\" nu este un numar de virf"
                                << "";
    QTest::newRow("empty") << ""
                           << "Scrie muchiile arborelui si nivelurile, de exemplu: 1-2, 1-5; (1) (2 5)."
                           << "";
}

void TestPractice::treeAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(QString, shown);
    PictureWindow *window = openPictureOn(4);
    QCOMPARE(window->practice()->resultPrompt()->text(), QStringLiteral("Muchiile arborelui si nivelurile:"));
    answer(window->practice()->resultEdit(), typed);
    QCOMPARE(window->practice()->verdictLine()->text(), verdict);
    StepPlayer *p = window->player();
    // An empty narration in the row means an answer with no step to show, right or unreadable.
    if (shown.isEmpty()) {
        QCOMPARE(p->position(), 0);
        return;
    }
    // Taken to the step where the edge expected joins, or the level is whole.
    QVERIFY(p->position() > 0);
    // The narration identifies the step by its meaning, so the rows need no step numbers.
    QCOMPARE(p->narrationLine()->text(), shown);
}

// On seeded random graphs the exact answer is right, and a prediction
// spoiled at a random place is caught there, in the three labs.
void TestPractice::randomGraphs()
{
    // Each run draws a new seed, and everything random below derives from it.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator rng(seed);
    for (int round = 0; round < 6; ++round) {
        // Rounds 0 to 5 give labs 2, 3, 4, 2, 3, 4: each lab is met twice, with a new graph the
        // second time.
        const int number = 2 + round % 3;
        const QString graph = randomLists(rng.generate(), number == 4);
        // Goes with every check, so a failure prints the seed, the lab and the graph needed to
        // repeat it.
        const QByteArray where = QStringLiteral("seed %1, lab %2, graph %3").arg(seed).arg(number).arg(graph).toUtf8();
        PictureWindow *window = openPictureOn(number, graph);
        PracticeBox *box = window->practice();
        if (number == 4) {
            const spanning::Trace trace = spanning::extractSpanningTree(cellsOf(4));
            answer(box->resultEdit(), spanning::treeAnswer(trace));
            QVERIFY2(box->verdictLine()->text() == QStringLiteral("Corect!"), where);
            const QList<adjlist::Arc> tree = spanning::treeEdges(trace);
            // A tree of fewer than two edges has no pair to swap.
            if (tree.size() < 2)
                continue;
            // Two edges that join one after the other, swapped.
            const int at = int(rng.bounded(int(tree.size()) - 1));
            // The index drawn above is at most the size less 2, so the edge after it exists: with
            // three edges it is 0 or 1.
            QStringList edges;
            for (const adjlist::Arc &e : tree)
                edges << QStringLiteral("%1-%2").arg(e.from).arg(e.to);
            // The edges before the swapped pair still agree, so the first difference falls exactly
            // on the pair's first place. The levels are appended unchanged, which leaves the swap
            // as the only mistake.
            edges.swapItemsAt(at, at + 1);
            answer(box->resultEdit(), edges.join(u' ') + u' ' + spanning::levelsText(trace));
            // After the swap edges[at] is what was typed there and edges[at + 1] is the edge that
            // the algorithm adds at that place.
            QVERIFY2(box->verdictLine()->text() == QStringLiteral("Pozitia %1: ai scris %2, dar algoritmul adauga "
                                                                  "intii %3.")
                                                       .arg(at + 1)
                                                       .arg(edges[at], edges[at + 1]),
                     where);
            // The trace's own list was not swapped, so tree[at] is still the edge expected.
            QVERIFY2(window->player()->step().arc == tree[at], where);
            continue;
        }
        const traversal::Trace trace = walkOf(number);
        answer(box->resultEdit(), trace.order.join(u' '));
        QVERIFY2(box->verdictLine()->text() == QStringLiteral("Corect!"), where);
        if (trace.order.size() < 2)
            continue;
        QStringList spoiled = trace.order;
        // The upper bound is excluded, so every place from the first to the last can be spoiled.
        const int at = int(rng.bounded(int(spoiled.size())));
        // The check needs a number that differs from the vertex belonging at this place; otherwise
        // the answer would still be right.
        spoiled[at] = QStringLiteral("100");
        answer(box->resultEdit(), spoiled.join(u' '));
        QVERIFY2(box->verdictLine()->text() == QStringLiteral("Pozitia %1: ai scris 100, dar algoritmul viziteaza %2.")
                                                   .arg(at + 1)
                                                   .arg(trace.order.at(at)),
                 where);
        QVERIFY2(window->player()->position() == traversal::frameOfPosition(trace, at), where);
        // The exact answer and the spoiled one. This holds on the second visit to a lab too,
        // because the count starts over when the graph changes.
        QVERIFY2(box->attemptsLine()->text() == QStringLiteral("Incercari: 2"), where);
    }
}

void TestPractice::lineFollowsEveryStep_data()
{
    // Supplies the "number" column that the test fetches.
    addListLabRows();
}

// Over the whole run, every step but the first highlights one line, the one
// its kind executes, and the screen reader hears it with the narration.
void TestPractice::lineFollowsEveryStep()
{
    QFETCH(int, number);
    PictureWindow *window = openPictureOn(number);
    StepPlayer *p = window->player();
    PseudocodePanel *panel = window->pseudocode();
    // Step 0 comes before the algorithm starts and highlights nothing, which the panel reports as
    // -1.
    QCOMPARE(panel->currentLine(), -1);
    const QStringList lines =
        number == 4 ? spanning::pseudocode()
                    : traversal::pseudocode(number == 2 ? traversal::Walk::DepthFirst : traversal::Walk::BreadthFirst);
    QCOMPARE(panel->list()->count(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(panel->list()->item(i)->text(), lines[i]);
    // Fetched once; the name is asked for again after each step, so it has to follow the label's
    // changes.
    QAccessibleInterface *narration = QAccessible::queryAccessibleInterface(p->narrationLine());
    // Stops on the last step, so the forward button is not clicked where there is nowhere to go.
    while (p->position() + 1 < p->stepCount()) {
        click(p->forwardButton());
        const int line = panel->currentLine();
        // This range check has to come before the row is used as an index into the list and into
        // lines.
        QVERIFY2(line >= 0 && line < lines.size(), qPrintable(QString::number(p->position())));
        QCOMPARE(line, p->step().line);
        QCOMPARE(panel->list()->item(line)->font().bold(), true);
        // The name spoken carries the line with its indentation and repeated blanks collapsed,
        // hence simplified().
        QVERIFY(narration->text(QAccessible::Name).endsWith(lines[line].simplified()));
    }
    // Going back to the start must also take the highlight away.
    click(p->startButton());
    QCOMPARE(panel->currentLine(), -1);
}

void TestPractice::whatComesNext_data()
{
    // "at" is the number of forward clicks before the question; the answer describes the structure
    // as step at + 1 leaves it.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("prompt");
    const QString stack = QStringLiteral("Stiva dupa pasul urmator:");
    const QString queue = QStringLiteral("Coada dupa pasul urmator:");
    const QString level = QStringLiteral("Nivelul urmator dupa pasul urmator:");
    // Depth-first: after frame 2 (1 on the stack) 2 is visited; after 3, pushed.
    QTest::newRow("dfs right") << 2 << 3 << "1 2"
                               << "Corect!" << stack;
    // The stack is written from the bottom up: 1 agrees, and the 2 pushed on top of it is missing.
    QTest::newRow("dfs missing") << 2 << 3 << "1"
                                 << "Pozitia 2: lipseste virful 2 din stiva." << stack;
    QTest::newRow("dfs wrong") << 2 << 3 << "1 3"
                               << "Pozitia 2: ai scris 3, dar in stiva este 2." << stack;
    // Unlike an empty visiting order, an empty line is a real answer here: it claims that the
    // stack is empty, and is judged as such.
    QTest::newRow("dfs empty stack typed") << 2 << 3 << ""
                                           << "Pozitia 1: lipseste virful 1 din stiva." << stack;
    // The token cannot be read, so the player stays on step 3.
    QTest::newRow("dfs bad token") << 2 << 3 << "1 y"
                                   << "\"y\" nu este un numar de virf" << stack;
    // Breadth-first: after frame 2 (1 has left the queue; its list is read)
    // 2 joins the queue; after frame 3, 3 joins.
    QTest::newRow("bfs right") << 3 << 2 << "2"
                               << "Corect!" << queue;
    // Only 2 is in the queue after step 3; the 3 joins one step later.
    QTest::newRow("bfs too long") << 3 << 2 << "2 3"
                                  << "Pozitia 2: ai scris 3, dar in coada nu mai este nimic." << queue;
    QTest::newRow("bfs as the textbook has it") << 3 << 3 << "2 3"
                                                << "Corect!" << queue;
    // 1 left the queue when the reading of its list began, so the head expected is 2.
    QTest::newRow("bfs with the vertex being read") << 3 << 3 << "1 2 3"
                                                    << "Pozitia 1: ai scris 1, dar in coada este 2." << queue;
    // Lab 4: after frame 1 (level 0) 2 joins the next level.
    QTest::newRow("tree right") << 4 << 1 << "2"
                                << "Corect!" << level;
    // 2 comes first in the list of vertex 1, so it joins before 5.
    QTest::newRow("tree wrong") << 4 << 1 << "5"
                                << "Pozitia 1: ai scris 5, dar in nivelul urmator este 2." << level;
}

void TestPractice::whatComesNext()
{
    QFETCH(int, number);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(QString, prompt);
    PictureWindow *window = openPictureOn(number);
    PracticeBox *box = window->practice();
    QCOMPARE(box->nextPrompt()->text(), prompt);
    StepPlayer *p = window->player();
    // The forward button moves one step at a time, so the player is now on step "at", paused.
    for (int k = 0; k < at; ++k)
        click(p->forwardButton());
    QVERIFY(box->nextEdit()->isEnabled());
    answer(box->nextEdit(), typed);
    QCOMPARE(box->verdictLine()->text(), verdict);
    // Right or wrong, the player shows the step asked about; an answer that
    // could not be read leaves it.
    const bool read = !verdict.contains(QStringLiteral("nu este un numar"));
    // With at = 3, a readable answer leaves the player on step 4 and an unreadable one on step 3.
    QCOMPARE(p->position(), read ? at + 1 : at);
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 1"));
}

// Lab 3's built-in example stepped through by "Ce urmeaza?" alone: at every
// step the strip shows the vertex being read and the queue as a first-in,
// first-out queue holds them (the vertex read has left its head), and the
// queue that such a queue holds after the next step is the right answer.
void TestPractice::queueAsTheTextbookHasIt()
{
    PictureWindow *window = openPictureOn(3);
    StepPlayer *p = window->player();
    PracticeBox *box = window->practice();
    // The textbook's queue at each step of the walk, which the example tree
    // (no 0 in its lists) never ends early.
    struct State {
        QList<int> queue;
        // Empty while no list is being read; the strip then shows its label without a number.
        std::optional<int> current;
    };
    // Starts with the state of step 0, before the walk, so index k here is step k of the player.
    // On the example the queue goes: empty, {1}, empty once 1 is taken out, {2}, {2, 3}.
    QList<State> states{State{}};
    for (const traversal::Step &step : walkOf(3).steps) {
        State s = states.constLast();
        switch (step.kind) {
        case traversal::StepKind::Start:
            s.queue = {1};
            break;
        case traversal::StepKind::Expand:
            // The vertex expanded must be the head of the queue. The test for an empty queue comes
            // first, since constFirst() needs an element.
            QVERIFY(!s.queue.isEmpty() && s.queue.constFirst() == step.vertex);
            s.current = s.queue.takeFirst();
            break;
        case traversal::StepKind::Enqueue:
            // Joins at the tail; the current vertex stays, because its list is still being read.
            s.queue << step.value;
            break;
        case traversal::StepKind::LevelEnd:
        case traversal::StepKind::NextLevel:
            s.current.reset(); // between two vertices no list is read
            break;
        default:
            break;
        }
        // Appended for the kinds that change nothing too, so states and steps stay aligned.
        states << s;
    }
    QCOMPARE(p->stepCount(), states.size());
    const auto lines = [](const State &s) {
        return QStringList{s.current ? QStringLiteral("Virful curent: %1").arg(*s.current)
                                     : QStringLiteral("Virful curent:"),
                           adjlist::stripLine(QStringLiteral("Coada:"), adjlist::numberTexts(s.queue))};
    };
    // No button is clicked: each right answer takes the player one step on, which the position
    // check at the top of the next round confirms.
    for (int at = 0; at < states.size(); ++at) {
        QCOMPARE(p->position(), at);
        QCOMPARE(p->step().strip, lines(states[at]));
        if (at + 1 == states.size())
            break;
        // A queue that is empty after the next step is typed as an empty line, which must count as
        // right.
        answer(box->nextEdit(), adjlist::numberTexts(states[at + 1].queue).join(u' '));
        QVERIFY2(box->verdictLine()->text() == QStringLiteral("Corect!"),
                 qPrintable(QStringLiteral("step %1: %2").arg(at).arg(box->verdictLine()->text())));
    }
    // While 1's list is read (2 gathered, 3 next), the textbook queue.
    p->jumpTo(3);
    QCOMPARE(p->step().strip, QStringList({"Virful curent: 1", "Coada: 2"}));
    answer(box->nextEdit(), QStringLiteral("2 3"));
    QCOMPARE(box->verdictLine()->text(), QStringLiteral("Corect!"));
}

void TestPractice::nextOnlyWhenPaused()
{
    PictureWindow *window = openPictureOn(3, QStringLiteral("1: 2, 3"));
    PracticeBox *box = window->practice();
    StepPlayer *p = window->player();
    // At step 0 the player is paused and a next step exists, the two conditions for asking.
    QVERIFY(box->nextButton()->isEnabled());
    click(p->playButton());
    QVERIFY(p->isPlaying());
    QVERIFY(!box->nextButton()->isEnabled());
    QVERIFY(!box->nextEdit()->isEnabled());
    click(p->playButton());
    QVERIFY(!p->isPlaying());
    // The player may have moved on between the two clicks, even to the end of this short run, so
    // the expected state is computed from its position.
    QCOMPARE(box->nextButton()->isEnabled(), p->position() + 1 < p->stepCount());
    click(p->endButton());
    // Paused again, but the last step has no next one to ask about.
    QVERIFY(!box->nextButton()->isEnabled());
    // Enter in the disabled line checks nothing.
    QTest::keyClick(box->nextEdit(), Qt::Key_Return);
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 0"));
}

void TestPractice::attemptsStartOverWithTheGraph()
{
    PictureWindow *window = openPictureOn(2, QStringLiteral("1: 2, 3; 2: 4"));
    PracticeBox *box = window->practice();
    // The list of 2 leads to 4 before 3 is reached, so the order is 1 2 4 3 and this answer is
    // wrong at position 3; it counts all the same.
    answer(box->resultEdit(), QStringLiteral("1 2 3"));
    answer(box->resultEdit(), QStringLiteral("1 2 4 3"));
    QCOMPARE(box->verdictLine()->text(), QStringLiteral("Corect!"));
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 2"));
    // Another exercise and back: the same graph keeps its count.
    platform::bringToFront(listLab(3));
    window->refresh();
    // The count belongs to a lab and its graph: lab 3 has had no answers yet.
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 0"));
    platform::bringToFront(listLab(2));
    window->refresh();
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 2"));
    // A change of the graph starts over, and clears what the box said.
    typeIntoCell(listLab(2)->StrGrid1, 2, 1, QStringLiteral("5"));
    // Waits, because the window may notice the edited cell only when events are handled.
    QTRY_COMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 0"));
    QVERIFY(box->verdictLine()->text().isEmpty());
    // The stored attempts are gone too, not just the line that shows their number.
    QVERIFY(picture::attemptsOn(listLab(2), cellsOf(2)).isEmpty());
    // 5 now follows 4 in the list of 2, so it is visited before 3.
    answer(box->resultEdit(), QStringLiteral("1 2 4 5 3"));
    QCOMPARE(box->verdictLine()->text(), QStringLiteral("Corect!"));
    QCOMPARE(box->attemptsLine()->text(), QStringLiteral("Incercari: 1"));
}

void TestPractice::reportListsTheAttempts()
{
    PictureWindow *window = openPictureOn(4, QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2"));
    // A fixed date keeps the report independent of the day on which the test runs.
    report::Report before = report::buildReport(exercise::Exercise::of(listLab(4)), {}, QDate(2026, 12, 16));
    // Without attempts the report leaves the section out altogether.
    for (const report::Block &b : before.blocks)
        QVERIFY(b.text != QStringLiteral("Verificare"));
    click(window->player()->forwardButton());
    // Asked on step 1: the next step puts 2 in the next level. The answer also moves the player
    // on, yet the report must keep the step it was asked at.
    answer(window->practice()->nextEdit(), QStringLiteral("2"));
    // The graph is a triangle: 1 reaches both 2 and 3, so the tree is 1-2, 1-3 and one edge is
    // missing here.
    answer(window->practice()->resultEdit(), QStringLiteral("1-2"));
    // After "Afisare rezultat  " the grid holds the tree; the attempts were
    // made on the graph the report shows.
    click(listLab(4)->btnRez);
    const report::Report after = report::buildReport(exercise::Exercise::of(listLab(4)), {}, QDate(2026, 12, 16));
    qsizetype at = -1;
    for (qsizetype i = 0; i < after.blocks.size(); ++i)
        if (after.blocks[i].kind == report::Block::Kind::Heading &&
            after.blocks[i].text == QStringLiteral("Verificare"))
            at = i;
    // Checks that the heading was found, -1 meaning that it was not, and that a block follows it;
    // without this the index below could run past the end.
    QVERIFY(at >= 0 && at + 1 < after.blocks.size());
    const report::Block &table = after.blocks[at + 1];
    QCOMPARE(table.header, (QStringList{QStringLiteral("Nr."), QStringLiteral("Intrebarea"),
                                        QStringLiteral("Raspunsul tau"), QStringLiteral("Verdictul")}));
    QCOMPARE(table.rows.size(), 2);
    // The rows keep the order in which the answers were given. The question carries the step's
    // number and the prompt without its colon.
    QCOMPARE(table.rows[0], (QStringList{QStringLiteral("1"),
                                         QStringLiteral("Ce urmeaza dupa pasul 1? Nivelul urmator dupa pasul urmator"),
                                         QStringLiteral("2"), QStringLiteral("Corect!")}));
    QCOMPARE(table.rows[1], (QStringList{QStringLiteral("2"), QStringLiteral("Muchiile arborelui si nivelurile"),
                                         QStringLiteral("1-2"), QStringLiteral("Pozitia 2: lipseste muchia 1-3.")}));
}

void TestPractice::accessibleNames()
{
    PictureWindow *window = openPictureOn(3);
    PracticeBox *box = window->practice();
    // The names a screen reader speaks before any answer: the verdict line has a fixed one while
    // it is empty, and the attempts line speaks its own text.
    const QList<QPair<QWidget *, QString>> named = {
        {window->pseudocode(), QStringLiteral("Pseudocod")},
        {box, QStringLiteral("Verificare")},
        {box->resultEdit(), QStringLiteral("Ordinea ta:")},
        {box->resultButton(), QStringLiteral("Verifica raspunsul")},
        {box->nextEdit(), QStringLiteral("Ce urmeaza? Coada dupa pasul urmator:")},
        {box->nextButton(), QStringLiteral("Verifica pasul urmator")},
        {box->attemptsLine(), QStringLiteral("Incercari: 0")},
        {box->verdictLine(), QStringLiteral("Raspunsul verificarii")},
    };
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface would give null, which the next line
        // dereferences.
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }
    answer(box->resultEdit(), QStringLiteral("1 3"));
    QAccessibleInterface *verdict = QAccessible::queryAccessibleInterface(box->verdictLine());
    // After a check the name must change from the fixed one to the verdict itself, or the result
    // would not be spoken.
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("Pozitia 2: ai scris 3, dar algoritmul viziteaza 2."));
    QCOMPARE(QAccessible::queryAccessibleInterface(box->attemptsLine())->text(QAccessible::Name),
             QStringLiteral("Incercari: 1"));
}

// TERVALO_SCREENSHOTS=dir: each lab's window with a prediction answered,
// and lab 1's without the column, to look at.
void TestPractice::screenshots()
{
    // Comes first, so that an ordinary run opens no windows here.
    SKIP_UNLESS_SCREENSHOTS();
    for (int number : {2, 3, 4}) {
        PictureWindow *window = openPictureOn(number);
        // Both predictions are deliberately wrong, so the pictures show a verdict and a
        // highlighted line. In lab 4 the third edge should be 1-7.
        answer(window->practice()->resultEdit(),
               number == 4 ? QStringLiteral("1-2, 1-5, 2-3; (1) (2 5)") : QStringLiteral("1 2 4 5"));
        QTest::qWait(100); // the layout follows the new texts
        saveScreenshot(window, QStringLiteral("practice-lab%1").arg(number));
    }
    // Lab 1 has no player: the picture takes the whole width.
    platform::bringToFront(representations::fLab01);
    PictureWindow *window = shell::fMain->pictureWindow();
    window->refresh();
    // isVisibleTo() asks whether the box itself is hidden within the window, whatever the state of
    // the window on the screen.
    QVERIFY(!window->practice()->isVisibleTo(window));
    QTest::qWait(100);
    saveScreenshot(window, QStringLiteral("practice-lab1"));
}

// Supplies main(). The moc output is included below because a class with Q_OBJECT is defined in
// this source file itself.
QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
