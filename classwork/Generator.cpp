#include "classwork/Generator.h"

#include "classwork/Random.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"

namespace classwork {

using platform::CellGrid;
using platform::IntToStr;

namespace {

using Graph = exercise::LabKind::Graph;

// The kind of graph the code's lab works on; the code can be written.
Graph graphOf(const Code &code)
{
    return exercise::findKind(code.lab)->graph();
}

// One stream of numbers per code.
Random randomFor(const Code &code)
{
    return Random((quint64(quint32(code.lab)) << 40) | (quint64(quint32(code.size)) << 32) | code.seed);
}

// A random tree on the vertices 0 to n - 1 in order of drawing: each new
// vertex hangs from an earlier one, drawn uniformly among those whose load
// is below `cap` (the last one drawn always has room). The load counts the
// children, and the parent too when `countParent`. The parents come back, -1
// for vertex 0.
QList<int> randomParents(Random &rng, int n, int cap, bool countParent, QList<int> &load)
{
    QList<int> parents(n, -1);
    load.fill(0, n);
    QList<int> open;
    for (int v = 1; v < n; ++v) {
        open.clear();
        for (int u = 0; u < v; ++u)
            if (load[u] < cap)
                open << u;
        const int parent = open[qsizetype(rng.below(quint32(open.size())))];
        parents[v] = parent;
        ++load[parent];
        if (countParent)
            ++load[v];
    }
    return parents;
}

// 1 for `root`, and the numbers 2 to n shuffled for the others; every
// number shuffled when root is -1.
QList<int> randomNumbers(Random &rng, int n, int root)
{
    QList<int> numbers;
    for (int k = root < 0 ? 1 : 2; k <= n; ++k)
        numbers << k;
    rng.shuffle(numbers);
    if (root >= 0)
        numbers.insert(root, 1);
    return numbers;
}

adjlist::ListGrid gridOf(const QList<QList<int>> &lists)
{
    adjlist::ListGrid grid(adjlist::kCols, adjlist::kRows);
    for (qsizetype v = 0; v < lists.size(); ++v)
        for (qsizetype k = 0; k < lists[v].size(); ++k)
            grid.setCell(int(k + 1), int(v), IntToStr(lists[v][k]));
    return grid;
}

adjlist::ListGrid randomTree(Random &rng, int n)
{
    QList<int> children;
    const QList<int> parents = randomParents(rng, n, kMaxChildren, false, children);
    const QList<int> number = randomNumbers(rng, n, 0);
    QList<QList<int>> lists(n);
    for (int v = 1; v < n; ++v)
        lists[number[parents[v]] - 1] << number[v];
    return gridOf(lists);
}

adjlist::ListGrid randomConnectedGraph(Random &rng, int n)
{
    QList<int> degree;
    const QList<int> parents = randomParents(rng, n, kMaxDegree, true, degree);
    QList<QList<bool>> adjacent(n, QList<bool>(n, false));
    for (int v = 1; v < n; ++v)
        adjacent[v][parents[v]] = adjacent[parents[v]][v] = true;
    // Each extra edge closes a cycle; it joins two vertices with room left.
    const int extra = rng.between(1, qMax(2, n / 3));
    QList<std::pair<int, int>> open;
    for (int e = 0; e < extra; ++e) {
        open.clear();
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (!adjacent[a][b] && degree[a] < kMaxDegree && degree[b] < kMaxDegree)
                    open << std::pair{a, b};
        if (open.isEmpty())
            break;
        const auto [a, b] = open[qsizetype(rng.below(quint32(open.size())))];
        adjacent[a][b] = adjacent[b][a] = true;
        ++degree[a];
        ++degree[b];
    }
    const QList<int> number = randomNumbers(rng, n, -1);
    QList<QList<int>> lists(n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (adjacent[a][b])
                lists[number[a] - 1] << number[b];
    for (QList<int> &list : lists)
        rng.shuffle(list);
    return gridOf(lists);
}

} // namespace

adjlist::ListGrid listGridOfCode(const Code &code)
{
    if (!codeProblem(code).isEmpty())
        return adjlist::ListGrid(adjlist::kCols, adjlist::kRows);
    Random rng = randomFor(code);
    switch (graphOf(code)) {
    case Graph::Tree:
        return randomTree(rng, code.size);
    case Graph::Undirected:
        return randomConnectedGraph(rng, code.size);
    case Graph::Directed:
        break;
    }
    return adjlist::ListGrid(adjlist::kCols, adjlist::kRows);
}

DirectedGraph directedGraphOfCode(const Code &code)
{
    if (!codeProblem(code).isEmpty() || graphOf(code) != Graph::Directed)
        return {};
    Random rng = randomFor(code);
    const int n = code.size;
    DirectedGraph graph{n, rng.between(n - 1, qMin(10, n * n)), {}};

    // A tree with its edges turned either way joins every vertex.
    QList<int> out(n, 0);
    QList<QList<int>> count(n, QList<int>(n, 0)); // arcs from a to b
    auto add = [&](int a, int b) {
        graph.arcs << Arc{a, b};
        ++out[a];
        ++count[a][b];
    };
    for (int v = 1; v < n; ++v) {
        const int u = int(rng.below(quint32(v)));
        if (rng.chance(1, 2))
            add(v, u);
        else
            add(u, v);
    }
    // Arcs drawn among those a rule allows, from a tail with room in its list.
    QList<std::pair<int, int>> open;
    auto addOneOf = [&](auto allowed) {
        open.clear();
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (out[a] < n && allowed(a, b))
                    open << std::pair{a, b};
        if (open.isEmpty())
            return false;
        const auto [a, b] = open[qsizetype(rng.below(quint32(open.size())))];
        add(a, b);
        return true;
    };
    const auto loop = [](int a, int b) { return a == b; };
    const auto parallel = [&](int a, int b) { return a != b && count[a][b] > 0; };
    const auto fresh = [&](int a, int b) { return a != b && count[a][b] == 0; };
    const auto any = [](int, int) { return true; };
    if (graph.arcs.size() < graph.m && rng.chance(1, 3))
        addOneOf(loop);
    if (graph.arcs.size() < graph.m && rng.chance(1, 4))
        addOneOf(parallel);
    while (graph.arcs.size() < graph.m)
        if (!addOneOf(fresh) && !addOneOf(any))
            break;

    rng.shuffle(graph.arcs);
    const QList<int> number = randomNumbers(rng, n, -1);
    for (Arc &arc : graph.arcs)
        arc = Arc{number[arc.from], number[arc.to]};
    return graph;
}

// An arc whose ends are vertices of the graph; no other is written.
static bool holds(const DirectedGraph &graph, const Arc &arc)
{
    return arc.from >= 1 && arc.from <= graph.n && arc.to >= 1 && arc.to <= graph.n;
}

CellGrid incidenceGrid(const DirectedGraph &graph)
{
    CellGrid grid;
    representations::setUpIncidenceGrid(grid, graph.n, graph.m);
    for (qsizetype k = 0; k < qMin(graph.arcs.size(), qsizetype(graph.m)); ++k) {
        const Arc &arc = graph.arcs[k];
        if (!holds(graph, arc))
            continue;
        grid.setCell(arc.from, int(k + 1), QStringLiteral("-1"));
        grid.setCell(arc.to, int(k + 1), QStringLiteral("1"));
    }
    return grid;
}

CellGrid adjacencyGrid(const DirectedGraph &graph)
{
    CellGrid grid;
    representations::setUpAdjacencyGrid(grid, graph.n);
    for (const Arc &arc : graph.arcs)
        if (holds(graph, arc))
            grid.setCell(arc.to, arc.from, QStringLiteral("1"));
    return grid;
}

CellGrid listGrid(const DirectedGraph &graph)
{
    CellGrid grid;
    representations::setUpListGrid(grid, graph.n);
    QList<int> next(qMax(graph.n, 0) + 1, 1);
    for (const Arc &arc : graph.arcs)
        if (holds(graph, arc) && next[arc.from] <= graph.n)
            grid.setCell(next[arc.from]++, arc.from - 1, IntToStr(arc.to));
    for (int v = 1; v <= graph.n; ++v)
        if (next[v] <= graph.n)
            grid.setCell(next[v], v - 1, QStringLiteral("0"));
    return grid;
}

} // namespace classwork
