/*
 * Gets a trace from the subclass's walkOf(), keeps it in the run's walk, and reads the answer and
 * its check from there.
 */
#include "exercise/WalkKind.h"

#include "exercise/ExerciseRun.h"
#include "traversal/TraversalSteps.h"

namespace exercise {

LabKind::Graph WalkKind::graph() const
{
    return Graph::Tree;
}

Run WalkKind::run(const Input &input) const
{
    Run run;
    run.walk = walkOf(input.lists);
    return run;
}

SizeRange WalkKind::sizes() const
{
    return {4, 16, 10};
}

QString WalkKind::answerOf(const Run &run) const
{
    // An order of 1, 3, 2 reads "1 3 2"; a run without a walk gives an empty string.
    return run.walk ? run.walk->order.join(u' ') : QString();
}

adjlist::Verdict WalkKind::check(const Run &run, const QString &answer) const
{
    return traversal::checkOrder(run.walk ? *run.walk : traversal::Trace(), answer);
}

} // namespace exercise
