// The main loop, the scene table and the shared tail of every frame pass.
#pragma once
#include "core/exit.h"
#include "core/numeric.h"

class StateDump;

extern Long FrameStartTime, FrameEndTime, FrameElapsed;
// Main-loop passes (and passes of inner frame loops) finished so far.
extern long Tick;

// The start-up sequence, then one scene step per pass until the program ends.
void RunMainLoop();
// One pass: the scene step of SceneNo, the frame counter, then FinishPass.
void RunOnePass();
// The start of a pass: takes the input sample and reads the clock.
void BeginPass();
// The end of a pass, after the scene step (and the frame counter): the hot keys F1, F2 and Esc,
// one message pump and the wait for the rest of FrameMs. Inner frame loops call it too.
void FinishPass();

// The screens of the scene table, by SceneNo; empty entries run only the common tail.
using SceneStep = void (*)();
extern SceneStep SceneTable[17];
void RunPause();

void ResetShellState();
void DumpShellState(StateDump& dump);
