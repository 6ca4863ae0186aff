/*
 * Reads a picture's edges and ranks into the structure that a layout starts from. Undirected
 * gathers the edges at each vertex and numbers the connected components; treeParents then walks
 * those edge lists to choose tree edges, so it needs the result made from the same picture. Edges
 * with an invalid end are dropped in the first step, which lets the second index by either end
 * without checking.
 */
#include "picture/GraphShape.h"

#include <QQueue>
#include <algorithm>
#include <cmath>

namespace picture::shape {

double nodeDiameter(const QString &name)
{
    // One character needs 6.4 + 12 = 18.4 and gets the minimum of 24; three need 31.2.
    return std::max(24.0, 6.4 * double(name.size()) + 12.0);
}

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
        // A loop is listed once at its vertex, not twice.
        if (e.to != e.from)
            u.neighbours[e.to].append(i);
    }
    // Here -1 means not reached yet; components are numbered in the order of their lowest vertex.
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

QList<int> treeParents(const Picture &p, const UndirectedGraph &u)
{
    const int n = int(p.vertices.size());
    QList<int> parentEnd(p.edges.size(), -1);
    QList<bool> seen(n, false);
    QList<int> reached; // in the order the trees take them in
    // The list of reached vertices is also the queue: it grows while the loop runs, so the loop
    // goes by index and not by iterator.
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
                    // The mark is the end the tree came from. With root 1 and a single arc from 2
                    // to 1, the forward pass skips the arc; the second pass marks it with 1 and
                    // reaches 2.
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
    // Ranked vertices start trees before the others, upper ranks first. The repeats this list
    // holds are passed over by the seen test.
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

QList<int> declaredRanks(const Picture &p)
{
    // Here -1 also shows that no rank has claimed the vertex: with ranks (0 1) and (1 2), vertex 1
    // stays in rank 0.
    QList<int> rankOf(p.vertices.size(), -1);
    for (int r = 0; r < p.ranks.size(); ++r)
        for (int v : p.ranks[r])
            if (isValidVertex(p, v) && rankOf[v] < 0)
                rankOf[v] = r;
    return rankOf;
}

} // namespace picture::shape
