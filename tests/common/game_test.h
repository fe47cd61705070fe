// Shared set-up of the tests: a headless platform on the built data folder, and every shared
// variable back at its start value before each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Restores all shared state and the headless platform's clock, input script, log and pictures.
void ResetForTest();

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetForTest(); }
};

// A test with a fresh temporary folder and an event log in it, read back by the helpers.
class LoggedTest : public GameTest {
 protected:
  std::string Folder;
  std::string LogPath;

  void SetUp() override;
  void TearDown() override;

  // The whole log so far.
  std::string LogText() const;
  // The n= value of each line of an event ("sound", "music"), in order.
  std::vector<int> LoggedNumbers(const std::string& event) const;
  std::vector<int> Sounds() const { return LoggedNumbers("sound"); }
  std::vector<int> Music() const { return LoggedNumbers("music"); }
  // Lines of the log so far that hold `text`.
  int CountLogged(const std::string& text) const;

  // Passes with nothing held until `done` holds; false when it never did.
  template <typename Done>
  bool RunUntil(Done done, int limit = 1000);
  // Lets go of everything, then presses `keys` for one pass and lets go again.
  void Press(const std::string& keys);
};

// A test on a data folder of its own that holds the built content (maps, pictures, sounds) and
// takes the saves, after the start-up sequence: the menu screens run on it as in the game.
class ScreenTest : public LoggedTest {
 protected:
  void SetUp() override;
  // Starts scene `scene` at its first step and runs passes until its set-up is done.
  void Enter(short scene, int passes = 2);
};

// Passes of the main loop with an input script whose ticks count from the next pass (tick 1);
// true when the program ended.
bool RunPasses(const std::string& script, int passes);

// A fresh empty folder under the system's temporary folder; point the data folder at one before
// anything saves (SetDataFolder), so tests never write into the built content.
// The whole of a file, empty when it cannot be read.
std::string ReadAll(const std::string& path);

std::string MakeTempFolder(const std::string& tag);

template <typename Done>
bool LoggedTest::RunUntil(Done done, int limit) {
  RunPasses("", 0);
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    RunPasses("", 1);
  }
  return done();
}
