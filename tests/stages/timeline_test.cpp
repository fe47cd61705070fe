// The area timeline: wave steps, wave sizes, the boss halt (also into a full pool), the exit, the
// arena's guests in course order, and the runner's late start.
#include <set>
#include <vector>

#include "enemies/pool.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "game/frame.h"
#include "game/state.h"
#include "shell/startup.h"
#include "stage_test.h"
#include "stages/maps.h"
#include "stages/scroll.h"
#include "stages/state.h"
#include "stages/timeline.h"

namespace {

class Timeline : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    UseMapsOf(0);
    StartUp();
  }

  static void StartIn(Integer area, Integer firstFrame = AreaStartFrame + 1) {
    StartGameAtArea(area, 1, 2, firstFrame);
  }

  // The clock step and the timeline, as the game frame runs them.
  static void TimelineFrame() {
    if (AreaClockHalt() == 0) AreaFrame = static_cast<Integer>(AreaFrame + 1);
    RunTimeline(AreaId);
  }

  static int Live(Integer kind = -1) {
    int n = 0;
    for (const EnemyRec& e : Enemies) n += e.InUse != 0 && (kind < 0 || e.Kind == kind);
    return n;
  }

  static void FreeAll() {
    for (EnemyRec& e : Enemies) e.InUse = 0;
  }
};

TEST_F(Timeline, WavesComeOnlyAtPositiveMultiplesOf30UpTo4800) {
  StartIn(6);  // an area whose boss does not hold the clock
  for (int step = 0; step <= 255; ++step) EnemyMap(6, step) = 18;
  std::vector<int> frames;
  while (AreaFrame < 5200) {
    TimelineFrame();
    if (Live(18) > 0) frames.push_back(AreaFrame);
    FreeAll();
  }
  std::vector<int> expected;
  for (int f = 30; f <= 4800; f += 30) expected.push_back(f);
  EXPECT_EQ(frames, expected);
}

TEST_F(Timeline, AWaveIsMembersZeroToItsCount) {
  struct Case {
    Integer Code;
    Integer Kind;  // what the members are once spawned (four kinds take another number)
    int Members;
  };
  const Case cases[] = {
      {1, 1, 2},    {2, 2, 6},    {4, 9, 6},    {5, 12, 2},   {6, 6, 3},    {8, 8, 3},    {9, 9, 2},
      {11, 11, 2},  {12, 12, 1},  {13, 13, 1},  {14, 14, 6},  {16, 16, 2},  {18, 18, 1},  {19, 19, 2},
      {20, 20, 8},  {23, 23, 8},  {24, 24, 16}, {25, 25, 2},  {26, 26, 5},  {27, 17, 4},  {28, 28, 6},
      {43, 43, 6},  {44, 48, 2},  {49, 49, 2},  {50, 50, 1},  {51, 51, 8},  {58, 58, 8},  {59, 59, 2},
      {60, 60, 4},  {61, 61, 1},  {137, 137, 1},
  };
  StartIn(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    FreeAll();
    EnemyMap(6, 40) = static_cast<uint8_t>(c.Code);
    AreaFrame = 1199;
    TimelineFrame();
    EXPECT_EQ(Live(c.Kind), c.Members);
    EXPECT_EQ(Live(), c.Members);
  }
  EXPECT_EQ(WaveCount(0), 0);
}

struct BossEvent {
  Integer Area, Frame;
  Integer Boss;
  int Spawned;  // the boss with its parts and escorts
};
const BossEvent BossEvents[] = {{1, 5000, 220, 16}, {2, 5000, 235, 9}, {3, 5000, 217, 4}, {4, 5000, 226, 1},
                                {5, 5000, 215, 9},  {7, 5000, 205, 1}, {8, 5000, 230, 1}, {9, 5440, 210, 5},
                                {10, 5130, 240, 9}, {10, 5530, 241, 1}};

TEST_F(Timeline, ABossHaltsTheClockOnTheFrameAfterItsOwn) {
  for (const BossEvent& c : BossEvents) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " frame " << c.Frame);
    StartIn(c.Area);
    AreaFrame = static_cast<Integer>(c.Frame - 1);
    TimelineFrame();
    EXPECT_EQ(AreaClockHalt(), 1);
    EXPECT_EQ(AreaFrame, c.Frame + 1);
    EXPECT_EQ(Live(c.Boss), 1);
    EXPECT_EQ(Live(), c.Spawned);
    for (int i = 0; i < 100; ++i) TimelineFrame();
    EXPECT_EQ(AreaFrame, c.Frame + 1) << "the clock stands still while the boss lives";
    EXPECT_EQ(Live(), c.Spawned) << "and nothing more comes";
  }
  // The moon's boss comes out of the ground, not from the timeline: its clock runs on.
  StartIn(6);
  AreaFrame = 4990;
  for (int i = 0; i < 20; ++i) TimelineFrame();
  EXPECT_EQ(AreaFrame, 5010);
  EXPECT_EQ(AreaClockHalt(), 0);
}

