#pragma once

#include <QList>
#include <QString>

// What a graph picture shows, as a plain value. The fields split in two:
// the structure (vertex names, edges' ends, labels and direction, the root and
// the ranks) decides where things go and needs a new layout; the marks
// (badges, the states of the vertices, edge styles, the legend) only change
// how the same layout is painted.
namespace picture {

enum class EdgeStyle {
    Normal,
    Followed, // bold: a traversal arc, a kept tree edge
    Faint,    // faint and dashed: a removed edge
    Current,  // highlighted: the arc being looked at
};

// A vertex's states tell apart in grey print too: visited is a grey fill,
// waiting a double outline, current a highlighted fill with a heavy outline
// (over the other two).
struct Vertex {
    QString name;         // drawn inside the circle, e.g. "7"
    QString badge;        // small text beside the circle, e.g. a visiting order; empty = none
    bool current = false; // the highlighted vertex
    bool faded = false;   // drawn in grey
    bool visited = false; // visited or reached by the algorithm so far
    bool waiting = false; // in the stack, the queue or the next level

    bool operator==(const Vertex &) const = default;
};

struct Edge {
    int from = 0; // indexes into Picture::vertices
    int to = 0;
    QString label; // e.g. "u3", may be empty
    bool directed = true;
    EdgeStyle style = EdgeStyle::Normal;

    bool operator==(const Edge &) const = default;
};

// One entry of the legend: a sample of a mark and what it means.
struct LegendEntry {
    enum class Mark {
        Visited,
        Waiting,
        Current, // the current vertex, with the arc or edge being read coming into it
        Kept,    // a bold edge
        Removed, // a faint dashed edge
    };
    Mark mark = Mark::Visited;
    QString text; // e.g. "in stiva"

    bool operator==(const LegendEntry &) const = default;
};

struct Picture {
    QList<Vertex> vertices;
    QList<Edge> edges;       // loops (from == to) and parallel edges allowed
    int root = -1;           // >= 0: laid out top-down from this vertex
    QList<QList<int>> ranks; // optional: vertices that share a rank, top to bottom
    // What the marks mean, painted as one line under the drawing; empty for none.
    QList<LegendEntry> legend;

    bool operator==(const Picture &) const = default;
};

// True when both need the same layout: they differ at most in their marks.
bool sameStructure(const Picture &a, const Picture &b);

// True when index names one of the picture's vertices. Layout and painting
// skip edges, roots and rank entries that name none.
bool isValidVertex(const Picture &p, int index);

} // namespace picture
