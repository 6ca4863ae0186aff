#pragma once

#include "picture/Picture.h"
#include "picture/StepPlayer.h"

// A player's step drawn on the picture of its graph.
namespace picture {

// The plain picture with the step's state on it: the vertices visited or
// reached, those waiting, the current vertex and the arc or edge being read,
// lab 4's edges kept and removed so far, and the legend that names them.
// Step 0, before the algorithm's first step, leaves the picture's own marks
// (a result shown) as they are; later steps of lab 4 put the run's tree in
// place of the one shown. Vertices and arcs that the picture lacks are
// passed over.
Picture markedPicture(const Picture &plain, const PlayerStep &step);

} // namespace picture
