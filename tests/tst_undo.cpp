// Undo and redo of every change to an exercise window's grids, pressed as a
// student presses them: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on the real windows.
#include "platform/GridHistory.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace representations;
using namespace spanning;
using namespace traversal;
using platform::CellGrid;
using platform::TStringGrid;

// Makes one change in a lab window, undoes and redoes it by keyboard, and compares complete
// pictures of the window. stateOf takes the picture, difference reports where two of them part,
// and the helpers that type, paste and press keys go through the widget with the focus. The count
// and index of the window's QUndoStack are checked beside the pictures, to show that one action
// makes one step and that an open cell editor keeps its keys to itself. The window under test must
// be active and hold the focus, which init and pressIn see to.
class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { session.reset(); }

    void everyChangeUndoneAndRedone_data();
    void everyChangeUndoneAndRedone();
    void spanningTreeRunsAgainAfterUndo();
    void undoInOpenEditorActsOnEditor_data();
    void undoInOpenEditorActsOnEditor();
    void okAndDinNouStartNewHistory();
    void saveWhileTypingKeepsStepsApart();
    void hundredStepsUndone();
    void undoSignalsOneChange();
    void shortcutsNamedOnEveryExerciseGrid();
    void escapePutsTheTextBack_data();
    void escapePutsTheTextBack();

private:
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Carried through the data table as int. IntroducereDateFirst is the same button as
// IntroducereDate, but pressed with no earlier press, while the title still shows.
enum Change { TypedCell, PastedCell, IntroducereDate, IntroducereDateFirst, Curatire, Extraction, Conversion };

// The state a student sees of a window: every grid's cells (shown or not)
// and which of its grids and title panel show.
struct WindowState {
    // In the order of gridsOf, so that an index means the same grid in two states of one window.
    QList<CellGrid> grids;
    // One flag for each grid, in the same order, and the title panel's flag last.
    QList<bool> shown;
};

// The cells are copied into the state, so later edits of the grids do not change a picture already
// taken.
WindowState stateOf(QWidget *window)
{
    WindowState state;
    for (TStringGrid *grid : gridsOf(window)) {
        state.grids << grid->gridModel()->cells();
        // isVisibleTo asks whether the grid would show if the window did, so the answer does not
        // depend on the window itself being on screen.
        state.shown << grid->isVisibleTo(window);
    }
    // Lab 1's window is not a TAdjListLab, though both have a Panel3. The cast is unchecked: any
    // other window passed in must be one of the adjacency-list labs.
    QWidget *title = window == fLab01 ? fLab01->Panel3 : static_cast<TAdjListLab *>(window)->Panel3;
    state.shown << title->isVisibleTo(window);
    return state;
}

// The first difference, cell by cell, or an empty text.
QString difference(const WindowState &a, const WindowState &b)
{
    // Compared first, so a wrong panel or grid on show is reported before any cell. Two states
    // with empty flag lists pass this and are compared by cells alone.
    if (a.shown != b.shown)
        return QStringLiteral("other grids or panels shown");
    // Counts by the first state, so both must hold equally many grids, as two states of one window
    // do.
    for (int g = 0; g < a.grids.size(); ++g) {
        const CellGrid &x = a.grids[g];
        const CellGrid &y = b.grids[g];
        if (x.colCount() != y.colCount() || x.rowCount() != y.rowCount())
            return QStringLiteral("grid %1: %2 x %3 against %4 x %5")
                .arg(g)
                .arg(x.colCount())
                .arg(x.rowCount())
                .arg(y.colCount())
                .arg(y.rowCount());
        QString first;
        // The callback comes for each differing cell and cannot end the walk, so the text is
        // filled in once and later calls leave it.
        x.forEachDifference(y, [&](int col, int row) {
            if (first.isEmpty())
                first = QStringLiteral("grid %1 cell (%2, %3): \"%4\" against \"%5\"")
                            .arg(g)
                            .arg(col)
                            .arg(row)
                            .arg(x.cell(col, row), y.cell(col, row));
        });
        if (!first.isEmpty())
            return first;
    }
    return {};
}

