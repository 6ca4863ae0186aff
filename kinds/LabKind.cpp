/*
 * Derives a lab's number from lab(), and gives no walk unless a kind overrides walk().
 */
#include "kinds/LabKind.h"

#include "exercise/ExerciseInput.h"
#include "traversal/TraversalSteps.h"

namespace kinds {

int LabKind::number() const
{
    return exercise::labNumber(lab());
}

std::optional<traversal::Walk> LabKind::walk() const
{
    return std::nullopt;
}

} // namespace kinds
