/*
 * Supplies the depth-first exercise's own parts: its lab, heading, printed statement and the
 * traversal that works out the visiting order. The methods keep no state; walkOf passes the tree
 * on and returns the trace as it comes.
 */
#include "exercise/DepthFirstKind.h"

#include "exercise/ExerciseInput.h"
#include "traversal/TraversalSteps.h"

#include <QCoreApplication>

namespace exercise {

Lab DepthFirstKind::lab() const
{
    return Lab::DepthFirst;
}

// The texts keep the contexts they were first translated in.
Heading DepthFirstKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Algoritmul de cautare"),
            QCoreApplication::translate("ExerciseFile", "in adancime")};
}

std::optional<traversal::Walk> DepthFirstKind::walk() const
{
    return traversal::Walk::DepthFirst;
}

// The second argument, the arcs, stays out of the text, since a tree's vertices already fix their
// number.
QString DepthFirstKind::statement(int vertices, int) const
{
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Arborele de mai jos are %1 virfuri si radacina 1; lista fiecarui virf ii numeste fiii, "
               "in ordine. Scrieti ordinea in care algoritmul de cautare in adancime, pornit din "
               "virful 1, viziteaza virfurile.")
        .arg(vertices);
}

traversal::Trace DepthFirstKind::walkOf(const adjlist::ListGrid &tree) const
{
    return traversal::depthFirst(tree);
}

} // namespace exercise
