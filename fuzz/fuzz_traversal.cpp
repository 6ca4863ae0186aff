// Both traversals over a 99-by-14 grid filled from the fuzzer's bytes: the
// result row they leave, checked against the cells their steps name, their
// traces replayed step by step, and the step player's frames over them.
#include "FuzzInput.h"
#include "platform/convert.h"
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

// Every frame has its sentence and pseudocode line; the last shows the row;
// the exact order, typed, is right.
static void checkFrames(const traversal::Trace &trace, traversal::Walk walk)
{
    const QList<traversal::Frame> frames = traversal::frames(trace, walk);
    FUZZ_CHECK(frames.size() == trace.steps.size() + 1);
    FUZZ_CHECK(frames.constLast().order == trace.order);
    const qsizetype lines = traversal::pseudocode(walk).size();
    for (qsizetype i = 1; i < frames.size(); ++i) {
        FUZZ_CHECK(frames[i].line >= 0 && frames[i].line < lines);
        FUZZ_CHECK(!frames[i].narration.isEmpty());
    }
    const traversal::Verdict verdict = traversal::checkOrder(trace, trace.order.join(u' '));
    FUZZ_CHECK(!verdict.message.isEmpty());
    FUZZ_CHECK(verdict.frame < frames.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    CellGrid tree(14, 99);
    input.fillAdjacencyList(tree, 99);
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

    const traversal::Trace breadth = traversal::breadthFirst(tree);
    FUZZ_CHECK(traversal::replayOrder(breadth, true) == breadth.order);
    checkFrames(breadth, traversal::Walk::BreadthFirst);
    if (breadth.error)
        FUZZ_CHECK(breadth.order.isEmpty()); // written only at the end
    else
        checkOrder(breadth, breadth.order);
    return 0;
}
