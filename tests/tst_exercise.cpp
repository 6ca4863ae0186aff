// The seam between the exercise windows and everything that looks at them,
// on the real windows: what each exercise says of itself follows what the
// student does, and an input put back is one step that undo takes back.
#include "TestSupport.h"
#include "exercise/Exercise.h"
#include "platform/GridHistory.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QSignalSpy>
#include <QTest>

using namespace exercise;
using representations::fLab01;

// Each test works the real lab windows with clicks and typed keys, then reads the outcome through
// the Exercise attached to the window. init() builds a new session before each test and each data
// row, and cleanup() destroys it, so no grid, run or undo step carries over. Labs 2 to 4 share
// their tests through data rows that carry a lab number; lab 1, with three representations, has
// its own. Writing goes the other way through setInput(), and the window's History must take it
// back.
class TestExercise : public QObject {
    Q_OBJECT
private slots:
    void init() { m_session = std::make_unique<TervaloSession>(); }
    void cleanup() { m_session.reset(); }

    void everyLabHasOne();
    void inputFollowsTheStudent_data();
    void inputFollowsTheStudent();
    void lastRunUntilTheGridChanges_data();
    void lastRunUntilTheGridChanges();
    void putBackIsOneStep_data();
    void putBackIsOneStep();
    void lab1PutBackWithItsChoices();
    void codeStaysWithItsGraph();

private:
    std::unique_ptr<TervaloSession> m_session;
};

void TestExercise::everyLabHasOne()
{
    const QList<std::pair<platform::TForm *, Lab>> labs = {{fLab01, Lab::Representations},
                                                           {traversal::fLab02, Lab::DepthFirst},
                                                           {traversal::fLab03, Lab::BreadthFirst},
                                                           {spanning::fLab04, Lab::SpanningTree}};
    for (const auto &[window, lab] : labs) {
        Exercise *e = Exercise::of(window);
        QVERIFY(e);
        QCOMPARE(e->lab(), lab);
        QCOMPARE(e->window(), window);
        QCOMPARE(e->title(), QStringLiteral("Lucrarea de laborator Nr.%1").arg(labNumber(lab)));
        QVERIFY(!e->hasInput());
        QVERIFY(e->lastRun().isEmpty());
    }
    // A window without an exercise yields null, so callers can ask about whichever window they
    // have.
    QCOMPARE(Exercise::of(shell::fMain), nullptr);
    QCOMPARE(Exercise::of(traversal::fLab02rez), nullptr);
    QCOMPARE(Exercise::of(traversal::fLab02)->theme(), QStringLiteral("Algoritmul de cautare in adancime"));
    QCOMPARE(Exercise::of(spanning::fLab04)->theme(), QStringLiteral("Algoritmul determinarii grafului de acoperire"));
    QCOMPARE(Exercise::of(fLab01)->theme(), QStringLiteral("Pastrarea grafurilor in memoria calculatorului"));
}

void TestExercise::inputFollowsTheStudent_data()
{
    // These rows must fill the int column "number" that the tests fetch; two other data functions
    // call this one to reuse them.
    addListLabRows();
}

void TestExercise::inputFollowsTheStudent()
{
    QFETCH(int, number);
    adjlist::TAdjListLab *lab = listLab(number);
    Exercise *e = Exercise::of(lab);
    QSignalSpy changed(e, &Exercise::inputChanged);
    platform::bringToFront(lab);
    click(lab->btnData);
    // Only the presence of a signal is required, since one click may fill many cells.
    QVERIFY(changed.count() > 0);
    QVERIFY(e->hasInput());
    // Cells are addressed column first. Column 0 holds the vertex numbers, so row 98 reads "99".
    QCOMPARE(e->input().lists.cell(0, 98), QStringLiteral("99"));
    changed.clear();
    typeIntoCell(lab->StrGrid1, 5, 30, QStringLiteral("42"));
    QVERIFY(changed.count() > 0);
    QCOMPARE(e->input().lists.cell(5, 30), QStringLiteral("42"));
    QVERIFY(e->input().lists == lab->StrGrid1->gridModel()->cells());
}

void TestExercise::lastRunUntilTheGridChanges_data()
{
    inputFollowsTheStudent_data();
}

void TestExercise::lastRunUntilTheGridChanges()
{
    QFETCH(int, number);
    adjlist::TAdjListLab *lab = listLab(number);
    Exercise *e = Exercise::of(lab);
    platform::bringToFront(lab);
    click(lab->btnData);
    QVERIFY(e->lastRun().isEmpty());
    // The spy starts after the example is loaded, so the count of 1 belongs to the run alone.
    QSignalSpy applied(e, &Exercise::runApplied);
    click(lab->btnRez);
    QCOMPARE(applied.count(), 1);
    const Run run = e->lastRun();
    // Lab 4's button rewrites its own input grid, so its run has to stay current for the grid it
    // leaves behind. Labs 2 and 3 put their walk in the separate result window.
    if (number == 4) {
        QVERIFY(run.tree);
        QVERIFY(spanning::gridAfter(*run.tree) == lab->StrGrid1->gridModel()->cells());
    } else {
        QVERIFY(run.walk);
        QCOMPARE(run.walk->order, runOf(e->input()).walk->order);
        // The walk lies along row 0 from column 0: with 5 vertices visited, the last is in column
        // 4.
        QCOMPARE(traversal::fLab02rez->StrGrid1->cell(run.walk->order.size() - 1, 0), run.walk->order.last());
    }
    typeIntoCell(lab->StrGrid1, 5, 30, QStringLiteral("42"));
    QVERIFY(e->lastRun().isEmpty());
    // Undo brings the run back with the grid, so an edit may hide the last run but must not
    // discard it.
    lab->History->undo();
    QVERIFY(!e->lastRun().isEmpty());
}

