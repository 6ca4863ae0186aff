#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <functional>

namespace platform {

// Cell texts of a string grid, kept apart from its size: shrinking neither
// clears nor moves a text, and a cell never written reads "". QtCore only, so
// the algorithms can run on it without any widget.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(int cols = 5, int rows = 5, QObject *parent = nullptr);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);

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

private:
    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    void refreshAll();

    int m_cols;
    int m_rows;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    QHash<quint64, QString> m_cells;
};

// A table view over a StringGridModel. Every typed character passes the
// key-press hook first, which may discard it by setting it to the null
// character; the text being typed is in the cell while it is typed.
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
    void SetFixedCols(int count) { m_model->SetFixedCols(count); }
    void SetFixedRows(int count) { m_model->SetFixedRows(count); }

    // Cell sizes without the one-pixel grid line that follows each cell.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetColor(const QColor &color);

    void SetOnKeyPress(KeyPressHook hook) { m_keyPress = std::move(hook); }
    // True when the key event types a character that the hook discards.
    bool DiscardsKey(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void ensureCurrentCell();

    StringGridModel *m_model;
    KeyPressHook m_keyPress;
};

} // namespace platform
