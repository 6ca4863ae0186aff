#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

// A graph as it travels between Tervalo and other programs' formats: the
// vertices' names and the arcs (or edges) in the order the source gives
// them. The readers of every format give one, the writers take one, and a
// lab's input is made of one or gives one. QtCore only.
namespace formats {

struct Graph {
    // How the source pairs its vertices. `Pairs`: each arc is one line, one
    // edge or one element of the source (an edge list, DOT, GraphML), so a
    // lab of undirected graphs writes it into both vertices' lists. `Lists`:
    // the source holds each vertex's whole list (a list text, an adjacency
    // matrix), so every lab takes the arcs as they stand.
    enum class Source : quint8 { Pairs, Lists };

    // Vertex i's name, from 0. A graph whose vertices are 1..n in order is
    // named "1".."n".
    QStringList names;
    // (from, to) as indices into `names`, in the source's order; within one
    // vertex, the order of its list.
    QList<QPair<int, int>> arcs;
    Source source = Source::Pairs;
    // What the source says of its edges: false for an undirected DOT `graph`
    // or a GraphML edgedefault="undirected"; a format that does not say is
    // directed.
    bool directed = true;

    bool operator==(const Graph &) const = default;
};

} // namespace formats
