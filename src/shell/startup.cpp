#include "shell/startup.h"

#include <chrono>

#include "enemies/state.h"
#include "game/autopilot.h"
#include "game/random.h"
#include "game/state.h"
#include "persist/files.h"
#include "platform/input.h"
#include "platform/screens.h"
#include "platform/sound.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "stages/state.h"

void ResetAllState() {
  ResetGameState();
  ResetEnemyState();
  ResetStageState();
  ResetPersistState();
  ResetInputState();
  ResetSoundState();
  ResetShellState();
  StopAutopilot();
  CreateScreens();
}

void StartUp() {
  uint32_t seed = RunOptions.SeedGiven
                      ? RunOptions.Seed
                      : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SeedRandom(seed);
  if (RunOptions.Autoplay) {
    ChooseAutopilotGame(static_cast<Integer>(RunOptions.Pilot), static_cast<Integer>(RunOptions.Route));
    StartAutopilot(RunOptions.AutoplayStyle, seed);
  }
  LoadMainWindow();
  LoadStartupData();
  SetJoystickButtonMasks();
  // The saved difficulty comes back with the other settings, and the menu shows it.
  if (Options(0) >= 0 && Options(0) <= 4) Difficulty = Options(0);
  SetMenuEnabled(RSET, false);
  RefreshMenus();
  SetDisplayMode(Options(16));
  WorkDbl(0) = 0;
  SceneNo = SceneLogo;
}

void DumpAllState(StateDump& dump) {
  DumpShellState(dump);
  DumpGameState(dump);
  DumpInputState(dump);
  DumpSoundState(dump);
  DumpScreenState(dump);
  DumpEnemyState(dump);
  DumpStageState(dump);
  DumpPersistState(dump);
}
