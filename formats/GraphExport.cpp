#include "formats/GraphExport.h"

#include "adjlist/ListGrid.h"
#include "exercise/ExerciseInput.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>
#include <algorithm>

namespace formats {

namespace {

using platform::CellGrid;

// An arc between two vertices' numbers, as the lists name them.
struct NumberedArc {
    int from;
    int to;
};

// The graph of numbered vertices: 1..n where n is the highest number that
// has a list (so that a reader of the edge list gives every list back in its
// row), then the other numbers named, in increasing order.
Graph numberedGraph(const QList<NumberedArc> &arcs, int lowest, int highest)
{
    int n = lowest;
    for (const NumberedArc &a : arcs)
        for (int v : {a.from, a.to})
            if (v >= 1 && v <= adjlist::kRows)
                n = qMax(n, v);
    n = qMin(n, highest);
    QSet<int> named;
    for (const NumberedArc &a : arcs)
        for (int v : {a.from, a.to})
            if (v < 1 || v > n)
                named.insert(v);
    Graph g;
    QHash<int, int> index;
    for (int v = 1; v <= n; ++v) {
        index.insert(v, int(g.names.size()));
        g.names << QString::number(v);
    }
    QList<int> others(named.begin(), named.end());
    std::sort(others.begin(), others.end());
    for (int v : std::as_const(others)) {
        index.insert(v, int(g.names.size()));
        g.names << QString::number(v);
    }
    for (const NumberedArc &a : arcs)
        g.arcs << qMakePair(index.value(a.from), index.value(a.to));
    return g;
}

// Labs 2 to 4: every entry of the lists that names a vertex, in list order,
// as the picture reads them; the cells that name none are named.
QList<NumberedArc> listArcs(const CellGrid &grid, bool tree, QStringList &skipped)
{
    const adjlist::ListEntries read = adjlist::readListEntries(grid, tree);
    for (const adjlist::UnnamedCell &cell : read.unnamed)
        skipped << adjlist::badCellMessage(cell.row + 1, cell.col, cell.text);
    QList<NumberedArc> arcs;
    arcs.reserve(read.named.size());
    for (const adjlist::ListEntry &e : read.named)
        arcs << NumberedArc{e.from, e.to};
    return arcs;
}

// Each edge once: a list that names a neighbour whose own list named it
// first is the edge's other half. A pair named more often at one end than
// at the other is that many edges, as the picture draws it.
QList<NumberedArc> edgesOnce(const QList<NumberedArc> &entries)
{
    QMap<QPair<int, int>, int> halves; // (list's vertex, neighbour): halves still to come
    QList<NumberedArc> edges;
    for (const NumberedArc &e : entries) {
        int &waiting = halves[qMakePair(e.from, e.to)];
        if (e.from != e.to && waiting > 0) {
            --waiting;
            continue;
        }
        edges << e;
        if (e.from != e.to)
            ++halves[qMakePair(e.to, e.from)];
    }
    return edges;
}

// The edges in an order that gives every list back as it stands: a reader
// that writes each edge into both of its ends' lists, in the text's order,
// rebuilds a list in the order its edges come. Each list asks its edges to
// come in its order; the edges are put in the first order that answers every
// list (the lists' own order where it ties). Where no order can (three
// lists that go round, 1: 2 3, 2: 3 1, 3: 1 2), or an edge is doubled, the
// edges stay in the order the lists first name them.
QList<NumberedArc> edgesInListOrder(const QList<NumberedArc> &edges, const QList<NumberedArc> &entries)
{
    QHash<QPair<int, int>, int> id; // both ends, the lower first -> the edge's place in `edges`
    for (int k = 0; k < edges.size(); ++k) {
        const QPair<int, int> ends = qMakePair(qMin(edges[k].from, edges[k].to), qMax(edges[k].from, edges[k].to));
        if (id.contains(ends))
            return edges;
        id.insert(ends, k);
    }
    QList<QList<int>> after(edges.size());
    QList<int> before(edges.size(), 0);
    QHash<int, int> lastOfList; // a list's vertex -> the edge its list named last
    for (const NumberedArc &e : entries) {
        const int k = id.value(qMakePair(qMin(e.from, e.to), qMax(e.from, e.to)));
        const auto last = lastOfList.constFind(e.from);
        if (last != lastOfList.cend() && *last != k) {
            after[*last] << k;
            ++before[k];
        }
        lastOfList.insert(e.from, k);
    }
    // Kahn's order, the lowest place first among the edges that are free.
    QList<int> free;
    for (int k = 0; k < edges.size(); ++k)
        if (before[k] == 0)
            free << k;
    std::make_heap(free.begin(), free.end(), std::greater<>());
    QList<NumberedArc> ordered;
    ordered.reserve(edges.size());
    while (!free.isEmpty()) {
        std::pop_heap(free.begin(), free.end(), std::greater<>());
        const int k = free.takeLast();
        ordered << edges[k];
        for (int next : std::as_const(after[k]))
            if (--before[next] == 0) {
                free << next;
                std::push_heap(free.begin(), free.end(), std::greater<>());
            }
    }
    return ordered.size() == edges.size() ? ordered : edges;
}

// Lab 1's grid on view, read as its picture reads it.
QList<NumberedArc> representationArcs(const exercise::Representations &r, int &n, QStringList &skipped)
{
    using exercise::Method;
    const CellGrid &grid = r.grid(r.shown);
    QList<NumberedArc> arcs;
    switch (r.shown) {
    case Method::Incidence:
        n = representations::matrixVertexCount(grid);
        for (int k = 1; k < grid.rowCount(); ++k) {
            int from = 0, to = 0;
            if (representations::incidenceArc(grid, k, from, to))
                arcs << NumberedArc{from, to};
        }
        break;
    case Method::Adjacency:
        n = qMin(representations::matrixVertexCount(grid), grid.rowCount() - 1);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (grid.cell(j, i) == QLatin1String("1"))
                    arcs << NumberedArc{i, j};
        break;
    case Method::List:
        n = representations::listVertexCount(grid);
        for (int row = 0; row < n; ++row) {
            for (int c = 1; c <= n; ++c) {
                const QString &text = grid.cell(c, row);
                if (text.isEmpty())
                    break;
                const std::optional<int> v = platform::tryStrToInt(text);
                if (v && *v <= 0)
                    break;
                if (!v || *v > n) {
                    skipped << adjlist::badCellMessage(row + 1, c, text);
                    continue;
                }
                arcs << NumberedArc{row + 1, *v};
            }
        }
        break;
    }
    return arcs;
}

// A DOT name as it stands where it is an identifier or a number, quoted
// otherwise. Graphviz keeps a backslash in a quoted name as it is, except
// before a quote or at the end, where it would escape the closing quote: such
// a name goes as an HTML-like name, which keeps every character.
QByteArray dotName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral(
        "^(?:[A-Za-z_\\x{80}-\\x{10FFFF}][A-Za-z_0-9\\x{80}-\\x{10FFFF}]*|-?(?:\\.[0-9]+|[0-9]+(?:\\.[0-9]*)?))$"));
    static const QStringList keywords{QStringLiteral("node"),    QStringLiteral("edge"),     QStringLiteral("graph"),
                                      QStringLiteral("digraph"), QStringLiteral("subgraph"), QStringLiteral("strict")};
    if (plain.match(name).hasMatch() && !keywords.contains(name.toLower()))
        return name.toUtf8();
    if (name.endsWith(u'\\') || name.contains(QLatin1String("\\\"")))
        return '<' + name.toUtf8() + '>';
    QString quoted = name;
    quoted.replace(u'"', QLatin1String("\\\""));
    return '"' + quoted.toUtf8() + '"';
}

} // namespace

