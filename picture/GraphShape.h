#pragma once

#include "picture/Picture.h"

#include <QList>
#include <QString>

// What the layout's two sides share: the program, which chooses the engine
// and lays a picture on a grid when Graphviz cannot, and the Graphviz
// module, which it opens with the first layout.
namespace picture::shape {

// The box a vertex's circle needs for its name at kNodeFontSize.
double nodeDiameter(const QString &name);

struct UndirectedGraph {
    QList<QList<int>> neighbours; // per vertex: edge indexes
    QList<int> components;        // per vertex: its component number
    int componentCount = 0;
};
UndirectedGraph undirected(const Picture &p);

// The edges of breadth-first trees, from the root first and then from every
// vertex not yet reached, each marked with the end nearer its tree's root.
// Edges outside the trees are -1. The arcs leaving a vertex come first, so
// that what a list names hangs under its vertex in the list's order.
QList<int> treeParents(const Picture &p, const UndirectedGraph &u);

// A root or ranks to lay the picture out from.
bool hasOrder(const Picture &p);

// Each vertex's declared rank, -1 for none; a vertex named twice keeps its
// first.
QList<int> declaredRanks(const Picture &p);

} // namespace picture::shape
