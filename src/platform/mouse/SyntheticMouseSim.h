// The simulated backend of synthetic mouse input: the simulated desktop's pointer
// (sim::Pointer()) keeps the position and records every request.
#pragma once

#include "platform/mouse/SyntheticMouse.h"
#include "sim/SimPointer.h"

namespace platform {

SyntheticMouse& SimSyntheticMouse();

// The simulated pointer's button for one of ours (also read by the simulated button state).
sim::PointerButton SimPointerButton(MouseButton which);

}  // namespace platform
