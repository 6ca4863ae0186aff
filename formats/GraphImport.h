#pragma once

#include "exercise/ExerciseFile.h"
#include "formats/Graph.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Graphs that students and teachers hold in other programs' formats, read
// into the lab in front: the homework's edge list ("graf.in"), an adjacency
// matrix, lab 1's list text, GraphML and (through the picture layer, which
// holds Graphviz) DOT. Every reader takes bytes, from a file or pasted, and
// gives a graph or a Romanian message that names the line at fault. QtCore
// only.
namespace formats {

enum class Format : quint8 {
    Exercise, // the program's own exercise file
    ListText, // lab 1's saved list: "i - ..." lines
    EdgeList, // "n m", then m lines "x y"
    Matrix,   // "n" (optional), then n rows of n values 0 or 1
    Dot,
    GraphMl,
};

// What reading a graph gives: the graph, or why there is none.
struct GraphRead {
    std::optional<Graph> graph;
    QString error; // "Linia 3: ...", or a fault of the whole text
    int line = 0;  // the line at fault, from 1; 0 for the whole text
};

// More vertices than any lab holds by far, but few enough to read at once.
constexpr int kMaxReadVertices = 9999;

GraphRead readEdgeList(const QByteArray &bytes);
GraphRead readMatrix(const QByteArray &bytes);
// The list text as a graph: every cell a vertex 1..n, a "0" ends a list.
GraphRead readListGraph(const QByteArray &bytes);
// GraphML's first graph; a DTD (and so any entity it would declare) is refused.
GraphRead readGraphMl(const QByteArray &bytes);

// The format a file's name gives (.dot, .gv, .graphml, .xml); none for the
// names whose format its content tells (.in, .txt, .tervalo, any other).
std::optional<Format> formatOfFileName(const QString &fileName);
// The format the text is written in, by its first words and lines; none
// when it is none of them.
std::optional<Format> sniffFormat(const QByteArray &bytes);

// DOT is read by Graphviz, in the picture layer; the core is handed its reader.
using DotReader = std::function<GraphRead(const QByteArray &)>;

// A graph as the input of a lab, through the lab's kind: labs of a list
// grid get each vertex's row with its list in order, "Introducere date"
// done; lab 1 the adjacency method for a matrix, its list method for any
// other format, its counts set. An arc given as a pair becomes an edge in
// both lists where the lab's graph or the source is undirected; an arc
// that a list already holds is not written again. A graph larger than the
// lab holds gets a message that names the limit.
struct Import {
    std::optional<exercise::Input> input;
    QString error;
    // "a -> 1, b -> 2, ...": how vertices not named 1..n were numbered; empty
    // when every vertex kept its number.
    QString renaming;
};
Import graphInput(const Graph &graph, exercise::Lab lab, Format format);

// Bytes of any readable format into the lab in front: `byName` is what the
// file's name says, if anything; a text that no format claims is read as a
// list text when `asListText` (as a file always was), else refused. A file
// of the program's own format opens into the lab it names.
Import importBytes(const QByteArray &bytes, std::optional<Format> byName, exercise::Lab front, const DotReader &dot,
                   bool asListText);

// The graph formats' entry of the open dialog's filter.
QString graphFilter();

} // namespace formats
