#pragma once

#include "platform/stringgrid.h"

#include <QString>
#include <QStringList>
#include <functional>

// The two traversals of labs 2 and 3, over the cell texts of an adjacency-list
// grid (row v - 1 holds vertex v, columns 1 to 13 its successors) and the one
// result row of the result window. QtCore only. A successor text that is not a
// whole number raises platform::EConvertError where the steps convert it.
namespace traversal {

// The result row holds this many vertex texts; a traversal lists no more.
constexpr int kResultCells = 99;
// Successor columns of a list row.
constexpr int kListCols = 13;

// Cells of row 0 that make up the result row: up to the grid's column count.
int ResultLength(const platform::StringGridModel &result);

// Sets every cell of the result row to "".
void ClearResultRow(platform::StringGridModel &result);

// Writes the texts into result cells 0, 1, 2, ... (as many as the row holds).
void WriteResultRow(platform::StringGridModel &result, const QStringList &texts);

// False at the first result cell whose text equals `text` exactly; true when
// none does. Never converts a text.
bool NotInResult(const platform::StringGridModel &result, const QString &text);

// The visited test of the depth-first traversal; it must look at the result row.
using VisitedTest = std::function<bool(const QString &text)>;

// Depth-first pre-order from vertex 1 over an explicit stack, written into the
// result row as each vertex is visited; the row is the visited set. The caller
// clears the row first. A successor whose value names no row (below 1, above
// the tree's rows) is a leaf. The traversal stops when the row is full.
// With no test given, NotInResult on `result` is used.
void DepthFirst(const platform::StringGridModel &tree, platform::StringGridModel &result,
                const VisitedTest &notInResult = {});

// Breadth-first level order from vertex 1 with no visited test: every entry of
// every expanded list is listed and expanded in its turn. Returns the texts as
// read, at most kResultCells of them. A value below 0 or above the tree's rows
// is a leaf; a value of 0 ends its level.
QStringList BreadthFirst(const platform::StringGridModel &tree);

} // namespace traversal
