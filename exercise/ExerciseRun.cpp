#include "exercise/ExerciseRun.h"

#include "kinds/LabKind.h"
#include "kinds/LabKinds.h"

namespace exercise {

Run runOf(const Input &input)
{
    return kinds::kindOf(input.lab).run(input);
}

} // namespace exercise
