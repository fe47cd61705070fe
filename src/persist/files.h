// The ranking (score.dat) and the settings (data.dat).
#pragma once
#include <string>

#include "game/numeric.h"

class StateDump;

extern SpecArray<Long, 0, 25> RankScore;
extern SpecArray<std::string, 0, 25> RankName;  // UTF-8 in memory, Shift-JIS in the file
extern SpecArray<Integer, 0, 25> RankPilot;
extern SpecArray<Integer, 0, 20> SaveBuffer;
extern SpecArray<std::string, 0, 4> NameRows;

void LoadStartupData();
// Kind 0 score.dat, 1 data.dat.
void LoadSaveFile(Integer kind);
void SaveSaveFile(Integer kind);

void ResetPersistState();
void DumpPersistState(StateDump& dump);
