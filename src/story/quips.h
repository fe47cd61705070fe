// The pilot's remarks during play: one line and one face per event slot, for the pilot and the area.
// The HUD shows the slot the game raised last in PilotFace (the lines are in MessageText(0..23), the
// faces, columns of the pilot's face strip, in FaceCell).
#pragma once
#include "core/numeric.h"

// Fills the lines and faces for pilot 1..3 from AreaId and CourseSlot; any other pilot leaves them.
void SetupQuips(Integer pilot);
