// The runner's --start-area: a new game in the chosen area, with the chosen pilot and difficulty.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core_test.h"
#include "stages/timeline.h"
#include "shell/startup.h"
#include "stages/state.h"

namespace {

// Runs the command through the shell with std::system and returns its exit status if it ended
// normally, or -1 if it did not (for example, when a signal ended it), so callers can compare
// against 0 or 2 directly.
int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using AreaStart = CoreTest;

// Each field is searched for together with its closing comma or bracket, so a value such as AreaId
// 4 cannot be matched by a longer number like 40 that only starts with it.
TEST_F(AreaStart, RunnerStartsTheAreaWithThePilotAndDifficulty) {
  std::string cmd = std::string(VELTRA_EXE) + " --headless --frames 30 --data " + Folder +
                    " --start-area 4 --pilot 3 --difficulty 1 --dump " + Folder + "/state.json --log " + Folder +
                    "/events.log 2>/dev/null";
  // Streaming the command into the failure message shows the exact runner line that failed, with
  // its temporary folder.
  ASSERT_EQ(Shell(cmd), 0) << cmd;
  std::ifstream in(Folder + "/state.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string dump = text.str();
  for (const char* field : {"\"SceneNo\":0,", "\"AreaId\":4,", "\"CourseSlot\":1,", "\"CurPlayer\":3,",
                            "\"Difficulty\":1,", "\"PlayState\":0,", "\"Lives\":3,", "\"SparePoints\":2,",
                            "\"AreaOrder\":[0,4,3,5,6,7,8]", "\"Rank\":2,"})
    EXPECT_NE(dump.find(field), std::string::npos) << field;
  std::ifstream log(Folder + "/events.log");
  std::stringstream events;
  events << log.rdbuf();
  EXPECT_NE(events.str().find("event=music n=4"), std::string::npos);
  // Starting an area from the runner must skip the logo scene, so a scene change to 15 must be
  // absent from the event log.
  EXPECT_EQ(events.str().find("event=scene to=15"), std::string::npos);  // no logo first
}

// The runner plays five frames from an area clock of 5000, yet the dump must show 5001: the clock
// moves one frame and then stands still.
TEST_F(AreaStart, RunnerStartsLateOnTheAreaClock) {
  std::string cmd = std::string(VELTRA_EXE) + " --headless --frames 5 --data " + Folder +
                    " --start-area 1 --area-frame 5000 --dump " + Folder + "/state.json 2>/dev/null";
  ASSERT_EQ(Shell(cmd), 0) << cmd;
  std::ifstream in(Folder + "/state.json");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\"AreaFrame\":5001,"), std::string::npos) << "the boss holds the clock";
}

// Every argument set must make the runner exit with status 2. The set covers out-of-range numbers,
// a flag with no value and a slot with no start area. It also covers slots an area cannot take,
// such as area 7 at slot 4 or area 9 at slot 5, and a pilot 4 under autoplay.
TEST_F(AreaStart, RunnerRefusesValuesOutsideTheirRanges) {
  for (const char* args : {"--start-area 0", "--start-area 11", "--pilot 5", "--pilot 0", "--difficulty 5",
                           "--difficulty -1", "--start-area", "--area-frame -150", "--area-frame 10000",
                           "--area-frame x", "--slot 2", "--start-area 3 --slot 0", "--start-area 3 --slot 7",
                           "--start-area 3 --slot 5", "--start-area 7 --slot 4", "--start-area 9 --slot 5",
                           "--autoplay --pilot 4 --frames 5"})
    EXPECT_EQ(Shell(std::string(VELTRA_EXE) + " --headless " + args + " >/dev/null 2>&1"), 2) << args;
}

// The chosen area goes into slot 1, and the other five slots come from a course that holds it. For
// example, area 6 swaps places with area 3 in the course 3,4,5,6,7,8.
TEST_F(AreaStart, EachAreaTakesSlotOneOfACourseThatHoldsIt) {
  struct Case {
    int Area;
    std::vector<int> Order;  // slots 1..6
  };
  const Case cases[] = {{3, {3, 4, 5, 6, 7, 8}}, {6, {6, 4, 5, 3, 7, 8}}, {1, {1, 6, 5, 2, 7, 9}},
                        {2, {2, 6, 1, 5, 7, 9}}, {7, {7, 4, 5, 6, 7, 8}}, {10, {10, 2, 3, 4, 7, 10}}};
  // StartUp runs once, so each case starts from the state the previous case left.
  StartUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Area);
    StartGameAtArea(static_cast<Integer>(c.Area), 2, 0);
    std::vector<int> order;
    for (int j = 1; j <= 6; ++j) order.push_back(AreaOrder(j));
    EXPECT_EQ(order, c.Order);
    EXPECT_EQ(AreaId, c.Area);
    EXPECT_EQ(Rank, 1);  // EXPERT, slot 1
    EXPECT_EQ(MapLevel, 1);
    EXPECT_EQ(PlayerFx(0), c.Area == 6 || c.Area == 10 ? 1 : 0);  // the long flame of the fast areas
  }
}

