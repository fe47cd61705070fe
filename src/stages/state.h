// Area and course state.
#pragma once
#include <string>

#include "game/numeric.h"

class StateDump;

extern Integer AreaId;
extern SpecArray<Integer, 0, 6> AreaOrder;  // area id of each course slot
extern Integer CourseSlot;
extern Integer AreaFrame;                       // the area clock
extern SpecArray<std::string, 0, 27> AreaText;  // titles at the area id, names at id + 16
extern SpecArray<Integer, 0, 27> AreaTitleX;

// Area titles and names, and the start-up course (the main window's load and the start-up data).
void SetAreaTexts();
void SetStartupCourse();

void ResetStageState();
void DumpStageState(StateDump& dump);
