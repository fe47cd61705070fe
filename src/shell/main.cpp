// The program's entry: reads the runner's options, starts the platform and runs the main loop.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/version.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"

int main(int argc, char** argv) {
  std::string error;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::fputs(UsageText(), stdout);
      return 0;
    }
    if (std::string(argv[i]) == "--version") {
      std::printf("veltra %s\n", VersionText);
      return 0;
    }
  }
  if (!ParseRunOptions(argc, argv, RunOptions, error)) {
    std::fprintf(stderr, "veltra: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (!ApplyRunOptions(error)) {
    std::fprintf(stderr, "veltra: %s\n", error.c_str());
    return 2;
  }
  PlatformSetup setup;
  setup.Headless = RunOptions.Headless;
  setup.DataFolder = RunOptions.DataFolder;
  setup.Scale = static_cast<int>(RunOptions.Scale);
  if (setup.Scale == 0 && !setup.Headless) {
    // The window opens at the size the player left it.
    SetDataFolder(setup.DataFolder);
    LoadSettings();
    setup.RememberedScale = static_cast<int>(std::clamp<Long>(SettingInt("scale", 0), 0, 8));
  }
  if (!StartPlatform(setup)) return 1;
  int code = 0;
  try {
    RunMainLoop();
  } catch (const ProgramExit& exit) {
    code = exit.Code;
  }
  // An output the runner was asked for and could not write fails the run.
  if (!FinishRun() && code == 0) code = 1;
  StopPlatform();
  return code;
}
