/*
 * Supplies what sets the breadth-first exercise apart from other walks over a tree: its lab,
 * heading, printed statement and the traversal that produces the visiting order. Nothing is
 * stored, so each answer depends on the arguments alone.
 */
#include "exercise/BreadthFirstKind.h"

#include "exercise/ExerciseInput.h"
#include "traversal/TraversalSteps.h"

#include <QCoreApplication>

namespace exercise {

Lab BreadthFirstKind::lab() const
{
    return Lab::BreadthFirst;
}

// The texts keep the contexts they were first translated in.
Heading BreadthFirstKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Algoritmul de cautare"),
            QCoreApplication::translate("ExerciseFile", "in largime")};
}

std::optional<traversal::Walk> BreadthFirstKind::walk() const
{
    return traversal::Walk::BreadthFirst;
}

// The count of arcs goes unused: in a tree it is one less than the vertices, so the text need not
// give it.
QString BreadthFirstKind::statement(int vertices, int) const
{
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Arborele de mai jos are %1 virfuri si radacina 1; lista fiecarui virf ii numeste fiii, "
               "in ordine. Scrieti ordinea in care algoritmul de cautare in largime, pornit din "
               "virful 1, viziteaza virfurile.")
        .arg(vertices);
}

traversal::Trace BreadthFirstKind::walkOf(const adjlist::ListGrid &tree) const
{
    return traversal::breadthFirst(tree);
}

} // namespace exercise
