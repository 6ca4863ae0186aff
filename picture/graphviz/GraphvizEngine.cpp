// The Graphviz side of the picture's layout, a module of its own that the
// program opens with its first layout: neither Graphviz nor its plugins are
// loaded at start. Graphviz keeps global state and is not thread-safe, so
// every call goes through the one entry, under one lock.
#include "picture/GraphShape.h"
#include "picture/GraphvizLayout.h"
#include "picture/graphviz/DotReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <algorithm>
#include <cmath>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <mutex>

namespace picture {

namespace {

using namespace shape;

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

// Graphviz only sizes the label; the text itself is painted by Qt. So no
// text of the student's ever reaches Graphviz: a run of digits as wide.
QByteArray labelStandIn(const QString &label)
{
    return QByteArray(std::min<qsizetype>(label.size(), 24), '0');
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

} // namespace picture

// The one entry the program resolves.
extern "C" Q_DECL_EXPORT bool tervaloGraphvizLayout(const picture::Picture &picture,
                                                    picture::GraphvizLayout::Engine engine, picture::Layout &out,
                                                    QByteArray &error)
{
    using picture::GraphvizLayout;
    std::lock_guard guard(picture::g_lock);
    picture::g_lastError.clear();
    bool ok = false;
    switch (engine) {
    case GraphvizLayout::Engine::Auto:
    case GraphvizLayout::Engine::Dot:
        ok = picture::layoutWhole(picture, "dot", out);
        break;
    case GraphvizLayout::Engine::Ranked:
        ok = picture::layoutRanked(picture, out);
        break;
    case GraphvizLayout::Engine::Neato:
        ok = picture::layoutWhole(picture, "neato", out);
        break;
    case GraphvizLayout::Engine::Sfdp:
        ok = picture::layoutWhole(picture, "sfdp", out);
        break;
    }
    error = picture::g_lastError;
    return ok;
}

// The DOT parse, under the same lock: cgraph's parser is as global as the layout.
extern "C" Q_DECL_EXPORT bool tervaloGraphvizReadDot(const QByteArray &bytes, formats::Graph &out,
                                                     formats::DotFault &fault)
{
    std::lock_guard guard(picture::g_lock);
    return picture::dot::parse(bytes, out, fault);
}
