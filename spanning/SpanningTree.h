#pragma once

#include "platform/stringgrid.h"

#include <QString>
#include <functional>

// The vertices reached by the last run of the extraction, in the order they
// were reached, vertex 1 first; the unused entries hold 0. Every run sets all
// entries to 0 before it starts.
inline constexpr int kVisitedSize = 99;
extern int VisitedList[kVisitedSize];

// True when no entry of VisitedList, as decimal text, equals the text.
bool NotVisited(const QString &text);

// Told of every cell the extraction empties, in the order it empties them.
using EmptiedCellHook = std::function<void(int col, int row)>;

// Reduces the adjacency list in the grid (row r lists vertex r + 1 in columns
// 1 up to ColCount - 1) to the breadth-first spanning tree rooted at vertex 1,
// emptying every entry that is not a tree edge where it stands.
//
// Digits with leading zeros are read as the vertex of their value ("05" is
// vertex 5, "00" is no vertex, like "0"). Entries that are whole numbers but
// no vertex ("-3", "+4", "$A", " 3") and graphs reaching more than
// kVisitedSize vertices are refused before anything is emptied: the function
// then returns the "EROARE: " message to show and leaves the grid as it was.
// Otherwise it returns an empty text. An entry that is not a whole number
// raises the conversion error at that cell, after the earlier levels have been
// reduced.
QString ExtractSpanningTree(platform::StringGridModel &grid, const EmptiedCellHook &onEmptied = {});
