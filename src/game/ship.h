// The ship's state machine: steering and firing in play, the fly-ins, the destruction fall, the
// game-over wait and the exit from a cleared area.
#pragma once
#include "core/numeric.h"

void UpdatePlayerControl();
// Records a clear of the final area for this pilot and difficulty in Options; true when the record
// changed.
bool UpdateClearRecord();