LabGraph graphOfInput(const exercise::Input &input)
{
    LabGraph out;
    if (!input.entered) {
        out.notEntered = true;
        return out;
    }
    const exercise::LabKind &kind = exercise::kindOf(input.lab);
    switch (kind.graph()) {
    case exercise::LabKind::Graph::Directed: {
        int n = 0;
        const QList<NumberedArc> arcs = representationArcs(input.representations, n, out.skipped);
        out.graph = numberedGraph(arcs, n, n);
        out.graph.source = Graph::Source::Lists;
        break;
    }
    case exercise::LabKind::Graph::Tree:
        out.graph = numberedGraph(listArcs(input.lists, true, out.skipped), 1, adjlist::kRows);
        out.graph.source = Graph::Source::Lists;
        break;
    case exercise::LabKind::Graph::Undirected: {
        const QList<NumberedArc> entries = listArcs(input.lists, false, out.skipped);
        out.graph = numberedGraph(edgesInListOrder(edgesOnce(entries), entries), 1, adjlist::kRows);
    }
        out.graph.source = Graph::Source::Pairs;
        out.graph.directed = false;
        break;
    }
    return out;
}

QByteArray edgeListText(const Graph &graph)
{
    QByteArray out = QByteArray::number(graph.names.size()) + ' ' + QByteArray::number(graph.arcs.size()) + '\n';
    for (const auto &[from, to] : graph.arcs)
        out += QByteArray::number(from + 1) + ' ' + QByteArray::number(to + 1) + '\n';
    return out;
}

