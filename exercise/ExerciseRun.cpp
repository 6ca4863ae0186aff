/*
 * Finds the kind of the input's lab and hands the input to that kind's run.
 */
#include "exercise/ExerciseRun.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"

namespace exercise {

Run runOf(const Input &input)
{
    return kindOf(input.lab).run(input);
}

} // namespace exercise
