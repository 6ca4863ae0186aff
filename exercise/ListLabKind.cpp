/*
 * Settles for its subclasses that they use the list grid and have steps.
 */
#include "exercise/ListLabKind.h"

namespace exercise {

LabKind::Grids ListLabKind::grids() const
{
    return Grids::Lists;
}

bool ListLabKind::hasSteps() const
{
    return true;
}

} // namespace exercise
