#pragma once

#include "platform/stringgrid.h"

#include <QString>
#include <QStringList>

// The three ways lab 1 stores a directed graph, as cell texts of string grids,
// and the conversions between them. QtCore only: the window shows and hides the
// grids, these functions size, label and fill them. A conversion error of a
// list cell or of the arc-count text flies out of the function that meets it,
// leaving the target as far as it got.
namespace lab01 {

using platform::StringGridModel;

// n + 1 columns by m + 1 rows, "x1".. across, "u1".. down, "0" in every data cell.
void SetUpIncidenceGrid(StringGridModel &inc, int n, int m);
// n + 1 columns and rows, "x1".. on both edges, "0" in every data cell.
void SetUpAdjacencyGrid(StringGridModel &adj, int n);
// n + 1 columns by n rows, "1".. down column 0; the data cells keep their texts.
void SetUpListGrid(StringGridModel &list, int n);

// The number of vertices a grid holds, never more than it has data cells for.
int MatrixVertexCount(const StringGridModel &matrix);
int ListVertexCount(const StringGridModel &list);

// The arc of incidence row k (the last "-1" gives its tail, the last "1" its
// head, a single mark is a loop); false when the row has no mark.
bool IncidenceArc(const StringGridModel &inc, int k, int &from, int &to);

void IncidenceToAdjacency(const StringGridModel &inc, StringGridModel &adj);
void ListToAdjacency(const StringGridModel &list, StringGridModel &adj);
// m is arcText converted once the target has its columns. The grid gets m + 1
// rows, so m should be the count that "OK" accepted (at most 10).
void AdjacencyToIncidence(const StringGridModel &adj, StringGridModel &inc, const QString &arcText);
void ListToIncidence(const StringGridModel &list, StringGridModel &inc, const QString &arcText);
void IncidenceToList(const StringGridModel &inc, StringGridModel &list);
void AdjacencyToList(const StringGridModel &adj, StringGridModel &list);

// The lines of the saved adjacency list: "i - " then every data cell of row
// i - 1 followed by one blank.
QStringList ListFileLines(const StringGridModel &list);

} // namespace lab01
