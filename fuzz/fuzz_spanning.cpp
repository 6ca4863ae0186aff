// The spanning-tree extraction over a 99-by-14 grid filled from the fuzzer's
// bytes: it empties only list cells that name a vertex, each once; a refusal
// empties nothing; its trace replayed step by step rebuilds its outcome, and
// so do the step player's frames.
#include "FuzzInput.h"
#include "spanning/SpanningSteps.h"
#include "spanning/SpanningTree.h"

#include <QSet>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    platform::CellGrid grid(14, 99);
    input.fillAdjacencyList(grid, 99);

    const spanning::Trace trace = spanning::extractSpanningTree(grid);
    QSet<QPair<int, int>> emptied;
    for (const adjlist::CellPos &cell : trace.emptied)
        emptied.insert({cell.col, cell.row});
    FUZZ_CHECK(emptied.size() == trace.emptied.size()); // no cell emptied twice
    if (!trace.refusal.isEmpty()) {
        FUZZ_CHECK(trace.refusal.startsWith(QStringLiteral("EROARE: ")));
        FUZZ_CHECK(trace.emptied.isEmpty());
        FUZZ_CHECK(!trace.error);
    }
    for (const adjlist::CellPos &cell : trace.emptied) {
        FUZZ_CHECK(cell.col >= 1 && cell.col <= 13);
        FUZZ_CHECK(cell.row >= 0 && cell.row <= 98);
        FUZZ_CHECK(!grid.cell(cell.col, cell.row).isEmpty());
        FUZZ_CHECK(grid.cell(cell.col, cell.row) != QStringLiteral("0"));
    }
    FUZZ_CHECK(!trace.visited.isEmpty() && trace.visited.constFirst() == 1);
    FUZZ_CHECK(trace.visited.size() <= spanning::kVisitedSize);
    if (trace.error)
        FUZZ_CHECK(grid.cell(trace.error->col, trace.error->row) == trace.error->text);

    const spanning::Replay replay = spanning::replay(trace);
    FUZZ_CHECK(replay.emptied == trace.emptied);
    FUZZ_CHECK(replay.visited == trace.visited);
    FUZZ_CHECK(replay.levels == trace.levels);

    const QList<spanning::Frame> frames = spanning::frames(trace);
    FUZZ_CHECK(frames.size() == trace.steps.size() + 1);
    FUZZ_CHECK(frames.constLast().emptied == trace.emptied);
    const qsizetype lines = spanning::pseudocode().size();
    for (qsizetype i = 1; i < frames.size(); ++i) {
        FUZZ_CHECK(frames[i].line >= 0 && frames[i].line < lines);
        FUZZ_CHECK(!frames[i].narration.isEmpty());
    }
    QStringList edges;
    for (const adjlist::Arc &e : spanning::treeEdges(trace))
        edges << QStringLiteral("%1-%2").arg(e.to).arg(e.from);
    FUZZ_CHECK(spanning::checkTree(trace, edges.join(u',')).correct);
    return 0;
}