// A boss that found no room would leave the clock halted for good: ordinary enemies blow up to make
// room for it and its parts, as many as they need.
TEST_F(Timeline, ABossComesIntoAFullPoolWithAllItsParts) {
  constexpr Integer Ordinary = 1;
  for (const BossEvent& c : BossEvents) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " frame " << c.Frame);
    StartIn(c.Area);
    AreaFrame = static_cast<Integer>(c.Frame - 1);
    for (int i = 0; i <= 30; ++i) SpawnEnemy(0, Ordinary);
    ASSERT_EQ(Live(Ordinary), 31);
    TimelineFrame();
    EXPECT_EQ(Live(c.Boss), 1);
    EXPECT_EQ(Live() - Live(Ordinary), c.Spawned);
    EXPECT_EQ(Live(Ordinary), 31 - c.Spawned) << "only as many made room as the boss needed";
  }
}

// The serpent of area 1, whose fifteen segments come before its head, into a pool full of enemies:
// it comes, falls, and the ship leaves the area.
TEST_F(Timeline, AnAreaWhoseBossCameIntoAFullPoolEnds) {
  StartIn(1);
  AreaFrame = 4999;
  PlayState = 0;
  for (int i = 0; i <= 30; ++i) SpawnEnemy(0, 1);
  RunGameFrame();
  int head = -1;
  for (int i = 0; i <= 30; ++i)
    if (Enemies(i).InUse != 0 && Enemies(i).Kind == 220) head = i;
  ASSERT_GE(head, 0);
  Enemies(head).Damageable = -1;
  DamageEnemy(static_cast<Integer>(head), 30000, 99, 0);
  bool left = false;
  for (int frame = 0; frame < 200 && !left; ++frame) {
    PlayerInvulnerable = -1;
    RunGameFrame();
    left = PlayState >= 10;
  }
  EXPECT_TRUE(left);
  EXPECT_EQ(AreaClockHalt(), 0);
}

TEST_F(Timeline, TheGameFrameRunsTheTimelineAfterTheClockStep) {
  StartIn(1);
  AreaFrame = 4999;
  PlayState = 0;
  RunGameFrame();
  EXPECT_EQ(AreaFrame, 5001);
  EXPECT_EQ(Live(220), 1);
  RunGameFrame();
  RunGameFrame();
  EXPECT_EQ(AreaFrame, 5001);
}

TEST_F(Timeline, TheShipLeavesOnlyAfterTheLastFrameAndOnlyWhenInPlay) {
  const Integer leaveAfter[] = {0, 5049, 5049, 5049, 5049, 5049, 5049, 5049, 5049, 6549, 5579};
  for (Integer area = 1; area <= 10; ++area) {
    SCOPED_TRACE(area);
    StartIn(area);
    PlayState = 0;
    AreaFrame = static_cast<Integer>(leaveAfter[area] - 1);
    TimelineFrame();
    EXPECT_EQ(PlayState, 0);
    PlayState = 1;  // coming back after a loss: not yet
    TimelineFrame();
    EXPECT_EQ(PlayState, 1);
    PlayState = 0;
    TimelineFrame();
    EXPECT_EQ(PlayState, 10);
  }
}

TEST_F(Timeline, TheArenaMeetsTheMidBossesInCourseOrder) {
  StartIn(7);
  // Slot 2 holds a final area, which sends nobody.
  const Integer order[] = {0, 4, 9, 1, 5, 7, 8};
  for (Integer j = 0; j <= 6; ++j) AreaOrder(j) = order[j];
  struct Guest {
    Integer Frame;
    std::vector<std::pair<Integer, int>> Kinds;  // kind, how many
  };
  const Guest guests[] = {{650, {{165, 2}}}, {1700, {}}, {2750, {{161, 2}}}, {3800, {{151, 1}, {152, 1}, {153, 1}}}};
  for (const Guest& g : guests) {
    SCOPED_TRACE(g.Frame);
    FreeAll();
    AreaFrame = static_cast<Integer>(g.Frame - 1);
    TimelineFrame();
    int expected = 0;
    for (auto [kind, n] : g.Kinds) {
      EXPECT_EQ(Live(kind), n) << kind;
      expected += n;
    }
    EXPECT_EQ(Live(), expected);
    EXPECT_EQ(PilotFace, 99) << "the guests come without the warning face";
  }
  EXPECT_EQ(LayerSpeed(3), 4);
}

