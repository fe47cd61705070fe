// The test pilot plays: a whole course from power-on back to the title, boss fights of every area
// with the unhurt ship, and the same run again for the same seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/game_test.h"
#include "game/autopilot.h"
#include "core/random.h"
#include "game/state.h"
#include "persist/files.h"
#include "platform/files.h"
#include "game/controls.h"
#include "platform/event_log.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "shell/play_log.h"
#include "stages/state.h"
#include "stages/timeline.h"

namespace {

using Autopilot = ScreenTest;

// Passes until `done` holds or the program ends; false when neither came within `limit` passes.
template <typename Done>
bool PlayUntil(Done done, long limit) {
  try {
    for (long n = 0; n < limit; ++n) {
      RunOnePass();
      if (done()) return true;
    }
  } catch (const ProgramExit&) {
    return true;
  }
  return false;
}

// The lines of the log that hold `text`, in order, without their tick.
std::vector<std::string> Lines(const std::string& log, const std::string& text) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.find(text) != std::string::npos) found.push_back(line.substr(line.find(' ') + 1));
  return found;
}

// A whole course takes some 50,000 passes, the boss fights and the runs compared some 20,000: the
// sanitizer build leaves them out.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(Autopilot, PlaysCourseAFromPowerOnThroughTheStoryAndTheRankingBackToTheTitle) {
  ChooseAutopilotGame(1, 0);
  StartAutopilot(AutopilotStyle::Sharp, 7);
  UseAutopilotInput();
  ASSERT_TRUE(PlayUntil([] { return false; }, 150000)) << "the game never ended";
  const std::string log = LogText();
  // Logo, title, player select, course select, prologue, the six areas, the story before the
  // final area, the ending, the credits, the hint screen, the title; there the pilot chose END.
  // Continues, if any, come and go between the areas.
  std::vector<std::string> scenes;
  for (const std::string& line : Lines(log, "event=scene ")) {
    const std::string scene = line.substr(line.find("to=") + 3);
    if (scene != "4" && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
  }
  const std::vector<std::string> expected = {"15", "1", "2", "6", "10", "0", "11", "0", "12", "13", "16", "1"};
  EXPECT_EQ(scenes, expected) << log.substr(0, 4000);
  EXPECT_EQ(SceneNo, SceneTitle);
  // The slots in order, each cleared once (a continue starts its slot again).
  std::vector<std::string> slots;
  for (const std::string& line : Lines(log, "event=area ")) {
    const std::string slot = line.substr(line.find("slot=") + 5, 1);
    if (slots.empty() || slots.back() != slot) slots.push_back(slot);
  }
  EXPECT_EQ(slots, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Lines(log, "event=area-clear").size(), 6u);
  EXPECT_EQ(Lines(log, "event=area ").size(), 6 + Lines(log, "event=continue").size());
  EXPECT_EQ(Lines(log, "event=area area=8 slot=6").size(), 1u) << "DARK HOLE, course A's final area";
  EXPECT_EQ(Options(7), 2) << "the first pilot's clear record of DARK HOLE: NORMAL";
  // The score went into the NORMAL ranking under the pilot's name (above every score the table
  // starts with), and both files were saved: the ranking at each game over whose score entered it
  // and after the credits, the settings at the clear that set a record and at the end.
  bool named = false;
  for (int i = 10; i <= 14; ++i) named |= RankName(i).rfind("ＳＨＡＲＰ", 0) == 0 && RankScore(i) > 30000;
  EXPECT_TRUE(named);
  const size_t gameOvers = Lines(log, "event=game-over").size();
  EXPECT_GE(Lines(log, "event=save file=score.dat").size(), 1u);
  EXPECT_LE(Lines(log, "event=save file=score.dat").size(), 1u + gameOvers);
  EXPECT_EQ(Lines(log, "event=save file=data.dat").size(), 2u);
  EXPECT_EQ(OutOfSheetDraws, 0);
}

