// Entering a score in the ranking, with the name-entry screen.
#pragma once
#include <string>

#include "game/numeric.h"

// The name being spelled, one full-width character per element; only 0..6 are used.
extern SpecArray<std::string, 0, 7> NameChars;
// Position 0..6 of the next character of the name.
extern Integer NameCursor;

// Puts a score that beats a place of the current difficulty's table into it, asks for the name and
// saves the ranking.
void EnterRanking();
// The name-entry screen, with a frame loop of its own; returns when the name is finished.
void RankingNameEntry(Integer& difficulty, Integer place, Integer& pilot);
// Quitting from inside the name entry: the name as typed so far goes into the ranking, which is
// saved, so a new high score is not lost. Does nothing when no name entry is open.
void SaveNameEntryOnQuit();
