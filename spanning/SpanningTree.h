#pragma once

#include "adjlist/ListGrid.h"
#include "platform/Convert.h"

#include <QList>
#include <QString>
#include <optional>

// Lab 4's extraction as a pure function from the list grid to a trace: the
// breadth-first spanning tree rooted at vertex 1, found level by level; every
// list entry that is not a tree edge is to be emptied where it stands. QtCore
// only; nothing is written until the window applies the outcome.
namespace spanning {

// At most this many vertices can be reached, and stand in one level.
constexpr int kVisitedSize = 99;

enum class StepKind : quint8 {
    Level,        // the level `index` (vertex 1 alone is level 0) is expanded; `value` vertices
    Read,         // discovery reads cell (col, row) of `vertex`'s list: no new vertex there; with `value`
                  // above col, the cells col to `value`, all empty to the list's end, read in one step
    Join,         // discovery reads cell (col, row) of `vertex`'s list: `value` joins the next level
    EmptySibling, // cell (col, row) of `vertex`'s list names `value`, of the same new level: emptied
    EmptyParent,  // cell (col, row) of `vertex`'s list names `value` a second time from its level: emptied
    Refused,      // cell (col, row) names no vertex, or a 100th vertex: nothing is emptied
    Error,        // cell (col, row) holds no whole number: the run stops there
};

using Step = adjlist::TraceStep<StepKind>;

struct Trace {
    adjlist::ListGrid input;
    QList<Step> steps;
    // The cells to empty, in the order the passes empty them: all of them,
    // or those emptied before a conversion error stopped the run, or none
    // after a refusal.
    QList<adjlist::CellPos> emptied;
    // The vertices reached, in order, vertex 1 first.
    QList<int> visited;
    // The levels, vertex 1's first; after an error, those found before it.
    QList<QList<int>> levels;
    // A refusal's "EROARE: " message: the grid is left as it was.
    QString refusal;
    std::optional<platform::ConversionError> error;
};

// Digits with leading zeros are read as the vertex of their value ("05" is
// vertex 5, "00" is no vertex, like "0"). Entries that are whole numbers but
// no vertex ("-3", "+4", "$A", " 3") and graphs reaching more than
// kVisitedSize vertices are refused before anything is emptied. An entry that
// is not a whole number stops the run at that cell, after the earlier levels
// have been reduced.
Trace extractSpanningTree(const adjlist::ListGrid &grid);

// The grid as the window leaves it: the input with the run's cells emptied.
adjlist::ListGrid gridAfter(const Trace &trace);

// True when no entry of the list (the vertices reached, 0 where unused), as
// decimal text, equals the text.
bool notVisited(const QList<int> &visitedList, const QString &text);

} // namespace spanning
