/*
 * Answers for the lab that extracts a spanning tree. run() puts the extraction in the run's tree
 * and leaves its walk empty; answerOf() and check() later read that tree, so both also handle a
 * run that has none.
 */
#include "exercise/SpanningTreeKind.h"

#include "exercise/ExerciseRun.h"
#include "spanning/SpanningSteps.h"

#include <QCoreApplication>

namespace exercise {

Lab SpanningTreeKind::lab() const
{
    return Lab::SpanningTree;
}

// The texts keep the contexts they were first translated in.
Heading SpanningTreeKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Algoritmul determinarii"),
            QCoreApplication::translate("ExerciseFile", "grafului de acoperire")};
}

LabKind::Graph SpanningTreeKind::graph() const
{
    return Graph::Undirected;
}

Run SpanningTreeKind::run(const Input &input) const
{
    Run run;
    run.tree = spanning::extractSpanningTree(input.lists);
    return run;
}

SizeRange SpanningTreeKind::sizes() const
{
    // Smallest 4, largest 12, and 8 when no size is asked for.
    return {4, 12, 8};
}

QString SpanningTreeKind::answerOf(const Run &run) const
{
    // A run without a tree, such as an empty one, gives an empty answer.
    return run.tree ? spanning::treeAnswer(*run.tree) : QString();
}

adjlist::Verdict SpanningTreeKind::check(const Run &run, const QString &answer) const
{
    // Without a tree, the answer is checked against a default-constructed trace, so an empty
    // optional is not dereferenced.
    return spanning::checkTree(run.tree ? *run.tree : spanning::Trace(), answer);
}

QString SpanningTreeKind::statement(int vertices, int) const
{
    // Only the vertex count fills the text, as %1; the arc count is accepted for the shared
    // signature and ignored.
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Graful neorientat de mai jos are %1 virfuri; fiecare muchie este in listele ambelor "
               "capete. Determinati arborele de acoperire pe care il construieste cautarea in largime "
               "pornita din virful 1: scrieti muchiile arborelui in ordinea in care sint adaugate, "
               "apoi, dupa \";\", nivelurile, fiecare nivel intre paranteze, cu virfurile in ordinea in "
               "care intra in nivel (de exemplu: 1-5, 1-3, 5-2; (1) (5 3) (2)).")
        .arg(vertices);
}

} // namespace exercise
