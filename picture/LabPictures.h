#pragma once

#include "adjlist/ListGrid.h"
#include "exercise/ExerciseRun.h"
#include "picture/Picture.h"
#include "spanning/SpanningTree.h"
#include "traversal/Traversals.h"

#include <QString>

// The picture of each exercise's graph, built from the very values and traces
// that its buttons use. A cell that is no whole number, or names no vertex,
// is left out, and the first one is named in the status line.
namespace picture {

struct LabPicture {
    Picture picture;
    // Empty, or `Celula (rindul 3, coloana 2): "x" nu este un numar de virf`.
    QString status;
    // What a screen reader says of the picture: each vertex with its
    // successors, then the order or the tree when they are shown.
    QString description;
};

// Labs 2 and 3: the tree top-down from vertex 1, each list read as the walks
// read it (up to its first "" or "0").
LabPicture treePicture(const adjlist::ListGrid &grid);
// The same tree with a walk's result on it: each vertex's place in the
// visiting order beside it ("2,5" for two; the first three and "..." for
// more), and the arcs the walk followed marked.
LabPicture walkPicture(const traversal::Trace &trace, bool breadthFirst);

// Lab 4: the undirected graph, every cell but "" and "0" read.
LabPicture graphPicture(const adjlist::ListGrid &grid);
// The graph as it was before the extraction, with its result: the tree's
// edges bold, the removed ones faint and dashed. Laid out as graphPicture of
// that graph is, every vertex in its place.
LabPicture spanningPicture(const spanning::Trace &trace);

// Lab 1: the directed graph in the grid that is showing.
using Representation = exercise::Method;
LabPicture digraphPicture(Representation kind, const platform::CellGrid &grid);

// The picture of an exercise's input: with the result of the run it shows,
// when it shows one; lab 1's graph from the grid on view. Empty, with no
// status, for an input not entered yet.
LabPicture exercisePicture(const exercise::Input &input, const exercise::Run &shown);

// The status line's text for a cell (rows and columns as the student counts
// them from 1, columns from the first of the list).
using adjlist::badCellMessage;

} // namespace picture
