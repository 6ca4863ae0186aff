/*
 * Compares two pictures by structure alone and checks vertex indexes, reading nothing but its
 * arguments.
 */
#include "picture/Picture.h"

namespace picture {

bool sameStructure(const Picture &a, const Picture &b)
{
    // Equal sizes are settled first, so the loops below can index b with a's positions.
    if (a.vertices.size() != b.vertices.size() || a.edges.size() != b.edges.size() || a.root != b.root ||
        a.ranks != b.ranks)
        return false;
    for (qsizetype i = 0; i < a.vertices.size(); ++i)
        if (a.vertices[i].name != b.vertices[i].name)
            return false;
    // Order counts: the same edges listed in another order compare as different.
    for (qsizetype i = 0; i < a.edges.size(); ++i) {
        const Edge &x = a.edges[i];
        const Edge &y = b.edges[i];
        if (x.from != y.from || x.to != y.to || x.label != y.label || x.directed != y.directed)
            return false;
    }
    return true;
}

bool isValidVertex(const Picture &p, int index)
{
    return index >= 0 && index < p.vertices.size();
}

} // namespace picture
