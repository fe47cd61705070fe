// Composes one game frame on DISPLAY.
#pragma once
#include "core/numeric.h"

// present 0 also copies the frame to MSCREEN; 1 leaves MSCREEN as it was (an area start, before
// its wipe).
void RenderFrame(Integer present);
