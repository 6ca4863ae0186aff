#include "exercise/RepresentationsKind.h"

#include "adjlist/Prediction.h"
#include "exercise/ExerciseRun.h"

#include <QCoreApplication>

namespace exercise {

Lab RepresentationsKind::lab() const
{
    return Lab::Representations;
}

// The texts keep the contexts they were first translated in.
Heading RepresentationsKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Pastrarea grafurilor in"),
            QCoreApplication::translate("ExerciseFile", "memoria calculatorului")};
}

LabKind::Grids RepresentationsKind::grids() const
{
    return Grids::Representations;
}

LabKind::Graph RepresentationsKind::graph() const
{
    return Graph::Directed;
}

// The conversions follow the input as it is typed: there is no run to show.
Run RepresentationsKind::run(const Input &) const
{
    return {};
}

bool RepresentationsKind::hasSteps() const
{
    return false;
}

SizeRange RepresentationsKind::sizes() const
{
    return {3, 10, 6}; // the lab takes at most 10 vertices and 10 arcs
}

// The answer is the adjacency list that the conversions make of the input.
QString RepresentationsKind::answerOf(const Run &) const
{
    return {};
}

adjlist::Verdict RepresentationsKind::check(const Run &, const QString &) const
{
    return {};
}

QString RepresentationsKind::statement(int vertices, int arcs) const
{
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Graful orientat de mai jos are %1 virfuri si %2 arce, dat prin matricea de incidenta "
               "(rindul unui arc are -1 sub virful din care pleaca si 1 sub cel in care intra; o "
               "bucla are un singur 1). Scrieti matricea de adiacenta si lista de adiacenta a "
               "grafului; raspunsul este lista: pentru fiecare virf, virfurile in care intra arcele "
               "lui (0 pentru niciunul).")
        .arg(vertices)
        .arg(arcs);
}

} // namespace exercise