// Each area's boss fight from just before the boss, flown unhurt: the boss falls, the clear bonus
// is paid and the course goes on to the next slot (the story after the arena, the ending after a
// final area).
TEST_F(Autopilot, EveryBossFightOfAnUnhurtShipEndsInTheNextSlot) {
  struct Case {
    Integer Area, Slot, Frame;
    Integer NextScene;
  };
  const Case cases[] = {{1, 1, 4990, SceneGame},     {2, 2, 4990, SceneGame},       {3, 3, 4990, SceneGame},
                        {4, 4, 4990, SceneGame},     {5, 1, 4990, SceneGame},       {6, 2, 4850, SceneGame},
                        {7, 5, 4990, SceneFinalStory}, {8, 6, 4990, SceneEnding},   {9, 6, 5430, SceneEnding},
                        {10, 6, 5120, SceneEnding}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " slot " << c.Slot);
    StartGameAtArea(c.Area, 1, 2, c.Frame, c.Slot);
    UnhurtRun = true;
    StartAutopilot(AutopilotStyle::Sharp, 3);
    UseAutopilotInput();
    ResetPlayLog();
    const std::string before = LogText();
    const Integer lives = Lives;
    ASSERT_TRUE(PlayUntil([&] { return CourseSlot != c.Slot || SceneNo != SceneGame; }, 4000));
    const std::string log = LogText().substr(before.size());
    EXPECT_FALSE(Lines(log, "event=boss ").empty());
    EXPECT_FALSE(Lines(log, "event=boss-down").empty());
    EXPECT_EQ(Lines(log, "event=area-clear").size(), 1u);
    EXPECT_TRUE(Lines(log, "event=ship-lost").empty());
    EXPECT_EQ(SceneNo, c.NextScene);
    EXPECT_EQ(CourseSlot, std::min<Integer>(c.Slot + 1, 6));
    EXPECT_GE(Lives, lives);
    EXPECT_GT(Score, 0);
  }
}
#endif

// The pilot has a generator of its own: the game's draws are the same whether it watches or not.
TEST_F(Autopilot, NeverDrawsFromTheGamesGenerator) {
  StartGameAtArea(5, 1, 2, 1500, 1);
  RunPasses("", 60);  // a field with enemies and bullets
  ASSERT_EQ(SceneNo, SceneGame);
  StartAutopilot(AutopilotStyle::Human, 9);
  UseAutopilotInput();
  SeedRandom(21);
  std::vector<Long> keys;
  for (int i = 0; i < 200; ++i) AutopilotHeldKeys(keys);
  const Integer drawn = RandomInt(0, 32767);
  SeedRandom(21);
  EXPECT_EQ(RandomInt(0, 32767), drawn);
}

// The ship in play on an empty field, its fly-in over.
void ShipInPlay() {
  StartGameAtArea(2, 1, 2);
  RunPasses("", 30);
  ASSERT_EQ(PlayState, 0);
}

// The keys of `passes` passes of a pilot that looks at the same field each pass.
std::vector<std::vector<Long>> KeysOverPasses(AutopilotStyle style, int passes) {
  StartAutopilot(style, 4);
  UseAutopilotInput();
  std::vector<std::vector<Long>> all;
  std::vector<Long> keys;
  for (int i = 0; i < passes; ++i) {
    AutopilotHeldKeys(keys);
    all.push_back(keys);
  }
  return all;
}

bool Holds(const std::vector<Long>& keys, Long key) { return std::ranges::find(keys, key) != keys.end(); }

