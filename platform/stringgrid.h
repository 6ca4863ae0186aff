#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <functional>
#include <vector>

namespace platform {

// Cell texts of a string grid, kept apart from its size: shrinking neither
// clears nor moves a text, and a cell never written reads "". QtCore only, so
// the algorithms can run on it without any widget.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(int cols = 5, int rows = 5, QObject *parent = nullptr);

    QString Cell(int col, int row) const { return CellRef(col, row); }
    // The cell's text without a copy; valid until the grid is next written.
    const QString &CellRef(int col, int row) const
    {
        if (quint32(col) < quint32(m_stride) && quint32(row) < quint32(m_denseRows))
            return m_dense[std::size_t(row) * std::size_t(m_stride) + std::size_t(col)];
        return farCell(col, row);
    }
    void SetCell(int col, int row, const QString &text);
    // Sets every cell from (col0, row0) to (col1, row1), corners included, and
    // signals the change once.
    void FillCells(int col0, int row0, int col1, int row1, const QString &text);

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

    // Before a long run of single-cell writes whose changes must each be
    // signalled (in order, for anyone watching): views repaint the grid once
    // afterwards instead of cell by cell.
    void AnnounceManyChanges() { emit manyChangesAhead(); }

    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }
    void SetColCount(int count); // below 1 is raised to 1
    void SetRowCount(int count);

    // A grid reduced to as many columns (rows) as it has fixed ones gives up
    // the last fixed one, so at least one normal cell remains.
    int FixedCols() const { return qMin(m_fixedCols, m_cols - 1); }
    int FixedRows() const { return qMin(m_fixedRows, m_rows - 1); }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    bool IsFixed(int col, int row) const { return col < FixedCols() || row < FixedRows(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void manyChangesAhead();

private:
    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    const QString &farCell(int col, int row) const;
    bool growDense(int col, int row);
    void cellChanged(int col, int row);
    void endBatch();
    void refreshAll();

    int m_cols;
    int m_rows;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    // Texts are read in every inner loop of the algorithms: the block from
    // (0, 0) that the grid has used is kept as a plain array, m_stride cells
    // a row; the rare text far outside it goes to m_far.
    std::vector<QString> m_dense;
    int m_stride = 0;
    int m_denseRows = 0;
    QHash<quint64, QString> m_far;
    // Writes not yet signalled: the block of shown cells they touched.
    int m_batchDepth = 0;
    int m_pendingCol0 = 0, m_pendingRow0 = 0, m_pendingCol1 = -1, m_pendingRow1 = -1;
};

// A table view over a StringGridModel. Every typed character passes the
// key-press hook first, which may discard it by setting it to the null
// character; the text being typed is in the cell while it is typed. Text an
// input method commits passes the hook too; a character typed with Alt or
// Meta is discarded.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    using KeyPressHook = std::function<void(QObject *sender, QChar &key)>;

    explicit TStringGrid(QWidget *parent = nullptr);

    StringGridModel *Model() const { return m_model; }
    QString Cell(int col, int row) const { return m_model->Cell(col, row); }
    void SetCell(int col, int row, const QString &text) { m_model->SetCell(col, row, text); }
    int ColCount() const { return m_model->ColCount(); }
    int RowCount() const { return m_model->RowCount(); }
    void SetColCount(int count) { m_model->SetColCount(count); }
    void SetRowCount(int count) { m_model->SetRowCount(count); }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // Cell sizes without the one-pixel grid line that follows each cell.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetColor(const QColor &color);

    void SetOnKeyPress(KeyPressHook hook) { m_keyPress = std::move(hook); }
    // True when the key event types a character that the hook discards.
    bool DiscardsKey(QKeyEvent *event);
    // Empties the text an input method commits when the hook discards any of
    // it; true when it did.
    bool FilterCommit(QInputMethodEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool passesHook(QChar c);
    void ensureCurrentCell();
    void moveToFirstCell();

    StringGridModel *m_model;
    KeyPressHook m_keyPress;
};

} // namespace platform
