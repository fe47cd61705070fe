// Background scrolling: the two tile layers, the loop rules and frame events of every area, the
// spawn markers of the front map, and laying the layer canvases onto the back buffer.
#pragma once
#include "core/numeric.h"

// One frame of scrolling for area `areaId` (1..10, or a screen background 12..15): the area's
// checks before the scroll, the layer scroll with its loop rules and new rows, then the area's
// events after the scroll. Spawn markers are read by the global AreaId.
void ScrollBackground(Integer areaId);

// Lays the backgrounds of `area` onto DISPLAY: layer 1 behind everything (far layer, the near layer
// where it lies under the enemies, the arena walls, and the terrain copy into HATBG), layer 2 after
// the enemies (the near layer of the deadly areas 3, 4 and 9), layer 3 the wall strips of areas 1
// and 8 over the shots.
void DrawBackground(Integer area, Integer layer);
