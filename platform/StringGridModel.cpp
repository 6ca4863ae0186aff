/*
 * Feeds a CellGrid to Qt's views and signals what changes in it. Single writes, from code or from
 * an editor through setData, go through setCell to cellChanged, which signals at once or, inside a
 * BatchUpdate, widens a pending block that endBatch later sends as one change. Size changes are
 * announced around the resize and followed by a refresh of the whole grid, since the fixed cells
 * may differ.
 */
#include "platform/StringGridModel.h"

namespace platform {

namespace {
const QList<int> kTextRoles{Qt::DisplayRole, Qt::EditRole};
} // namespace

StringGridModel::StringGridModel(int cols, int rows, QObject *parent) : QAbstractTableModel(parent), m_cells(cols, rows)
{
}

void StringGridModel::setCell(int col, int row, const QString &text)
{
    if (m_cells.setCell(col, row, text))
        cellChanged(col, row);
}

void StringGridModel::fillCells(int col0, int row0, int col1, int row1, const QString &text)
{
    BatchUpdate batch(*this);
    for (int row = qMax(0, row0); row <= row1; ++row)
        for (int col = qMax(0, col0); col <= col1; ++col)
            setCell(col, row, text);
}

void StringGridModel::assign(const CellGrid &value)
{
    BatchUpdate batch(*this);
    setColCount(value.colCount());
    setRowCount(value.rowCount());
    // Copied after the resize, so only differences in text are left to report; cellChanged runs
    // once m_cells holds the new texts.
    const CellGrid old = m_cells;
    m_cells = value;
    old.forEachDifference(value, [this](int col, int row) { cellChanged(col, row); });
}

void StringGridModel::cellChanged(int col, int row)
{
    // A cell outside the current size has no index to signal.
    if (col >= colCount() || row >= rowCount())
        return;
    if (m_batchDepth == 0) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, kTextRoles);
        return;
    }
    // Last below first marks an empty block; the first write sets all four edges.
    if (m_pendingCol1 < m_pendingCol0) {
        m_pendingCol0 = m_pendingCol1 = col;
        m_pendingRow0 = m_pendingRow1 = row;
        return;
    }
    // Writes at column 1, row 4 and column 3, row 2 give columns 1 to 3, rows 2 to 4: nine cells
    // signalled for two writes.
    m_pendingCol0 = qMin(m_pendingCol0, col);
    m_pendingCol1 = qMax(m_pendingCol1, col);
    m_pendingRow0 = qMin(m_pendingRow0, row);
    m_pendingRow1 = qMax(m_pendingRow1, row);
}

void StringGridModel::endBatch()
{
    if (--m_batchDepth > 0 || m_pendingCol1 < m_pendingCol0)
        return;
    // The grid may have shrunk since: only cells it still shows.
    const int col1 = qMin(m_pendingCol1, colCount() - 1);
    const int row1 = qMin(m_pendingRow1, rowCount() - 1);
    const int col0 = m_pendingCol0;
    const int row0 = m_pendingRow0;
    // Emptied before the signal, so a slot that writes in a batch of its own starts a new block.
    m_pendingCol0 = m_pendingRow0 = 0;
    m_pendingCol1 = m_pendingRow1 = -1;
    if (col0 <= col1 && row0 <= row1)
        emit dataChanged(index(row0, col0), index(row1, col1), kTextRoles);
}

void StringGridModel::setColCount(int count)
{
    count = qMax(1, count);
    const int cols = colCount();
    if (count == cols)
        return;
    if (count > cols) {
        // Qt wants the first and last new index: growing from 5 to 8 announces 5 to 7.
        beginInsertColumns({}, cols, count - 1);
        m_cells.setColCount(count);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, count, cols - 1);
        m_cells.setColCount(count);
        endRemoveColumns();
    }
    refreshAll();
}

void StringGridModel::setRowCount(int count)
{
    count = qMax(1, count);
    const int rows = rowCount();
    if (count == rows)
        return;
    if (count > rows) {
        beginInsertRows({}, rows, count - 1);
        m_cells.setRowCount(count);
        endInsertRows();
    } else {
        beginRemoveRows({}, count, rows - 1);
        m_cells.setRowCount(count);
        endRemoveRows();
    }
    refreshAll();
}

void StringGridModel::setFixedCols(int count)
{
    // Kept as asked; fixedCols() lowers it to fit the size. Two fixed columns in a two-column grid
    // count as one, and as two again once a third is added.
    m_fixedCols = qMax(0, count);
    refreshAll();
}

void StringGridModel::setFixedRows(int count)
{
    m_fixedRows = qMax(0, count);
    refreshAll();
}

void StringGridModel::refreshAll()
{
    // Which cells are fixed can change with the size.
    emit dataChanged(index(0, 0), index(rowCount() - 1, colCount() - 1));
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowCount();
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount();
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column(), index.row());
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || isFixed(index.column(), index.row()))
        return false;
    // An unchanged text is accepted without a write.
    if (cell(index.column(), index.row()) != value.toString())
        setCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are labels: not enabled, so neither the keyboard nor the
    // mouse can make them current; the view still paints them as labels.
    if (isFixed(index.column(), index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace platform
