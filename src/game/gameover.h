// Scene 4: game over and continue, with the continue services.
#pragma once
#include "game/numeric.h"

void RunGameOver(Integer& pilot);
