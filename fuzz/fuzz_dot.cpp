// Graphviz's DOT parser behind our screen, on any bytes: a graph whose arcs
// join its vertices, or a fault with a line inside the text; never a crash,
// a hang or a leak in what cgraph is handed.
#include "FuzzInput.h"
#include "picture/graphviz/DotReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    formats::Graph graph;
    formats::DotFault fault;
    if (!picture::dot::parse(bytes, graph, fault)) {
        FUZZ_CHECK(fault.kind != formats::DotFault::Kind::None);
        FUZZ_CHECK(fault.line >= 0);
        return 0;
    }
    const qsizetype n = graph.names.size();
    for (const auto &arc : graph.arcs)
        FUZZ_CHECK(arc.first >= 0 && arc.first < n && arc.second >= 0 && arc.second < n);
    return 0;
}