TEST_F(Timeline, ALateStartBringsTheSceneryUpButNotTheEnemies) {
  // Area 3 left its first front column at 3000 and runs both layers fast from 2910.
  StartIn(3, 3100);
  EXPECT_EQ(AreaFrame, 3099);
  EXPECT_EQ(LayerCol(1), 0);
  EXPECT_EQ(LayerSpeed(1), 16);
  EXPECT_EQ(LayerSpeed(0), 12);
  EXPECT_EQ(PlayerFx(0), 1);
  EXPECT_EQ(PlayState, 9) << "the ship still flies in";
  EXPECT_EQ(Live(), 0);
  // The arena has met two guests by 2000, and a late start at a boss frame meets the boss at once.
  StartIn(7, 2000);
  EXPECT_EQ(LayerSpeed(3), 2);
  StartIn(1, 5000);
  EXPECT_EQ(AreaClockHalt(), 0);
  RunGameFrame();
  EXPECT_EQ(AreaFrame, 5001);
  EXPECT_EQ(Live(220), 1);
}

}  // namespace

namespace {

// The built wave table and maps.
using WaveTable = StageTest;

TEST_F(WaveTable, EveryOrdinaryKindComesInPlaySomewhere) {
  // Every area flown over its clock with its waves and map markers; each frame's newcomers are
  // noted and taken off again, so nothing moves or fills the pool.
  std::set<int> seen;
  for (Integer area = 1; area <= 10; ++area) {
    MapLevel = 1;
    AreaId = area;
    LoadStageMaps(area);
    PlayState = 9;
    for (AreaFrame = AreaStartFrame; AreaFrame < (area == 9 ? 6900 : 5600);) {
      ScrollBackground(area);
      AreaFrame = static_cast<Integer>(AreaFrame + 1);
      RunTimeline(AreaId);
      AreaClockHalt() = 0;
      for (EnemyRec& e : Enemies) {
        if (e.InUse != 0) seen.insert(e.Kind);
        e.InUse = 0;
      }
    }
  }
  // Kinds 4, 5, 27 and 44 live under another number from birth (5 comes only in the harder
  // version); kind 16 would stand below the field for good, so no wave sends it; 57 and 58 are
  // thrown by a boss's pods, the kinds 80..97 by the enemies that launch them.
  std::vector<int> expected = {100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 112,
                               113, 122, 124, 125, 127, 128, 129, 130, 131, 132, 135, 136, 137, 140};
  for (int kind = 1; kind <= 60; ++kind)
    if (kind != 4 && kind != 5 && kind != 16 && kind != 27 && kind != 44 && kind != 57 && kind != 58)
      expected.push_back(kind);
  std::vector<int> missing;
  for (int kind : expected)
    if (!seen.count(kind)) missing.push_back(kind);
  EXPECT_EQ(missing, std::vector<int>{});
  std::set<int> codes;
  for (MapLevel = 1; MapLevel <= 2; ++MapLevel)
    for (Integer area = 1; area <= 10; ++area) {
      LoadStageMaps(area);
      for (int step = 1; step <= 160; ++step) codes.insert(EnemyMap(area, step));
    }
  for (int code : {4, 5, 27, 44}) EXPECT_TRUE(codes.count(code)) << code;
}

TEST_F(WaveTable, TheWarningsAndTheBossesComeOnAnEmptyField) {
  // No wave in the two steps before a warning or an arena guest, nor after step 154 (frame 4620).
  struct Quiet {
    Integer Area;
    std::vector<int> Frames;
  };
  const Quiet quiet[] = {{1, {2000}}, {2, {2000}}, {3, {1900}}, {4, {1900}}, {5, {2000}},
                         {6, {2000}}, {7, {650, 1700, 2750, 3800}}, {8, {1000}}, {9, {1000}}, {10, {1000}}};
  MapLevel = 1;
  LoadStageMaps(1);
  for (const Quiet& q : quiet) {
    SCOPED_TRACE(q.Area);
    for (int frame : q.Frames)
      for (int step = (frame - 1) / 30 - 1; step <= (frame - 1) / 30; ++step)
        EXPECT_EQ(EnemyMap(q.Area, step), 0) << "step " << step << " before frame " << frame;
    for (int step = 155; step <= 160; ++step) EXPECT_EQ(EnemyMap(q.Area, step), 0) << "step " << step;
  }
}

}  // namespace
