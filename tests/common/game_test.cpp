/*
 * Starts the headless platform once per process and puts all shared state back before each test.
 * LoggedTest adds a temporary folder holding an event log, which its helpers read back line by
 * line. ScreenTest gives the game a data folder of its own with links to the built content, then
 * runs start-up. Set-up runs in order: the reset, then the log, then the links and start-up.
 * RunPasses drives the main loop with a script whose ticks are shifted to the current tick.
 */
#include "common/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/random.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "shell/input_source.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "shell/startup.h"

void ResetForTest() {
  // Only the first call starts the platform; later calls reuse it and reset only the data folder,
  // run options and state.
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
  OutOfSheetDraws = 0;
  ResetAllState();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string MakeTempFolder(const std::string& tag) {
  std::filesystem::path base = std::filesystem::temp_directory_path() / ("veltra-test-" + tag + "-XXXXXX");
  std::string pattern = base.string();
  // mkdtemp fills in the trailing XXXXXX of the buffer in place, so pattern then names the folder
  // it made.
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
  // For event "sound", the line "event=sound n=17" yields 17, and stoi stops at the first
  // character that is not a digit.
  const std::string key = "event=" + event + " n=";
  while (std::getline(lines, line)) {
    size_t at = line.find(key);
    if (at != std::string::npos) numbers.push_back(std::stoi(line.substr(at + key.size())));
  }
  return numbers;
}

int LoggedTest::CountLogged(const std::string& text) const {
  std::istringstream lines(LogText());
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) n += line.find(text) != std::string::npos;
  return n;
}

// Tick 1 lets go of everything, tick 2 holds the keys and tick 3 lets go again, so exactly three
// passes play it.
void LoggedTest::Press(const std::string& keys) { RunPasses("1\n2 " + keys + "\n3\n", 3); }

void ScreenTest::SetUp() {
  LoggedTest::SetUp();
  for (const auto& entry : std::filesystem::directory_iterator(VELTRA_TEST_DATA)) {
    const std::string name = entry.path().filename().string();
    // The save files are not linked, so the game writes new ones in the temporary folder instead
    // of through a link into the built content.
    if (name == "data.dat" || name == "score.dat") continue;
    std::filesystem::create_symlink(entry.path(), Folder + "/" + name);
  }
  SetDataFolder(Folder);
  StartUp();
  SeedRandom(7);
}

void ScreenTest::Enter(short scene, int passes) {
  SceneNo = scene;
  WorkDbl(0) = 0;
  RunPasses("", passes);
}

bool RunPasses(const std::string& script, int passes) {
  InputScript parsed;
  std::string error;
  EXPECT_TRUE(ParseInputScript(script, parsed, error)) << error;
  for (ScriptStep& step : parsed.Steps) step.AtTick += Tick;
  UseScriptInput(parsed);
  try {
    for (int i = 0; i < passes; ++i) RunOnePass();
  } catch (const ProgramExit&) {
    return true;
  }
  return false;
}