void TestExercise::putBackIsOneStep_data()
{
    inputFollowsTheStudent_data();
}

void TestExercise::putBackIsOneStep()
{
    QFETCH(int, number);
    adjlist::TAdjListLab *lab = listLab(number);
    Exercise *e = Exercise::of(lab);
    const Input before = e->input();
    Input other = before;
    other.entered = true;
    other.lists = listGrid(QStringLiteral("1: 2, _, x; 2: 00"));
    // The labels "1" to "99" in column 0 are part of the grid that the comparison covers.
    for (int r = 0; r < 99; ++r)
        other.lists.setCell(0, r, QString::number(r + 1));
    e->setInput(other);
    QVERIFY(e->input() == other);
    // isVisibleTo() is used because this test never brings the lab to the front.
    QVERIFY(!lab->Panel3->isVisibleTo(lab));
    // A single undo must restore both the cells and the input panel; one step per cell would fail
    // here.
    lab->History->undo();
    QVERIFY(e->input() == before);
    QVERIFY(lab->Panel3->isVisibleTo(lab));
    lab->History->redo();
    QVERIFY(e->input() == other);
}

void TestExercise::lab1PutBackWithItsChoices()
{
    Exercise *e = Exercise::of(fLab01);
    platform::bringToFront(fLab01);
    click(fLab01->BitBtn1); // incidence, 7 vertices, 8 arcs
    const Input before = e->input();
    QVERIFY(before.entered);
    QCOMPARE(before.representations.method, Method::Incidence);

    Input other = before;
    Representations &r = other.representations;
    r.vertices = QStringLiteral("3");
    r.arcs = QStringLiteral("2");
    // The method drives the radio button and the shown value picks the grid on view, so both are
    // checked below.
    r.method = r.shown = Method::List;
    // Four columns hold the label and the longest list, "2, 3, 0"; three rows hold the vertices.
    r.list = listGrid(QStringLiteral("1: 2, 3, 0; 2: 0; 3: 0"), 4, 3);
    for (int i = 0; i < 3; ++i)
        r.list.setCell(0, i, QString::number(i + 1));
    e->setInput(other);
    QVERIFY(e->input() == other);
    QVERIFY(fLab01->rbListAd->isChecked());
    QVERIFY(fLab01->StrGrid3->isVisibleTo(fLab01));
    QCOMPARE(fLab01->eVirf->text(), QStringLiteral("3"));
    QCOMPARE(fLab01->lbMetoda->text(), QStringLiteral("Lista de adiacenta"));

    fLab01->History->undo();
    QVERIFY(e->input() == before);
    QVERIFY(fLab01->rbMatInc->isChecked());
    QCOMPARE(fLab01->lbMetoda->text(), QStringLiteral("Matricia de incidenta"));
    QCOMPARE(fLab01->eArc->text(), QStringLiteral("8"));

    // The input view comes back too.
    Input title = other;
    title.entered = false;
    e->setInput(title);
    QVERIFY(fLab01->Panel3->isVisibleTo(fLab01));
    QVERIFY(fLab01->BitBtn1->isEnabled());
    // The earlier undo had already left "other", so this step began at "before" and one undo
    // returns there.
    fLab01->History->undo();
    QVERIFY(!fLab01->Panel3->isVisibleTo(fLab01));
    QVERIFY(e->input() == before);
}

// A code names the graph it came with, and what the lab's own button makes
// of it; another graph has no code.
void TestExercise::codeStaysWithItsGraph()
{
    adjlist::TAdjListLab *lab = listLab(4);
    Exercise *e = Exercise::of(lab);
    Input coded = e->input();
    coded.entered = true;
    coded.lists = listGrid(QStringLiteral("1: 2, 3; 2: 1, 3; 3: 1, 2"));
    coded.code = QStringLiteral("L4-TEST");
    e->setInput(coded);
    platform::bringToFront(lab);
    QCOMPARE(e->input().code, coded.code);
    click(lab->btnRez);
    // Of the triangle's three edges, 2-3 would close a cycle, so it leaves both lists: 3 from
    // vertex 2's and 2 from vertex 3's.
    QCOMPARE(listsOf(e->input().lists), QStringLiteral("1: 2, 3; 2: 1; 3: 1"));
    QCOMPARE(e->input().code, coded.code);
    // Column 4 of row 0 adds a neighbour to vertex 1 by hand, which makes it another graph.
    typeIntoCell(lab->StrGrid1, 4, 0, QStringLiteral("4"));
    QCOMPARE(e->input().code, QString());
}

// The widgets need the QApplication that this macro creates, and the moc file is included because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
