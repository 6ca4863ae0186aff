/*
 * Converts between the tests' text notation for adjacency lists and cell grids, and builds graphs
 * in that notation. Text is read by notatedCells, whose cells listGrid writes; listsOf goes the
 * other way, and normalLists chains the two, so texts that differ only in the order of the lists
 * or in empty cells at their ends compare equal.
 */
#include "GraphText.h"

#include <QRandomGenerator>
#include <QStringList>

QList<NotatedCell> notatedCells(const QString &graph)
{
    QList<NotatedCell> cells;
    for (const QString &list : graph.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = list.indexOf(u':');
        // After "; " the list starts with a blank, hence the trimming. Rows count from 0, so "2:
        // 1" goes to row 1.
        const int row = list.left(colon).trimmed().toInt() - 1;
        QString rest = list.mid(colon + 1);
        if (rest.startsWith(u' '))
            rest.remove(0, 1); // any further blank belongs to the entry
        if (rest.isEmpty())
            continue;
        const QStringList entries = rest.split(QStringLiteral(", "));
        for (int i = 0; i < entries.size(); ++i)
            cells.append({i + 1, row, entries[i] == QLatin1String("_") ? QString() : entries[i]});
    }
    return cells;
}

platform::CellGrid listGrid(const QString &graph, int cols, int rows)
{
    platform::CellGrid grid(cols, rows);
    for (const NotatedCell &cell : notatedCells(graph))
        grid.setCell(cell.col, cell.row, cell.text);
    return grid;
}

QString listsOf(const platform::CellGrid &grid)
{
    QStringList lists;
    for (int r = 0; r < grid.rowCount(); ++r) {
        // Finds the last filled cell, so that a hole inside the list is shown and those after it
        // are not: 2, empty, 4, empty gives "2, _, 4". Column 0 is not part of the list.
        int last = grid.colCount() - 1;
        while (last >= 1 && grid.cell(last, r).isEmpty())
            --last;
        if (last < 1)
            continue;
        QStringList entries;
        for (int c = 1; c <= last; ++c)
            entries << (grid.cell(c, r).isEmpty() ? QStringLiteral("_") : grid.cell(c, r));
        lists << QStringLiteral("%1: %2").arg(r + 1).arg(entries.join(QStringLiteral(", ")));
    }
    return lists.join(QStringLiteral("; "));
}

QString normalLists(const QString &graph)
{
    return listsOf(listGrid(graph));
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

QString list(const QStringList &entries)
{
    return entries.join(QStringLiteral(", "));
}

QStringList repeated(const QStringList &pattern, int size)
{
    QStringList out;
    // The size so far picks the next text, so the last round may be cut short: a, b at size 3
    // gives a, b, a. The pattern must not be empty unless size is 0 or less.
    while (out.size() < size)
        out << pattern.at(out.size() % pattern.size());
    return out;
}

QString chainPast99()
{
    QStringList rows;
    for (int v = 1; v < 99; ++v)
        rows << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    rows << QStringLiteral("99: 100, 101");
    return rows.join(QStringLiteral("; "));
}

QString dataRows(const platform::CellGrid &grid, int firstRow)
{
    QStringList lines;
    for (int r = firstRow; r < grid.rowCount(); ++r) {
        QStringList cells;
        // Empty cells at the end are kept here, unlike in listsOf, so the width of the grid shows
        // in each line.
        for (int c = 1; c < grid.colCount(); ++c)
            cells << (grid.cell(c, r).isEmpty() ? QStringLiteral("_") : grid.cell(c, r));
        lines << cells.join(u' ');
    }
    return lines.join(u'/');
}

QString randomLists(quint32 seed, bool undirected)
{
    QRandomGenerator rng(seed);
    const int n = rng.bounded(3, 25);
    QList<QList<int>> lists(n + 1);
    // An edge that does not fit is dropped, not drawn again, so the graph may hold fewer than
    // `edges`. Lists stop at 13 entries, the columns 1 to 13 of listGrid's default grid.
    // Undirected graphs take no loop, since it would enter the same list twice.
    auto add = [&](int a, int b) {
        if (lists[a].size() >= 13 || lists[a].contains(b) || (undirected && (lists[b].size() >= 13 || a == b)))
            return;
        lists[a] << b;
        if (undirected)
            lists[b] << a;
    };
    add(1, 2);
    const int edges = rng.bounded(n, 3 * n);
    for (int k = 0; k < edges; ++k)
        add(rng.bounded(1, n + 1), rng.bounded(1, n + 1));
    QStringList parts;
    for (int v = 1; v <= n; ++v) {
        if (lists[v].isEmpty())
            continue;
        QStringList entries;
        for (int w : lists[v])
            entries << QString::number(w);
        parts << QStringLiteral("%1: %2").arg(v).arg(entries.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral("; "));
}
