// The spanning-tree extraction over a 99-by-14 grid filled from the fuzzer's
// bytes: it empties only list cells that name a vertex, each once; a refusal
// empties nothing; a step over several cells reads only empty ones; its trace
// replayed step by step rebuilds its outcome, and so do the step player's
// frames.
#include "FuzzInput.h"
#include "spanning/SpanningSteps.h"
#include "spanning/SpanningTree.h"
#include "support/Replays.h"

#include <QSet>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    platform::CellGrid grid(adjlist::kCols, adjlist::kRows);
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

    // A step over several cells reads the empty end of a list: every cell
    // from its column to the last, in the grid as the steps before left it.
    QSet<QPair<int, int>> emptiedSoFar;
    for (const spanning::Step &step : trace.steps) {
        if (step.kind == spanning::StepKind::EmptySibling || step.kind == spanning::StepKind::EmptyParent)
            emptiedSoFar.insert({step.col, step.row});
        if (step.kind != spanning::StepKind::Read || step.value <= step.col)
            continue;
        FUZZ_CHECK(step.col >= 1 && step.value == 13);
        for (int col = step.col; col <= step.value; ++col)
            FUZZ_CHECK(grid.cell(col, step.row).isEmpty() || emptiedSoFar.contains({col, step.row}));
    }

    const spanning::Replay replay = spanning::replay(trace);
    FUZZ_CHECK(replay.emptied == trace.emptied);
    FUZZ_CHECK(replay.visited == trace.visited);
    FUZZ_CHECK(replay.levels == trace.levels);

    // Every step has its pseudocode line; a few frames are made and checked
    // (the seeded tests check every frame).
    const spanning::Frames frames(trace);
    FUZZ_CHECK(frames.size() == trace.steps.size() + 1);
    const spanning::Frame last = frames.last();
    FUZZ_CHECK(last.emptied == trace.emptied);
    FUZZ_CHECK(frames.size() == 1 || !last.narration.isEmpty());
    const qsizetype lines = spanning::pseudocode().size();
    for (const spanning::Step &step : trace.steps) {
        const int line = spanning::pseudocodeLine(step.kind);
        FUZZ_CHECK(line >= 0 && line < lines);
    }
    // The first, a middle and the last frame have their sentence; the middle
    // one agrees with the frame built from the one before it.
    if (frames.size() > 1) {
        const qsizetype mid = 1 + (frames.size() - 1) / 2;
        for (const qsizetype i : {qsizetype(1), mid})
            FUZZ_CHECK(!frames.at(i).narration.isEmpty());
        FUZZ_CHECK(frames.at(mid) == spanning::stepFrame(frames.at(mid - 1), trace, int(mid - 1)));
    }
    // The run's own answer is right, and so is each edge turned round.
    FUZZ_CHECK(spanning::checkTree(trace, spanning::treeAnswer(trace)).correct);
    QStringList edges;
    for (const adjlist::Arc &e : spanning::treeEdges(trace))
        edges << QStringLiteral("%1-%2").arg(e.to).arg(e.from);
    FUZZ_CHECK(spanning::checkTree(trace, edges.join(u',') + u';' + spanning::levelsText(trace)).correct);
    return 0;
}
