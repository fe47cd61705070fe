#include "shell/main_loop.h"

#include <algorithm>
#include <iterator>

#include "game/audio.h"
#include "game/controls.h"
#include "game/state.h"
#include "platform/dump.h"
#include "platform/event_log.h"
#include "platform/menu_bar.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/input_source.h"
#include "shell/run_options.h"
#include "shell/startup.h"

Long FrameStartTime, FrameEndTime, FrameElapsed;
long Tick = 0;

void BeginPass() {
  ++Tick;
  // The pass's one reading of the input: every screen of the pass sees the same buttons.
  TakeInputSample();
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
  // The commands chosen from the menus run here, between two scene steps and outside the drawing
  // of the menus, so a command may wipe, wait or present.
  RunMenuCommands();
  FrameEndTime = ClockMs();
  FrameElapsed = FrameEndTime - FrameStartTime;
  // A frame time of 0 still lets the clock move on by a millisecond, so the loop never spins.
  if (FrameElapsed < std::max<Long>(FrameMs, 1) && !RunOptions.Bench) WaitMs(FrameMs - FrameElapsed);
  EndOfTick();
}

namespace {
// The pause's trades: two letter keys held together give a full power level or shield for a ship.
struct PauseTrade {
  int KeyA, KeyB;  // KeyState elements
  Integer* Value;
  Integer Full;
  int Stat;  // PlayStats element recording the trade
};
const PauseTrade PauseTrades[] = {{9, 8, &PowerLevel, 3, 2}, {5, 7, &Shield, 5, 3}};
}  // namespace

void RunPause() {
  if (FreshPress(11)) SceneNo = SceneGame;
  // The trades are tested even in the pass that resumes.
  for (const PauseTrade& trade : PauseTrades) {
    if (KeyState(trade.KeyA) == 1 && KeyState(trade.KeyB) == 1 && Lives > 0 && *trade.Value < trade.Full) {
      KeyState(trade.KeyA) = 0;
      KeyState(trade.KeyB) = 0;
      PlaySoundEffect(8);
      *trade.Value = trade.Full;
      Lives = static_cast<Integer>(Lives - 1);
      PlayStats(trade.Stat) = 1;
    }
  }
  RecordButtons({11});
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
