#include "picture/LabPictures.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"
#include "traversal/TraversalSteps.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

using adjlist::ListGrid;
using platform::CellGrid;
using platform::tryStrToInt;

namespace picture {

namespace {

using Entry = adjlist::ListEntry;

// The vertices and edges of a picture as they are added, each vertex once;
// vertex 1 first, the others in increasing order.
class Builder {
public:
    void addVertex(int v) { m_numbers.insert(v); }
    void bad(int row, int col, const QString &text)
    {
        if (m_status.isEmpty())
            m_status = adjlist::badCellMessage(row + 1, col, text);
    }

    // Fixes the vertices; edges can be added from then on.
    void fixVertices()
    {
        QList<int> numbers(m_numbers.begin(), m_numbers.end());
        std::sort(numbers.begin(), numbers.end(), [](int a, int b) { return a == 1 || (b != 1 && a < b); });
        for (int v : numbers) {
            m_index.insert(v, int(m_result.picture.vertices.size()));
            m_order << v;
            Vertex vertex;
            vertex.name = QString::number(v);
            m_result.picture.vertices << vertex;
        }
    }
    int index(int v) const { return m_index.value(v, -1); }
    void addEdge(int from, int to, bool directed, const QString &label = {}, EdgeStyle style = EdgeStyle::Normal)
    {
        m_result.picture.edges << Edge{index(from), index(to), label, directed, style};
        m_successors[from] << to;
        if (!directed && from != to)
            m_successors[to] << from;
    }
    Picture &picture() { return m_result.picture; }

    // Each vertex with its successors (or neighbours), in order.
    LabPicture finish(const QString &tail = {})
    {
        QStringList lines;
        for (int v : std::as_const(m_order)) {
            const QList<int> next = m_successors.value(v);
            if (next.isEmpty()) {
                lines << QCoreApplication::translate("picture::LabPictures", "Virful %1: fara succesori.").arg(v);
                continue;
            }
            QStringList names;
            for (int w : next)
                names << QString::number(w);
            lines << QCoreApplication::translate("picture::LabPictures", "Virful %1: %2.")
                         .arg(v)
                         .arg(names.join(QStringLiteral(", ")));
        }
        if (!tail.isEmpty())
            lines << tail;
        m_result.description = lines.join(u' ');
        m_result.status = m_status;
        return m_result;
    }

private:
    QSet<int> m_numbers;
    QHash<int, int> m_index;
    QList<int> m_order; // the vertices' numbers, in the picture's order
    QMap<int, QList<int>> m_successors;
    QString m_status;
    LabPicture m_result;
};

// The entries of the lists that name a vertex; the first cell that names
// none goes to the status.
QList<Entry> readLists(const ListGrid &grid, bool tree, Builder &b)
{
    const adjlist::ListEntries read = adjlist::readListEntries(grid, tree);
    for (const adjlist::UnnamedCell &cell : read.unnamed)
        b.bad(cell.row, cell.col, cell.text);
    return read.named;
}

void addVertices(Builder &b, const QList<Entry> &entries)
{
    b.addVertex(1);
    for (const Entry &e : entries) {
        b.addVertex(e.from);
        b.addVertex(e.to);
    }
    b.fixVertices();
}

// An undirected edge, smaller end first.
QPair<int, int> pairOf(int a, int b)
{
    return a < b ? qMakePair(a, b) : qMakePair(b, a);
}

} // namespace

LabPicture treePicture(const ListGrid &grid)
{
    Builder b;
    const QList<Entry> entries = readLists(grid, true, b);
    addVertices(b, entries);
    for (const Entry &e : entries)
        b.addEdge(e.from, e.to, true);
    b.picture().root = b.index(1);
    return b.finish();
}

LabPicture walkPicture(const traversal::Trace &trace, bool breadthFirst)
{
    Builder b;
    const QList<Entry> entries = readLists(trace.input, true, b);
    addVertices(b, entries);
    for (const Entry &e : entries)
        b.addEdge(e.from, e.to, true);
    Picture &p = b.picture();
    p.root = b.index(1);

    QMap<int, QStringList> places;
    for (int k = 0; k < trace.order.size(); ++k) {
        const adjlist::Entry v = adjlist::treeEntry(trace.order.at(k));
        if (v.kind == adjlist::EntryKind::Vertex && b.index(v.vertex) >= 0)
            places[b.index(v.vertex)] << QString::number(k + 1);
    }
    // A walk that comes back to a vertex again and again would give it a
    // badge wider than the picture: the first places say it, the order line
    // has the rest.
    constexpr int kPlacesShown = 3;
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        p.vertices[it.key()].badge = it.value().size() <= kPlacesShown
                                         ? it.value().join(u',')
                                         : it.value().first(kPlacesShown).join(u',') + QStringLiteral(",...");

    // Each arc the walk went along, once per time it did.
    for (const traversal::Step &step : trace.steps) {
        // Push and Enqueue carry the vertex the walk read from the cell.
        const bool read = step.col >= 1 && (breadthFirst ? step.kind == traversal::StepKind::Enqueue
                                                         : step.kind == traversal::StepKind::Push);
        if (!read)
            continue;
        const int to = step.value;
        const int from = b.index(step.vertex), head = b.index(to);
        for (Edge &edge : p.edges) {
            if (edge.from == from && edge.to == head && edge.style == EdgeStyle::Normal) {
                edge.style = EdgeStyle::Followed;
                break;
            }
        }
    }
    return b.finish(QCoreApplication::translate("picture::LabPictures", "Ordinea: %1.").arg(trace.order.join(u' ')));
}

namespace {

// Lab 4's undirected edges: a pair named at both ends is one edge; a pair
// named more often at one end than the other is drawn that many times.
struct UndirectedEdges {
    QMap<QPair<int, int>, int> count;
    QMap<QPair<int, int>, int> removed; // entries emptied by the extraction
};

UndirectedEdges undirected(const QList<Entry> &entries, const QSet<QPair<int, int>> &emptiedCells)
{
    QMap<QPair<int, int>, int> named; // ordered: (list's vertex, entry)
    QMap<QPair<int, int>, int> emptied;
    for (const Entry &e : entries) {
        ++named[qMakePair(e.from, e.to)];
        if (emptiedCells.contains(qMakePair(e.col, e.row)))
            ++emptied[qMakePair(e.from, e.to)];
    }
    UndirectedEdges out;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const auto [a, b] = it.key();
        const QPair<int, int> key = pairOf(a, b);
        const int both = qMax(it.value(), named.value(qMakePair(b, a)));
        out.count[key] = a == b ? it.value() : both;
        out.removed[key] = emptied.value(qMakePair(a, b)) + (a == b ? 0 : emptied.value(qMakePair(b, a)));
    }
    return out;
}

} // namespace

