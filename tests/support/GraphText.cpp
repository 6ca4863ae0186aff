#include "GraphText.h"

#include <QStringList>

QList<NotatedCell> notatedCells(const QString &graph)
{
    QList<NotatedCell> cells;
    for (const QString &list : graph.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = list.indexOf(u':');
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
