#include "picture/StepMarks.h"

#include "platform/Convert.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace picture {

namespace {

// The picture's vertices by number and its edges by their ends, looked up
// once per step rather than once per mark; the edges only when a step marks
// more than one.
class Marker {
public:
    explicit Marker(Picture &picture) : m_picture(picture)
    {
        m_vertices.reserve(picture.vertices.size());
        for (int i = 0; i < picture.vertices.size(); ++i) {
            const std::optional<int> v = platform::tryStrToInt(picture.vertices[i].name);
            if (v && !m_vertices.contains(*v))
                m_vertices.insert(*v, i);
        }
    }

    Vertex *vertex(int v)
    {
        const int i = m_vertices.value(v, -1);
        return i >= 0 ? &m_picture.vertices[i] : nullptr;
    }

    // The edges drawn for the arc, in the picture's order: those from its
    // list's vertex, and undirected ones either way round.
    QList<int> edges(const adjlist::Arc &arc)
    {
        const int from = m_vertices.value(arc.from, -1), to = m_vertices.value(arc.to, -1);
        if (from < 0 || to < 0)
            return {};
        indexEdges();
        QList<int> found;
        const auto collect = [&](int a, int b, bool directedToo) {
            const quint64 key = keyOf(a, b);
            auto it = std::lower_bound(m_edges.begin(), m_edges.end(), std::pair(key, 0));
            for (; it != m_edges.end() && it->first == key; ++it)
                if (directedToo || !m_picture.edges[it->second].directed)
                    found << it->second;
        };
        collect(from, to, true);
        if (from != to)
            collect(to, from, false);
        std::sort(found.begin(), found.end());
        return found;
    }

    Edge *edge(const adjlist::Arc &arc)
    {
        // One arc a step: a look along the edges costs less than an index.
        const int from = m_vertices.value(arc.from, -1), to = m_vertices.value(arc.to, -1);
        if (from < 0 || to < 0)
            return nullptr;
        for (Edge &e : m_picture.edges)
            if ((e.from == from && e.to == to) || (!e.directed && e.from == to && e.to == from))
                return &e;
        return nullptr;
    }

private:
    static quint64 keyOf(int from, int to) { return (quint64(quint32(from)) << 32) | quint32(to); }

    void indexEdges()
    {
        if (!m_edges.empty() || m_picture.edges.isEmpty())
            return;
        m_edges.reserve(std::size_t(m_picture.edges.size()));
        for (int i = 0; i < m_picture.edges.size(); ++i)
            m_edges.emplace_back(keyOf(m_picture.edges[i].from, m_picture.edges[i].to), i);
        std::sort(m_edges.begin(), m_edges.end());
    }

    Picture &m_picture;
    QHash<int, int> m_vertices;
    std::vector<std::pair<quint64, int>> m_edges; // (ends, index), sorted
};

// Lab 4: the run's tree so far in place of the tree shown, whose edges go
// back to normal; the edges that the student's run of the button removed
// (faint) stay so. A pair drawn more than once keeps its first edge in the
// tree; of a pair with a cell emptied, every other edge is removed.
void markTree(Picture &p, Marker &marker, const PlayerStep &step)
{
    for (Edge &e : p.edges)
        if (e.style == EdgeStyle::Followed)
            e.style = EdgeStyle::Normal;
    QList<bool> kept(p.edges.size(), false);
    for (const adjlist::Arc &arc : step.kept) {
        const QList<int> found = marker.edges(arc);
        if (found.isEmpty())
            continue;
        kept[found.first()] = true;
        p.edges[found.first()].style = EdgeStyle::Followed;
    }
    for (const adjlist::Arc &arc : step.removed)
        for (int i : marker.edges(arc))
            if (!kept[i])
                p.edges[i].style = EdgeStyle::Faint;
}

} // namespace

Picture markedPicture(const Picture &plain, const PlayerStep &step)
{
    Picture p = plain;
    p.legend = step.legend;
    Marker marker(p);
    for (int v : step.visited)
        if (Vertex *vertex = marker.vertex(v))
            vertex->visited = true;
    for (int v : step.waiting)
        if (Vertex *vertex = marker.vertex(v))
            vertex->waiting = true;
    const bool started = step.line >= 0;
    if (step.tree && started)
        markTree(p, marker, step);
    if (step.arc)
        if (Edge *e = marker.edge(*step.arc))
            e->style = EdgeStyle::Current;
    if (Vertex *vertex = marker.vertex(step.vertex))
        vertex->current = true;
    return p;
}

} // namespace picture
