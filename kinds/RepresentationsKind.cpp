/*
 * Gives the lab on the three stored forms of a directed graph its exercise, its answers and its
 * texts. For an exercise, solve turns the code into a graph, the graph into an incidence grid, and
 * that grid into the adjacency matrix and list; expectedAnswer and statement read what it stored,
 * so solve has to come first. For typed input there is no run: answerOfInput converts the grid of
 * the chosen method to a list on the spot.
 */
#include "kinds/RepresentationsKind.h"

#include "adjlist/ListGrid.h"
#include "classwork/Exercise.h"
#include "exercise/ExerciseRun.h"
#include "representations/Conversions.h"

#include <QCoreApplication>

namespace kinds {

using exercise::Method;
using platform::CellGrid;

exercise::Lab RepresentationsKind::lab() const
{
    return exercise::Lab::Representations;
}

// The texts keep the contexts they were first translated in.
exercise::Heading RepresentationsKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Pastrarea grafurilor in"),
            QCoreApplication::translate("ExerciseFile", "memoria calculatorului")};
}

LabKind::Grids RepresentationsKind::grids() const
{
    return Grids::Representations;
}

// The conversions follow the input as it is typed: there is no run to show.
exercise::Run RepresentationsKind::run(const exercise::Input &) const
{
    return {};
}

bool RepresentationsKind::hasSteps() const
{
    return false;
}

LabKind::Drawing RepresentationsKind::drawing() const
{
    return Drawing::Digraph;
}

classwork::SizeRange RepresentationsKind::sizes() const
{
    return {3, 10, 6}; // the lab takes at most 10 vertices and 10 arcs
}

platform::CellGrid RepresentationsKind::listsOfCode(const classwork::Code &) const
{
    // Only the size is given here and the code goes unused: solve and fillFromCode each build the
    // graph from the code themselves.
    return platform::CellGrid(adjlist::kCols, adjlist::kRows);
}

void RepresentationsKind::solve(classwork::Exercise &exercise) const
{
    // The order matters: the incidence grid is made from the graph, and both conversions read that
    // grid, not the graph or each other.
    exercise.graph = classwork::directedExercise(exercise.code);
    exercise.incidence = classwork::incidenceGrid(exercise.graph);
    exercise.adjacency = representations::incidenceToAdjacency(exercise.incidence, CellGrid()).target;
    exercise.list = representations::incidenceToList(exercise.incidence, CellGrid()).target;
}

// The work view in the incidence method, the one representation that holds
// loops and parallel arcs.
void RepresentationsKind::fillFromCode(exercise::Input &input, const classwork::Code &code) const
{
    // The same call as in solve, so the work view and the exercise take their graph from the code
    // in one way.
    const classwork::DirectedGraph graph = classwork::directedExercise(code);
    exercise::Representations &r = input.representations;
    r.vertices = QString::number(graph.n);
    r.arcs = QString::number(graph.m);
    // Only the incidence grid is filled below, and answerOfInput reads the grid that the method
    // names, so the two have to agree.
    r.method = Method::Incidence;
    r.shown = Method::Incidence;
    r.incidence = classwork::incidenceGrid(graph);
}

QString RepresentationsKind::expectedAnswer(const classwork::Exercise &exercise) const
{
    return classwork::listAnswer(exercise.list);
}

adjlist::Verdict RepresentationsKind::checkAnswer(const classwork::Exercise &exercise, const QString &answer) const
{
    return classwork::checkListAnswer(exercise, answer);
}

// The adjacency list converted from the grid of the input's method.
QString RepresentationsKind::answerOfInput(const exercise::Input &input) const
{
    const exercise::Representations &r = input.representations;
    const CellGrid &grid = r.grid(r.method);
    // A list is the answer already and needs no conversion.
    if (r.method == Method::List)
        return classwork::listAnswer(grid);
    CellGrid list;
    // The target is set up for the matrix's vertex count before a conversion gets it.
    representations::setUpListGrid(list, representations::matrixVertexCount(grid));
    // With the list handled above, whatever is not incidence is read as an adjacency matrix; a
    // further method would need its own branch.
    const representations::Conversion conversion = r.method == Method::Incidence
                                                       ? representations::incidenceToList(grid, list)
                                                       : representations::adjacencyToList(grid, list);
    return classwork::listAnswer(conversion.target);
}

QString RepresentationsKind::statement(const classwork::Exercise &exercise) const
{
    // Each arg call fills the lowest place marker left, so the vertices must come before the arcs.
    // Both counts come from the graph that solve stored.
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Graful orientat de mai jos are %1 virfuri si %2 arce, dat prin matricea de incidenta "
               "(rindul unui arc are -1 sub virful din care pleaca si 1 sub cel in care intra; o "
               "bucla are un singur 1). Scrieti matricea de adiacenta si lista de adiacenta a "
               "grafului; raspunsul este lista: pentru fiecare virf, virfurile in care intra arcele "
               "lui (0 pentru niciunul).")
        .arg(exercise.graph.n)
        .arg(exercise.graph.m);
}

} // namespace kinds
