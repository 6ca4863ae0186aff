#pragma once

#include <QHash>
#include <QSharedData>
#include <QString>
#include <vector>

namespace platform {

// The cell texts of a string grid and its size, as a plain value: shrinking
// neither clears nor moves a text, a cell never written reads "", a size below
// 1 is raised to 1. Copies share their texts until one of them is written, so
// taking a grid's value before a run costs next to nothing.
class CellGrid {
public:
    explicit CellGrid(int cols = 1, int rows = 1);

    const QString &cell(int col, int row) const
    {
        const Data &d = *m_d;
        if (quint32(col) < quint32(d.stride) && quint32(row) < quint32(d.denseRows))
            return d.dense[std::size_t(row) * std::size_t(d.stride) + std::size_t(col)];
        return farCell(col, row);
    }
    // False (and nothing stored) when the cell lies outside the first quadrant.
    bool setCell(int col, int row, const QString &text);

    int colCount() const { return m_d->cols; }
    int rowCount() const { return m_d->rows; }
    void setColCount(int count) { m_d->cols = qMax(1, count); }
    void setRowCount(int count) { m_d->rows = qMax(1, count); }

    // Calls f(col, row) for every cell whose text differs between the two
    // grids, shown or not.
    template <class F> void forEachDifference(const CellGrid &other, F f) const;

    // The same size and the same text in every cell.
    bool operator==(const CellGrid &other) const
    {
        if (colCount() != other.colCount() || rowCount() != other.rowCount())
            return false;
        bool same = true;
        forEachDifference(other, [&same](int, int) { same = false; });
        return same;
    }

private:
    struct Data : QSharedData {
        int cols = 1;
        int rows = 1;
        // Texts are read in every inner loop of the algorithms: the block from
        // (0, 0) that the grid has used is a plain array, `stride` cells a row;
        // the rare text far outside it goes to `far`.
        std::vector<QString> dense;
        int stride = 0;
        int denseRows = 0;
        QHash<quint64, QString> far;
    };

    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    const QString &farCell(int col, int row) const;
    bool growDense(int col, int row);
    // Every cell that holds a text in either grid, each at least once.
    template <class F> void forEachWritten(F f) const;

    QSharedDataPointer<Data> m_d;
};

template <class F> void CellGrid::forEachWritten(F f) const
{
    const Data &d = *m_d;
    for (int r = 0; r < d.denseRows; ++r)
        for (int c = 0; c < d.stride; ++c)
            f(c, r);
    for (auto it = d.far.cbegin(); it != d.far.cend(); ++it)
        f(int(it.key() >> 32), int(quint32(it.key())));
}

template <class F> void CellGrid::forEachDifference(const CellGrid &other, F f) const
{
    if (m_d == other.m_d)
        return;
    // A cell written in only one grid is visited there; in both, twice: the
    // second visit of a pair is skipped by the first grid's own loop.
    forEachWritten([&](int c, int r) {
        if (cell(c, r) != other.cell(c, r))
            f(c, r);
    });
    other.forEachWritten([&](int c, int r) {
        const Data &d = *m_d;
        const bool seen = (c < d.stride && r < d.denseRows) || d.far.contains(key(c, r));
        if (!seen && cell(c, r) != other.cell(c, r))
            f(c, r);
    });
}

} // namespace platform