TEST_F(Autopilot, TheHumanPilotNoticesABulletEightPassesLate) {
  ShipInPlay();
  for (AutopilotStyle style : {AutopilotStyle::Sharp, AutopilotStyle::Human}) {
    SCOPED_TRACE(style == AutopilotStyle::Sharp ? "sharp" : "human");
    EnemyShots(0).InUse = 0;
    const auto calm = KeysOverPasses(style, 12);
    // A bullet standing three moves ahead on the way the pilot takes: who sees it turns elsewhere.
    const int dx = Holds(calm[0], VK_RIGHT) - Holds(calm[0], VK_LEFT);
    const int dy = Holds(calm[0], VK_DOWN) - Holds(calm[0], VK_UP);
    EnemyShotRec& b = EnemyShots(0);
    b = EnemyShotRec{};
    b.InUse = 1;
    b.Pattern = 1;
    b.Width = b.Height = 16;
    b.HitRight = b.HitBottom = 15;
    b.PosX = PlayerX + 8 + 24 * dx;
    b.PosY = PlayerY + 24 * dy;
    const auto alarmed = KeysOverPasses(style, 12);
    const int notice = style == AutopilotStyle::Sharp ? 0 : 8;
    for (int i = 0; i < notice; ++i) EXPECT_EQ(alarmed[i], calm[i]) << "pass " << i;
    EXPECT_NE(alarmed[notice], calm[notice]);
  }
}

TEST_F(Autopilot, TheSharpPilotFiresEveryOtherPassTheHumanAtMostFiveTimesASecond) {
  ShipInPlay();
  ASSERT_EQ(FrameMs, 30);
  for (AutopilotStyle style : {AutopilotStyle::Sharp, AutopilotStyle::Human}) {
    SCOPED_TRACE(style == AutopilotStyle::Sharp ? "sharp" : "human");
    const auto passes = KeysOverPasses(style, 330);  // ten seconds
    std::vector<int> presses;
    for (size_t i = 0; i < passes.size(); ++i)
      if (Holds(passes[i], VK_Z) && (i == 0 || !Holds(passes[i - 1], VK_Z))) presses.push_back(static_cast<int>(i));
    int closest = 1000;
    for (size_t i = 1; i < presses.size(); ++i) closest = std::min(closest, presses[i] - presses[i - 1]);
    if (style == AutopilotStyle::Sharp) {
      EXPECT_EQ(presses.size(), 165u);
      EXPECT_EQ(closest, 2);
    } else {
      EXPECT_GE(closest, 7) << "200 ms at 30 ms a pass";
      EXPECT_GE(presses.size(), 35u);
      EXPECT_LE(presses.size(), 50u);
    }
  }
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(Autopilot, ARunIsTheSameForTheSameSeed) {
  for (const char* style : {"sharp", "human"}) {
    SCOPED_TRACE(style);
    std::vector<std::string> dumps;
    for (int run = 0; run < 2; ++run) {
      const std::string dump = Folder + "/run" + std::to_string(run) + ".json";
      const std::string cmd = std::string(VELTRA_EXE) + " --headless --data " + Folder + " --autoplay " + style +
                              " --seed 5 --frames 2500 --dump " + dump;
      ASSERT_EQ(Shell(cmd), 0) << cmd;
      dumps.push_back(ReadAll(dump));
    }
    EXPECT_NE(dumps[0].find("\"SceneNo\":0,"), std::string::npos) << "the run reached play";
    EXPECT_EQ(dumps[0], dumps[1]);
  }
}
#endif

TEST_F(Autopilot, AnUnhurtRunLeavesTheSavedFilesAlone) {
  // The hint screen, the title, and END: the quit saves the settings in any other run.
  const std::string log = Folder + "/quit.log";
  const std::string cmd = std::string(VELTRA_EXE) + " --headless --data " + Folder +
                          " --unhurt --autoplay --scene 16 --difficulty 3 --frames 3000 --log " + log;
  ASSERT_EQ(Shell(cmd), 0) << cmd;
  const std::string events = ReadAll(log);
  EXPECT_EQ(Lines(events, "event=save-skipped file=data.dat").size(), 1u) << events;
  EXPECT_TRUE(Lines(events, "event=save ").empty());
  EXPECT_FALSE(PathExists(Folder + "/data.dat"));
  EXPECT_FALSE(PathExists(Folder + "/score.dat"));
}

}  // namespace
