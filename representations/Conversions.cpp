#include "representations/Conversions.h"

#include "platform/convert.h"

#include <climits>

namespace lab01 {

using platform::IntToStr;
using platform::StrToInt;

static const QString kOne = QStringLiteral("1");
static const QString kMinusOne = QStringLiteral("-1");
static const QString kZero = QStringLiteral("0");

// A grid filled cell by cell signals its change once, at the end; a conversion
// error still leaves every cell written so far shown.
using Batch = StringGridModel::BatchUpdate;

// A count plus its label row or column; a count of INT_MAX (an arc text typed
// after "OK") must not wrap round.
static int withLabels(int count)
{
    return count < INT_MAX ? count + 1 : count;
}

// Labels and "0" are written only where the grid has cells, so a count of 0
// or below writes nothing at all.
void SetUpIncidenceGrid(StringGridModel &inc, int n, int m)
{
    const Batch batch(inc);
    inc.SetColCount(withLabels(n));
    inc.SetRowCount(withLabels(m));
    const int cols = inc.ColCount() - 1;
    const int rows = inc.RowCount() - 1;
    for (int j = 1; j <= cols; ++j)
        inc.SetCell(j, 0, QStringLiteral("x") + IntToStr(j));
    for (int k = 1; k <= rows; ++k)
        inc.SetCell(0, k, QStringLiteral("u") + IntToStr(k));
    for (int k = 1; k <= rows; ++k)
        for (int j = 1; j <= cols; ++j)
            inc.SetCell(j, k, kZero);
}

void SetUpAdjacencyGrid(StringGridModel &adj, int n)
{
    const Batch batch(adj);
    adj.SetColCount(withLabels(n));
    adj.SetRowCount(withLabels(n));
    const int count = MatrixVertexCount(adj);
    for (int i = 1; i <= count; ++i) {
        adj.SetCell(i, 0, QStringLiteral("x") + IntToStr(i));
        adj.SetCell(0, i, QStringLiteral("x") + IntToStr(i));
    }
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j)
            adj.SetCell(j, i, kZero);
}

void SetUpListGrid(StringGridModel &list, int n)
{
    const Batch batch(list);
    list.SetColCount(withLabels(n));
    list.SetRowCount(n);
    const int count = ListVertexCount(list);
    for (int i = 1; i <= count; ++i)
        list.SetCell(0, i - 1, IntToStr(i));
}

int MatrixVertexCount(const StringGridModel &matrix)
{
    return matrix.ColCount() - 1;
}

int ListVertexCount(const StringGridModel &list)
{
    // A list grid shrunk to one cell has one row but no data column.
    return qMin(list.RowCount(), list.ColCount() - 1);
}

