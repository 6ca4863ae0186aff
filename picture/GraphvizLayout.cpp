/*
 * Turns a picture into placed vertices and routed edges, and DOT text into a graph, by calling
 * entry points looked up by name in a separately loaded module. For a layout, the engine is
 * settled first, the module fills a Layout with y growing upwards, and one last pass flips it for
 * the screen and measures its bounds. If the module is missing or reports failure, a plain grid
 * goes through that same pass. Nothing is kept here between calls.
 */
#include "picture/GraphvizLayout.h"

#include "formats/DotFault.h"
#include "picture/GraphShape.h"
#include "platform/Modules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace picture {

namespace {

using namespace shape;

using EngineEntry = bool (*)(const Picture &, GraphvizLayout::Engine, Layout &, QByteArray &);
using ReadDotEntry = bool (*)(const QByteArray &, formats::Graph &, formats::DotFault &);

// Graphviz, its libraries and its plugins come with the first layout, not
// with the program's start.
EngineEntry engineEntry()
{
    // The cast is unchecked, so EngineEntry must match the module's exported function exactly;
    // changing one means changing the other.
    return reinterpret_cast<EngineEntry>(platform::moduleEntry("tervalo_graphviz", "tervaloGraphvizLayout"));
}

// Graphviz's y grows upwards; the screen's downwards. Bounds hold every
// circle, spline point and label, so nothing painted falls outside them.
void toScreen(Layout &out)
{
    // The box starts inside out, so the first item added sets all four sides.
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    auto add = [&](const QPointF &centre, const QSizeF &size) {
        left = std::min(left, centre.x() - size.width() / 2);
        right = std::max(right, centre.x() + size.width() / 2);
        bottom = std::min(bottom, centre.y() - size.height() / 2);
        top = std::max(top, centre.y() + size.height() / 2);
    };
    for (const Layout::Node &n : std::as_const(out.nodes))
        add(n.centre, n.size);
    for (const Layout::Spline &s : std::as_const(out.edges)) {
        for (const QPointF &pt : s.points)
            add(pt, QSizeF(0, 0));
        // Unset arrow and label points must stay out of the box, or their default (0, 0) would
        // stretch it.
        if (s.hasArrowAtFrom)
            add(s.arrowAtFrom, QSizeF(0, 0));
        if (s.hasArrowAtTo)
            add(s.arrowAtTo, QSizeF(0, 0));
        if (s.hasLabel)
            add(s.labelCentre, s.labelSize);
    }
    // With nothing added, left is still above right; zeros keep infinities out of the flip and the
    // bounds.
    if (!(left <= right && bottom <= top))
        left = right = bottom = top = 0;
    // Needs the final top, so it comes after the measuring loops. With top 100 and bottom 20, y
    // 100 becomes 0 and y 20 becomes 80, the height of the bounds.
    auto flip = [top](QPointF &pt) { pt.setY(top - pt.y()); };
    for (Layout::Node &n : out.nodes)
        flip(n.centre);
    for (Layout::Spline &s : out.edges) {
        for (QPointF &pt : s.points)
            flip(pt);
        // These are flipped even when their flags are unset, so a point means something only where
        // its flag is true.
        flip(s.arrowAtFrom);
        flip(s.arrowAtTo);
        flip(s.labelCentre);
    }
    out.bounds = QRectF(left, 0, right - left, top - bottom);
}

// Places the vertices on a plain grid with straight edges: what is shown
// when Graphviz fails, so that the picture still says something.
Layout gridLayout(const Picture &p)
{
    Layout out;
    const int n = int(p.vertices.size());
    // Five vertices give ceil(2.24) = 3 columns: three in the first row, two in the second.
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    out.nodes.resize(n);
    for (int i = 0; i < n; ++i) {
        const double d = nodeDiameter(p.vertices[i].name);
        // Rows go down as negative y because toScreen flips them: with 3 columns, vertex 4 sits at
        // (60, -60), below vertex 1.
        out.nodes[i] = {QPointF(60.0 * (i % columns), -60.0 * (i / columns)), QSizeF(d, d)};
    }
    out.edges.resize(p.edges.size());
    for (int i = 0; i < p.edges.size(); ++i) {
        const Edge &e = p.edges[i];
        // A skipped edge keeps its slot with no points, so the list stays parallel to the
        // picture's edges and the edge is not drawn.
        if (!isValidVertex(p, e.from) || !isValidVertex(p, e.to) || e.from == e.to)
            continue;
        const QPointF a = out.nodes[e.from].centre, b = out.nodes[e.to].centre;
        // Control points at the thirds make the cubic a straight line: from x 0 to x 60 they lie
        // at 20 and 40.
        out.edges[i].points = {a, a + (b - a) / 3, a + (b - a) * 2 / 3, b};
    }
    // ok stays false here, which is how a caller tells the fallback from a real layout.
    out.engine = QStringLiteral("grid");
    toScreen(out);
    return out;
}

} // namespace

