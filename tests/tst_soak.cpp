// Thousands of random student actions on the real program, from a seed that
// is printed so a failure can be replayed (TERVALO_SOAK_SEED, and
// TERVALO_SOAK_ACTIONS for the count). After every action the six windows
// still exist, the digit set is unchanged, and every box shown holds one of
// the program's own texts. The student also undoes and redoes: a model of
// each lab window's history checks that undo brings back the grids as they
// were before the step, redo as they were after it, and that no grid changes
// without a step. Every few hundred actions another student takes over the
// same windows, so that the fixture's own connections are seen to end with
// the student who made them.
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
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

// Drives the forms with seeded random actions and checks the outcome after each one.
// randomStudent() owns the session and the loop, and Student::act() draws an action and sends its
// clicks and keys. Signals from the undo stacks reach stepRecorded(), which extends the model of
// each window's history, while undoOrRedo() moves steps within that model and compares grids. A
// mismatch waits in m_failure until checkHistories() hands it over, so that call has to follow
// every act(). Message boxes go through isProgramText().
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomStudent();
};

namespace {

// Takes a snapshot of the cells of each grid in the window, in the order gridsOf() gives them;
// snapshots are later compared by position.
QList<platform::CellGrid> cellsOf(QWidget *window)
{
    QList<platform::CellGrid> cells;
    for (platform::TStringGrid *grid : gridsOf(window))
        cells << grid->gridModel()->cells();
    return cells;
}

// Equal sizes and equal texts in every cell, shown or not.
bool sameCells(const QList<platform::CellGrid> &a, const QList<platform::CellGrid> &b)
{
    // The sizes are compared first because std::equal is given no end for b and would read past it
    // if a were longer.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// An editor still open holds typing that is not a step yet.
bool editorOpen(QWidget *window)
{
    for (platform::TStringGrid *grid : gridsOf(window))
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
            if (!editor->isHidden()) // a closed editor is hidden until it is deleted
                return true;
    return false;
}

// The grids before each step still done, after each step undone, and as
// the last step (or undo, or redo) left them.
struct WindowHistory {
    QList<QList<platform::CellGrid>> done;
    QList<QList<platform::CellGrid>> undone;
    QList<platform::CellGrid> settled;
};

// What one student hands the next at the same windows: the stream of random
// actions and the model of each lab window's history.
struct Notebook {
    explicit Notebook(quint32 seed) : rng(seed) {}
    QRandomGenerator rng;
    std::map<QWidget *, WindowHistory> histories;
    int undone = 0;
    int redone = 0;
    QString failure;

    QString summary() const { return QStringLiteral("%1 steps undone, %2 redone").arg(undone).arg(redone); }
};

// Another student sits down at the same windows this often: the one before
// is gone while the program goes on, as its connections must be.
constexpr int kActionsPerStudent = 250;

class Student {
public:
    Student(Notebook &notes, TervaloSession &session, const QString &folder)
        : m_notes(notes), m_session(session), m_folder(folder)
    {
        for (QWidget *window : labWindows()) {
            if (!m_notes.histories.contains(window))
                m_notes.histories[window].settled = cellsOf(window);
            QObject::connect(historyOf(window)->stack(), &QUndoStack::indexChanged, &m_connections,
                             [this, window] { stepRecorded(window); });
        }
        // "OK" and "Din nou..." start lab 1's history anew, also when Enter presses "OK".
        for (QPushButton *b : QList<QPushButton *>{fLab01->BitBtn1, fLab01->BitBtn2})
            QObject::connect(b, &QPushButton::clicked, &m_connections, [this] { m_lab1Restarted = true; });
    }
    Student(const Student &) = delete;
    Student &operator=(const Student &) = delete;

    // One random action; returns a short description for the failure report.
    QString act()
    {
        // The thresholds are weights out of 112: launch 8, lab buttons 22, typing 25, pasting 7,
        // counts 8, method 4, lab 1 buttons 26, undo or redo 12. The tests run in rising order, so
        // a draw of 57 fails "< 55" and ends in pasteIntoGrid().
        const int choice = pick(112);
        if (choice >= 100)
            return undoOrRedo();
        if (choice < 8)
            return launch();
        if (choice < 30)
            return labButton();
        if (choice < 55)
            return typeIntoGrid();
        if (choice < 62)
            return pasteIntoGrid();
        if (choice < 70)
            return editCount();
        if (choice < 74)
            return chooseMethod();
        return lab1Button();
    }

    // What the model of the histories found wrong since the last call, and
    // whether any window's grids changed without a step.
    QString checkHistories()
    {
        if (m_lab1Restarted) {
            m_lab1Restarted = false;
            m_notes.histories[fLab01] = {{}, {}, cellsOf(fLab01)};
        }
        for (QWidget *window : labWindows())
            if (m_notes.failure.isEmpty() && !editorOpen(window) &&
                !sameCells(cellsOf(window), m_notes.histories[window].settled))
                m_notes.failure = window->objectName() + QStringLiteral(": the grids changed without a step");
        return std::exchange(m_notes.failure, QString());
    }

private:
    static QList<QWidget *> labWindows() { return {fLab01, fLab02, fLab03, fLab04}; }

    int pick(int below) { return int(m_notes.rng.bounded(quint32(below))); }

    // A step the program recorded: the grids as they were before it are those
    // the last step left.
    void stepRecorded(QWidget *window)
    {
        if (m_replaying)
            return;
        WindowHistory &h = m_notes.histories[window];
        if (historyOf(window)->stack()->count() == 0) {
            h = {{}, {}, cellsOf(window)};
            return;
        }
        h.done.append(h.settled);
        h.undone.clear();
        h.settled = cellsOf(window);
    }

    QString undoOrRedo()
    {
        QWidget *window = labWindows()[pick(4)];
        platform::bringToFront(static_cast<platform::TForm *>(window));
        platform::TStringGrid *grid = nullptr;
        for (platform::TStringGrid *g : gridsOf(window))
            if (g->isVisible())
                grid = g;
        if (window == fLab01 && !fLab01->Panel2->isVisible())
            grid = nullptr; // the grids are covered: nothing to undo
        const QString name = window->objectName();
        if (!grid)
            return name + QStringLiteral(" no grid to undo in");
        grid->setFocus();
        if (editorOpen(window))
            return name + QStringLiteral(" editor still open");
        const bool redo = pick(3) == 0;
        QUndoStack *stack = historyOf(window)->stack();
        const int before = stack->index();
        m_replaying = true;
        if (!redo)
            QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        else if (pick(2))
            QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        m_replaying = false;
        const int after = stack->index();
        WindowHistory &h = m_notes.histories[window];
        const QList<platform::CellGrid> now = cellsOf(window);
        const QString what = name + (redo ? QStringLiteral(" redo") : QStringLiteral(" undo"));
        QList<QList<platform::CellGrid>> &from = redo ? h.undone : h.done;
        QList<QList<platform::CellGrid>> &to = redo ? h.done : h.undone;
        if (after == before + (redo ? 1 : -1) && !from.isEmpty()) {
            ++(redo ? m_notes.redone : m_notes.undone);
            const QList<platform::CellGrid> expected = from.takeLast();
            to.append(h.settled);
            if (!sameCells(now, expected) && m_notes.failure.isEmpty())
                m_notes.failure = QStringLiteral("the grids differ from those recorded");
        } else if (after != before || !from.isEmpty()) {
            if (m_notes.failure.isEmpty())
                m_notes.failure = QStringLiteral("the history moved from %1 to %2 with %3 steps to go")
                                      .arg(before)
                                      .arg(after)
                                      .arg(from.size());
        }
        h.settled = now;
        return what;
    }

    QString randomText()
    {
        static const char *const texts[] = {
            "",   "0",  "1",  "2",  "3",  "7", "02", "00", "10",         "11",          "99",   "150",        "-1",
            "+3", "$A", "x2", " 4", "4 ", "a", "1a", "-",  "2147483647", "99999999999", "0x1F", "-2147483648"};
        // One text in six is raw: 0 to 4 characters with codes from 32 to 231, so it can be empty
        // or hold quotes, percent signs and control characters.
        if (pick(6) == 0) {
            QString raw;
            for (int i = pick(5); i > 0; --i)
                raw += QChar(char16_t(32 + pick(200)));
            return raw;
        }
        return QString::fromLatin1(texts[pick(int(std::size(texts)))]);
    }

    QString launch()
    {
        QToolButton *buttons[] = {fMain->sbLab01, fMain->sbLab02, fMain->sbLab03, fMain->spLab04};
        QToolButton *b = buttons[pick(4)];
        click(b);
        return QStringLiteral("launch ") + b->text();
    }

    TAdjListLab *randomAdjLab()
    {
        TAdjListLab *labs[] = {fLab02, fLab03, fLab04};
        return labs[pick(3)];
    }

    QString labButton()
    {
        TAdjListLab *lab = randomAdjLab();
        platform::bringToFront(lab);
        QPushButton *buttons[] = {lab->btnData, lab->btnRez, lab->btnClear};
        QPushButton *b = buttons[pick(3)];
        click(b);
        return lab->objectName() + QStringLiteral(" ") + b->text();
    }

    platform::TStringGrid *randomGrid(QString &where)
    {
        // Lab 1 is drawn one time in four, so each of its three grids has a chance of 1 in 12 and
        // each StrGrid1 of the other labs 1 in 4.
        if (pick(4) == 0) {
            platform::bringToFront(fLab01);
            platform::TStringGrid *grids[] = {fLab01->StrGrid1, fLab01->StrGrid2, fLab01->StrGrid3};
            platform::TStringGrid *grid = grids[pick(3)];
            where = QStringLiteral("fLab01 ") + grid->objectName();
            return grid;
        }
        TAdjListLab *lab = randomAdjLab();
        platform::bringToFront(lab);
        where = lab->objectName() + QStringLiteral(" StrGrid1");
        return lab->StrGrid1;
    }

    // Focuses a random cell of a random grid; null when that grid is hidden.
    platform::TStringGrid *focusRandomCell(QString &where)
    {
        platform::TStringGrid *grid = randomGrid(where);
        if (!grid->isVisible()) {
            where += QStringLiteral(" hidden");
            return nullptr;
        }
        // The draws are made row first, but the description gives the column first, in the order
        // cell() takes them.
        const int row = pick(grid->rowCount()), col = pick(grid->colCount());
        grid->setCurrentIndex(grid->gridModel()->index(row, col));
        grid->setFocus();
        where += QStringLiteral(" (%1,%2)").arg(col).arg(row);
        return grid;
    }

    QString typeIntoGrid()
    {
        QString where;
        platform::TStringGrid *grid = focusRandomCell(where);
        if (!grid)
            return where;
        static const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,         Qt::Key_2,        Qt::Key_5,
                                       Qt::Key_9,      Qt::Key_Minus,     Qt::Key_Space,    Qt::Key_A,
                                       Qt::Key_Z,      Qt::Key_Backspace, Qt::Key_Return,   Qt::Key_Escape,
                                       Qt::Key_Delete, Qt::Key_Left,      Qt::Key_Down,     Qt::Key_F2,
                                       Qt::Key_Home,   Qt::Key_End,       Qt::Key_PageDown, Qt::Key_Tab};
        QString typed;
        for (int i = 1 + pick(4); i > 0; --i) {
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            // The focus is looked up again for each key, because a key such as F2 or Tab can open
            // an editor or move the focus.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
            QTest::keyClick(target, key);
            typed += QString::number(int(key), 16) + u' ';
        }
        return QStringLiteral("type into %1: %2").arg(where, typed);
    }

    QString pasteIntoGrid()
    {
        QString where;
        platform::TStringGrid *grid = focusRandomCell(where);
        if (!grid)
            return where;
        const QString text = randomText();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        // Nothing is pasted if F2 opened no editor. Otherwise Ctrl+A makes the paste replace the
        // old text, and the editor is left open, a state checkHistories() allows for.
        if (editor && editor != grid) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        // Both values go in with one arg() call, so a "%2" inside the random text is not taken for
        // the place of the cell.
        return QStringLiteral("paste '%1' into %2").arg(text, where);
    }

    QString editCount()
    {
        platform::bringToFront(fLab01);
        QLineEdit *edit = pick(2) ? fLab01->eVirf : fLab01->eArc;
        if (!edit->isEnabled() || !edit->isVisible())
            return QStringLiteral("count edit covered");
        // Mostly counts "OK" accepts, sometimes anything.
        const QString text = pick(3) ? QString::number(pick(14) - 2) : randomText();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeKeys(edit, text);
        return QStringLiteral("%1 = '%2'").arg(edit->objectName(), text);
    }

    QString chooseMethod()
    {
        platform::bringToFront(fLab01);
        QRadioButton *radios[] = {fLab01->rbMatInc, fLab01->rbMatAd, fLab01->rbListAd};
        QRadioButton *r = radios[pick(3)];
        if (r->isVisible() && r->isEnabled())
            click(r);
        return QStringLiteral("choose ") + r->text();
    }

    QString lab1Button()
    {
        platform::bringToFront(fLab01);
        QWidget *buttons[] = {fLab01->BitBtn1,  fLab01->BitBtn2,   fLab01->btnMatInc,
                              fLab01->btnMatAd, fLab01->btnListAd, fLab01->spSave};
        QWidget *b = buttons[pick(6)];
        if (b == fLab01->spSave) {
            // The answer is queued before the click that asks for it. One in four cancels, one in
            // four names a folder that does not exist so that creating the file fails, and the
            // rest share three names, so saves also meet files already written.
            const int where = pick(4);
            if (where == 0)
                m_session.ui.saveAnswers.append(std::nullopt); // cancel
            else if (where == 1)
                m_session.ui.saveAnswers.append(m_folder + QStringLiteral("/missing/graf.txt"));
            else
                m_session.ui.saveAnswers.append(m_folder + QStringLiteral("/graf%1").arg(pick(3)));
        }
        if (b->isVisible() && b->isEnabled())
            click(b);
        // An answer stays queued if the button was hidden or disabled; left there, it would answer
        // a later save.
        m_session.ui.saveAnswers.clear();
        return QStringLiteral("fLab01 ") + b->objectName();
    }

    Notebook &m_notes;
    TervaloSession &m_session;
    QString m_folder;
    bool m_replaying = false;
    bool m_lab1Restarted = false;
    // The context of every connection to the program's windows, so that the
    // connections go with the student, not with the windows that outlive it.
    QObject m_connections;
};

bool isProgramText(const ScriptedModalUi::Box &box)
{
    static const QStringList messages = {
        QStringLiteral("EROARE: Arborele este trivial (vid)!"),
        QStringLiteral("EROARE: Graful este trivial (vid)!"),
        QStringLiteral("EROARE: E obligatoriu de a indica\nnumarul de arcuri si numarul de virfuri!"),
        QStringLiteral("EROARE: Numarul de arcuri poate fi maximum 10!"),
        QStringLiteral("EROARE: Numarul de virfuri poate fi maximum 10!"),
    };
    // These texts quote what the student typed, which can be anything, so the dot has to match
    // line breaks too.
    static const QRegularExpression refusals(
        QStringLiteral("^EROARE: (Lista virfului \\d+, coloana \\d+: \".*\" nu este un numar de virf \\(1, 2, 3, "
                       "\\.\\.\\.\\)!|Din virful 1 se ajunge la mai mult de 99 de virfuri!)$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression errors(
        QStringLiteral("^('.*' is not a valid integer value\\.|Cannot create file .*|Stream write error\\.)$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (box.caption != QStringLiteral("Tervalo"))
        return false;
    // Each kind of box is checked against its own texts only, so a refusal shown as an error box
    // fails, and the other way round.
    if (box.error)
        return errors.match(box.text).hasMatch();
    return messages.contains(box.text) || refusals.match(box.text).hasMatch();
}

} // namespace

void TestSoak::randomStudent()
{
    const quint32 seed = qEnvironmentVariableIsSet("TERVALO_SOAK_SEED")
                             ? quint32(qEnvironmentVariable("TERVALO_SOAK_SEED").toULongLong())
                             : 20261216u;
    const int actions =
        qEnvironmentVariableIsSet("TERVALO_SOAK_ACTIONS") ? qEnvironmentVariableIntValue("TERVALO_SOAK_ACTIONS") : 3000;
    qInfo("soak seed %u, %d actions", seed, actions);

    QTemporaryDir folder;
    TervaloSession session;
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    const platform::DigitSet digits = fMain->DigitKeys;
    const QList<QPointer<QWidget>> windows = {fMain, fLab01, fLab02, fLab03, fLab02rez, fLab04};
    Notebook notes(seed);
    auto student = std::make_unique<Student>(notes, session, folder.path());
    // Every result window shown holds a visiting order from vertex 1 under
    // one of the two captions.
    QStringList badResults;
    session.ui.onModal = [&](QDialog *dialog) {
        const QString caption = dialog->windowTitle();
        if (dialog != fLab02rez || fLab02rez->StrGrid1->cell(0, 0) != QStringLiteral("1") ||
            (caption != QStringLiteral("Rezultatul parcurgerii in adancime") &&
             caption != QStringLiteral("Rezultatul parcurgerii in largime")))
            badResults << caption;
    };

    for (int i = 0; i < actions; ++i) {
        if (i > 0 && i % kActionsPerStudent == 0) {
            student.reset();
            student = std::make_unique<Student>(notes, session, folder.path());
        }
        const int boxesBefore = int(session.ui.boxes.size());
        const QString action = student->act();
        const QString context = QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i).arg(action);
        for (const QPointer<QWidget> &w : windows)
            QVERIFY2(!w.isNull(), qPrintable(context));
        QVERIFY2(fMain->DigitKeys == digits, qPrintable(context));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(context));
        QVERIFY2(badResults.isEmpty(), qPrintable(context));
        const QString history = student->checkHistories();
        QVERIFY2(history.isEmpty(), qPrintable(context + QStringLiteral(": ") + history));
        for (int b = boxesBefore; b < session.ui.boxes.size(); ++b)
            QVERIFY2(isProgramText(session.ui.boxes[b]),
                     qPrintable(context + QStringLiteral(" showed: ") + session.ui.boxes[b].text));
    }
    qInfo("soak: %d boxes shown, %d result windows, %s", int(session.ui.boxes.size()),
          int(session.ui.modalShown.size()), qPrintable(notes.summary()));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
