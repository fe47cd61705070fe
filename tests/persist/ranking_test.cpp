// Entering a score in the ranking and spelling the name on the grid, driven by scripted keys.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/menu.h"
#include "game/state.h"
#include "persist/files.h"
#include "persist/persist_test.h"
#include "persist/ranking.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "platform/event_log.h"
#include "platform/screens.h"
#include "shell/run_options.h"

namespace {

const std::string Blank = "　";  // full-width space

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class RankingTest : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    LoadStartupData();
    KeyState(0) = VK_Z;  // the fire key, as the main window's load sets it
    CurPlayer = 2;
  }

  // Taps keys on the name grid once its first half second, in which fire types nothing, is over:
  // each key is held for one frame and released for the next. `before` is a script for that half
  // second, its ticks counted from the grid's first frame. Returns the tick of the frame that sees
  // the first tap.
  long TapKeys(const std::vector<std::string>& keys, const std::string& before = "") {
    const long grid = Tick + 2;  // the first pass draws the screen, the second reads the grid
    std::string script;
    std::istringstream lines(before);
    for (std::string line; std::getline(lines, line);) {
      const size_t space = line.find(' ');
      script += std::to_string(grid - 1 + std::stol(line.substr(0, space))) +
                (space == std::string::npos ? "" : line.substr(space)) + "\n";
    }
    // Everything let go a little after the half second, so a key held through it stays held past it.
    script += std::to_string(grid + ChoiceGuardFrames() + 3) + "\n";
    const long first = grid + ChoiceGuardFrames() + 4;
    long tick = first;
    for (const std::string& key : keys) {
      script += std::to_string(tick) + " " + key + "\n" + std::to_string(tick + 1) + "\n";
      tick += 2;
    }
    InputScript parsed;
    std::string error;
    EXPECT_TRUE(ParseInputScript(script, parsed, error)) << error;
    UseScriptInput(parsed);
    // A script that never reaches "終" ends the run instead of hanging the test.
    RunOptions.Frames = tick + 20;
    return first;
  }
};

// Up, then left from column 1 wraps to column 13 of row 4: "終".
const std::vector<std::string> FinishAtOnce = {"up", "left", "z"};

TEST_F(RankingTest, ScoresEnterTheirDifficultysTableOnlyWhenStrictlyBetter) {
  const struct {
    Integer Difficulty;
    Long Score;
    int Place;  // -1: no entry
  } cases[] = {
      {2, 10000, -1},  // equal to the fifth place
      {2, 9999, -1},   {2, 10001, 4}, {2, 25000, 2},  // equal to the second place: goes below it
      {0, 30001, 0},   {3, 30001, 0}, {4, 15001, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.Difficulty) + " score " + std::to_string(c.Score));
    std::filesystem::remove(Folder + "/score.dat");
    LoadStartupData();
    CurPlayer = 2;
    Difficulty = c.Difficulty;
    Score = c.Score;
    SoundMute = 5;
    TapKeys(FinishAtOnce);

    EnterRanking();

    struct Entry {
      Long Score;
      std::string Name;
      Integer Pilot;
    };
    std::vector<Entry> expected;
    for (int i = 0; i <= 24; ++i) expected.push_back({(6 - i % 5) * 5000, "NUMBER " + std::to_string(i % 5 + 1), 0});
    if (c.Place >= 0) {
      const int base = 5 * c.Difficulty;
      for (int i = 4; i > c.Place; --i) expected[base + i] = expected[base + i - 1];
      expected[base + c.Place] = {c.Score, Repeat(Blank, 7), 2};
    }
    for (int i = 0; i <= 24; ++i) {
      EXPECT_EQ(RankScore(i), expected[i].Score) << "entry " << i;
      EXPECT_EQ(RankName(i), expected[i].Name) << "entry " << i;
      EXPECT_EQ(RankPilot(i), expected[i].Pilot) << "entry " << i;
    }
    // Only an entry is saved, and the saved file holds the new table.
    EXPECT_EQ(FileExists(Folder + "/score.dat"), c.Place >= 0);
    EXPECT_EQ(SoundMute, c.Place >= 0 ? 0 : 5);
    if (c.Place >= 0) {
      ResetPersistState();
      LoadSaveFile(0);
      EXPECT_EQ(RankScore(5 * c.Difficulty + c.Place), c.Score);
      EXPECT_EQ(RankName(5 * c.Difficulty + c.Place), Repeat(Blank, 7));
    }
  }
}

