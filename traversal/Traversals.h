#pragma once

#include "adjlist/ListGrid.h"
#include "platform/Convert.h"

#include <QList>
#include <QStringList>
#include <optional>

// The two traversals of labs 2 and 3 as pure functions from the list grid to a
// trace: every step they take, and what they leave in the result row. QtCore
// only. Row v - 1 of the grid holds the list of vertex v; a list ends at its
// first cell that is "" or "0", or after column 13.
namespace traversal {

// The result row holds this many vertex texts; a traversal lists no more.
constexpr int kResultCells = 99;

enum class StepKind : quint8 {
    // Depth-first.
    Visit, // the text of cell (col, row) (or "1" for the start) goes into result cell `index`
    Push,  // `value` goes on top of the stack
    Skip,  // cell (col, row) of `vertex`'s list names a vertex already in the result row
    Pop,   // `vertex`'s list holds nothing new: it leaves the stack
    // Breadth-first.
    Start,     // the current level is vertex 1, the gathered texts are "1"
    Expand,    // `vertex`, at position `index` of the current level, has its list read
    Enqueue,   // cell (col, row) of `vertex`'s list: `value` joins the next level, its text is gathered as `index`
    LevelEnd,  // the entry at position `index` of the current level is 0: the level is finished
    NextLevel, // the next level (`value` entries) becomes the current one
    // Both.
    ListEnd, // cell (col, row) ends `vertex`'s list ("" or "0"); col is 14 when all 13 were read
    Full,    // cell (col, row) would give a 100th text: the walk stops and keeps the first 99
    Error,   // cell (col, row) holds no whole number: the handler stops there
};

using Step = adjlist::TraceStep<StepKind>;

struct Trace {
    adjlist::ListGrid input;
    QList<Step> steps;
    // The result row as the handler leaves it: the order, or what stays
    // written when an error stops the walk.
    QStringList order;
    std::optional<platform::ConversionError> error;
};

// Depth-first pre-order from vertex 1 over an explicit stack. The visited test
// compares texts: "02" and "2" are two vertices, both with the list of row 1.
// A vertex whose value names no row is a leaf; the walk stops at a full row.
// The text is written before it is converted, so a bad one stays in the row.
Trace depthFirst(const adjlist::ListGrid &tree);

// Breadth-first level order from vertex 1 with no visited test: every entry of
// every expanded list is listed and expanded in its turn. A value of 0 ends its
// level; one below 0 or above the rows is a leaf. The texts are written only
// at the end, so an error leaves the row empty.
Trace breadthFirst(const adjlist::ListGrid &tree);

// The text of the vertex a Visit or Enqueue step takes in.
QString stepText(const Trace &trace, const Step &step);

// False at the first cell of the row whose text equals `text` exactly; true
// when none does. Never converts a text.
bool notInResult(const platform::CellGrid &resultRow, const QString &text);

} // namespace traversal
