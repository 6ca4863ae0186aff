/*
 * Builds pictures from fixed data or from seeded generators. The builders first make the vertices,
 * then add edges that name them by index, and may set root, ranks, badges and styles. Indices
 * start at 0 while the names from numbered start at 1. Draws come from a generator in sequence, so
 * one added or moved changes those after it.
 */
#include "SamplePictures.h"

#include <QQueue>
#include <QRandomGenerator>
#include <QSet>

namespace samples {

using picture::Edge;
using picture::EdgeStyle;
using picture::Picture;
using picture::Vertex;

static QList<Vertex> numbered(int n)
{
    QList<Vertex> vertices;
    for (int i = 0; i < n; ++i)
        vertices.append(Vertex{QString::number(i + 1), {}, false, false});
    return vertices;
}

Picture tree(int n, quint32 seed, int badges)
{
    QRandomGenerator rng(seed);
    Picture p;
    p.vertices = numbered(n);
    // Each vertex hangs from one with a smaller index, so no cycle can form and every path up ends
    // at vertex 0: vertex 3 may hang from 0, 1 or 2.
    for (int i = 1; i < n; ++i)
        p.edges.append(Edge{int(rng.bounded(i)), i, {}, true, EdgeStyle::Followed});
    p.root = 0;
    for (int i = 0; i < std::min(badges, n); ++i)
        p.vertices[i].badge = QString::number(i + 1);
    return p;
}

Picture dense(int n, int entries, quint32 seed, bool ranked)
{
    QRandomGenerator rng(seed);
    Picture p;
    p.vertices = numbered(n);
    QSet<QPair<int, int>> pairs;
    for (int v = 0; v < n; ++v) {
        QSet<int> listed;
        // A set is filled until it holds enough different neighbours, as a draw may repeat. The
        // cap is the number of other vertices, without which the loop could not end: with n 4 and
        // entries 10 it stops at 3.
        while (listed.size() < std::min(entries, n - 1)) {
            const int w = int(rng.bounded(n));
            if (w != v)
                listed.insert(w);
        }
        for (int w : listed) {
            // The smaller index goes first, so both ends give the same key: 5 listing 2 and 2
            // listing 5 are both (2, 5), and only the first adds an edge.
            const QPair<int, int> key(std::min(v, w), std::max(v, w));
            if (!pairs.contains(key)) {
                pairs.insert(key);
                p.edges.append(Edge{v, w, {}, false, EdgeStyle::Normal});
            }
        }
    }
    if (!ranked)
        return p;
    // Breadth-first levels from vertex 0, and which edge reached each vertex.
    QList<int> level(n, -1);
    QList<QList<int>> byVertex(n);
    // Each edge is filed under both its ends, so the search can follow it either way.
    for (int i = 0; i < p.edges.size(); ++i) {
        byVertex[p.edges[i].from].append(i);
        byVertex[p.edges[i].to].append(i);
    }
    for (Edge &e : p.edges)
        e.style = EdgeStyle::Faint;
    // A ranked picture needs at least one vertex, as vertex 0 is given its level without a check.
    QQueue<int> queue;
    queue.enqueue(0);
    level[0] = 0;
    while (!queue.isEmpty()) {
        const int v = queue.dequeue();
        for (int i : byVertex[v]) {
            const int w = p.edges[i].from == v ? p.edges[i].to : p.edges[i].from;
            // A negative level means not reached yet. The level is set when the vertex is queued,
            // not when it is taken out, so it is queued once and a single edge is marked as the
            // one that reached it.
            if (level[w] < 0) {
                level[w] = level[v] + 1;
                p.edges[i].style = EdgeStyle::Followed;
                queue.enqueue(w);
            }
        }
    }
    p.root = 0;
    for (int v = 0; v < n; ++v) {
        if (level[v] < 0)
            continue;
        // Level 2 needs three lists, so missing ones are added first. Vertices the search did not
        // reach get neither a rank nor a badge.
        while (p.ranks.size() <= level[v])
            p.ranks.append(QList<int>());
        p.ranks[level[v]].append(v);
        p.vertices[v].badge = QString::number(level[v]);
    }
    return p;
}

Picture smallDirected()
{
    Picture p;
    p.vertices = numbered(10);
    // {3, 4} stands twice for the parallel arcs, {3, 3} and {6, 6} are the loops, and vertices 7
    // to 9 have no arc.
    const int arcs[10][2] = {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 3}, {3, 4}, {3, 4}, {4, 5}, {5, 6}, {6, 6}};
    for (int i = 0; i < 10; ++i)
        p.edges.append(Edge{arcs[i][0], arcs[i][1], QStringLiteral("u%1").arg(i + 1), true, EdgeStyle::Normal});
    // The rest of the vertices without arcs, as a matrix may leave them.
    p.edges[6].style = EdgeStyle::Current;
    p.edges[0].style = EdgeStyle::Followed;
    p.vertices[3].current = true;
    p.vertices[9].faded = true;
    return p;
}

Picture random(quint32 seed)
{
    QRandomGenerator rng(seed);
    Picture p;
    const int n = int(rng.bounded(0, 30));
    for (int i = 0; i < n; ++i) {
        QString name;
        const int len = int(rng.bounded(0, 6));
        // Controls, quotes, backslashes, Graphviz's escapes, Romanian letters.
        static const QString kinds = QStringLiteral("07\\\"<>&{}|;:\n\t \u0103\u0219\u021b\u00ee%$");
        for (int k = 0; k < len; ++k)
            name += kinds[rng.bounded(int(kinds.size()))];
        p.vertices.append(Vertex{name, rng.bounded(3) == 0 ? QStringLiteral("\\N\"<b>") : QString(),
                                 rng.bounded(5) == 0, rng.bounded(5) == 0});
    }
    // The algorithms' states from a generator of their own, so that the
    // pictures drawn from a seed stay what they were.
    QRandomGenerator states(seed ^ 0x5a5a5a5au);
    for (Vertex &v : p.vertices) {
        v.visited = states.bounded(3) == 0;
        v.waiting = states.bounded(4) == 0;
    }
    // Even with no vertices there may be up to 2 edges; their ends then name no vertex at all.
    const int m = int(rng.bounded(0, 4 * n + 3));
    for (int i = 0; i < m; ++i) {
        // Now and then an end out of range, which layout and painting skip.
        auto end = [&] { return rng.bounded(20) == 0 ? int(rng.bounded(-3, n + 3)) : (n ? int(rng.bounded(n)) : 0); };
        const QString label = rng.bounded(2) ? QStringLiteral("u%1\\l{}\"\n;").arg(i) : QString();
        // Braces evaluate their arguments from left to right, so the draws keep one order: both
        // ends, the flag, the style. Parentheses would leave that order open.
        p.edges.append(Edge{end(), end(), label, bool(rng.bounded(2)), EdgeStyle(rng.bounded(4))});
    }
    if (rng.bounded(2))
        p.root = int(rng.bounded(-2, n + 2));
    if (rng.bounded(3) == 0) {
        const int ranks = int(rng.bounded(0, 5));
        for (int r = 0; r < ranks; ++r) {
            QList<int> rank;
            const int k = int(rng.bounded(0, 5));
            for (int j = 0; j < k; ++j)
                rank.append(int(rng.bounded(-2, n + 2)));
            p.ranks.append(rank);
        }
    }
    return p;
}

} // namespace samples
