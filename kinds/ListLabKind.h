#pragma once

#include "kinds/LabKind.h"

namespace kinds {

// What the labs on the one list grid share: their input, their steps, and a
// code's graph in the grid with its rows numbered, as "Introducere date"
// leaves it.
class ListLabKind : public LabKind {
public:
    Grids grids() const override;
    bool hasSteps() const override;
    void fillFromCode(exercise::Input &input, const classwork::Code &code) const override;
    QString answerOfInput(const exercise::Input &input) const override;

protected:
    // The answer of the run of the lab's own algorithm.
    virtual QString answerOfRun(const exercise::Run &run) const = 0;
};

} // namespace kinds
