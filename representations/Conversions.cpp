#include "representations/Conversions.h"

#include "platform/Convert.h"

#include <climits>

namespace representations {

using platform::ConversionError;
using platform::IntToStr;
using platform::tryStrToInt;

static const QString kOne = QStringLiteral("1");
static const QString kMinusOne = QStringLiteral("-1");
static const QString kZero = QStringLiteral("0");

namespace {
// A text that stops a conversion where it stands.
struct Failure {
    ConversionError error;
};

int toInt(const QString &text, int col = -1, int row = -1)
{
    const std::optional<int> value = tryStrToInt(text);
    if (!value)
        throw Failure{ConversionError{col, row, text}};
    return *value;
}
} // namespace

// A count plus its label row or column; a count of INT_MAX (an arc text typed
// after "OK") must not wrap round.
static int withLabels(int count)
{
    return count < INT_MAX ? count + 1 : count;
}

// Labels and "0" are written only where the grid has cells, so a count of 0
// or below writes nothing at all.
void setUpIncidenceGrid(CellGrid &inc, int n, int m)
{
    inc.setColCount(withLabels(n));
    inc.setRowCount(withLabels(m));
    const int cols = inc.colCount() - 1;
    const int rows = inc.rowCount() - 1;
    for (int j = 1; j <= cols; ++j)
        inc.setCell(j, 0, QStringLiteral("x") + IntToStr(j));
    for (int k = 1; k <= rows; ++k)
        inc.setCell(0, k, QStringLiteral("u") + IntToStr(k));
    for (int k = 1; k <= rows; ++k)
        for (int j = 1; j <= cols; ++j)
            inc.setCell(j, k, kZero);
}

void setUpAdjacencyGrid(CellGrid &adj, int n)
{
    adj.setColCount(withLabels(n));
    adj.setRowCount(withLabels(n));
    const int count = matrixVertexCount(adj);
    for (int i = 1; i <= count; ++i) {
        adj.setCell(i, 0, QStringLiteral("x") + IntToStr(i));
        adj.setCell(0, i, QStringLiteral("x") + IntToStr(i));
    }
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j)
            adj.setCell(j, i, kZero);
}

void setUpListGrid(CellGrid &list, int n)
{
    list.setColCount(withLabels(n));
    list.setRowCount(n);
    const int count = listVertexCount(list);
    for (int i = 1; i <= count; ++i)
        list.setCell(0, i - 1, IntToStr(i));
}

int matrixVertexCount(const CellGrid &matrix)
{
    return matrix.colCount() - 1;
}

int listVertexCount(const CellGrid &list)
{
    // A list grid shrunk to one cell has one row but no data column.
    return qMin(list.rowCount(), list.colCount() - 1);
}

bool incidenceArc(const CellGrid &inc, int k, int &from, int &to)
{
    from = 0;
    to = 0;
    const int n = matrixVertexCount(inc);
    for (int j = 1; j <= n; ++j) {
        const QString text = inc.cell(j, k);
        if (text == kMinusOne)
            from = j;
        else if (text == kOne)
            to = j;
    }
    if (from == 0 && to == 0)
        return false;
    if (from == 0)
        from = to;
    if (to == 0)
        to = from;
    return true;
}

// Calls arc(from, to) for every successor of every vertex, in list order. A
// row ends at its first value of 0 or less, or after its n-th cell.
template <class Arc> static void forEachListArc(const CellGrid &list, Arc arc)
{
    const int n = listVertexCount(list);
    for (int r = 0; r < n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const int v = toInt(list.cell(c, r), c, r);
            if (v <= 0)
                break;
            arc(r + 1, v);
        }
    }
}

// Rows of an incidence grid that can hold an arc.
static int arcRows(const CellGrid &inc)
{
    return inc.rowCount() - 1;
}

// Steps 2 to 4 of a conversion into the list grid: its size, its labels, and
// every data cell emptied.
static void clearListGrid(CellGrid &list, int n)
{
    setUpListGrid(list, n);
    const int count = listVertexCount(list);
    for (int r = 0; r < count; ++r)
        for (int c = 1; c <= count; ++c)
            list.setCell(c, r, QString());
}

// The incidence grid gets its columns before the arc count is converted, so a
// bad arc text leaves it sized across and otherwise untouched.
static void setUpIncidenceTarget(CellGrid &inc, int n, const QString &arcText)
{
    inc.setColCount(withLabels(n));
    setUpIncidenceGrid(inc, n, toInt(arcText));
}

// Writes arc k into the incidence grid: "-1" under its tail, then "1" under its
// head, so a loop keeps the "1". An arc past the last row, or a head with no
// column, is dropped.
static void writeIncidenceArc(CellGrid &inc, int k, int from, int to)
{
    if (k > arcRows(inc))
        return;
    const int n = matrixVertexCount(inc);
    if (from >= 1 && from <= n)
        inc.setCell(from, k, kMinusOne);
    if (to >= 1 && to <= n)
        inc.setCell(to, k, kOne);
}

