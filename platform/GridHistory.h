#pragma once

#include "platform/CellGrid.h"
#include "platform/StringGrid.h"
#include "platform/StringGridModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QUndoStack;
class QLineEdit;

namespace platform {

// What one change did to one grid of a history: the cells whose text
// changed and the grid's size, each as the other side of the step has it.
// While the step is done they hold the texts and size from before it; undo
// swaps them with the grid's, so they then hold those from after it, and
// redo swaps them back. One text a cell, and never a copy of the whole grid.
struct GridDelta {
    struct Cell {
        int col;
        int row;
        QString text;
    };

    int grid = 0; // index into the history's grids
    int cols = 1, rows = 1;
    std::vector<Cell> cells; // row by row, left to right

    // The step from `before` to `after`, as done: holding `before`'s side.
    static GridDelta between(int grid, const CellGrid &before, const CellGrid &after);
    bool isEmpty(const CellGrid &after) const
    {
        return cells.empty() && cols == after.colCount() && rows == after.rowCount();
    }
    // Exchanges the cells and size with the model's, in one change of it.
    void swapWith(StringGridModel &model);
};

// The undo history of one exercise window's grids: each finished cell edit,
// each change a handler makes, one step. Ctrl+Z undoes the last step, Ctrl+Y
// or Ctrl+Shift+Z redoes it, from anywhere in the window; an open cell editor
// keeps these keys for its own text. Undo and redo go through the grids'
// models, so every view of a grid shows the restored cells.
class GridHistory : public QObject {
    Q_OBJECT
public:
    // The shortcuts as the exercise windows name them.
    static QString shortcutHint();

    // Listens to the grids' cell editors and puts the shortcuts on `window`.
    GridHistory(QWidget *window, const QList<TStringGrid *> &grids);
    // The same over grids built when first needed: each is listened to once
    // built, and a change builds them all first, so that it sees every cell.
    GridHistory(QWidget *window, const QList<LazyGrid *> &grids);

    // A window whose changes also alter what it shows (which grid, a title
    // panel, the choices beside the grids) says so as a value: saved before
    // and after each change, restored by undo and redo with the cells. A
    // change of that value alone is a step of its own.
    void setViewHooks(std::function<QVariant()> save, std::function<void(const QVariant &)> restore);

    QUndoStack *stack() const { return m_stack; }
    void undo();
    void redo();
    // Starts a new history: nothing before it can be undone.
    void clear();

    // While one lives a handler changes the grids; when the outermost one goes
    // (also when an exception ends the handler) what changed becomes one step.
    // A change that alters only the view makes a step only when it says so
    // (putting a whole input back does; showing another grid does not).
    enum class ViewChange { NoStep, IsStep };
    class Change {
    public:
        explicit Change(GridHistory &history, ViewChange view = ViewChange::NoStep);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        GridHistory &m_history;
    };

    // Clears the history when made and again when it goes: a handler that
    // sets the grids up afresh leaves nothing before it to undo.
    class Restart {
    public:
        explicit Restart(GridHistory &history) : m_history(history) { m_history.clear(); }
        ~Restart() { m_history.clear(); }
        Restart(const Restart &) = delete;
        Restart &operator=(const Restart &) = delete;

    private:
        GridHistory &m_history;
    };

private:
    friend class GridCommand;

    // A cell editor open on one cell: its text when it opened, or when a
    // change of the history's own last touched the cell.
    struct EditSession {
        QPointer<QWidget> editor;
        int grid;
        int col;
        int row;
        QString before;
    };

    void createShortcuts();
    void listenTo(int index, TStringGrid *grid);
    void buildGrids();

    void editorOpened(int grid, QWidget *editor, int col, int row);
    void editorClosing(QWidget *editor);
    // Open editors first record what they typed so far as steps of their own,
    // so that a change made meanwhile never mixes with them.
    void recordOpenEdits();
    void rebaseOpenEdits();
    QLineEdit *openCellEditor() const;

    void beginChange();
    void endChange();
    QVariant savedView() const;
    void push(std::vector<GridDelta> deltas, QVariant viewBefore);
    // Takes the grids and the view to the other side of a step (the step then
    // holds this side), then makes a changed cell current.
    void swap(std::vector<GridDelta> &deltas, QVariant &view);
    void showChangedCell(const std::vector<GridDelta> &deltas);

    QWidget *m_window;
    QList<TStringGrid *> m_grids; // null until built
    QList<LazyGrid *> m_lazy;     // empty when built at once
    QUndoStack *m_stack;
    std::function<QVariant()> m_saveView;
    std::function<void(const QVariant &)> m_restoreView;
    std::vector<EditSession> m_sessions;
    int m_changeDepth = 0;
    bool m_applying = false;
    std::vector<CellGrid> m_before;
    QVariant m_viewBefore;
    bool m_viewIsStep = false;
};

} // namespace platform
