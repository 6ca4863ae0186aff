/*
 * Shares what the labs on a list grid have in common; an input's answer comes from running it
 * afresh and passing that run to answerOfRun.
 */
#include "kinds/ListLabKind.h"

#include "classwork/Generator.h"
#include "exercise/ExerciseRun.h"
#include "platform/convert.h"

namespace kinds {

LabKind::Grids ListLabKind::grids() const
{
    return Grids::Lists;
}

bool ListLabKind::hasSteps() const
{
    return true;
}

void ListLabKind::fillFromCode(exercise::Input &input, const classwork::Code &code) const
{
    input.lists = classwork::listExercise(code);
    // Labels go in after the grid is replaced: row 0 gets "1".
    for (int row = 0; row < input.lists.rowCount(); ++row)
        input.lists.setCell(0, row, platform::IntToStr(row + 1));
}

QString ListLabKind::answerOfInput(const exercise::Input &input) const
{
    return answerOfRun(run(input));
}

} // namespace kinds
