/*
 * Rebuilds the outcome of a walk or of a spanning-tree extraction from the steps of its trace, to
 * be compared with the outcome the trace itself carries. For walks, replayOrder passes each step
 * to advance, which updates a WalkState; for the tree, replay gathers joins, levels and emptied
 * cells in one loop.
 */
#include "support/Replays.h"

#include <utility>

using adjlist::CellPos;

namespace traversal {

void advance(WalkState &state, const Trace &trace, const Step &step)
{
    switch (step.kind) {
    case StepKind::Visit:
        state.order << stepText(trace, step);
        break;
    case StepKind::Push:
        state.stack << step.value;
        break;
    case StepKind::Pop:
        // The stack must not be empty here: a Pop relies on an earlier Push.
        state.stack.removeLast();
        break;
    case StepKind::Start:
        state.level = {1};
        state.next.clear();
        state.order = {QStringLiteral("1")};
        break;
    case StepKind::Expand:
    case StepKind::LevelEnd:
        state.position = step.index;
        break;
    case StepKind::Enqueue:
        state.next << step.value;
        state.order << stepText(trace, step);
        break;
    case StepKind::NextLevel:
        state.level = std::exchange(state.next, {});
        // No vertex of the new level is being expanded until the next Expand step sets the
        // position.
        state.position = -1;
        break;
    case StepKind::Full:
    case StepKind::Error:
        state.stopped = true;
        break;
    case StepKind::Skip:
    case StepKind::ListEnd:
        break;
    }
}

QStringList replayOrder(const Trace &trace, bool breadthFirst)
{
    WalkState state;
    bool failed = false;
    for (const Step &step : trace.steps) {
        advance(state, trace, step);
        failed = failed || step.kind == StepKind::Error;
    }
    // The breadth-first walk writes the row only at its end.
    if (breadthFirst && failed)
        return {};
    return state.order;
}

} // namespace traversal

namespace spanning {

Replay replay(const Trace &trace)
{
    Replay r;
    r.visited << 1;
    r.levels << QList<int>{1};
    QList<int> next;
    for (const Step &step : trace.steps) {
        switch (step.kind) {
        // Joins gather in next until the following Level step makes them a level: Level 0, Join 2,
        // Join 5, Level 1 appends {2, 5}. Level 0 itself was added before the loop. Joins with no
        // Level step after them count as visited but form no level.
        case StepKind::Level:
            if (step.index > 0)
                r.levels << next;
            next.clear();
            break;
        case StepKind::Join:
            r.visited << step.value;
            next << step.value;
            break;
        case StepKind::EmptySibling:
        case StepKind::EmptyParent:
            r.emptied << CellPos{step.col, step.row};
            break;
        case StepKind::Refused:
            r.emptied.clear();
            break;
        case StepKind::Read:
        case StepKind::Error:
            break;
        }
    }
    return r;
}

} // namespace spanning
