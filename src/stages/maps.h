// The stage map files: loading an area's tile grids and the wave table, the scroll layers' start
// values, the wall strips and the first paint of the layer canvases.
#pragma once
#include <string>

#include "core/numeric.h"

// Loads the maps of area `areaId` (1..10, or a screen background 12..15), resets the scroll layers
// to the area's start values and paints the first screenful of both layers. With MapLevel = 2 the
// area's harder-version patch list is applied afterwards.
void LoadStageMaps(Integer areaId);

// Returns only when `relativeName` (a file name inside the data folder, such as "st1b.map")
// exists; otherwise plays sound 3, shows the missing-file message and ends the program.
void CheckDataFile(const std::string& relativeName);
