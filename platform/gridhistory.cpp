#include "platform/gridhistory.h"

#include "platform/stringgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

namespace platform {

// ---- the difference between two grid values ---------------------------------

GridDelta GridDelta::between(int grid, const CellGrid &before, const CellGrid &after)
{
    GridDelta delta;
    delta.grid = grid;
    delta.colsBefore = before.colCount();
    delta.rowsBefore = before.rowCount();
    delta.colsAfter = after.colCount();
    delta.rowsAfter = after.rowCount();
    before.forEachDifference(after, [&](int col, int row) {
        delta.cells.push_back({col, row, before.cell(col, row), after.cell(col, row)});
    });
    // Row by row, so that the first cell shown after undo is the top-left one.
    std::sort(delta.cells.begin(), delta.cells.end(), [](const GridDelta::Cell &a, const GridDelta::Cell &b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return delta;
}

// ---- one step ----------------------------------------------------------------

// A step as the stack keeps it. The change is already made when the step is
// pushed, so the stack's first call of redo does nothing.
class GridCommand : public QUndoCommand {
public:
    GridCommand(GridHistory *history, std::vector<GridDelta> deltas, int viewBefore, int viewAfter)
        : m_history(history), m_deltas(std::move(deltas)), m_viewBefore(viewBefore), m_viewAfter(viewAfter)
    {
    }

    void undo() override { m_history->apply(m_deltas, false, m_viewBefore); }
    void redo() override
    {
        if (m_done) {
            m_done = false;
            return;
        }
        m_history->apply(m_deltas, true, m_viewAfter);
    }

private:
    GridHistory *m_history;
    std::vector<GridDelta> m_deltas;
    int m_viewBefore;
    int m_viewAfter;
    bool m_done = true;
};

// ---- the history ---------------------------------------------------------------

QString GridHistory::shortcutHint()
{
    return QStringLiteral("Ctrl+Z: anulare, Ctrl+Y: refacere");
}

GridHistory::GridHistory(QWidget *window, const QList<TStringGrid *> &grids)
    : QObject(window), m_window(window), m_grids(grids), m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(0); // no limit: a step holds only the cells it changed
    createShortcuts();
    listenToEditors();
}

void GridHistory::setViewHooks(std::function<int()> save, std::function<void(int)> restore)
{
    m_saveView = std::move(save);
    m_restoreView = std::move(restore);
}

// On the window and its children only, so each window undoes its own grids.
// A line edit with the focus claims its undo and redo keys first (its
// shortcut override), so an open cell editor undoes its own text; a key its
// platform does not count as redo still reaches the editor through here.
void GridHistory::createShortcuts()
{
    auto *undo = new QShortcut(m_window);
    undo->setKey(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, [this] {
        if (QLineEdit *editor = openCellEditor())
            editor->undo();
        else
            this->undo();
    });
    auto *redo = new QShortcut(m_window);
    redo->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QShortcut::activated, this, [this] {
        if (QLineEdit *editor = openCellEditor())
            editor->redo();
        else
            this->redo();
    });
}

void GridHistory::listenToEditors()
{
    for (int i = 0; i < m_grids.size(); ++i) {
        TStringGrid *grid = m_grids[i];
        grid->setToolTip(shortcutHint());
        connect(grid, &TStringGrid::editorOpened, this,
                [this, i](QWidget *editor, int col, int row) { editorOpened(i, editor, col, row); });
        connect(grid, &TStringGrid::editorClosing, this, &GridHistory::editorClosing);
    }
}

QLineEdit *GridHistory::openCellEditor() const
{
    auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!focus)
        return nullptr;
    for (const EditSession &s : m_sessions)
        if (s.editor == focus)
            return focus;
    return nullptr;
}

void GridHistory::undo()
{
    recordOpenEdits();
    m_stack->undo();
    rebaseOpenEdits();
}

void GridHistory::redo()
{
    recordOpenEdits();
    m_stack->redo();
    rebaseOpenEdits();
}

void GridHistory::clear()
{
    m_stack->clear();
    rebaseOpenEdits();
}

// ---- cell edits ----------------------------------------------------------------

// The editor commits every keystroke to the grid: the whole editing, from the
// editor opening to its closing, is one step from the text it opened on.
void GridHistory::editorOpened(int grid, QWidget *editor, int col, int row)
{
    m_sessions.push_back({editor, grid, col, row, m_grids[grid]->cell(col, row)});
}

