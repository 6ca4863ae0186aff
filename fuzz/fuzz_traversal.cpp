// One traversal over a 99-by-14 grid filled from the fuzzer's bytes, built
// as two targets (fuzz_depthfirst, fuzz_breadthfirst) so that each walk gets
// the fuzzer's whole attention: the result row it leaves, checked against
// the cells its steps name, its trace replayed step by step, and the step
// player's frames over it.
#include "FuzzInput.h"
#include "platform/Convert.h"
#include "support/Replays.h"
#include "traversal/TraversalSteps.h"
#include "traversal/Traversals.h"

#include <QSet>
#include <cstdio>

using platform::CellGrid;

// The result row: non-empty texts, "1" first, each the text of the grid cell
// that its step names.
static void checkOrder(const traversal::Trace &trace, const QStringList &order)
{
    FUZZ_CHECK(order.size() >= 1 && order.size() <= 99);
    FUZZ_CHECK(order.constFirst() == QStringLiteral("1"));
    for (const traversal::Step &step : trace.steps) {
        if (step.kind != traversal::StepKind::Visit && step.kind != traversal::StepKind::Enqueue)
            continue;
        FUZZ_CHECK(step.index >= 0 && step.index < order.size());
        if (step.col < 0)
            continue; // the start
        FUZZ_CHECK(step.col >= 1 && step.col <= 13 && step.row >= 0 && step.row < 99);
        FUZZ_CHECK(!order.at(step.index).isEmpty());
        FUZZ_CHECK(order.at(step.index) == trace.input.cell(step.col, step.row));
    }
}

// Every step has its pseudocode line; the last frame shows the row; a few
// frames are made and checked (the seeded tests check every frame); the
// exact order, typed, is right.
static void checkFrames(const traversal::Trace &trace, traversal::Walk walk)
{
    const traversal::Frames frames(trace, walk);
    FUZZ_CHECK(frames.size() == trace.steps.size() + 1);
    const traversal::Frame last = frames.last();
    FUZZ_CHECK(last.order == trace.order);
    FUZZ_CHECK(frames.size() == 1 || !last.narration.isEmpty());
    const qsizetype lines = traversal::pseudocode(walk).size();
    for (const traversal::Step &step : trace.steps) {
        const int line = traversal::pseudocodeLine(walk, step.kind);
        FUZZ_CHECK(line >= 0 && line < lines);
    }
    // The first, a middle and the last frame have their sentence; the middle
    // one agrees with the frame built from the one before it.
    if (frames.size() > 1) {
        const qsizetype mid = 1 + (frames.size() - 1) / 2;
        for (const qsizetype i : {qsizetype(1), mid})
            FUZZ_CHECK(!frames.at(i).narration.isEmpty());
        FUZZ_CHECK(frames.at(mid) == traversal::stepFrame(frames.at(mid - 1), trace, walk, int(mid - 1)));
    }
    const traversal::Verdict verdict = traversal::checkOrder(trace, trace.order.join(u' '));
    FUZZ_CHECK(!verdict.message.isEmpty());
    FUZZ_CHECK(verdict.frame < frames.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    CellGrid tree(adjlist::kCols, adjlist::kRows);
    input.fillAdjacencyList(tree, 99);
#if TERVALO_FUZZ_BREADTH_FIRST
    const traversal::Trace breadth = traversal::breadthFirst(tree);
    FUZZ_CHECK(traversal::replayOrder(breadth, true) == breadth.order);
    checkFrames(breadth, traversal::Walk::BreadthFirst);
    if (breadth.error)
        FUZZ_CHECK(breadth.order.isEmpty()); // written only at the end
    else
        checkOrder(breadth, breadth.order);
#else
    const traversal::Trace depth = traversal::depthFirst(tree);
    checkOrder(depth, depth.order);
    FUZZ_CHECK(traversal::replayOrder(depth, false) == depth.order);
    checkFrames(depth, traversal::Walk::DepthFirst);
    // Each distinct text is visited once.
    FUZZ_CHECK(QSet<QString>(depth.order.begin(), depth.order.end()).size() == depth.order.size());
    if (depth.error) {
        // The text that failed to convert was written before the error.
        FUZZ_CHECK(depth.order.size() >= 2);
        FUZZ_CHECK(depth.order.constLast() == depth.error->text);
        FUZZ_CHECK(!platform::tryStrToInt(depth.order.constLast()));
        FUZZ_CHECK(tree.cell(depth.error->col, depth.error->row) == depth.error->text);
    }
#endif
    return 0;
}