void pasteInCell(TStringGrid *grid, int col, int row, const QString &text)
{
    // The click makes the cell current, so that F2 opens the editor on this cell.
    clickCell(grid, col, row);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    // Selects the old text, so that the paste replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The history takes an edit as one step when its editor closes, so the step exists only after
    // this.
    closeCellEditor();
}

// The keys are meant for the window: fails when its focus is elsewhere.
void pressIn(QWidget *window, QKeyCombination key)
{
    QWidget *focus = QApplication::focusWidget();
    // A failure here leaves this helper without sending the key, but the calling test runs on to
    // its next check.
    QVERIFY2(focus && window->isAncestorOf(focus), "the keyboard is not in the window");
    pressKey(key);
}

void undoKey(QWidget *window)
{
    pressIn(window, Qt::CTRL | Qt::Key_Z);
}

QWidget *openLab(int number)
{
    // Numbers run from 1 to 4; another one would read outside the array. The buttons are looked up
    // at each call, because each test has a new session.
    QToolButton *launch[] = {fMain->sbLab01, fMain->sbLab02, fMain->sbLab03, fMain->spLab04};
    click(launch[number - 1]);
    return number == 1 ? static_cast<QWidget *>(fLab01) : listLab(number);
}

// A small graph of the student's own in an adjacency-list grid.
void typeTriangle(TAdjListLab *lab)
{
    // Leaves 1: 2, 3; 2: 1, 3; 3: 1, 2, where column 0 stays untouched and row r belongs to vertex
    // r + 1. Each vertex is joined to both others, so the graph holds a cycle for the spanning
    // tree to break.
    click(lab->btnClear);
    typeIntoCell(lab->StrGrid1, 1, 0, QStringLiteral("2"), CellPick::Click);
    typeIntoCell(lab->StrGrid1, 2, 0, QStringLiteral("3"), CellPick::Click);
    typeIntoCell(lab->StrGrid1, 1, 1, QStringLiteral("1"), CellPick::Click);
    typeIntoCell(lab->StrGrid1, 2, 1, QStringLiteral("3"), CellPick::Click);
    typeIntoCell(lab->StrGrid1, 1, 2, QStringLiteral("1"), CellPick::Click);
    typeIntoCell(lab->StrGrid1, 2, 2, QStringLiteral("2"), CellPick::Click);
}

QRadioButton *methodRadio(int method)
{
    // Method 0 is incidence, 1 adjacency and 2 the list. conversionButton and the lab's gridsOf
    // use the same numbers, so one index picks the radio button, the conversion and the grid.
    QRadioButton *radios[] = {fLab01->rbMatInc, fLab01->rbMatAd, fLab01->rbListAd};
    return radios[method];
}

QPushButton *conversionButton(int target)
{
    QPushButton *buttons[] = {fLab01->btnMatInc, fLab01->btnMatAd, fLab01->btnListAd};
    return buttons[target];
}

void typeCount(QLineEdit *edit, const QString &count)
{
    edit->setFocus();
    // Without the selection a second round would add its digits to the count left from the first.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, count);
}

// Counts typed, the method chosen, "OK" pressed: the method's grid shows.
void startLab1(int method, int vertices, int arcs)
{
    click(methodRadio(method));
    typeCount(fLab01->eVirf, QString::number(vertices));
    typeCount(fLab01->eArc, QString::number(arcs));
    click(fLab01->BitBtn1);
    // Returns from this helper alone when it fails; everyChangeUndoneAndRedone asks
    // currentTestFailed() after its set-up for that reason.
    QVERIFY(fLab01->Panel2->isVisible());
}

