// Entering a score in the ranking, with the name-entry screen.
#pragma once
#include <string>

#include "core/numeric.h"

// The name being spelled, one full-width character per element; only 0..6 are used.
extern SpecArray<std::string, 0, 7> NameChars;
// Position 0..6 of the next character of the name.
extern Integer NameCursor;

// Puts a score that beats a place of the current difficulty's table into it, asks for the name and
// saves the ranking. False when the reset key ended the name entry: the title comes next, so the
// caller goes no further.
bool EnterRanking();
// The name-entry screen, with a frame loop of its own; returns when the name is finished or the
// reset key has sent the game back to the title (the name then keeps what was typed).
void RankingNameEntry(Integer& difficulty, Integer place, Integer& pilot);
// Whether the name-entry screen's loop is running.
bool NameEntryOpen();
// Quitting from inside the name entry: the name as typed so far goes into the ranking, which is
// saved, so a new high score is not lost. Does nothing when no name entry is open.
void SaveNameEntryOnQuit();
