/*
 * Prepares a run and gathers the whole shared state. ResetAllState returns each subsystem to its
 * pre-start values and makes the screens. StartUp seeds the generator, starts the autopilot when
 * asked, loads the window, data and settings, and leaves SceneNo on the logo. DumpAllState writes
 * each subsystem's state in a fixed order.
 */
#include "shell/startup.h"

#include <chrono>

#include "enemies/state.h"
#include "core/random.h"
#include "game/autopilot.h"
#include "game/state.h"
#include "persist/files.h"
#include "game/controls.h"
#include "platform/event_log.h"
#include "persist/settings.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "shell/commands.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "stages/state.h"

void ResetAllState() {
  ResetGameState();
  ResetEnemyState();
  ResetStageState();
  ResetPersistState();
  ResetSettingsState();
  ResetInputState();
  ResetSoundState();
  ResetShellState();
  StopAutopilot();
  CreateScreens();
}

void StartUp() {
  // Without --seed the clock gives the seed; it is logged, so the run can be repeated with --seed.
  uint32_t seed = RunOptions.SeedGiven
                      ? RunOptions.Seed
                      : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SeedRandom(seed);
  LogEvent("seed", "value=" + std::to_string(seed));
  if (RunOptions.Autoplay) {
    ChooseAutopilotGame(static_cast<Integer>(RunOptions.Pilot), static_cast<Integer>(RunOptions.Route));
    StartAutopilot(RunOptions.AutoplayStyle, seed);
  }
  LoadMainWindow();
  PrepareReplayStart();
  LoadStartupData();
  // The recording notes the seed only after the replay start and the saved data are in place.
  NoteRecordingStart(seed);
  LoadSettings();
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
