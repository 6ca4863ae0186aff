#pragma once

#include "formats/GraphImport.h"
#include "picture/Picture.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace picture {

// Where the parts of a picture go, in points, y growing downwards, inside
// `bounds`. Lists run parallel to the picture's vertices and edges.
struct Layout {
    struct Node {
        QPointF centre;
        QSizeF size; // the circle's box
    };
    struct Spline {
        // Cubic bezier pieces: p0, c1, c2, p1, c1, c2, p2, ... (3k + 1 points),
        // from the edge's `from` end to its `to` end. Empty: not drawn.
        QList<QPointF> points;
        // Where an arrow's tip touches a circle; the arrow spans from the
        // spline's end to it.
        bool hasArrowAtFrom = false;
        QPointF arrowAtFrom;
        bool hasArrowAtTo = false;
        QPointF arrowAtTo;
        bool hasLabel = false;
        QPointF labelCentre;
        QSizeF labelSize;
    };

    QRectF bounds;
    QList<Node> nodes;
    QList<Spline> edges;
    QString engine; // the Graphviz engine that placed the vertices, for the record
    bool ok = false;
};

// The one way to Graphviz. Graphviz is called from a module of its own
// (picture/graphviz), opened with the first layout so that start-up loads
// neither Graphviz nor its plugins; Graphviz keeps global state and is not
// thread-safe, so the module lays out one picture at a time.
class GraphvizLayout {
public:
    enum class Engine {
        Auto,   // chosen from the picture's shape, see chooseEngine
        Dot,    // layered, every edge placed and routed by dot
        Ranked, // dot on a spanning tree and the ranks, then every edge routed over those places
        Neato,  // spring model
        Sfdp,   // multilevel spring model
    };

    // The layout of the picture's structure (its marks do not matter).
    // Never throws; on a Graphviz failure the result has ok == false and the
    // vertices on a plain grid.
    static Layout layout(const Picture &picture, Engine engine = Engine::Auto);

    // A DOT text read by Graphviz's own parser, in the same module: the
    // graph, or a Romanian message that names the line where Graphviz
    // names one. Never throws, never writes to stderr.
    static formats::GraphRead readDot(const QByteArray &bytes);

    // The engine Auto picks for a picture.
    static Engine chooseEngine(const Picture &picture);
    static QString engineName(Engine engine);

    // The most edges beyond a spanning forest that dot lays out in time.
    static constexpr int kDotExtraEdges = 40;

    // The text sizes, in points, that the circles and label boxes are made for.
    static constexpr double kNodeFontSize = 11.0;
    static constexpr double kLabelFontSize = 9.0;
};

} // namespace picture
