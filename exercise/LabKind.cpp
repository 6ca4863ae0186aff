/*
 * Gives kinds their shared defaults: a number derived from lab(), and no walk unless walk() is
 * overridden.
 */
#include "exercise/LabKind.h"

#include "exercise/ExerciseInput.h"
#include "traversal/TraversalSteps.h"

namespace exercise {

int LabKind::number() const
{
    return labNumber(lab());
}

std::optional<traversal::Walk> LabKind::walk() const
{
    return std::nullopt;
}

} // namespace exercise
