#pragma once

#include "adjlist/ListGrid.h"
#include "spanning/SpanningTree.h"
#include "traversal/Traversals.h"

#include <QList>
#include <QStringList>

// Test oracles: what a trace's steps alone say the run left, each step
// applied in turn, for checking a trace against the outcome the window
// applies. The tests and the fuzz targets link them; the program does not.

namespace traversal {

// What a walk holds after a number of steps, rebuilt from the steps alone.
struct WalkState {
    QList<int> stack;     // depth-first, bottom first
    QList<int> level;     // breadth-first: the current level
    int position = -1;    // breadth-first: the position being expanded
    QList<int> next;      // breadth-first: the next level
    QStringList order;    // the texts gathered so far, in visiting order
    bool stopped = false; // an error or a full row ended the walk
};
void advance(WalkState &state, const Trace &trace, const Step &step);
// The result row that a replay of every step leaves: the rule of each walk.
QStringList replayOrder(const Trace &trace, bool breadthFirst);

} // namespace traversal

namespace spanning {

// The emptied cells, the vertices reached and the levels, rebuilt from the
// steps alone.
struct Replay {
    QList<adjlist::CellPos> emptied;
    QList<int> visited;
    QList<QList<int>> levels;
};
Replay replay(const Trace &trace);

} // namespace spanning
