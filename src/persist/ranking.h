// Entering a score in the ranking, with the name-entry screen.
#pragma once
#include "game/numeric.h"

void EnterRanking();
void RankingNameEntry(Integer& difficulty, Integer place, Integer& pilot);
