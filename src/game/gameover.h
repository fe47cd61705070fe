// Scene 4: game over and continue, with the continue services.
#pragma once
#include "core/numeric.h"

void RunGameOver(Integer& pilot);
