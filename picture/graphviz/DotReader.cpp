#include "picture/graphviz/DotReader.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <graphviz/cgraph.h>

namespace picture::dot {

using Fault = formats::DotFault;

namespace {

QByteArray g_messages; // what cgraph says while one text is parsed

int collect(char *message)
{
    if (g_messages.size() < 4096)
        g_messages += message;
    return 0;
}

// The screen before cgraph: its parser recurses on nested brackets, and
// reads a C string.
bool screen(const QByteArray &bytes, Fault &fault)
{
    if (bytes.size() > formats::kMaxDotBytes) {
        fault.kind = Fault::Kind::TooLarge;
        return false;
    }
    if (bytes.contains('\0')) {
        fault.kind = Fault::Kind::NotText;
        return false;
    }
    int depth = 0, line = 1;
    for (char c : bytes) {
        if (c == '\n')
            ++line;
        else if (c == '{' || c == '[' || c == '(' || c == '<')
            ++depth;
        else if (c == '}' || c == ']' || c == ')' || c == '>')
            depth = std::max(0, depth - 1);
        if (depth > formats::kMaxDotDepth) {
            fault.kind = Fault::Kind::TooDeep;
            fault.line = line;
            return false;
        }
    }
    return true;
}

// "syntax error in line 3 near 'x'": the line, where cgraph gives one.
int lineOf(const QByteArray &message)
{
    static const QRegularExpression line(QStringLiteral("line (\\d{1,9})"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(message));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

bool parse(const QByteArray &bytes, formats::Graph &out, Fault &fault)
{
    fault = Fault();
    if (!screen(bytes, fault))
        return false;
    g_messages.clear();
    const agusererrf before = agseterrf(collect);
    const agerrlevel_t level = agseterr(AGERR);
    Agraph_t *g = agmemread(bytes.constData());
    agseterrf(before);
    agseterr(level);
    if (!g) {
        fault.kind = g_messages.isEmpty() ? Fault::Kind::Empty : Fault::Kind::Syntax;
        // cgraph's own words, on one line, without its "Error: " heading.
        fault.detail = g_messages.replace("Error: ", "").simplified();
        fault.line = lineOf(g_messages);
        return false;
    }
    formats::Graph graph;
    graph.directed = agisdirected(g);
    graph.source = formats::Graph::Source::Pairs;
    QList<Agnode_t *> nodes;
    for (Agnode_t *n = agfstnode(g); n; n = agnxtnode(g, n))
        nodes << n;
    // cgraph keeps its nodes by their sequence, the order of appearance.
    std::stable_sort(nodes.begin(), nodes.end(), [](Agnode_t *a, Agnode_t *b) { return AGSEQ(a) < AGSEQ(b); });
    QList<Agedge_t *> edges;
    QHash<Agnode_t *, int> index;
    for (int i = 0; i < nodes.size(); ++i) {
        index.insert(nodes[i], i);
        graph.names << QString::fromUtf8(agnameof(nodes[i]));
        for (Agedge_t *e = agfstout(g, nodes[i]); e; e = agnxtout(g, e))
            edges << e;
    }
    std::stable_sort(edges.begin(), edges.end(), [](Agedge_t *a, Agedge_t *b) { return AGSEQ(a) < AGSEQ(b); });
    for (Agedge_t *e : std::as_const(edges))
        graph.arcs << qMakePair(index.value(agtail(e)), index.value(aghead(e)));
    agclose(g);
    out = graph;
    return true;
}

} // namespace picture::dot
