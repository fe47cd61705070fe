// The runner's --stress: every pool kept full, so --bench measures the heaviest frame.
#pragma once

// Fills each free slot of the four pools with a live member spread over the picture, and keeps the
// ship shielded and out of harm's way so the run never ends.
void FillPoolsForStress();