TEST_F(RankingTest, TheGridSpellsTheName) {
  const struct {
    const char* What;
    std::vector<std::string> Keys;
    std::string Name;
  } cases[] = {
      {"finish at once", FinishAtOnce, Repeat(Blank, 7)},
      {"an eighth character replaces the seventh",
       {"z", "z", "z", "z", "z", "z", "z", "right", "z", "up", "left", "left", "z"},
       Repeat("Ａ", 6) + "Ｂ"},
      {"right past the last position stays there",
       {"up", "left", "left", "z", "z", "z", "z", "z", "z", "z", "z", "z", "down", "z", "up", "right", "z"},
       Repeat(Blank, 6) + "Ｌ"},
      {"left stops at the first position",
       {"z", "up", "left", "left", "left", "z", "z", "down", "z", "up", "right", "right", "z"},
       "Ｋ" + Repeat(Blank, 6)},
      {"the cursor wraps on every edge", {"up", "left", "right", "z", "down", "up", "left", "z"},
       "（" + Repeat(Blank, 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove(Folder + "/score.dat");
    LoadStartupData();
    Difficulty = 1;
    Score = 99999;
    TapKeys(c.Keys);
    EnterRanking();
    EXPECT_EQ(RankName(5), c.Name);
  }
}

TEST_F(RankingTest, TheResetKeyLeavesTheEntryForTheTitleKeepingTheNameSoFar) {
  const struct {
    const char* What;
    std::vector<std::string> Keys;
    bool GoOn;
    Integer Scene;
    std::string Name;
  } cases[] = {
      {"reset after one letter", {"z", "f1"}, false, SceneTitle, "Ａ" + Repeat(Blank, 6)},
      {"finished", FinishAtOnce, true, SceneGame, Repeat(Blank, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove(Folder + "/score.dat");
    LoadStartupData();
    SceneNo = SceneGame;
    Difficulty = 2;
    Score = 99999;
    TapKeys(c.Keys);
    EXPECT_EQ(EnterRanking(), c.GoOn);
    EXPECT_EQ(SceneNo, c.Scene);
    ResetPersistState();
    LoadSaveFile(0);
    EXPECT_EQ(RankScore(10), 99999);
    EXPECT_EQ(RankName(10), c.Name);
  }
}

// Fire mashed on from play, or held from it, types nothing in the grid's first half second; the
// first press begun after that types.
TEST_F(RankingTest, FireFromPlayTypesNothingInTheFirstHalfSecond) {
  const int guard = ChoiceGuardFrames();
  std::string mashed;  // pressed on every other frame
  for (int t = 1; t <= guard; t += 2) mashed += std::to_string(t) + " z\n" + std::to_string(t + 1) + "\n";
  for (const std::string& fire : {mashed, std::string("1 z\n")}) {
    SCOPED_TRACE(fire);
    std::filesystem::remove(Folder + "/score.dat");
    LoadStartupData();
    Difficulty = 2;
    Score = 99999;
    TapKeys({"z", "up", "left", "z"}, fire);
    EnterRanking();
    EXPECT_EQ(RankName(10), "Ａ" + Repeat(Blank, 6));
  }
}

TEST_F(RankingTest, NameEntryScreenIsDrawnAsLaidOut) {
  Difficulty = 2;
  Score = 40000;
  const long first = TapKeys({"z", "up", "left", "z"});
  const std::string shot = Folder + "/entry.png";
  RunOptions.Shots.push_back({first + 1, shot});  // after "Ａ" went into the first position
  std::string log = Folder + "/events.log";
  ASSERT_TRUE(OpenEventLog(log));
  EnterRanking();
  CloseEventLog();

  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  ASSERT_TRUE(LoadPng(shot.c_str(), width, height, argb));
  ASSERT_EQ(width, 480);
  ASSERT_EQ(height, 480);
  auto colour = [&](int x, int y) { return argb[static_cast<size_t>(y) * 480 + x] & 0xFFFFFF; };
  auto whiteIn = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += colour(x, y) == PaletteColour(15);
    return n;
  };
  EXPECT_EQ(colour(10, 5), PaletteColour(9));    // the blue grid
  EXPECT_EQ(colour(5, 460), PaletteColour(9));
  EXPECT_EQ(colour(125, 286), PaletteColour(11));  // the bar of a filled position
  EXPECT_EQ(colour(160, 286), PaletteColour(12));  // the bar of the current position
  EXPECT_EQ(colour(43, 350), PaletteColour(12));   // the cursor box around "Ａ", two pixels wide
  EXPECT_EQ(colour(44, 350), PaletteColour(12));
  EXPECT_EQ(colour(65, 350), PaletteColour(12));
  EXPECT_GT(whiteIn(121, 251, 150, 282), 20);  // "Ａ" in the first position
  EXPECT_EQ(whiteIn(156, 251, 185, 282), 0);   // a full-width space in the second

  // Every cursor move plays 9, every choice 10.
  std::ifstream in(log);
  std::string sounds;
  for (std::string line; std::getline(in, line);)
    if (line.find("event=sound") != std::string::npos) sounds += line.substr(line.find(" n=") + 3) + " ";
  EXPECT_EQ(sounds, "10 9 9 10 ");
}

TEST_F(RankingTest, EveryDifficultyHasAVisibleTitle) {
  const struct {
    Integer Difficulty;
    int Left;  // left end of the white title, -1 when centred
  } cases[] = {{0, 70}, {1, 90}, {2, 55}, {3, -1}, {4, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.Difficulty));
    Difficulty = c.Difficulty;
    Score = 99999;
    TapKeys(FinishAtOnce);
    EnterRanking();
    // The title is the only white between the top and the place number.
    int left = 480, right = -1;
    for (int y = 25; y < 85; ++y) {
      for (int x = 0; x < 480; ++x) {
        if (GetPixel(DISPLAY, x, y) != PaletteColour(15)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, 0) << "no title";
    if (c.Left >= 0) {
      EXPECT_NEAR(left, c.Left, 8);
    } else {
      EXPECT_NEAR(left, 479 - right, 8);
      EXPECT_GT(left, 20);
    }
  }
}

}  // namespace
