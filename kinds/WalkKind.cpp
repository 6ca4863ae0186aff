/*
 * Carries all that the tree walking labs share except the walk itself: walkOf, left to the derived
 * classes, runs on the typed lists for a run and on the exercise's grid for solve. Either way the
 * answer is the visiting order joined by spaces.
 */
#include "kinds/WalkKind.h"

#include "classwork/Exercise.h"
#include "classwork/Generator.h"
#include "exercise/ExerciseRun.h"
#include "traversal/TraversalSteps.h"

namespace kinds {

exercise::Run WalkKind::run(const exercise::Input &input) const
{
    exercise::Run run;
    run.walk = walkOf(input.lists);
    return run;
}

LabKind::Drawing WalkKind::drawing() const
{
    return Drawing::Tree;
}

classwork::SizeRange WalkKind::sizes() const
{
    return {4, 16, 10};
}

platform::CellGrid WalkKind::listsOfCode(const classwork::Code &code) const
{
    return classwork::treeOfCode(code);
}

void WalkKind::solve(classwork::Exercise &exercise) const
{
    // Has to come before expectedAnswer and checkAnswer, which read this walk.
    exercise.walk = walkOf(exercise.grid);
}

QString WalkKind::expectedAnswer(const classwork::Exercise &exercise) const
{
    return exercise.walk.order.join(u' ');
}

adjlist::Verdict WalkKind::checkAnswer(const classwork::Exercise &exercise, const QString &answer) const
{
    return traversal::checkOrder(exercise.walk, answer);
}

QString WalkKind::answerOfRun(const exercise::Run &run) const
{
    return run.walk ? run.walk->order.join(u' ') : QString();
}

} // namespace kinds