bool IncidenceArc(const StringGridModel &inc, int k, int &from, int &to)
{
    from = 0;
    to = 0;
    const int n = MatrixVertexCount(inc);
    for (int j = 1; j <= n; ++j) {
        const QString text = inc.Cell(j, k);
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
template <class Arc> static void forEachListArc(const StringGridModel &list, Arc arc)
{
    const int n = ListVertexCount(list);
    for (int r = 0; r < n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const int v = StrToInt(list.Cell(c, r));
            if (v <= 0)
                break;
            arc(r + 1, v);
        }
    }
}

// Rows of an incidence grid that can hold an arc.
static int arcRows(const StringGridModel &inc)
{
    return inc.RowCount() - 1;
}

// Steps 2 to 4 of a conversion into the list grid: its size, its labels, and
// every data cell emptied.
static void clearListGrid(StringGridModel &list, int n)
{
    SetUpListGrid(list, n);
    const int count = ListVertexCount(list);
    for (int r = 0; r < count; ++r)
        for (int c = 1; c <= count; ++c)
            list.SetCell(c, r, QString());
}

// The incidence grid gets its columns before the arc count is converted, so a
// bad arc text leaves it sized across and otherwise untouched.
static void setUpIncidenceTarget(StringGridModel &inc, int n, const QString &arcText)
{
    inc.SetColCount(withLabels(n));
    SetUpIncidenceGrid(inc, n, StrToInt(arcText));
}

// Writes arc k into the incidence grid: "-1" under its tail, then "1" under its
// head, so a loop keeps the "1". An arc past the last row, or a head with no
// column, is dropped.
static void writeIncidenceArc(StringGridModel &inc, int k, int from, int to)
{
    if (k > arcRows(inc))
        return;
    const int n = MatrixVertexCount(inc);
    if (from >= 1 && from <= n)
        inc.SetCell(from, k, kMinusOne);
    if (to >= 1 && to <= n)
        inc.SetCell(to, k, kOne);
}

void IncidenceToAdjacency(const StringGridModel &inc, StringGridModel &adj)
{
    const Batch batch(adj);
    const int n = MatrixVertexCount(inc);
    SetUpAdjacencyGrid(adj, n);
    for (int k = 1; k <= arcRows(inc); ++k) {
        int from, to;
        if (IncidenceArc(inc, k, from, to))
            adj.SetCell(to, from, kOne);
    }
}

void ListToAdjacency(const StringGridModel &list, StringGridModel &adj)
{
    const Batch batch(adj);
    SetUpAdjacencyGrid(adj, ListVertexCount(list));
    const int n = MatrixVertexCount(adj);
    forEachListArc(list, [&](int from, int to) {
        if (to <= n)
            adj.SetCell(to, from, kOne);
    });
}

void AdjacencyToIncidence(const StringGridModel &adj, StringGridModel &inc, const QString &arcText)
{
    const Batch batch(inc);
    const int n = qMin(MatrixVertexCount(adj), adj.RowCount() - 1);
    setUpIncidenceTarget(inc, n, arcText);
    int k = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (adj.Cell(j, i) == kOne)
                writeIncidenceArc(inc, k++, i, j);
        }
    }
}

void ListToIncidence(const StringGridModel &list, StringGridModel &inc, const QString &arcText)
{
    const Batch batch(inc);
    setUpIncidenceTarget(inc, ListVertexCount(list), arcText);
    int k = 1;
    forEachListArc(list, [&](int from, int to) { writeIncidenceArc(inc, k++, from, to); });
}

void IncidenceToList(const StringGridModel &inc, StringGridModel &list)
{
    const Batch batch(list);
    const int n = MatrixVertexCount(inc);
    clearListGrid(list, n);
    const int count = ListVertexCount(list);
    for (int k = 1; k <= arcRows(inc); ++k) {
        int from, to;
        if (!IncidenceArc(inc, k, from, to) || from > count)
            continue;
        const QString head = IntToStr(to);
        for (int c = 1; c <= count; ++c) {
            const QString text = list.Cell(c, from - 1);
            if (text == head)
                break;
            if (text.isEmpty()) {
                list.SetCell(c, from - 1, head);
                break;
            }
        }
    }
    for (int r = 0; r < count; ++r) {
        for (int c = 1; c <= count; ++c) {
            const QString text = list.Cell(c, r);
            if (text.isEmpty() || text == kZero) {
                list.SetCell(c, r, kZero);
                break;
            }
        }
    }
}

void AdjacencyToList(const StringGridModel &adj, StringGridModel &list)
{
    const Batch batch(list);
    const int n = qMin(MatrixVertexCount(adj), adj.RowCount() - 1);
    clearListGrid(list, n);
    const int count = ListVertexCount(list);
    for (int i = 1; i <= count; ++i) {
        int next = 1;
        for (int j = 1; j <= count; ++j) {
            if (adj.Cell(j, i) == kOne)
                list.SetCell(next++, i - 1, IntToStr(j));
        }
        if (next <= count)
            list.SetCell(next, i - 1, kZero);
    }
}

QStringList ListFileLines(const StringGridModel &list)
{
    QStringList lines;
    const int n = ListVertexCount(list);
    for (int r = 0; r < n; ++r) {
        QString line;
        for (int c = 1; c <= n; ++c)
            line += list.Cell(c, r) + u' ';
        lines << IntToStr(r + 1) + QStringLiteral(" - ") + line;
    }
    return lines;
}

} // namespace lab01
