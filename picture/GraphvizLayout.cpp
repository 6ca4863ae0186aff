#include "picture/GraphvizLayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QQueue>
#include <algorithm>
#include <cmath>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <mutex>
#include <numeric>

namespace picture {

namespace {

std::mutex g_lock; // Graphviz's globals: one layout at a time
QByteArray g_lastError;

int collectError(char *message)
{
    g_lastError += message;
    return 0;
}

// Made on first use: loading the plugins is not start-up's business.
GVC_t *context()
{
    static GVC_t *gvc = [] {
        agseterrf(collectError);
        agseterr(AGERR);
        return gvContext();
    }();
    return gvc;
}

// The box a vertex's circle needs for its name at kNodeFontSize.
double nodeDiameter(const QString &name)
{
    return std::max(24.0, 6.4 * double(name.size()) + 12.0);
}

// Graphviz only sizes the label; the text itself is painted by Qt. So no
// text of the student's ever reaches Graphviz: a run of digits as wide.
QByteArray labelStandIn(const QString &label)
{
    return QByteArray(std::min<qsizetype>(label.size(), 24), '0');
}

struct UndirectedGraph {
    QList<QList<int>> neighbours; // per vertex: edge indexes
    QList<int> components;        // per vertex: its component number
    int componentCount = 0;
};

UndirectedGraph undirected(const Picture &p)
{
    UndirectedGraph u;
    const int n = int(p.vertices.size());
    u.neighbours.resize(n);
    for (int i = 0; i < p.edges.size(); ++i) {
        const Edge &e = p.edges[i];
        if (!isValidVertex(p, e.from) || !isValidVertex(p, e.to))
            continue;
        u.neighbours[e.from].append(i);
        if (e.to != e.from)
            u.neighbours[e.to].append(i);
    }
    u.components.fill(-1, n);
    for (int s = 0; s < n; ++s) {
        if (u.components[s] >= 0)
            continue;
        QQueue<int> queue;
        queue.enqueue(s);
        u.components[s] = u.componentCount;
        while (!queue.isEmpty()) {
            const int v = queue.dequeue();
            for (int ei : u.neighbours[v]) {
                const Edge &e = p.edges[ei];
                const int w = e.from == v ? e.to : e.from;
                if (u.components[w] < 0) {
                    u.components[w] = u.componentCount;
                    queue.enqueue(w);
                }
            }
        }
        ++u.componentCount;
    }
    return u;
}

// The edges of breadth-first trees, from the root first and then from every
// vertex not yet reached, each marked with the end nearer its tree's root.
// Edges outside the trees are -1. The arcs leaving a vertex come first, so
// that what a list names hangs under its vertex in the list's order; an arc
// read backwards only reaches what no arc from the root does.
QList<int> treeParents(const Picture &p, const UndirectedGraph &u)
{
    const int n = int(p.vertices.size());
    QList<int> parentEnd(p.edges.size(), -1);
    QList<bool> seen(n, false);
    QList<int> reached; // in the order the trees take them in
    auto grow = [&](qsizetype from, bool forwardOnly) {
        for (qsizetype k = from; k < reached.size(); ++k) {
            const int v = reached[k];
            for (int ei : u.neighbours[v]) {
                const Edge &e = p.edges[ei];
                if (forwardOnly && e.directed && e.from != v)
                    continue;
                const int w = e.from == v ? e.to : e.from;
                if (!seen[w]) {
                    seen[w] = true;
                    parentEnd[ei] = v;
                    reached.append(w);
                }
            }
        }
    };
    if (isValidVertex(p, p.root)) {
        seen[p.root] = true;
        reached.append(p.root);
        grow(0, true);
    }
    // Whatever the root's arcs miss joins over arcs read backwards: a tree
    // whose arcs point at its root still hangs from it.
    grow(0, false);
    QList<int> starts;
    for (const QList<int> &rank : p.ranks)
        for (int v : rank)
            if (isValidVertex(p, v))
                starts.append(v);
    for (int v = 0; v < n; ++v)
        starts.append(v);
    for (int s : starts) {
        if (seen[s])
            continue;
        seen[s] = true;
        const qsizetype first = reached.size();
        reached.append(s);
        grow(first, true);
        grow(first, false);
    }
    return parentEnd;
}

bool hasOrder(const Picture &p)
{
    return isValidVertex(p, p.root) || !p.ranks.isEmpty();
}

// Builds one graph for Graphviz and frees it again, whatever happens.
class GvGraph {
public:
    GvGraph() : m_graph(agopen(const_cast<char *>("g"), Agdirected, nullptr)) {}
    ~GvGraph()
    {
        if (m_laidOut)
            gvFreeLayout(context(), m_graph);
        if (m_graph)
            agclose(m_graph);
    }
    GvGraph(const GvGraph &) = delete;
    GvGraph &operator=(const GvGraph &) = delete;

