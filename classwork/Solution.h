#pragma once

#include "adjlist/Prediction.h"
#include "classwork/Generator.h"
#include "exercise/ExerciseRun.h"

#include <QList>
#include <QString>
#include <QStringList>

// The solution of an exercise code: its graph with the core's result on it,
// what the answer key prints, and what a student's answer is checked against,
// with the same core functions as the "Verificare" box. QtCore only.
namespace classwork {

struct Solution {
    Code code;
    // Labs 2 to 4: the input, and the run that the exercise's button makes
    // of it (the walk of labs 2 and 3, lab 4's extraction), which the lab's
    // kind answers and checks from.
    adjlist::ListGrid grid;
    exercise::Run run;
    // Lab 1: the graph, given as its incidence matrix, which holds every arc
    // (loops and parallel arcs too), and the other two representations as
    // the program converts the matrix into them.
    DirectedGraph graph;
    platform::CellGrid incidence;
    platform::CellGrid adjacency;
    platform::CellGrid list;
};

// The solution of a code; for a code that cannot be written, one whose
// grids are empty and whose answer nothing matches.
Solution solutionOf(const Code &code);

// Lab 4's grid as the extraction leaves it: the kept tree, each edge at both
// ends, the other entries emptied where they stood (empty for other labs).
adjlist::ListGrid reducedGrid(const Solution &solution);

// The right answer, as a student types it and checkAnswer reads it:
// - labs 2 and 3, the visiting order: "1 5 3 2 4";
// - lab 4, the edges of the kept tree in order of joining, then its levels:
//   "1-5, 1-3, 5-2; (1) (5 3) (2)";
// - lab 1, the adjacency list of the conversion, a list a vertex:
//   "1: 2 3; 2: 0; 3: 1 3".
QString expectedAnswer(const Solution &solution);
// Lab 1's answer for any list grid of the lab: "1: 2 3; 2: 0; 3: 1 3".
QString listAnswer(const platform::CellGrid &list);

// A student's answer, with the verdict of the "Verificare" box: labs 2 and 3
// through traversal::checkOrder on the walk, lab 4 through
// spanning::checkTree on the extraction.
//
// Lab 1 has no box: its answer is the adjacency list that the program
// converts the incidence matrix into (what "Lista de adiacenta" shows and
// the save button writes). The lists of vertices 1 to n, in order, are
// separated by ";" or line breaks; each may begin with its vertex ("3:" or
// "3 -", as in the saved file); its entries are separated by blanks or
// commas and end at a 0, as the program reads a list. Each list is compared
// with the conversion's as a set: order and repeats are free, since a list
// names the successors and the conversion names a parallel arc once. The
// verdict names the first vertex whose list differs.
adjlist::Verdict checkAnswer(const Solution &solution, const QString &answer);

} // namespace classwork