QByteArray matrixText(const Graph &graph)
{
    const qsizetype n = graph.names.size();
    QList<QByteArray> rows(n, QByteArray(2 * n, ' '));
    for (QByteArray &row : rows) {
        for (qsizetype j = 0; j < n; ++j)
            row[2 * j] = '0';
        if (n > 0)
            row[2 * n - 1] = '\n';
    }
    for (const auto &[from, to] : graph.arcs) {
        if (from < 0 || to < 0 || from >= n || to >= n)
            continue;
        rows[from][2 * to] = '1';
        if (!graph.directed)
            rows[to][2 * from] = '1';
    }
    QByteArray out = QByteArray::number(n) + '\n';
    for (const QByteArray &row : std::as_const(rows))
        out += row;
    return out;
}

QByteArray dotText(const Graph &graph)
{
    const QByteArray link = graph.directed ? " -> " : " -- ";
    QByteArray out = graph.directed ? "digraph {\n" : "graph {\n";
    for (const QString &name : graph.names)
        out += "  " + dotName(name) + ";\n";
    for (const auto &[from, to] : graph.arcs)
        out += "  " + dotName(graph.names.value(from)) + link + dotName(graph.names.value(to)) + ";\n";
    out += "}\n";
    return out;
}

QByteArray graphMlText(const Graph &graph)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("http://graphml.graphdrawing.org/xmlns"));
    xml.writeStartElement(QStringLiteral("graphml"));
    xml.writeStartElement(QStringLiteral("graph"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
    xml.writeAttribute(QStringLiteral("edgedefault"),
                       graph.directed ? QStringLiteral("directed") : QStringLiteral("undirected"));
    for (const QString &name : graph.names) {
        xml.writeEmptyElement(QStringLiteral("node"));
        xml.writeAttribute(QStringLiteral("id"), name);
    }
    for (qsizetype k = 0; k < graph.arcs.size(); ++k) {
        xml.writeEmptyElement(QStringLiteral("edge"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("e%1").arg(k + 1));
        xml.writeAttribute(QStringLiteral("source"), graph.names.value(graph.arcs[k].first));
        xml.writeAttribute(QStringLiteral("target"), graph.names.value(graph.arcs[k].second));
    }
    xml.writeEndDocument();
    return out;
}

QString renumbering(const Graph &graph)
{
    QStringList moved;
    for (qsizetype k = 0; k < graph.names.size(); ++k)
        if (graph.names[k] != QString::number(k + 1))
            moved << QStringLiteral("%1 -> %2").arg(graph.names[k]).arg(k + 1);
    return moved.join(QStringLiteral(", "));
}

std::optional<QByteArray> textOf(const Graph &graph, ExportFormat format)
{
    switch (format) {
    case ExportFormat::EdgeList:
        return edgeListText(graph);
    case ExportFormat::Matrix:
        return matrixText(graph);
    case ExportFormat::Dot:
        return dotText(graph);
    case ExportFormat::GraphMl:
        return graphMlText(graph);
    case ExportFormat::Tikz:
        break;
    }
    return std::nullopt;
}

namespace {

struct FormatName {
    ExportFormat format;
    const char *name;
    const char *extension;
};

constexpr FormatName kFormats[] = {
    {ExportFormat::EdgeList, "lista", "txt"}, {ExportFormat::Matrix, "matrice", "txt"},
    {ExportFormat::Dot, "dot", "dot"},        {ExportFormat::GraphMl, "graphml", "graphml"},
    {ExportFormat::Tikz, "tikz", "tex"},
};

} // namespace

std::optional<ExportFormat> formatNamed(const QString &name)
{
    for (const FormatName &f : kFormats)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return f.format;
    return std::nullopt;
}

QString nameOf(ExportFormat format)
{
    for (const FormatName &f : kFormats)
        if (f.format == format)
            return QString::fromLatin1(f.name);
    return {};
}

QString extensionOf(ExportFormat format)
{
    for (const FormatName &f : kFormats)
        if (f.format == format)
            return QString::fromLatin1(f.extension);
    return {};
}

std::optional<ExportFormat> exportFormatOfFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("in"))
        return ExportFormat::EdgeList;
    if (suffix == QLatin1String("dot") || suffix == QLatin1String("gv"))
        return ExportFormat::Dot;
    if (suffix == QLatin1String("graphml"))
        return ExportFormat::GraphMl;
    if (suffix == QLatin1String("tex"))
        return ExportFormat::Tikz;
    return std::nullopt;
}

} // namespace formats
