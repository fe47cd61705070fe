// The ranking (score.dat) and the settings (data.dat).
#pragma once
#include <string>

#include "core/numeric.h"

class StateDump;

extern SpecArray<Long, 0, 25> RankScore;
extern SpecArray<std::string, 0, 25> RankName;  // UTF-8 in memory, Shift-JIS in the file
extern SpecArray<Integer, 0, 25> RankPilot;
extern SpecArray<Integer, 0, 20> SaveBuffer;
extern SpecArray<std::string, 0, 4> NameRows;

// What the saves held when the game started: everything of them that decides a run. A replay
// brings its own, so it plays as it was recorded whatever the files hold now.
struct SavedState {
  SpecArray<Integer, 0, 20> Options, SaveBuffer;
  SpecArray<Long, 0, 25> RankScore;
  SpecArray<Integer, 0, 25> RankPilot;
  SpecArray<std::string, 0, 25> RankName;
};
SavedState CurrentSavedState();
// The next LoadStartupData takes `state` instead of reading the files.
void UseSavedState(const SavedState& state);
// While set, nothing is written to score.dat or data.dat (a replay, a test pilot's run).
extern bool SavingDisabled;

void LoadStartupData();
// Kind 0 score.dat, 1 data.dat.
void LoadSaveFile(Integer kind);
void SaveSaveFile(Integer kind);

void ResetPersistState();
void DumpPersistState(StateDump& dump);
