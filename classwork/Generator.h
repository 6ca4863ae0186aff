#pragma once

#include "adjlist/ListGrid.h"
#include "classwork/Code.h"
#include "platform/CellGrid.h"

#include <QList>

// The graph of an exercise code, as the exercise's grids hold it. The same
// code gives the same graph everywhere (see Random.h). QtCore only.
namespace classwork {

// Labs 2 and 3: a tree rooted at 1 of `size` vertices, numbered 1 to size,
// the other numbers shuffled. Each edge is listed once, under the parent, its
// children from column 1 without gaps, at most kMaxChildren of them, in the
// order they were drawn (not sorted, so the walks' column order matters).
constexpr int kMaxChildren = 4;
// Lab 4: a connected undirected graph of `size` vertices: a random tree plus
// 1 to max(2, size / 3) more edges, so at least one cycle. Each edge is
// listed at both ends, in shuffled order, no self-loops, no repeats, at most
// kMaxDegree entries a list (below the grid's 13, for a readable picture).
constexpr int kMaxDegree = 5;

// The 14 by 99 list grid of labs 2 to 4 (no row labels, as the exercise's
// grid reads after "Introducere date"); an empty one for lab 1 or a code
// that cannot be written.
adjlist::ListGrid listGridOfCode(const Code &code);

// Lab 1: a directed graph of n vertices and m arcs, n = size and m between
// n - 1 and 10 (at most n * n, what the list grid can hold). Its arcs join
// every vertex (as an undirected graph it is connected); now and then one is
// a loop or a copy of another (a parallel arc). The arcs are in the order of
// the incidence matrix's rows; no vertex has more than n of them.
struct Arc {
    int from = 0;
    int to = 0;
    bool operator==(const Arc &) const = default;
};
struct DirectedGraph {
    int n = 0;
    int m = 0;
    QList<Arc> arcs;
    bool operator==(const DirectedGraph &) const = default;
};
// Lab 1's graph; n = m = 0 for another lab or a code that cannot be written.
DirectedGraph directedGraphOfCode(const Code &code);

// The graph in each of lab 1's grids, as its method's "OK" sets the grid up
// (representations::SetUp*Grid) with the graph typed in:
// - the incidence matrix: row k is arc k, "-1" under its tail and "1" under
//   its head, a loop a single "1";
// - the adjacency matrix: "1" in row i, column j for an arc from i to j (a
//   parallel arc shows once: the matrix cannot hold it);
// - the adjacency list: row i - 1 lists the heads of vertex i's arcs in arc
//   order, a parallel arc twice, then "0" where a cell is left.
platform::CellGrid incidenceGrid(const DirectedGraph &graph);
platform::CellGrid adjacencyGrid(const DirectedGraph &graph);
platform::CellGrid listGrid(const DirectedGraph &graph);

} // namespace classwork