    Agraph_t *graph() const { return m_graph; }
    bool layout(const char *engine)
    {
        if (!m_graph)
            return false;
        m_laidOut = gvLayout(context(), m_graph, engine) == 0;
        return m_laidOut;
    }

    void graphAttr(const char *name, const char *value) { agattr(m_graph, AGRAPH, s(name), s(value)); }
    Agsym_t *nodeAttr(const char *name, const char *fallback) { return agattr(m_graph, AGNODE, s(name), s(fallback)); }
    Agsym_t *edgeAttr(const char *name, const char *fallback) { return agattr(m_graph, AGEDGE, s(name), s(fallback)); }

    static char *s(const char *text) { return const_cast<char *>(text); }

private:
    Agraph_t *m_graph;
    bool m_laidOut = false;
};

// Vertices as circles without text of their own, named n0, n1, ...
QList<Agnode_t *> addNodes(GvGraph &gv, const Picture &p, const QList<QPointF> *pinned)
{
    gv.nodeAttr("shape", "circle");
    gv.nodeAttr("fixedsize", "true");
    gv.nodeAttr("label", "");
    Agsym_t *width = gv.nodeAttr("width", "0.33");
    Agsym_t *height = gv.nodeAttr("height", "0.33");
    Agsym_t *pos = pinned ? gv.nodeAttr("pos", "") : nullptr;
    QList<Agnode_t *> nodes;
    nodes.reserve(p.vertices.size());
    for (int i = 0; i < p.vertices.size(); ++i) {
        const QByteArray name = "n" + QByteArray::number(i);
        Agnode_t *n = agnode(gv.graph(), const_cast<char *>(name.constData()), 1);
        if (!n || !width || !height || (pinned && !pos))
            return {}; // out of memory in Graphviz: the caller gives up
        const QByteArray inches = QByteArray::number(nodeDiameter(p.vertices[i].name) / 72.0, 'f', 4);
        agxset(n, width, const_cast<char *>(inches.constData()));
        agxset(n, height, const_cast<char *>(inches.constData()));
        if (pos) {
            const QPointF c = (*pinned)[i];
            const QByteArray at = QByteArray::number(c.x(), 'f', 2) + ',' + QByteArray::number(c.y(), 'f', 2) + '!';
            agxset(n, pos, const_cast<char *>(at.constData()));
        }
        nodes.append(n);
    }
    return nodes;
}

struct EdgeAttrs {
    Agsym_t *label, *xlabel, *dir, *constraint, *fontsize, *arrowsize;
};

EdgeAttrs edgeAttrs(GvGraph &gv)
{
    return {gv.edgeAttr("label", ""),          gv.edgeAttr("xlabel", ""),    gv.edgeAttr("dir", "forward"),
            gv.edgeAttr("constraint", "true"), gv.edgeAttr("fontsize", "9"), gv.edgeAttr("arrowsize", "0.7")};
}

// Adds the picture's edge i; `reversed` lays it from `to` to `from`, as the
// tree above it needs, and is undone when the spline is read. An edge that
// dot may lay within one rank carries its label as an xlabel, placed after
// the layout: dot 2.42 corrupts its heap on labelled edges within a rank.
Agedge_t *addEdge(GvGraph &gv, const EdgeAttrs &a, const QList<Agnode_t *> &nodes, const Picture &p, int i,
                  bool reversed, bool constraint, bool mayBeFlat = false)
{
    const Edge &e = p.edges[i];
    const QByteArray name = "e" + QByteArray::number(i);
    Agnode_t *tail = nodes[reversed ? e.to : e.from];
    Agnode_t *head = nodes[reversed ? e.from : e.to];
    Agedge_t *ge = agedge(gv.graph(), tail, head, const_cast<char *>(name.constData()), 1);
    if (!ge)
        return nullptr;
    if (!e.label.isEmpty()) {
        const QByteArray standIn = labelStandIn(e.label);
        agxset(ge, mayBeFlat ? a.xlabel : a.label, const_cast<char *>(standIn.constData()));
    }
    agxset(ge, a.dir, GvGraph::s(!e.directed ? "none" : reversed ? "back" : "forward"));
    if (!constraint)
        agxset(ge, a.constraint, GvGraph::s("false"));
    return ge;
}

void commonGraphAttrs(GvGraph &gv)
{
    gv.graphAttr("pad", "0");
    gv.graphAttr("fontsize", "9");
}

void dotGraphAttrs(GvGraph &gv)
{
    commonGraphAttrs(gv);
    gv.graphAttr("rankdir", "TB");
    gv.graphAttr("nodesep", "0.3");
    gv.graphAttr("ranksep", "0.45");
}

// A tree's children stand left to right in the order their edges were
// added, which is the order of their lists.
void keepChildrenOrder(GvGraph &gv)
{
    gv.graphAttr("ordering", "out");
}

// Each vertex's declared rank, -1 for none; a vertex named twice keeps its
// first.
QList<int> declaredRanks(const Picture &p)
{
    QList<int> rankOf(p.vertices.size(), -1);
    for (int r = 0; r < p.ranks.size(); ++r)
        for (int v : p.ranks[r])
            if (isValidVertex(p, v) && rankOf[v] < 0)
                rankOf[v] = r;
    return rankOf;
}

// The ranks as rank=same subgraphs, and invisible edges between their first
// vertices so that they come out top to bottom even without a tree edge.
void addRanks(GvGraph &gv, const Picture &p, const QList<Agnode_t *> &nodes, Agsym_t *style)
{
    Agnode_t *previous = nullptr;
    int index = 0;
    QList<bool> placed(p.vertices.size(), false); // a vertex twice: its first rank counts
    for (const QList<int> &rank : p.ranks) {
        const QByteArray name = "r" + QByteArray::number(index++);
        Agraph_t *sub = agsubg(gv.graph(), const_cast<char *>(name.constData()), 1);
        agsafeset(sub, GvGraph::s("rank"), GvGraph::s("same"), GvGraph::s(""));
        Agnode_t *first = nullptr;
        for (int v : rank) {
            if (!isValidVertex(p, v) || placed[v])
                continue;
            placed[v] = true;
            agsubnode(sub, nodes[v], 1);
            if (!first)
                first = nodes[v];
        }
        if (!first)
            continue;
        if (previous) {
            const QByteArray edgeName = "k" + QByteArray::number(index);
            Agedge_t *e = agedge(gv.graph(), previous, first, const_cast<char *>(edgeName.constData()), 1);
            if (e)
                agxset(e, style, GvGraph::s("invis"));
        }
        previous = first;
    }
}

QPointF point(const pointf &p)
{
    return {p.x, p.y};
}

void readNodes(const QList<Agnode_t *> &nodes, Layout &out)
{
    out.nodes.resize(nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        Agnode_t *n = nodes[i];
        out.nodes[i].centre = point(ND_coord(n));
        out.nodes[i].size = QSizeF(ND_width(n) * 72.0, ND_height(n) * 72.0);
    }
}

void readEdge(Agedge_t *ge, bool reversed, Layout::Spline &out)
{
    out = {};
    if (!ge)
        return;
    if (const splines *spl = ED_spl(ge)) {
        for (int b = 0; b < spl->size; ++b) {
            const bezier &bz = spl->list[b];
            for (int k = 0; k < bz.size; ++k) {
                // Pieces of one edge meet at a shared point: keep it once.
                if (b > 0 && k == 0 && !out.points.isEmpty() && out.points.last() == point(bz.list[0]))
                    continue;
                out.points.append(point(bz.list[k]));
            }
            if (b == 0 && bz.sflag) {
                out.hasArrowAtFrom = true;
                out.arrowAtFrom = point(bz.sp);
            }
            if (b == spl->size - 1 && bz.eflag) {
                out.hasArrowAtTo = true;
                out.arrowAtTo = point(bz.ep);
            }
        }
        // A piece count off the 3k + 1 rule cannot be drawn as cubic pieces.
        if (out.points.size() < 4 || (out.points.size() - 1) % 3 != 0)
            out.points.clear();
    }
    const textlabel_t *label = ED_label(ge) && ED_label(ge)->set ? ED_label(ge) : ED_xlabel(ge);
    if (label && label->set) {
        out.hasLabel = true;
        out.labelCentre = point(label->pos);
        out.labelSize = QSizeF(label->dimen.x, label->dimen.y);
    }
    if (reversed) {
        std::reverse(out.points.begin(), out.points.end());
        std::swap(out.hasArrowAtFrom, out.hasArrowAtTo);
        std::swap(out.arrowAtFrom, out.arrowAtTo);
    }
}

// Graphviz's y grows upwards; the screen's downwards. Bounds hold every
// circle, spline point and label, so nothing painted falls outside them.
void toScreen(Layout &out)
{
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
        if (s.hasArrowAtFrom)
            add(s.arrowAtFrom, QSizeF(0, 0));
        if (s.hasArrowAtTo)
            add(s.arrowAtTo, QSizeF(0, 0));
        if (s.hasLabel)
            add(s.labelCentre, s.labelSize);
    }
    if (!(left <= right && bottom <= top))
        left = right = bottom = top = 0;
    auto flip = [top](QPointF &pt) { pt.setY(top - pt.y()); };
    for (Layout::Node &n : out.nodes)
        flip(n.centre);
    for (Layout::Spline &s : out.edges) {
        for (QPointF &pt : s.points)
            flip(pt);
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
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    out.nodes.resize(n);
    for (int i = 0; i < n; ++i) {
        const double d = nodeDiameter(p.vertices[i].name);
        out.nodes[i] = {QPointF(60.0 * (i % columns), -60.0 * (i / columns)), QSizeF(d, d)};
    }
    out.edges.resize(p.edges.size());
    for (int i = 0; i < p.edges.size(); ++i) {
        const Edge &e = p.edges[i];
        if (!isValidVertex(p, e.from) || !isValidVertex(p, e.to) || e.from == e.to)
            continue;
        const QPointF a = out.nodes[e.from].centre, b = out.nodes[e.to].centre;
        out.edges[i].points = {a, a + (b - a) / 3, a + (b - a) * 2 / 3, b};
    }
    out.engine = QStringLiteral("grid");
    toScreen(out);
    return out;
}

// One layout with the engine doing everything: dot (ordered by the trees
// from the root or ranks when there are some), neato or sfdp.
bool layoutWhole(const Picture &p, const char *engine, Layout &out)
{
    const bool dot = qstrcmp(engine, "dot") == 0;
    GvGraph gv;
    if (!gv.graph())
        return false;
    if (dot) {
        dotGraphAttrs(gv);
        if (hasOrder(p))
            keepChildrenOrder(gv);
    } else {
        commonGraphAttrs(gv);
        gv.graphAttr("overlap", "false");
        gv.graphAttr("sep", "+8");
        gv.graphAttr("start", "1"); // the same picture every time
        gv.graphAttr("pack", "true");
    }
    const QList<Agnode_t *> nodes = addNodes(gv, p, nullptr);
    if (nodes.size() != p.vertices.size())
        return false;
    const EdgeAttrs attrs = edgeAttrs(gv);
    Agsym_t *style = gv.edgeAttr("style", "");
    QList<int> parentEnd;
    const bool ordered = dot && hasOrder(p);
    if (ordered)
        parentEnd = treeParents(p, undirected(p));
    QList<Agedge_t *> edges(p.edges.size(), nullptr);
    QList<bool> reversed(p.edges.size(), false);
    const QList<int> rankOf = declaredRanks(p);
    for (int i = 0; i < p.edges.size(); ++i) {
        const Edge &e = p.edges[i];
        if (!isValidVertex(p, e.from) || !isValidVertex(p, e.to))
            continue;
        const bool tree = ordered && parentEnd[i] >= 0;
        reversed[i] = tree && parentEnd[i] == e.to && e.from != e.to;
        const bool mayBeFlat = ordered && (!tree || (rankOf[e.from] >= 0 && rankOf[e.from] == rankOf[e.to]));
        edges[i] = addEdge(gv, attrs, nodes, p, i, reversed[i], !ordered || tree, mayBeFlat);
    }
    if (dot && !p.ranks.isEmpty())
        addRanks(gv, p, nodes, style);
    if (!gv.layout(engine))
        return false;
    readNodes(nodes, out);
    out.edges.resize(p.edges.size());
    for (int i = 0; i < p.edges.size(); ++i)
        readEdge(edges[i], reversed[i], out.edges[i]);
    return true;
}

// Dot places the vertices by the spanning trees and the ranks alone; the
// other edges are then routed over those places by neato's -n mode, so that
// hundreds of cross edges do not enter dot's crossing minimisation.
bool layoutRanked(const Picture &p, Layout &out)
{
    const UndirectedGraph u = undirected(p);
    const QList<int> parentEnd = treeParents(p, u);
    // Parallel edges are routed together in the second pass, which spreads
    // them apart; a tree edge among them still places the vertices.
    QHash<QPair<int, int>, int> pairs;
    for (const Edge &e : p.edges)
        ++pairs[{std::min(e.from, e.to), std::max(e.from, e.to)}];
    auto routedLater = [&](int i) {
        const Edge &e = p.edges[i];
        return parentEnd[i] < 0 || pairs.value({std::min(e.from, e.to), std::max(e.from, e.to)}) > 1;
    };
    QList<bool> reversed(p.edges.size(), false);
    const QList<int> rankOf = declaredRanks(p);
    QList<Agedge_t *> treeEdges(p.edges.size(), nullptr);
    QList<QPointF> places;
    {
        GvGraph gv;
        if (!gv.graph())
            return false;
        dotGraphAttrs(gv);
        keepChildrenOrder(gv);
        const QList<Agnode_t *> nodes = addNodes(gv, p, nullptr);
        if (nodes.size() != p.vertices.size())
            return false;
        const EdgeAttrs attrs = edgeAttrs(gv);
        Agsym_t *style = gv.edgeAttr("style", "");
        for (int i = 0; i < p.edges.size(); ++i) {
            if (parentEnd[i] < 0)
                continue;
            const Edge &e = p.edges[i];
            reversed[i] = parentEnd[i] == e.to;
            const bool mayBeFlat = rankOf[e.from] >= 0 && rankOf[e.from] == rankOf[e.to];
            treeEdges[i] = addEdge(gv, attrs, nodes, p, i, reversed[i], true, mayBeFlat);
        }
        addRanks(gv, p, nodes, style);
        if (!gv.layout("dot"))
            return false;
        readNodes(nodes, out);
        out.edges.resize(p.edges.size());
        for (int i = 0; i < p.edges.size(); ++i)
            if (treeEdges[i] && !routedLater(i))
                readEdge(treeEdges[i], reversed[i], out.edges[i]);
        for (const Layout::Node &n : std::as_const(out.nodes))
            places.append(n.centre);
    }
    GvGraph gv;
    if (!gv.graph())
        return false;
    commonGraphAttrs(gv);
    gv.graphAttr("notranslate", "true");
    const QList<Agnode_t *> nodes = addNodes(gv, p, &places);
    if (nodes.size() != p.vertices.size())
        return false;
    const EdgeAttrs attrs = edgeAttrs(gv);
    QList<Agedge_t *> others(p.edges.size(), nullptr);
    for (int i = 0; i < p.edges.size(); ++i) {
        const Edge &e = p.edges[i];
        if (!routedLater(i) || !isValidVertex(p, e.from) || !isValidVertex(p, e.to))
            continue;
        others[i] = addEdge(gv, attrs, nodes, p, i, false, true);
    }
    if (!gv.layout("nop"))
        return false;
    for (int i = 0; i < p.edges.size(); ++i)
        if (others[i])
            readEdge(others[i], false, out.edges[i]);
    return true;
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

Layout GraphvizLayout::layout(const Picture &picture, Engine engine)
{
    if (engine == Engine::Auto)
        engine = chooseEngine(picture);
    if (picture.vertices.isEmpty()) {
        Layout empty;
        empty.ok = true;
        empty.engine = engineName(engine);
        empty.edges.resize(picture.edges.size());
        return empty;
    }
    std::lock_guard guard(g_lock);
    g_lastError.clear();
    Layout out;
    bool ok = false;
    switch (engine) {
    case Engine::Auto:
    case Engine::Dot:
        ok = layoutWhole(picture, "dot", out);
        break;
    case Engine::Ranked:
        ok = layoutRanked(picture, out);
        break;
    case Engine::Neato:
        ok = layoutWhole(picture, "neato", out);
        break;
    case Engine::Sfdp:
        ok = layoutWhole(picture, "sfdp", out);
        break;
    }
    if (!ok) {
        qWarning("Graphviz layout failed: %s", g_lastError.constData());
        return gridLayout(picture);
    }
    out.engine = engineName(engine);
    out.ok = true;
    toScreen(out);
    return out;
}

} // namespace picture