// A few arcs among the first three vertices, in the method's grid.
void typeLab1Graph(int method)
{
    // Cells are given as column, then row. The first two grids are filled from row 1 on, the list
    // grid from row 0.
    switch (method) {
    case 0:
        typeIntoCell(fLab01->StrGrid1, 1, 1, QStringLiteral("1"), CellPick::Click);
        typeIntoCell(fLab01->StrGrid1, 2, 2, QStringLiteral("1"), CellPick::Click);
        break;
    case 1:
        typeIntoCell(fLab01->StrGrid2, 2, 1, QStringLiteral("1"), CellPick::Click);
        typeIntoCell(fLab01->StrGrid2, 3, 2, QStringLiteral("1"), CellPick::Click);
        break;
    default:
        typeIntoCell(fLab01->StrGrid3, 1, 0, QStringLiteral("2"), CellPick::Click);
        typeIntoCell(fLab01->StrGrid3, 2, 0, QStringLiteral("0"), CellPick::Click);
        typeIntoCell(fLab01->StrGrid3, 1, 1, QStringLiteral("3"), CellPick::Click);
        typeIntoCell(fLab01->StrGrid3, 2, 1, QStringLiteral("0"), CellPick::Click);
        break;
    }
}

} // namespace

void TestUndo::init()
{
    session = std::make_unique<TervaloSession>();
    // The shortcuts go to the focus widget, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
}

void TestUndo::everyChangeUndoneAndRedone_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("method"); // lab 1: incidence, adjacency, list
    QTest::addColumn<int>("target"); // lab 1: the conversion's button
    // Five changes for each of labs 2 to 4 make 15 rows. The last two columns mean nothing to
    // these labs and stay 0.
    for (int lab = 2; lab <= 4; ++lab) {
        const QByteArray name = "lab " + QByteArray::number(lab);
        QTest::newRow(name + " typed cell") << lab << int(TypedCell) << 0 << 0;
        QTest::newRow(name + " pasted cell") << lab << int(PastedCell) << 0 << 0;
        QTest::newRow(name + " Introducere date over a typed graph") << lab << int(IntroducereDate) << 0 << 0;
        QTest::newRow(name + " Introducere date under the title") << lab << int(IntroducereDateFirst) << 0 << 0;
        QTest::newRow(name + " Curatire forma") << lab << int(Curatire) << 0 << 0;
    }
    QTest::newRow("lab 4 Afisare rezultat") << 4 << int(Extraction) << 0 << 0;
    QTest::newRow("lab 1 typed cell") << 1 << int(TypedCell) << 2 << 0;
    QTest::newRow("lab 1 pasted cell") << 1 << int(PastedCell) << 0 << 0;
    const char *methods[] = {"incidence", "adjacency", "list"};
    // Three methods by three targets, less the three that would convert a grid to itself, make six
    // conversions.
    for (int method = 0; method < 3; ++method)
        for (int target = 0; target < 3; ++target)
            if (target != method)
                QTest::newRow(QByteArray("lab 1 ") + methods[method] + " to " + methods[target])
                    << 1 << int(Conversion) << method << target;
}

