#include "platform/CellGrid.h"

namespace platform {

namespace {
const QString kNoText;
// Largest plain array kept for one grid, in cells; writes beyond it go to the
// far cells, so no text written far away can exhaust memory.
constexpr qint64 kMaxDenseCells = 1 << 16;
} // namespace

CellGrid::CellGrid(int cols, int rows) : m_d(new Data)
{
    setColCount(cols);
    setRowCount(rows);
}

const QString &CellGrid::farCell(int col, int row) const
{
    if (col < 0 || row < 0 || m_d->far.isEmpty())
        return kNoText;
    const auto it = m_d->far.constFind(key(col, row));
    return it == m_d->far.cend() ? kNoText : *it;
}

// Widens the array to take in the cell (and the grid's own size where that
// fits), keeping every text where it was; false when it would grow too large.
bool CellGrid::growDense(int col, int row)
{
    Data &d = *m_d;
    // 64 bits, as a cell may stand at the largest int.
    qint64 stride = qMax<qint64>(qMax(d.stride, d.cols), qint64(col) + 1);
    qint64 rows = qMax<qint64>(qMax(d.denseRows, d.rows), qint64(row) + 1);
    if (stride * rows > kMaxDenseCells) {
        // A very large grid: only as far as the texts written reach.
        stride = qMax<qint64>(d.stride, qint64(col) + 1);
        rows = qMax<qint64>(d.denseRows, qint64(row) + 1);
        if (stride * rows > kMaxDenseCells)
            return false;
    }
    std::vector<QString> dense(std::size_t(stride) * std::size_t(rows));
    for (int r = 0; r < d.denseRows; ++r)
        for (int c = 0; c < d.stride; ++c)
            dense[std::size_t(r) * stride + c].swap(d.dense[std::size_t(r) * d.stride + c]);
    for (auto it = d.far.begin(); it != d.far.end();) {
        const int c = int(it.key() >> 32);
        const int r = int(quint32(it.key()));
        if (c < stride && r < rows) {
            dense[std::size_t(r) * stride + c] = it.value();
            it = d.far.erase(it);
        } else {
            ++it;
        }
    }
    d.dense.swap(dense);
    d.stride = int(stride);
    d.denseRows = int(rows);
    return true;
}

bool CellGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0)
        return false;
    Data &d = *m_d;
    if (col < d.stride && row < d.denseRows)
        d.dense[std::size_t(row) * d.stride + col] = text;
    else if (text.isEmpty())
        d.far.remove(key(col, row));
    else if (growDense(col, row))
        m_d->dense[std::size_t(row) * m_d->stride + col] = text;
    else
        d.far.insert(key(col, row), text);
    return true;
}

} // namespace platform
