#include "shell/main_loop.h"

#include <algorithm>
#include <iterator>

#include "game/state.h"
#include "platform/dump.h"
#include "platform/input.h"
#include "platform/runner.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/run_options.h"
#include "shell/startup.h"

Long FrameStartTime, FrameEndTime, FrameElapsed;

void BeginPass() {
  ++Tick;
  ApplyInputScript();
  FrameStartTime = ClockMs();
}

void FinishPass() {
  // Hot keys; the handler clears the request so a held key acts once.
  switch (KeyState(11)) {
    case 2:
      KeyState(11) = 0;
      ResetToTitle();
      break;
    case 3:
      KeyState(11) = 0;
      QuitProgram();
      break;
    case 5:
      KeyState(11) = 0;
      Options(16) = static_cast<Integer>(1 - Options(16));
      SetDisplayMode(Options(16));
      break;
    default: break;
  }
  RefreshMenus();
  PumpMessages();
  FrameEndTime = ClockMs();
  FrameElapsed = FrameEndTime - FrameStartTime;
  // A frame time of 0 still lets the clock move on by a millisecond, so the loop never spins.
  if (FrameElapsed < std::max<Long>(FrameMs, 1) && !RunOptions.Bench) WaitMs(FrameMs - FrameElapsed);
  EndOfTick();
}

void RunPause() {
  PollInput();
  if (Button(11) == 1 && ButtonPrev(11) == 0) {
    ButtonPrev(11) = 1;
    SceneNo = 0;
  }
  // The trades are tested even in the pass that resumes.
  if (KeyState(9) == 1 && KeyState(8) == 1 && Lives > 0 && PowerLevel < 3) {
    KeyState(9) = 0;
    KeyState(8) = 0;
    PlaySoundEffect(8);
    PowerLevel = 3;
    Lives = static_cast<Integer>(Lives - 1);
    PlayStats(2) = 1;
  }
  if (KeyState(5) == 1 && KeyState(7) == 1 && Lives > 0 && Shield < 5) {
    KeyState(5) = 0;
    KeyState(7) = 0;
    PlaySoundEffect(8);
    Shield = 5;
    Lives = static_cast<Integer>(Lives - 1);
    PlayStats(3) = 1;
  }
  ButtonPrev(11) = Button(11);
}

namespace {
void RunScene() {
  Integer scene = SceneNo;
  if (scene >= 0 && scene < static_cast<Integer>(std::size(SceneTable)) && SceneTable[scene]) SceneTable[scene]();
}

}  // namespace

void RunOnePass() {
  BeginPass();
  MeasureSceneStep(RunScene);
  FrameCounter = static_cast<Integer>((FrameCounter + 1) & 255);
  FinishPass();
}

void RunMainLoop() {
  StartUp();
  for (;;) RunOnePass();
}

void ResetShellState() {
  FrameStartTime = FrameEndTime = FrameElapsed = 0;
  Tick = 0;
}

void DumpShellState(StateDump& d) {
  d.Field("Tick", static_cast<double>(Tick));
  d.Field("FrameStartTime", FrameStartTime);
  d.Field("FrameEndTime", FrameEndTime);
  d.Field("FrameElapsed", FrameElapsed);
}
