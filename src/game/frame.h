// Scene 0: one game frame in its fixed order.
#pragma once

void RunGameFrame();
// The single-point test of the ship against deadly scenery.
void TestTerrain();
