#pragma once

#include "platform/CellGrid.h"

#include <QString>
#include <QStringList>

// One text notation for the adjacency lists of every test:
//   "1: 2, 5, 7; 2: 1, _, 4"
// lists separated by "; ", each "vertex: entries", the entries in column
// order from column 1 separated by ", ", "_" for an empty cell. After the
// colon one blank is dropped: any further blank belongs to the entry, so
// "2:  3" holds " 3". Vertices whose list is empty are left out.

// A list grid (14 columns, 99 rows unless told) holding the lists.
platform::CellGrid listGrid(const QString &graph, int cols = 14, int rows = 99);
// Empties columns 1 on of every row of the grid, then writes the lists.
template <class Grid> void setLists(Grid &grid, const QString &graph);
// The lists of the grid in the notation; empty cells at a list's end are not shown.
QString listsOf(const platform::CellGrid &grid);
// The notation as listsOf writes it back.
QString normalLists(const QString &graph);

// Lab 1's grids: rows of cells from column 1 of `firstRow` on, "/" between
// rows, "_" for an empty cell: "0 1 1 0/0 0 1 0".
template <class Grid> void setDataRows(Grid &grid, int firstRow, const QString &rows);
QString dataRows(const platform::CellGrid &grid, int firstRow);

// Test data: "1 2 4" as a list of texts; the numbers from..to as texts; a
// list's entries in the notation; `pattern` repeated up to `size` texts.
QStringList words(const char *text);
QStringList numbers(int from, int to);
QString list(const QStringList &entries);
QStringList repeated(const QStringList &pattern, int size);
// 1 -> 2 -> ... -> 99, and vertex 99 lists 100 and 101: a 100th vertex.
QString chainPast99();
// A random graph of 3 to 24 vertices in the notation: vertex 1 lists 2 first,
// so that no lab finds it trivial; undirected, both ends list an edge.
QString randomLists(quint32 seed, bool undirected);

// The cells the notation names, for writing them anywhere: column, row, text.
struct NotatedCell {
    int col;
    int row;
    QString text;
};
QList<NotatedCell> notatedCells(const QString &graph);

template <class Grid> void setLists(Grid &grid, const QString &graph)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 1; c < grid.colCount(); ++c)
            grid.setCell(c, r, QString());
    for (const NotatedCell &cell : notatedCells(graph))
        grid.setCell(cell.col, cell.row, cell.text);
}

template <class Grid> void setDataRows(Grid &grid, int firstRow, const QString &rows)
{
    const QStringList lines = rows.split(u'/');
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(u' ', Qt::SkipEmptyParts);
        for (int c = 0; c < cells.size(); ++c)
            grid.setCell(c + 1, r + firstRow, cells[c] == u"_" ? QString() : cells[c]);
    }
}