LabPicture graphPicture(const ListGrid &grid)
{
    Builder b;
    const QList<Entry> entries = readLists(grid, false, b);
    addVertices(b, entries);
    const UndirectedEdges edges = undirected(entries, {});
    for (auto it = edges.count.cbegin(); it != edges.count.cend(); ++it)
        for (int k = 0; k < it.value(); ++k)
            b.addEdge(it.key().first, it.key().second, false);
    return b.finish();
}

LabPicture spanningPicture(const spanning::Trace &trace)
{
    Builder b;
    const QList<Entry> entries = readLists(trace.input, false, b);
    addVertices(b, entries);
    QSet<QPair<int, int>> emptiedCells;
    for (const adjlist::CellPos &cell : trace.emptied)
        emptiedCells.insert(qMakePair(cell.col, cell.row));
    QSet<QPair<int, int>> tree;
    QStringList treeNames;
    for (const spanning::Step &step : trace.steps) {
        if (step.kind == spanning::StepKind::Join) {
            tree.insert(pairOf(step.vertex, step.value));
            treeNames << QStringLiteral("%1-%2").arg(step.vertex).arg(step.value);
        }
    }
    const UndirectedEdges edges = undirected(entries, emptiedCells);
    for (auto it = edges.count.cbegin(); it != edges.count.cend(); ++it) {
        const auto [a, c] = it.key();
        // The tree's pair keeps its first edge; whatever the extraction
        // emptied of a pair is drawn as removed.
        const bool inTree = tree.contains(it.key());
        const bool removed = edges.removed.value(it.key()) > 0;
        for (int k = 0; k < it.value(); ++k) {
            EdgeStyle style = EdgeStyle::Normal;
            if (inTree && k == 0)
                style = EdgeStyle::Followed;
            else if (removed)
                style = EdgeStyle::Faint;
            b.addEdge(a, c, false, {}, style);
        }
    }
    // No root and no ranks: the graph's own layout, so that no vertex moves
    // when the result comes and the removed edges stay where they were.
    return b.finish(
        QCoreApplication::translate("picture::LabPictures", "Arborele: %1.").arg(treeNames.join(QStringLiteral(", "))));
}

LabPicture digraphPicture(Representation kind, const CellGrid &grid)
{
    using namespace representations;
    Builder b;
    b.addVertex(1);
    int n = 0;
    QList<Entry> arcs;
    QStringList labels;
    switch (kind) {
    case Representation::Incidence:
        n = matrixVertexCount(grid);
        for (int k = 1; k < grid.rowCount(); ++k) {
            int from = 0, to = 0;
            if (incidenceArc(grid, k, from, to)) {
                arcs << Entry{from, to, 0, k};
                labels << QStringLiteral("u%1").arg(k);
            }
        }
        break;
    case Representation::Adjacency:
        n = qMin(matrixVertexCount(grid), grid.rowCount() - 1);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (grid.cell(j, i) == QLatin1String("1")) {
                    arcs << Entry{i, j, j, i};
                    labels << QString();
                }
        break;
    case Representation::List:
        n = listVertexCount(grid);
        for (int r = 0; r < n; ++r) {
            for (int c = 1; c <= n; ++c) {
                const QString &text = grid.cell(c, r);
                if (text.isEmpty())
                    break; // not typed yet
                const std::optional<int> v = tryStrToInt(text);
                if (!v) {
                    b.bad(r, c, text);
                    continue;
                }
                if (*v <= 0)
                    break;
                if (*v > n) {
                    b.bad(r, c, text);
                    continue;
                }
                arcs << Entry{r + 1, *v, c, r};
                labels << QString();
            }
        }
        break;
    }
    if (n < 1)
        return b.finish();
    for (int v = 1; v <= n; ++v)
        b.addVertex(v);
    b.fixVertices();
    for (int k = 0; k < arcs.size(); ++k)
        b.addEdge(arcs[k].from, arcs[k].to, true, labels[k]);
    return b.finish();
}

LabPicture exercisePicture(const exercise::Input &input, const exercise::Run &shown)
{
    if (!input.entered)
        return {};
    const exercise::LabKind &kind = exercise::kindOf(input.lab);
    switch (kind.graph()) {
    case exercise::LabKind::Graph::Directed: {
        const exercise::Representations &r = input.representations;
        return digraphPicture(r.shown, r.grid(r.shown));
    }
    case exercise::LabKind::Graph::Tree:
        return shown.walk ? walkPicture(*shown.walk, kind.walk() == traversal::Walk::BreadthFirst)
                          : treePicture(input.lists);
    case exercise::LabKind::Graph::Undirected:
        return shown.tree ? spanningPicture(*shown.tree) : graphPicture(input.lists);
    }
    return {};
}

} // namespace picture
