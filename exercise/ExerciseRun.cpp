/*
 * Picks the traversal or the tree extraction by the input's lab and fills at most one member of
 * the result; lab 1 leaves both empty.
 */
#include "exercise/ExerciseRun.h"

namespace exercise {

Run runOf(const Input &input)
{
    Run run;
    switch (input.lab) {
    case Lab::Representations:
        break;
    case Lab::DepthFirst:
        run.walk = traversal::depthFirst(input.lists);
        break;
    case Lab::BreadthFirst:
        run.walk = traversal::breadthFirst(input.lists);
        break;
    case Lab::SpanningTree:
        run.tree = spanning::extractSpanningTree(input.lists);
        break;
    }
    return run;
}

} // namespace exercise
