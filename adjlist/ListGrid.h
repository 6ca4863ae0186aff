#pragma once

#include "platform/CellGrid.h"

#include <QList>
#include <QString>

// The adjacency-list grid that labs 2, 3 and 4 share, as a value: row r holds
// the list of vertex r + 1, column 0 its label, columns 1 to 13 its entries.
// QtCore only: the algorithms read it without any widget.
namespace adjlist {

constexpr int kRows = 99;
constexpr int kCols = 14;
constexpr int kListCols = 13;

// The exercise's input, read from the grid in one pass: its cell texts.
using ListGrid = platform::CellGrid;

// A cell of a grid: column, row, both from 0.
struct CellPos {
    int col = -1;
    int row = -1;
    bool operator==(const CellPos &) const = default;
};

// One step of an algorithm's trace: its kind (each algorithm has its own),
// the vertex whose list it works on, the cell it reads or writes, and an
// index and a value whose meaning the kind gives.
template <class Kind> struct TraceStep {
    Kind kind;
    int vertex = 0;
    int col = -1;
    int row = -1;
    int index = -1;
    int value = 0;
    bool operator==(const TraceStep &) const = default;
};

// How a cell of a list reads, under StrToInt's rules: no entry, the vertex
// of a value, a whole number that names no vertex, or no whole number.
enum class EntryKind : quint8 { None, Vertex, NoVertex, NotANumber };
struct Entry {
    EntryKind kind = EntryKind::None;
    int vertex = 0;
    bool operator==(const Entry &) const = default;
};

// A walk's list (labs 2 and 3) ends at its first "" or "0".
bool endsList(const QString &text);

// Labs 2 and 3: "" and "0" are None (the list ends there); any other whole
// number is the vertex of its value ("00" is vertex 0, "-1" vertex -1, both
// leaves since no row has them); the rest is NotANumber.
Entry treeEntry(const QString &text);

// Lab 4: "" and digits of value 0 ("0", "00") are None (no neighbour, the list
// goes on); digits name the vertex of their value ("05" is 5); a whole number
// written otherwise ("-3", "+4", "$A", " 3") is NoVertex; the rest NotANumber.
Entry graphEntry(const QString &text);

// The lists' entries as the picture and the graph's export read them. An
// entry that names a vertex: the vertex whose list holds it (its row + 1), the
// vertex named, and its cell.
struct ListEntry {
    int from;
    int to;
    int col;
    int row;
};
// A cell that names no vertex, which is left out.
struct UnnamedCell {
    int col;
    int row;
    QString text;
};
struct ListEntries {
    QList<ListEntry> named;
    QList<UnnamedCell> unnamed;
};
// Every row's entries in list order, each cell read as the walks (`tree`) or
// the extraction read it: a walk's list ends at its first "" or "0", the
// extraction passes over them. Columns 1 to 13 of the first 99 rows.
ListEntries readListEntries(const ListGrid &grid, bool tree);
// "Celula (rindul 2, coloana 1): "x" nu este un numar de virf", the row
// counted from 1 as the grid shows it.
QString badCellMessage(int row, int col, const QString &text);

// One cell of a built-in example: column, row, text.
struct ExampleCell {
    int col;
    int row;
    const char *text;
};

// The example tree of labs 2 and 3 and the example graph of lab 4.
const QList<ExampleCell> &exampleTree();
const QList<ExampleCell> &exampleGraph();

// An empty 14 by 99 list grid holding the example's cells (no row labels).
ListGrid exampleGrid(const QList<ExampleCell> &example);

} // namespace adjlist
