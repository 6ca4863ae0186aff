#pragma once

#include "exercise/LabKind.h"

namespace exercise {

// What the labs on the one list grid share: their input and their steps.
class ListLabKind : public LabKind {
public:
    Grids grids() const override;
    bool hasSteps() const override;
};

} // namespace exercise
