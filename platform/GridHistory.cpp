#include "platform/GridHistory.h"

#include "platform/StringGrid.h"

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
    delta.cols = before.colCount();
    delta.rows = before.rowCount();
    // Counted first: a block of the right size, not a growing one copied over
    // and over; fresh memory is the dearest part of a large step.
    std::size_t count = 0;
    before.forEachDifference(after, [&](int, int) { ++count; });
    delta.cells.reserve(count);
    before.forEachDifference(after, [&](int col, int row) {
        delta.cells.push_back({col, row, before.cell(col, row)});
    });
    // Row by row, so that the first cell shown after undo is the top-left one.
    const auto rowByRow = [](const GridDelta::Cell &a, const GridDelta::Cell &b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    if (!std::is_sorted(delta.cells.begin(), delta.cells.end(), rowByRow))
        std::sort(delta.cells.begin(), delta.cells.end(), rowByRow);
    return delta;
}

void GridDelta::swapWith(StringGridModel &model)
{
    StringGridModel::BatchUpdate batch(model);
    for (Cell &cell : cells) {
        QString current = model.cell(cell.col, cell.row);
        model.setCell(cell.col, cell.row, cell.text);
        cell.text = std::move(current);
    }
    const int currentCols = model.colCount();
    const int currentRows = model.rowCount();
    model.setColCount(cols);
    model.setRowCount(rows);
    cols = currentCols;
    rows = currentRows;
}

// ---- one step ----------------------------------------------------------------

// A step as the stack keeps it. The change is already made when the step is
// pushed, so the stack's first call of redo does nothing; after that undo and
// redo each swap the grids with the step's other side.
class GridCommand : public QUndoCommand {
public:
    GridCommand(GridHistory *history, std::vector<GridDelta> deltas, QVariant otherView)
        : m_history(history), m_deltas(std::move(deltas)), m_otherView(std::move(otherView))
    {
    }

    void undo() override { m_history->swap(m_deltas, m_otherView); }
    void redo() override
    {
        if (m_done) {
            m_done = false;
            return;
        }
        m_history->swap(m_deltas, m_otherView);
    }

private:
    GridHistory *m_history;
    std::vector<GridDelta> m_deltas;
    QVariant m_otherView;
    bool m_done = true;
};

// ---- the history ---------------------------------------------------------------

QString GridHistory::shortcutHint()
{
    return tr("Ctrl+Z: anulare, Ctrl+Y: refacere");
}

GridHistory::GridHistory(QWidget *window, const QList<TStringGrid *> &grids)
    : QObject(window), m_window(window), m_grids(grids), m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(0); // no limit: a step holds only the cells it changed
    createShortcuts();
    for (int i = 0; i < m_grids.size(); ++i)
        listenTo(i, m_grids[i]);
}

GridHistory::GridHistory(QWidget *window, const QList<LazyGrid *> &grids)
    : QObject(window), m_window(window), m_grids(grids.size(), nullptr), m_lazy(grids), m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(0);
    createShortcuts();
    for (int i = 0; i < m_lazy.size(); ++i)
        m_lazy[i]->whenBuilt([this, i](TStringGrid *grid) {
            m_grids[i] = grid;
            listenTo(i, grid);
        });
}

void GridHistory::setViewHooks(std::function<QVariant()> save, std::function<void(const QVariant &)> restore)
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

void GridHistory::listenTo(int index, TStringGrid *grid)
{
    grid->setToolTip(shortcutHint());
    connect(grid, &TStringGrid::editorOpened, this,
            [this, index](QWidget *editor, int col, int row) { editorOpened(index, editor, col, row); });
    connect(grid, &TStringGrid::editorClosing, this, &GridHistory::editorClosing);
}

// A grid not built yet holds no edit and no step: only a change needs it.
void GridHistory::buildGrids()
{
    for (LazyGrid *grid : std::as_const(m_lazy))
        grid->get();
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
    std::erase_if(m_sessions, [](const EditSession &s) { return s.editor.isNull(); });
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
    std::vector<GridDelta> deltas(1);
    deltas[0].grid = session.grid;
    deltas[0].cols = cells.colCount();
    deltas[0].rows = cells.rowCount();
    deltas[0].cells.push_back({session.col, session.row, session.before});
    push(std::move(deltas), savedView());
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
        std::vector<GridDelta> deltas(1);
        deltas[0].grid = s.grid;
        deltas[0].cols = cells.colCount();
        deltas[0].rows = cells.rowCount();
        deltas[0].cells.push_back({s.col, s.row, s.before});
        s.before = now;
        push(std::move(deltas), savedView());
    }
}

void GridHistory::rebaseOpenEdits()
{
    for (EditSession &s : m_sessions)
        s.before = m_grids[s.grid]->cell(s.col, s.row);
}

// ---- changes by handlers -----------------------------------------------------

GridHistory::Change::Change(GridHistory &history, ViewChange view) : m_history(history)
{
    if (m_history.m_changeDepth++ == 0) {
        m_history.beginChange();
        m_history.m_viewIsStep = false;
    }
    if (view == ViewChange::IsStep)
        m_history.m_viewIsStep = true;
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
    buildGrids();
    recordOpenEdits();
    m_before.clear();
    for (TStringGrid *grid : std::as_const(m_grids))
        m_before.push_back(grid->gridModel()->cells());
    m_viewBefore = savedView();
}

void GridHistory::endChange()
{
    std::vector<GridDelta> deltas;
    for (int i = 0; i < m_grids.size() && i < int(m_before.size()); ++i) {
        const CellGrid &after = m_grids[i]->gridModel()->cells();
        GridDelta delta = GridDelta::between(i, m_before[std::size_t(i)], after);
        if (!delta.isEmpty(after))
            deltas.push_back(std::move(delta));
    }
    m_before.clear();
    rebaseOpenEdits();
    if (!deltas.empty() || (m_viewIsStep && savedView() != m_viewBefore))
        push(std::move(deltas), m_viewBefore);
}

QVariant GridHistory::savedView() const
{
    return m_saveView ? m_saveView() : QVariant();
}

void GridHistory::push(std::vector<GridDelta> deltas, QVariant viewBefore)
{
    m_stack->push(new GridCommand(this, std::move(deltas), std::move(viewBefore)));
}

// ---- undo and redo -------------------------------------------------------------

void GridHistory::swap(std::vector<GridDelta> &deltas, QVariant &view)
{
    m_applying = true;
    for (GridDelta &delta : deltas)
        delta.swapWith(*m_grids[delta.grid]->gridModel());
    if (m_saveView && m_restoreView) {
        QVariant current = m_saveView();
        m_restoreView(view);
        view = std::move(current);
    }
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
