// The graph readers and the format's recognition on any bytes: each gives a
// graph whose arcs join its vertices, or a message that names a line of the
// text; a graph goes into each lab or is refused with a message; an edge
// list or matrix written again from its graph reads back as that graph.
#include "FuzzInput.h"
#include "formats/GraphImport.h"

using namespace formats;

namespace {

// `lines`: how many lines the reader sees; XML counts a lone CR as a line end too.
void checkRead(const GraphRead &r, qsizetype lines)
{
    if (!r.graph) {
        FUZZ_CHECK(!r.error.isEmpty());
        FUZZ_CHECK(r.line >= 0 && r.line <= lines);
        return;
    }
    FUZZ_CHECK(r.error.isEmpty());
    const qsizetype n = r.graph->names.size();
    FUZZ_CHECK(n <= kMaxReadVertices);
    for (const auto &arc : r.graph->arcs)
        FUZZ_CHECK(arc.first >= 0 && arc.first < n && arc.second >= 0 && arc.second < n);
}

QByteArray edgeListOf(const Graph &g)
{
    QByteArray text = QByteArray::number(g.names.size()) + ' ' + QByteArray::number(g.arcs.size()) + '\n';
    for (const auto &arc : g.arcs)
        text += QByteArray::number(arc.first + 1) + ' ' + QByteArray::number(arc.second + 1) + '\n';
    return text;
}

QByteArray matrixOf(const Graph &g)
{
    const qsizetype n = g.names.size();
    QList<QByteArray> rows(n, QByteArray());
    QList<QList<bool>> cells(n, QList<bool>(n, false));
    for (const auto &arc : g.arcs)
        cells[arc.first][arc.second] = true;
    QByteArray text = QByteArray::number(n) + '\n';
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j)
            text += cells[i][j] ? "1 " : "0 ";
        text += '\n';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lines = bytes.count('\n') + 1;
    const GraphRead edges = readEdgeList(bytes);
    checkRead(edges, lines);
    if (edges.graph) {
        const GraphRead back = readEdgeList(edgeListOf(*edges.graph));
        FUZZ_CHECK(back.graph && *back.graph == *edges.graph);
    }
    const GraphRead matrix = readMatrix(bytes);
    checkRead(matrix, lines);
    if (matrix.graph && matrix.graph->names.size() <= 200) {
        const GraphRead back = readMatrix(matrixOf(*matrix.graph));
        FUZZ_CHECK(back.graph && *back.graph == *matrix.graph);
    }
    checkRead(readListGraph(bytes), lines);
    checkRead(readGraphMl(bytes), lines + bytes.count('\r'));
    const std::optional<Format> format = sniffFormat(bytes);
    (void)format;
    for (exercise::Lab lab : {exercise::Lab::Representations, exercise::Lab::SpanningTree}) {
        const Import in = importBytes(bytes, std::nullopt, lab, {}, false);
        FUZZ_CHECK(in.input.has_value() != !in.error.isEmpty());
        if (in.input)
            FUZZ_CHECK(in.input->lab == lab || format == Format::Exercise);
    }
    return 0;
}
