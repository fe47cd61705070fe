#include "common/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/runner.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "shell/main_loop.h"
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

void LoggedTest::SetUp() {
  GameTest::SetUp();
  Folder = MakeTempFolder("test");
  LogPath = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(LogPath));
}

void LoggedTest::TearDown() { CloseEventLog(); }

std::string LoggedTest::LogText() const {
  std::ifstream in(LogPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<int> LoggedTest::LoggedNumbers(const std::string& event) const {
  std::vector<int> numbers;
  std::istringstream lines(LogText());
  std::string line;
  const std::string key = "event=" + event + " n=";
  while (std::getline(lines, line)) {
    size_t at = line.find(key);
    if (at != std::string::npos) numbers.push_back(std::stoi(line.substr(at + key.size())));
  }
  return numbers;
}

bool RunPasses(const std::string& script, int passes) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(ParseInputScript(script, steps, error)) << error;
  for (ScriptStep& step : steps) step.AtTick += Tick;
  SetInputScript(steps);
  try {
    for (int i = 0; i < passes; ++i) RunOnePass();
  } catch (const ProgramExit&) {
    return true;
  }
  return false;
}
