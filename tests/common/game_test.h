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
};

// Passes of the main loop with an input script whose ticks count from the next pass (tick 1);
// true when the program ended.
bool RunPasses(const std::string& script, int passes);

// A fresh empty folder under the system's temporary folder; point the data folder at one before
// anything saves (SetDataFolder), so tests never write into the built content.
std::string MakeTempFolder(const std::string& tag);