static void adjacencyFromIncidence(const CellGrid &inc, CellGrid &adj, QList<Arc> &arcs)
{
    const int n = matrixVertexCount(inc);
    setUpAdjacencyGrid(adj, n);
    for (int k = 1; k <= arcRows(inc); ++k) {
        int from, to;
        if (incidenceArc(inc, k, from, to)) {
            arcs << Arc{from, to, k};
            adj.setCell(to, from, kOne);
        }
    }
}

static void adjacencyFromList(const CellGrid &list, CellGrid &adj, QList<Arc> &arcs)
{
    setUpAdjacencyGrid(adj, listVertexCount(list));
    const int n = matrixVertexCount(adj);
    forEachListArc(list, [&](int from, int to) {
        arcs << Arc{from, to};
        if (to <= n)
            adj.setCell(to, from, kOne);
    });
}

static void incidenceFromAdjacency(const CellGrid &adj, CellGrid &inc, const QString &arcText, QList<Arc> &arcs)
{
    const int n = qMin(matrixVertexCount(adj), adj.rowCount() - 1);
    setUpIncidenceTarget(inc, n, arcText);
    int k = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (adj.cell(j, i) == kOne) {
                arcs << Arc{i, j, k};
                writeIncidenceArc(inc, k++, i, j);
            }
        }
    }
}

static void incidenceFromList(const CellGrid &list, CellGrid &inc, const QString &arcText, QList<Arc> &arcs)
{
    setUpIncidenceTarget(inc, listVertexCount(list), arcText);
    int k = 1;
    forEachListArc(list, [&](int from, int to) {
        arcs << Arc{from, to, k};
        writeIncidenceArc(inc, k++, from, to);
    });
}

static void listFromIncidence(const CellGrid &inc, CellGrid &list, QList<Arc> &arcs)
{
    const int n = matrixVertexCount(inc);
    clearListGrid(list, n);
    const int count = listVertexCount(list);
    for (int k = 1; k <= arcRows(inc); ++k) {
        int from, to;
        if (!incidenceArc(inc, k, from, to))
            continue;
        arcs << Arc{from, to, k};
        if (from > count)
            continue;
        const QString head = IntToStr(to);
        for (int c = 1; c <= count; ++c) {
            const QString text = list.cell(c, from - 1);
            if (text == head)
                break;
            if (text.isEmpty()) {
                list.setCell(c, from - 1, head);
                break;
            }
        }
    }
    for (int r = 0; r < count; ++r) {
        for (int c = 1; c <= count; ++c) {
            const QString text = list.cell(c, r);
            if (text.isEmpty() || text == kZero) {
                list.setCell(c, r, kZero);
                break;
            }
        }
    }
}

static void listFromAdjacency(const CellGrid &adj, CellGrid &list, QList<Arc> &arcs)
{
    const int n = qMin(matrixVertexCount(adj), adj.rowCount() - 1);
    clearListGrid(list, n);
    const int count = listVertexCount(list);
    for (int i = 1; i <= count; ++i) {
        int next = 1;
        for (int j = 1; j <= count; ++j) {
            if (adj.cell(j, i) == kOne) {
                arcs << Arc{i, j};
                list.setCell(next++, i - 1, IntToStr(j));
            }
        }
        if (next <= count)
            list.setCell(next, i - 1, kZero);
    }
}

// Runs one conversion on a copy of the target; a failure keeps what it had
// written by then.
template <class Convert> static Conversion run(const CellGrid &target, Convert convert)
{
    Conversion c;
    c.target = target;
    try {
        convert(c.target, c.arcs);
    } catch (const Failure &f) {
        c.error = f.error;
    }
    return c;
}

Conversion incidenceToAdjacency(const CellGrid &inc, const CellGrid &adj)
{
    return run(adj, [&](CellGrid &t, QList<Arc> &arcs) { adjacencyFromIncidence(inc, t, arcs); });
}

Conversion listToAdjacency(const CellGrid &list, const CellGrid &adj)
{
    return run(adj, [&](CellGrid &t, QList<Arc> &arcs) { adjacencyFromList(list, t, arcs); });
}

Conversion adjacencyToIncidence(const CellGrid &adj, const CellGrid &inc, const QString &arcText)
{
    return run(inc, [&](CellGrid &t, QList<Arc> &arcs) { incidenceFromAdjacency(adj, t, arcText, arcs); });
}

Conversion listToIncidence(const CellGrid &list, const CellGrid &inc, const QString &arcText)
{
    return run(inc, [&](CellGrid &t, QList<Arc> &arcs) { incidenceFromList(list, t, arcText, arcs); });
}

Conversion incidenceToList(const CellGrid &inc, const CellGrid &list)
{
    return run(list, [&](CellGrid &t, QList<Arc> &arcs) { listFromIncidence(inc, t, arcs); });
}

Conversion adjacencyToList(const CellGrid &adj, const CellGrid &list)
{
    return run(list, [&](CellGrid &t, QList<Arc> &arcs) { listFromAdjacency(adj, t, arcs); });
}

QStringList listFileLines(const CellGrid &list)
{
    QStringList lines;
    const int n = listVertexCount(list);
    for (int r = 0; r < n; ++r) {
        QString line;
        for (int c = 1; c <= n; ++c)
            line += list.cell(c, r) + u' ';
        lines << IntToStr(r + 1) + QStringLiteral(" - ") + line;
    }
    return lines;
}

} // namespace representations
