#pragma once

#include "platform/CellGrid.h"

#include <QAbstractTableModel>

namespace platform {

// The table model of a string grid: its cell texts and size (a CellGrid), and
// which leading columns and rows are fixed labels. QtCore only, so the
// algorithms and their tests run on it without any widget. How a fixed cell
// looks is the view's business.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(int cols = 5, int rows = 5, QObject *parent = nullptr);

    // The texts and size as a value, to read in one pass.
    const CellGrid &cells() const { return m_cells; }
    // Takes the texts and the size of the value; views hear of one change
    // over the cells that differ.
    void assign(const CellGrid &value);

    const QString &cell(int col, int row) const { return m_cells.cell(col, row); }
    void setCell(int col, int row, const QString &text);
    // Sets every cell from (col0, row0) to (col1, row1), corners included, and
    // signals the change once.
    void fillCells(int col0, int row0, int col1, int row1, const QString &text);

    // While one lives, cell writes are stored at once but not signalled; when
    // the outermost one goes (also when an exception ends its scope) one
    // change is signalled over the block of shown cells written meanwhile.
    class BatchUpdate {
    public:
        explicit BatchUpdate(StringGridModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~BatchUpdate() { m_model.endBatch(); }
        BatchUpdate(const BatchUpdate &) = delete;
        BatchUpdate &operator=(const BatchUpdate &) = delete;

    private:
        StringGridModel &m_model;
    };

    int colCount() const { return m_cells.colCount(); }
    int rowCount() const { return m_cells.rowCount(); }
    void setColCount(int count); // below 1 is raised to 1
    void setRowCount(int count);

    // A grid reduced to as many columns (rows) as it has fixed ones gives up
    // the last fixed one, so at least one normal cell remains.
    int fixedCols() const { return qMin(m_fixedCols, colCount() - 1); }
    int fixedRows() const { return qMin(m_fixedRows, rowCount() - 1); }
    void setFixedCols(int count);
    void setFixedRows(int count);
    bool isFixed(int col, int row) const { return col < fixedCols() || row < fixedRows(); }

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void cellChanged(int col, int row);
    void endBatch();
    void refreshAll();

    CellGrid m_cells;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    // Writes not yet signalled: the block of shown cells they touched.
    int m_batchDepth = 0;
    int m_pendingCol0 = 0, m_pendingRow0 = 0, m_pendingCol1 = -1, m_pendingRow1 = -1;
};

} // namespace platform