// Rows are indexed by difficulty 0 to 4 and columns by slot. Trying two earlier ranks (0 and 2)
// separates a rank the start sets from one it keeps. For example, HARD in slot 3 gives rank 1 and
// map level 2.
TEST_F(AreaStart, RankAndMapLevelFollowDifficultyAndSlot) {
  // Map level and rank in course slots 1..6; Keep: the rank an earlier area start left.
  constexpr int Keep = -1;
  struct Row {
    int MapLevel[6];
    int Rank[6];
  };
  const Row rows[5] = {
      {{1, 2, 2, 2, 2, 2}, {1, 1, 0, 0, 0, 0}},                          // EXPERT
      {{1, 1, 2, 2, 2, 2}, {2, 1, 1, 0, 0, 0}},                          // HARD
      {{1, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 0, 0}},                          // NORMAL
      {{1, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 0, 0}},                          // EASY
      {{1, 1, 1, 1, 1, 1}, {Keep, Keep, Keep, Keep, Keep, Keep}},        // BEGINNER
  };
  StartUp();
  // All six slots hold area 2, so only the slot number and the difficulty can change the result.
  for (Integer j = 1; j <= 6; ++j) AreaOrder(j) = 2;
  for (int d = 0; d <= 4; ++d)
    for (int slot = 1; slot <= 6; ++slot)
      for (int earlier : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d << " slot " << slot << " earlier rank " << earlier);
        Difficulty = static_cast<Integer>(d);
        CourseSlot = static_cast<Integer>(slot);
        PracticeMode = 0;
        Rank = static_cast<Integer>(earlier);
        StartArea();
        const int rank = rows[d].Rank[slot - 1];
        EXPECT_EQ(Rank, rank == Keep ? earlier : rank);
        EXPECT_EQ(MapLevel, rows[d].MapLevel[slot - 1]);
        // An area played alone: rank B, the harder version except on NORMAL.
        PracticeMode = 1;
        Rank = static_cast<Integer>(earlier);
        StartArea();
        EXPECT_EQ(Rank, 1);
        EXPECT_EQ(MapLevel, d == 2 ? 1 : 2);
      }
}

// The five-argument StartGameAtArea takes area, pilot, difficulty, start frame and slot. Rank is
// set to 1 before each start, so the BEGINNER row shows a rank the start leaves untouched.
TEST_F(AreaStart, RunnerSlotGivesTheSlotsRankMapLevelAndSparePoints) {
  // By difficulty, the rank and map level of course slots 1..6 as --slot starts them. A regular
  // area (3) plays slots 1..4, the arena slot 5 and the final area (8) slot 6.
  struct Row {
    int Rank[6];
    int MapLevel[6];
  };
  const Row rows[5] = {
      {{1, 1, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 2}},  // EXPERT
      {{2, 1, 1, 0, 0, 0}, {1, 1, 2, 2, 2, 2}},  // HARD
      {{2, 2, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1}},  // NORMAL
      {{2, 2, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1}},  // EASY
      {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},  // BEGINNER: the start-up rank stays
  };
  StartUp();
  for (int d = 0; d <= 4; ++d)
    for (int slot = 1; slot <= 6; ++slot) {
      SCOPED_TRACE(testing::Message() << "difficulty " << d << " slot " << slot);
      // Slots 1 to 4 use regular area 3, slot 5 the arena area 7 and slot 6 the final area 8.
      const Integer area = slot <= 4 ? 3 : slot == 5 ? 7 : 8;
      Rank = 1;
      StartGameAtArea(area, 1, static_cast<Integer>(d), AreaStartFrame + 1, static_cast<Integer>(slot));
      EXPECT_EQ(CourseSlot, slot);
      EXPECT_EQ(AreaId, area);
      EXPECT_EQ(Rank, rows[d].Rank[slot - 1]);
      EXPECT_EQ(MapLevel, rows[d].MapLevel[slot - 1]);
      EXPECT_EQ(SparePoints, slot + 1);  // one for each slot cleared before it
      EXPECT_EQ(PracticeMode, 0);
    }
}