void TestUndo::everyChangeUndoneAndRedone()
{
    QFETCH(int, lab);
    QFETCH(int, change);
    QFETCH(int, method);
    QFETCH(int, target);
    QWidget *window = openLab(lab);
    // Null for lab 1. The cases below that use it without asking belong to changes that the data
    // gives to labs 2 to 4 alone.
    TAdjListLab *adj = lab == 1 ? nullptr : listLab(lab);
    ScriptedModalUi &ui = session->ui;

    // To the moment before the change.
    if (adj && change != IntroducereDateFirst) {
        // The example is enough for "Curatire forma" and the extraction. The other changes start
        // from the typed triangle, so that undo has to bring back a graph that no button can
        // produce.
        click(adj->btnData);
        if (change == TypedCell || change == PastedCell || change == IntroducereDate)
            typeTriangle(adj);
    }
    if (lab == 1 && change == Conversion) {
        // A first round leaves a larger target grid behind, so that the
        // conversion's smaller one hides texts that undo must bring back.
        startLab1(method, 7, 8);
        typeLab1Graph(method);
        click(conversionButton(target));
        // Goes back to the counts and empties the history, so the larger first round adds nothing
        // to the steps counted below.
        click(fLab01->BitBtn2);
        startLab1(method, 3, 3);
        typeLab1Graph(method);
    } else if (lab == 1) {
        startLab1(method, 4, 4);
        typeLab1Graph(method);
    }
    // The helpers' own checks end just the helper, so a failed set-up is caught here before its
    // state is taken for the one to return to.
    QVERIFY(!QTest::currentTestFailed());
    const WindowState before = stateOf(window);
    // Taken after the set-up, which may have made steps of its own; the change is measured against
    // this number.
    const int steps = historyOf(window)->stack()->count();
    ui.clear();

    TStringGrid *edited = lab == 1 ? gridsOf(window)[method] : adj->StrGrid1;
    switch (Change(change)) {
    case TypedCell:
        // This cell is empty in the triangle and in lab 1's list, so undo has to empty it again.
        typeIntoCell(edited, 3, 1, QStringLiteral("27"), CellPick::Click);
        break;
    case PastedCell:
        // This cell already holds a text, 2 in the triangle and 1 in the incidence grid, so undo
        // has to restore it and not merely clear the cell.
        pasteInCell(edited, 2, 2, QStringLiteral("19"));
        break;
    case IntroducereDate:
    case IntroducereDateFirst:
        click(adj->btnData);
        break;
    case Curatire:
        click(adj->btnClear);
        break;
    case Extraction:
        click(adj->btnRez);
        QVERIFY(ui.messages().isEmpty());
        break;
    case Conversion:
        click(conversionButton(target));
        QVERIFY(gridsOf(window)[target]->isVisible());
        break;
    }
    const WindowState after = stateOf(window);
    // If the change did nothing, the comparison after undo would pass without undo doing anything.
    QVERIFY2(!difference(before, after).isEmpty(), "the change changed nothing");
    // One step however many cells the action touched, so a single Ctrl+Z takes all of it back.
    QCOMPARE(historyOf(window)->stack()->count(), steps + 1);

    undoKey(window);
    QCOMPARE(difference(stateOf(window), before), QString());
    // The current cell of a grid the step changed is one of its changed cells.
    for (int g = 0; g < gridsOf(window).size(); ++g) {
        TStringGrid *grid = gridsOf(window)[g];
        // Wraps the one grid in two states without flags, so that difference looks at its cells
        // only. Hidden grids and grids the step left alone are passed over.
        if (!grid->isVisible() || difference({{before.grids[g]}, {}}, {{after.grids[g]}, {}}).isEmpty())
            continue;
        const QModelIndex current = grid->currentIndex();
        QVERIFY(current.isValid());
        // The cell undo made current must differ between the two pictures, so that the student is
        // taken to a place where something changed.
        QVERIFY(before.grids[g].cell(current.column(), current.row()) !=
                after.grids[g].cell(current.column(), current.row()));
    }

    pressIn(window, Qt::CTRL | Qt::Key_Y);
    QCOMPARE(difference(stateOf(window), after), QString());
    // Undone a second time so that the other redo shortcut has a step to redo.
    undoKey(window);
    QCOMPARE(difference(stateOf(window), before), QString());
    pressIn(window, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(difference(stateOf(window), after), QString());
    // Undo and redo move within the history; neither may add a step to it.
    QCOMPARE(historyOf(window)->stack()->count(), steps + 1);
    // Conversions alone may report an error on the way, since their small graphs need not satisfy
    // the target grid.
    QVERIFY(ui.errors().isEmpty() || change == Conversion);
}

void TestUndo::spanningTreeRunsAgainAfterUndo()
{
    openLab(4);
    click(fLab04->btnData);
    typeTriangle(fLab04);
    const WindowState typed = stateOf(fLab04);
    click(fLab04->btnRez);
    const WindowState tree = stateOf(fLab04);
    // A copy, so that emptying the window's list below does not change what the second run is
    // compared with.
    const auto visited = fLab04->VisitedList;
    QVERIFY2(!difference(typed, tree).isEmpty(), "the extraction emptied nothing");
    // Row 1 is vertex 2, whose second neighbour was 3. With 1 joined to both 2 and 3, this arc
    // would close the triangle.
    QCOMPARE(fLab04->StrGrid1->cell(2, 1), QString()); // the cycle's closing arc went

    undoKey(fLab04);
    QCOMPARE(difference(stateOf(fLab04), typed), QString());
    // Emptied by hand, so that the equal list at the end can come only from the second run.
    fLab04->VisitedList.fill(0);
    click(fLab04->btnRez);
    QCOMPARE(difference(stateOf(fLab04), tree), QString());
    QCOMPARE(fLab04->VisitedList, visited);
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestUndo::undoInOpenEditorActsOnEditor_data()
{
    QTest::addColumn<int>("redoModifiers");
    QTest::addColumn<int>("redoKey");
    QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

void TestUndo::undoInOpenEditorActsOnEditor()
{
    QFETCH(int, redoModifiers);
    QFETCH(int, redoKey);
    openLab(2);
    click(fLab02->btnData);
    click(fLab02->btnClear);
    QUndoStack *stack = fLab02->History->stack();
    // Loading the example and clearing it are one step each; this is the base for the counts
    // below.
    QCOMPARE(stack->count(), 2);
    const WindowState cleared = stateOf(fLab02);

    QLineEdit *editor = startTypingIntoCell(fLab02->StrGrid1, 1, 0, QStringLiteral("4"), CellPick::Click);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_5);
    // The cell follows the typing while the editor is still open, before the history has a step
    // for it.
    QCOMPARE(fLab02->StrGrid1->cell(1, 0), QStringLiteral("45"));

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), editor);
    // How many letters one Ctrl+Z removes is left to the line edit. The test asks that the text
    // changed and that the cell shows the same text as the editor.
    QVERIFY(editor->text() != QStringLiteral("45"));
    QCOMPARE(fLab02->StrGrid1->cell(1, 0), editor->text());
    QCOMPARE(stack->count(), 2);
    // The index would drop to 1 if the key had reached the window's history instead of the editor.
    QCOMPARE(stack->index(), 2); // "Curatire forma" still done
    QCOMPARE(fLab02->StrGrid1->cell(2, 0), QString());

    QTest::keyClick(editor, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(editor->text(), QStringLiteral("45"));
    QCOMPARE(fLab02->StrGrid1->cell(1, 0), QStringLiteral("45"));
    QCOMPARE(stack->index(), 2);

    // Closed, the editing is one step of the grid's, undone as a whole.
    closeCellEditor();
    QCOMPARE(stack->count(), 3);
    undoKey(fLab02);
    // One press takes back 4 and 5 together, though they were typed one after the other.
    QCOMPARE(difference(stateOf(fLab02), cleared), QString());
}

void TestUndo::okAndDinNouStartNewHistory()
{
    openLab(1);
    startLab1(2, 4, 4);
    const WindowState setUp = stateOf(fLab01);
    typeLab1Graph(2);
    click(fLab01->btnMatAd);
    // Shows that there is something to lose, so the empty history after "Din nou..." means that it
    // was emptied.
    QVERIFY(fLab01->History->stack()->canUndo());

    click(fLab01->BitBtn2); // "Din nou..."
    QCOMPARE(fLab01->History->stack()->count(), 0);

    // "OK" with other counts: undo reaches neither its set-up nor the steps
    // before "Din nou...".
    startLab1(2, 6, 4);
    const WindowState again = stateOf(fLab01);
    // The set-ups for 4 and for 6 vertices must look different, or an undo that reached the older
    // one would go unnoticed.
    QVERIFY(!difference(setUp, again).isEmpty());
    QCOMPARE(fLab01->History->stack()->count(), 0);
    QCOMPARE(QApplication::focusWidget(), fLab01->StrGrid3);
    // With no steps in the history the key must leave the grid exactly as "OK" set it up.
    undoKey(fLab01);
    QCOMPARE(difference(stateOf(fLab01), again), QString());

    // A step after "OK" is undone back to the grid "OK" set up, no further.
    typeIntoCell(fLab01->StrGrid3, 1, 4, QStringLiteral("5"), CellPick::Click);
    undoKey(fLab01);
    // The first press used up the only step, so this one has nothing left to undo and must not go
    // behind the set-up.
    undoKey(fLab01);
    QCOMPARE(difference(stateOf(fLab01), again), QString());
}

// Ctrl+S converts to the list while the cell editor is still open: the typing
// so far and the conversion are two steps, each undone to where it began.
void TestUndo::saveWhileTypingKeepsStepsApart()
{
    openLab(1);
    startLab1(0, 4, 4);
    const WindowState setUp = stateOf(fLab01);
    // The editor stays open on purpose: the 1 is in the cell but its step is not yet closed when
    // the save begins.
    QLineEdit *editor = startTypingIntoCell(fLab01->StrGrid1, 1, 1, QStringLiteral("1"), CellPick::Click);
    QVERIFY(editor);
    const WindowState typed = stateOf(fLab01);
    QVERIFY(!difference(setUp, typed).isEmpty());
    session->ui.saveAnswers.append(std::nullopt); // the save dialog is cancelled
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(session->ui.saveDialogs, 1);
    QVERIFY(fLab01->StrGrid3->isVisible());
    // The open edit has to become a step before the conversion makes its own; joined in one, the
    // first undo below would lose the typed 1 as well.
    QCOMPARE(fLab01->History->stack()->count(), 2);

    // Puts the keyboard in the list grid for the first undo. The second relies on that undo
    // leaving the focus inside the window, which pressIn checks.
    fLab01->StrGrid3->setFocus();
    undoKey(fLab01);
    QCOMPARE(difference(stateOf(fLab01), typed), QString());
    undoKey(fLab01);
    QCOMPARE(difference(stateOf(fLab01), setUp), QString());
}

void TestUndo::hundredStepsUndone()
{
    openLab(3);
    click(fLab03->btnData);
    click(fLab03->btnClear); // every text typed below is new in its cell
    QList<WindowState> states;
    for (int i = 0; i < 120; ++i) {
        states << stateOf(fLab03);
        // Columns go round in fives and rows in nines, so a cell comes up again after 45 steps. It
        // then gets another number, 2 at step 0 and 47 at step 45, so each typing is a real
        // change.
        typeIntoCell(fLab03->StrGrid1, 1 + i % 5, i % 9, QString::number(i % 97 + 2), CellPick::Click);
    }
    // The 120 typed cells and the two button presses before them; none of the steps may be dropped
    // or joined.
    QCOMPARE(fLab03->History->stack()->count(), 122);
    // states[i] was taken before step i, so undoing the last step, 119, must give states[119], and
    // so on down to the cleared grid.
    for (int i = 119; i >= 0; --i) {
        undoKey(fLab03);
        QVERIFY2(difference(stateOf(fLab03), states[i]).isEmpty(), qPrintable(QString::number(i)));
    }
}

void TestUndo::undoSignalsOneChange()
{
    openLab(2);
    click(fLab02->btnData);
    const WindowState example = stateOf(fLab02);
    click(fLab02->btnClear);
    // Created after the clearing, so it counts the signals of the undo alone. Many cells come
    // back, but the model reports them in one change.
    QSignalSpy changes(fLab02->StrGrid1->gridModel(), &QAbstractItemModel::dataChanged);
    undoKey(fLab02);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(difference(stateOf(fLab02), example), QString());
}

void TestUndo::shortcutsNamedOnEveryExerciseGrid()
{
    const QString hint = QStringLiteral("Ctrl+Z: anulare, Ctrl+Y: refacere");
    for (TStringGrid *grid :
         QList<TStringGrid *>{fLab01->StrGrid2, fLab01->StrGrid3, fLab02->StrGrid1, fLab03->StrGrid1, fLab04->StrGrid1})
        QCOMPARE(grid->toolTip(), hint);
    // The incidence grid names its "-1" too.
    QVERIFY(fLab01->StrGrid1->toolTip().startsWith(hint + u'\n'));
    QVERIFY(fLab01->StrGrid1->toolTip().contains(QStringLiteral("Ctrl+minus")));
    // The result window's grid offers no undo, so it must not name the keys.
    QVERIFY(fLab02rez->StrGrid1->toolTip().isEmpty());
}

void TestUndo::escapePutsTheTextBack_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("method"); // lab 1: the grid of incidence, adjacency or list
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("f2"); // F2 opens the editor on the text; else the first key types over it
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed"); // the cell while the editor is open
    const struct {
        const char *name;
        int lab;
        int method;
    } grids[] = {{"lab 1 incidence", 1, 0}, {"lab 1 adjacency", 1, 1}, {"lab 1 list", 1, 2},
                 {"lab 2", 2, 0},           {"lab 3", 3, 0},           {"lab 4", 4, 0}};
    // Six grids with four ways of editing make 24 rows. In the last way nothing is typed, so the
    // cell reads the same before, during and after.
    for (const auto &g : grids) {
        QTest::addRow("%s: typed over a number", g.name) << g.lab << g.method << "25" << false << "73"
                                                         << "73";
        // Whether the 4 is added to 25 or replaces it, three backspaces empty the editor, and the
        // 9 is left alone in it.
        QTest::addRow("%s: edited after F2", g.name) << g.lab << g.method << "25" << true << "4\b\b\b9"
                                                     << "9";
        QTest::addRow("%s: typed into an empty cell", g.name) << g.lab << g.method << "" << false << "12"
                                                              << "12";
        QTest::addRow("%s: F2, nothing typed", g.name) << g.lab << g.method << "25" << true << ""
                                                       << "25";
    }
}