GraphvizLayout::Engine GraphvizLayout::chooseEngine(const Picture &picture)
{
    const UndirectedGraph u = undirected(picture);
    // Dot's time grows steeply with the edges beyond a spanning forest (its
    // crossing minimisation): on 99 vertices about 8 ms with 20 of them,
    // 20-25 ms with 40, 75 ms with 80 and 0.8 s with 97 (bench_picture).
    qsizetype usable = 0;
    for (const Edge &e : picture.edges)
        usable += isValidVertex(picture, e.from) && isValidVertex(picture, e.to);
    // A spanning forest has vertices minus components edges. For 99 connected vertices that is 98,
    // so without an order 138 usable edges leave 40 and still get Dot, while 139 get Sfdp.
    const qsizetype beyondForest = usable - (picture.vertices.size() - u.componentCount);
    // With a root or ranks, dot keeps a vertex's children in the order of
    // its edges only while no other edge pulls at them: past the trees, the
    // trees alone place the vertices.
    if (hasOrder(picture))
        return beyondForest == 0 ? Engine::Dot : Engine::Ranked;
    return beyondForest <= kDotExtraEdges ? Engine::Dot : Engine::Sfdp;
}

QString GraphvizLayout::engineName(Engine engine)
{
    switch (engine) {
    case Engine::Auto:
        return QStringLiteral("auto");
    case Engine::Dot:
        return QStringLiteral("dot");
    case Engine::Ranked:
        return QStringLiteral("dot+nop");
    case Engine::Neato:
        return QStringLiteral("neato");
    case Engine::Sfdp:
        return QStringLiteral("sfdp");
    }
    return {};
}

formats::GraphRead GraphvizLayout::readDot(const QByteArray &bytes)
{
    const auto entry =
        reinterpret_cast<ReadDotEntry>(platform::moduleEntry("tervalo_graphviz", "tervaloGraphvizReadDot"));
    formats::GraphRead read;
    formats::Graph graph;
    formats::DotFault fault;
    // Without an entry the call is skipped and fault stays as constructed; the switch below words
    // either kind of failure.
    if (entry && entry(bytes, graph, fault)) {
        read.graph = graph;
        return read;
    }
    QString message;
    switch (fault.kind) {
    case formats::DotFault::Kind::TooLarge:
        message =
            QCoreApplication::translate("GraphvizLayout", "Textul DOT are %1 de octeti; se citesc cel mult %2 KB.")
                .arg(bytes.size())
                .arg(formats::kMaxDotBytes / 1024);
        break;
    case formats::DotFault::Kind::NotText:
        message = QCoreApplication::translate("GraphvizLayout", "Textul DOT nu este un text (contine octeti nuli).");
        break;
    case formats::DotFault::Kind::TooDeep:
        message = QCoreApplication::translate("GraphvizLayout",
                                              "parantezele sint incluse una in alta prea adinc (cel mult %1).")
                      .arg(formats::kMaxDotDepth);
        break;
    case formats::DotFault::Kind::Syntax:
        message = QCoreApplication::translate("GraphvizLayout", "Graphviz nu poate citi textul DOT: %1")
                      .arg(QString::fromUtf8(fault.detail));
        break;
    case formats::DotFault::Kind::Empty:
        message = QCoreApplication::translate("GraphvizLayout", "Textul DOT nu contine niciun graf.");
        break;
    case formats::DotFault::Kind::None:
        message = QCoreApplication::translate("GraphvizLayout", "Graphviz nu poate fi incarcat.");
        break;
    }
    read.line = fault.line;
    read.error = exercise::lineMessage(fault.line, message);
    return read;
}

Layout GraphvizLayout::layout(const Picture &picture, Engine engine)
{
    // Auto is resolved before anything else, so the module gets a concrete engine and even an
    // empty picture records one.
    if (engine == Engine::Auto)
        engine = chooseEngine(picture);
    // An empty picture counts as a success and does not open the module; its edge list is still
    // sized to match the picture's.
    if (picture.vertices.isEmpty()) {
        Layout empty;
        empty.ok = true;
        empty.engine = engineName(engine);
        empty.edges.resize(picture.edges.size());
        return empty;
    }
    Layout out;
    QByteArray error;
    const EngineEntry entry = engineEntry();
    // Whatever a failed call left in out is dropped, as the grid is built afresh.
    if (!entry || !entry(picture, engine, out, error)) {
        if (entry)
            qWarning("Graphviz layout failed: %s", error.constData());
        return gridLayout(picture);
    }
    out.engine = engineName(engine);
    out.ok = true;
    // Must run exactly once per layout: a second pass would turn the picture upside down again.
    toScreen(out);
    return out;
}

} // namespace picture