// The chosen area trades places with the area the course had in the chosen slot. For example, area
// 3 at slot 3 moves area 5 into slot 1, giving 5,4,3,6,7,8.
TEST_F(AreaStart, RunnerSlotFillsTheOtherSlotsFromTheAreasCourse) {
  struct Case {
    int Area, Slot;
    std::vector<int> Order;  // slots 1..6
  };
  const Case cases[] = {{3, 1, {3, 4, 5, 6, 7, 8}}, {3, 3, {5, 4, 3, 6, 7, 8}}, {6, 2, {3, 6, 5, 4, 7, 8}},
                        {2, 4, {5, 6, 1, 2, 7, 9}}, {7, 5, {3, 4, 5, 6, 7, 8}}, {10, 6, {1, 2, 3, 4, 7, 10}}};
  StartUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " slot " << c.Slot);
    StartGameAtArea(static_cast<Integer>(c.Area), 1, 2, AreaStartFrame + 1, static_cast<Integer>(c.Slot));
    std::vector<int> order;
    for (int j = 1; j <= 6; ++j) order.push_back(AreaOrder(j));
    EXPECT_EQ(order, c.Order);
  }
}

// Worked bonuses for the regular slots: slot 2 pays 1000 × 2 + 1500 = 3500 and slot 5 pays 6500.
// For the final slot, 3 ships × 1000 + 7 spare points × 400 + 6000 + 3000 gives 14800.
TEST_F(AreaStart, RunnerSlotsClearBonusAndWhatFollowsTheClear) {
  // The ship gone after the boss: the clear wait pays the slot's bonus at 100 and moves on at 201.
  // With no shield, no power and 3 ships a regular slot s pays 1000 s + 1500; the final slot pays
  // 1000 a ship, 400 a spare point (7 after five clears), 6000 and 3000.
  struct Case {
    int Area, Slot;
    Long Bonus;
    Integer NextScene, NextSlot, NextArea;
  };
  const Case cases[] = {{3, 2, 3500, SceneGame, 3, 5},   {3, 4, 5500, SceneGame, 5, 7},
                        {7, 5, 6500, SceneFinalStory, 6, 8}, {8, 6, 14800, SceneEnding, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " slot " << c.Slot);
    StartUp();
    Options(20) = 3;
    StartGameAtArea(static_cast<Integer>(c.Area), 1, 2, AreaStartFrame + 1, static_cast<Integer>(c.Slot));
    ASSERT_EQ(Lives, 3);
    // These values put the ship where the ship tests find it once it has left the top after the
    // boss. The clear wait then counts from here.
    PlayState = 20;
    PlayerY = -100;
    // After 100 passes the bonus is paid. A further 101 passes bring the total to 201, when the
    // course moves on.
    RunPasses("", 100);
    EXPECT_EQ(WorkInt(9), c.Bonus);
    RunPasses("", 101);
    EXPECT_EQ(SceneNo, c.NextScene);
    EXPECT_EQ(CourseSlot, c.NextSlot);
    EXPECT_EQ(AreaId, c.NextArea);
  }
}

// The first part plays 40 passes so the pools hold real game state. The later lines then fill them
// by hand, so that every reset by StartArea shows up.
TEST_F(AreaStart, AnAreaStartsWithEmptyPoolsAndAFreshShip) {
  StartGame(2, 4, 2);
  RunPasses("1 z\n", 40);
  // Marking every shot and effect in use, and setting the enemy order, charge and work value to
  // non-zero values, makes any field StartArea fails to clear fail its check.
  for (ShotRec& s : Shots) s.InUse = 1;
  for (EffectRec& e : Effects) e.InUse = 1;
  EnemyOrder(0) = 7;
  ChargeCount = 9;
  WorkInt(10) = 3;
  StartArea();
  for (const ShotRec& s : Shots) EXPECT_EQ(s.InUse, 0);
  for (const EffectRec& e : Effects) EXPECT_EQ(e.InUse, 0);
  for (const EnemyShotRec& b : EnemyShots) EXPECT_EQ(b.InUse, 0);
  for (const EnemyRec& e : Enemies) EXPECT_EQ(e.InUse, 0);
  EXPECT_EQ(EnemyOrder(0), 0);
  EXPECT_EQ(ChargeCount, 0);
  EXPECT_EQ(WorkInt(10), 0);
  EXPECT_EQ(WorkDbl(10), 6);
  EXPECT_EQ(PlayerInvulnerable, -1);
  EXPECT_EQ(PilotFace, 99);
  EXPECT_EQ(ShownFace, 99);
  EXPECT_EQ(WeaponRate(0), 1);  // the laser of the edit record
  EXPECT_EQ(WeaponRate(2), 18);
  EXPECT_EQ(WeaponCooldown(1), 22);
  EXPECT_EQ(PlayerFx(1), 1);
}

}  // namespace
