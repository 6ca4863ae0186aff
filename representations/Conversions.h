#pragma once

#include "platform/CellGrid.h"
#include "platform/Convert.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The three ways lab 1 stores a directed graph, as cell texts of grids, and
// the conversions between them as pure functions from grid values. QtCore
// only: the window shows and hides the grids and applies what these return.
namespace representations {

using platform::CellGrid;

// n + 1 columns by m + 1 rows, "x1".. across, "u1".. down, "0" in every data cell.
void setUpIncidenceGrid(CellGrid &inc, int n, int m);
// n + 1 columns and rows, "x1".. on both edges, "0" in every data cell.
void setUpAdjacencyGrid(CellGrid &adj, int n);
// n + 1 columns by n rows, "1".. down column 0; the data cells keep their texts.
void setUpListGrid(CellGrid &list, int n);

// The number of vertices a grid holds, never more than it has data cells for.
int matrixVertexCount(const CellGrid &matrix);
int listVertexCount(const CellGrid &list);

// The arc of incidence row k (the last "-1" gives its tail, the last "1" its
// head, a single mark is a loop); false when the row has no mark.
bool incidenceArc(const CellGrid &inc, int k, int &from, int &to);

// An arc as a conversion reads it from its source, with the number it has
// there (its incidence row, or its place in the target's arc count; 0 when
// it has none).
struct Arc {
    int from;
    int to;
    int number = 0;
    bool operator==(const Arc &) const = default;
};

// What a conversion does: the target grid as it leaves it, the arcs it read
// in order, and the conversion error that stopped it (the target then holds
// what was written before, and an arc text that fails leaves the target
// widened and otherwise as it was).
struct Conversion {
    CellGrid target;
    QList<Arc> arcs;
    std::optional<platform::ConversionError> error;
};

// Each builds the target from the current target value (texts outside the
// new size stay) and the source.
Conversion incidenceToAdjacency(const CellGrid &inc, const CellGrid &adj);
Conversion listToAdjacency(const CellGrid &list, const CellGrid &adj);
// m is arcText converted once the target has its columns. The grid gets m + 1
// rows, so m should be the count that "OK" accepted (at most 10).
Conversion adjacencyToIncidence(const CellGrid &adj, const CellGrid &inc, const QString &arcText);
Conversion listToIncidence(const CellGrid &list, const CellGrid &inc, const QString &arcText);
Conversion incidenceToList(const CellGrid &inc, const CellGrid &list);
Conversion adjacencyToList(const CellGrid &adj, const CellGrid &list);

// The lines of the saved adjacency list: "i - " then every data cell of row
// i - 1 followed by one blank.
QStringList listFileLines(const CellGrid &list);

} // namespace representations