void GridHistory::editorClosing(QWidget *editor)
{
    auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                           [editor](const EditSession &s) { return s.editor == editor; });
    if (it == m_sessions.end())
        return;
    const EditSession session = *it;
    m_sessions.erase(it);
    // An editor that goes while the history itself changes the grids typed
    // nothing since its text was last taken.
    if (m_applying || m_changeDepth > 0)
        return;
    const CellGrid &cells = m_grids[session.grid]->gridModel()->cells();
    if (cells.cell(session.col, session.row) == session.before)
        return;
    GridDelta delta;
    delta.grid = session.grid;
    delta.colsBefore = delta.colsAfter = cells.colCount();
    delta.rowsBefore = delta.rowsAfter = cells.rowCount();
    delta.cells.push_back({session.col, session.row, session.before, cells.cell(session.col, session.row)});
    std::vector<GridDelta> deltas;
    deltas.push_back(std::move(delta));
    const int view = m_saveView ? m_saveView() : 0;
    push(std::move(deltas), view, view);
}

void GridHistory::recordOpenEdits()
{
    for (EditSession &s : m_sessions) {
        if (!s.editor)
            continue;
        const CellGrid &cells = m_grids[s.grid]->gridModel()->cells();
        const QString &now = cells.cell(s.col, s.row);
        if (now == s.before)
            continue;
        GridDelta delta;
        delta.grid = s.grid;
        delta.colsBefore = delta.colsAfter = cells.colCount();
        delta.rowsBefore = delta.rowsAfter = cells.rowCount();
        delta.cells.push_back({s.col, s.row, s.before, now});
        s.before = now;
        std::vector<GridDelta> deltas;
        deltas.push_back(std::move(delta));
        const int view = m_saveView ? m_saveView() : 0;
        push(std::move(deltas), view, view);
    }
}

void GridHistory::rebaseOpenEdits()
{
    for (EditSession &s : m_sessions)
        s.before = m_grids[s.grid]->cell(s.col, s.row);
}

// ---- changes by handlers -----------------------------------------------------

GridHistory::Change::Change(GridHistory &history) : m_history(history)
{
    if (m_history.m_changeDepth++ == 0)
        m_history.beginChange();
}

GridHistory::Change::~Change()
{
    if (--m_history.m_changeDepth == 0)
        m_history.endChange();
}

// The values are shared with the grids until a grid is written: taking them
// costs next to nothing.
void GridHistory::beginChange()
{
    recordOpenEdits();
    m_before.clear();
    for (TStringGrid *grid : std::as_const(m_grids))
        m_before.push_back(grid->gridModel()->cells());
    m_viewBefore = m_saveView ? m_saveView() : 0;
}

void GridHistory::endChange()
{
    std::vector<GridDelta> deltas;
    for (int i = 0; i < m_grids.size() && i < int(m_before.size()); ++i) {
        GridDelta delta = GridDelta::between(i, m_before[std::size_t(i)], m_grids[i]->gridModel()->cells());
        if (!delta.isEmpty())
            deltas.push_back(std::move(delta));
    }
    m_before.clear();
    rebaseOpenEdits();
    if (!deltas.empty())
        push(std::move(deltas), m_viewBefore, m_saveView ? m_saveView() : 0);
}

void GridHistory::push(std::vector<GridDelta> deltas, int viewBefore, int viewAfter)
{
    m_stack->push(new GridCommand(this, std::move(deltas), viewBefore, viewAfter));
}

// ---- undo and redo -------------------------------------------------------------

void GridHistory::apply(const std::vector<GridDelta> &deltas, bool after, int view)
{
    m_applying = true;
    for (const GridDelta &delta : deltas) {
        StringGridModel &model = *m_grids[delta.grid]->gridModel();
        StringGridModel::BatchUpdate batch(model);
        for (const GridDelta::Cell &cell : delta.cells)
            model.setCell(cell.col, cell.row, after ? cell.after : cell.before);
        model.setColCount(after ? delta.colsAfter : delta.colsBefore);
        model.setRowCount(after ? delta.rowsAfter : delta.rowsBefore);
    }
    if (m_restoreView)
        m_restoreView(view);
    showChangedCell(deltas);
    m_applying = false;
}

// The student sees where the step was: the first changed cell that a shown
// grid lets be current becomes current.
void GridHistory::showChangedCell(const std::vector<GridDelta> &deltas)
{
    for (const GridDelta &delta : deltas) {
        TStringGrid *grid = m_grids[delta.grid];
        if (!grid->isVisibleTo(m_window))
            continue;
        const StringGridModel &model = *grid->gridModel();
        for (const GridDelta::Cell &cell : delta.cells) {
            if (cell.col < model.colCount() && cell.row < model.rowCount() && !model.isFixed(cell.col, cell.row)) {
                grid->setCurrentIndex(model.index(cell.row, cell.col));
                return;
            }
        }
    }
}

} // namespace platform
