#pragma once

#include "formats/Graph.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace exercise {
struct Input;
}

// A lab's graph written for other programs: the edge list that students'
// own programs read ("n m", then a pair a line), the adjacency matrix,
// Graphviz DOT and GraphML. Every text is UTF-8 with LF line ends. QtCore
// only; the TikZ picture, which needs the picture's layout, is drawn above.
namespace formats {

enum class ExportFormat : quint8 { EdgeList, Matrix, Dot, GraphMl, Tikz };

// The graph of an input, as its picture draws it.
struct LabGraph {
    Graph graph;
    // One line for each cell that names no vertex and was left out, as the
    // picture's status line names the first one.
    QStringList skipped;
    // The input shows no graph yet (the title panel is still up).
    bool notEntered = false;
};

// Labs 2 and 3: the tree's arcs, each list read as the walks read it, in
// list order. Lab 4: the undirected graph, each edge once, from the end whose
// list names it first, in an order that gives every list back in its own
// order to a reader that writes each edge into both lists (where one order
// can: three lists that go round cannot). Lab 1: the directed graph of the
// grid on view.
// The vertices are 1 to the highest numbered one that has a list (all n of
// lab 1), then any other named vertex (0, -1, 150) in increasing order.
LabGraph graphOfInput(const exercise::Input &input);

// "n m", then "x y" a line, the vertices numbered 1..n in the graph's order.
QByteArray edgeListText(const Graph &graph);
// "n", then n rows of n 0s and 1s separated by spaces: 1 where an arc (or
// an edge, both ways) joins the row's vertex to the column's.
QByteArray matrixText(const Graph &graph);
// A digraph (or a graph when undirected): the vertices declared in order,
// then the arcs in order, each name quoted where DOT needs it.
QByteArray dotText(const Graph &graph);
// GraphML in its standard namespace, a node a vertex with its name as id,
// the edges in order.
QByteArray graphMlText(const Graph &graph);

// The numbers the edge list and the matrix give the vertices, when they are
// not the vertices' own names ("150 -> 12, -1 -> 13"); empty otherwise.
QString renumbering(const Graph &graph);

// The text writers; nothing for TikZ.
std::optional<QByteArray> textOf(const Graph &graph, ExportFormat format);

// "lista", "matrice", "dot", "graphml", "tikz", as the command line names them.
std::optional<ExportFormat> formatNamed(const QString &name);
QString nameOf(ExportFormat format);
// The format a file name's extension names: .txt and .in the edge list,
// .dot and .gv DOT, .graphml GraphML, .tex TikZ; nothing for another.
std::optional<ExportFormat> exportFormatOfFileName(const QString &fileName);
// The extension a file of the format gets when its name has none.
QString extensionOf(ExportFormat format);

} // namespace formats