// Escape in a cell's editor: the cell reads what it did when the editor
// opened, the editor is gone, and the history holds no step for it; Ctrl+Z
// then undoes the step before.
void TestUndo::escapePutsTheTextBack()
{
    QFETCH(int, lab);
    QFETCH(int, method);
    QFETCH(QString, before);
    QFETCH(bool, f2);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QWidget *window = openLab(lab);
    if (lab == 1)
        startLab1(method, 4, 4);
    else
        click(listLab(lab)->btnData);
    // The method number picks lab 1's grid; labs 2 to 4 use their first one.
    TStringGrid *grid = gridsOf(window)[lab == 1 ? method : 0];
    const int col = lab == 1 ? 1 : 3, row = 1;
    const WindowState original = stateOf(window);
    // An empty starting text is put straight into the grid, without an editor. A number is typed,
    // so that it makes the step which the last undo takes back.
    if (before.isEmpty())
        grid->setCell(col, row, QString());
    else
        typeIntoCell(grid, col, row, before, CellPick::Click);
    QCOMPARE(grid->cell(col, row), before);
    // The picture Escape must lead back to. It differs from original by the starting text, which
    // the closing checks rely on.
    const WindowState opened = stateOf(window);
    QUndoStack *stack = historyOf(window)->stack();
    const int steps = stack->count();

    clickCell(grid, col, row);
    if (f2)
        QTest::keyClick(grid, Qt::Key_F2);
    if (!keys.isEmpty())
        typeKeys(keys);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Also makes sure that the editor belongs to the grid under test and is not some other line
    // edit of the window.
    QVERIFY(editor && grid->isAncestorOf(editor));
    QCOMPARE(grid->cell(col, row), typed); // the grid shows the typing as it goes

    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid->cell(col, row), before);
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(grid->isVisible());
    QCOMPARE(difference(stateOf(window), opened), QString());
    // Escape may neither add a step nor undo one: the count catches the first, the index the
    // second.
    QCOMPARE(stack->count(), steps);
    QCOMPARE(stack->index(), steps);
    QVERIFY(session->ui.boxes.isEmpty());

    // The last step is still the one before the editing.
    undoKey(window);
    const WindowState undone = stateOf(window);
    // In lab 1 "OK" leaves the history empty, so Ctrl+Z changes nothing. In labs 2 to 4 it takes
    // back the loading of the example, and the window must look different.
    if (before.isEmpty())
        QCOMPARE(difference(undone, opened).isEmpty(), steps == 0);
    else
        QCOMPARE(difference(undone, original), QString());
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
