#include "common/game_test.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/runner.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "shell/run_options.h"
#include "shell/startup.h"

void ResetForTest() {
  static bool started = false;
  if (!started) {
    PlatformSetup setup;
    setup.Headless = true;
    setup.DataFolder = VELTRA_TEST_DATA;
    ASSERT_TRUE(StartPlatform(setup));
    started = true;
  }
  SetDataFolder(VELTRA_TEST_DATA);
  RunOptions = RunOptionsRec{};
  std::string error;
  ASSERT_TRUE(ApplyRunOptions(error)) << error;
  TestJoystick = ScriptedJoystick{};
  OutOfSheetDraws = 0;
  ResetAllState();
}

std::string MakeTempFolder(const std::string& tag) {
  std::filesystem::path base = std::filesystem::temp_directory_path() / ("veltra-test-" + tag + "-XXXXXX");
  std::string pattern = base.string();
  char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return pattern;
}
