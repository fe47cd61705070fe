// The ship's state machine: steering, the fly-ins, the destruction fall and respawn, game over and
// the continue, the exit from a cleared area and the clear record.
#include "core_test.h"
#include "game/collisions.h"
#include "game/ship.h"
#include "platform/event_log.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "stages/state.h"

namespace {

using Ship = CoreTest;

TEST_F(Ship, SteersEightPixelsAFrameWithinTheField) {
  struct Case {
    std::vector<int> Held;
    double X, Y, ToX, ToY;
    int Tilt;
  };
  const Case cases[] = {
      {{4, 6}, 200, 200, 200, 200, 0},  // left and right together cancel
      {{6}, 445, 200, 448, 200, 1},     {{4}, 3, 200, 0, 200, 2},
      {{}, 100, 30, 100, 32, 0},        // below the top limit after a fly-in: clamped at once
      {{2}, 100, 410, 100, 416, 0},     {{8, 6}, 100, 100, 108, 92, 1},
      {{8, 2, 4}, 100, 100, 92, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    PutShipInPlay(c.X, c.Y);
    Button = {};
    for (int b : c.Held) Button(b) = 1;
    UpdatePlayerControl();
    EXPECT_EQ(PlayerX, c.ToX);
    EXPECT_EQ(PlayerY, c.ToY);
    EXPECT_EQ(PlayerTilt, c.Tilt);
  }
}

TEST_F(Ship, PauseKeyNeedsAFreshPress) {
  PutShipInPlay(200, 200);
  Button(11) = 1;
  UpdatePlayerControl();
  EXPECT_EQ(SceneNo, 5);
  EXPECT_EQ(CountSound(8), 1);
  SceneNo = 0;
  UpdatePlayerControl();  // still held
  EXPECT_EQ(SceneNo, 0);
}

TEST_F(Ship, AreaStartsWithAFlyInAndABriefInvulnerability) {
  StartGame(2, 1, 2);
  EXPECT_EQ(SceneNo, 0);
  EXPECT_EQ(PlayState, 9);
  EXPECT_EQ(PlayerY, 487);
  EXPECT_EQ(AreaFrame, -150);
  EXPECT_EQ(Music(), std::vector<int>{2});
  RunPasses("", 5);
  EXPECT_EQ(PlayerInvulnerable, -1);
  EXPECT_EQ(PlayerY, 457);
  RunPasses("", 1);
  EXPECT_EQ(PlayerInvulnerable, 0);
  RunPasses("", 8);
  EXPECT_EQ(PlayState, 9);
  EXPECT_EQ(PlayerY, 403);
  RunPasses("", 1);
  EXPECT_EQ(PlayState, 0);
  EXPECT_EQ(PlayerY, 400);
  EXPECT_EQ(PilotFace, 0);
  EXPECT_EQ(ShownFace, 0);
  EXPECT_EQ(AreaFrame, -135);
}

TEST_F(Ship, ALostShipFallsSpinningThenTheNextRisesWithInvulnerability) {
  StartGame(2, 1, 2);
  RunPasses("", 20);
  KillPlayer();
  EXPECT_EQ(PilotFace, 1);
  std::vector<int> tilts;
  double lastY = PlayerY;
  ASSERT_TRUE(RunUntil([&] {
    if (PlayState == 5) {
      EXPECT_GE(PlayerY, lastY);  // it falls ever faster
      lastY = PlayerY;
      if (tilts.empty() || tilts.back() != PlayerTilt) tilts.push_back(PlayerTilt);
    }
    return PlayState != 5;
  }));
  EXPECT_EQ((std::vector<int>(tilts.begin(), tilts.begin() + 5)), (std::vector<int>{0, 1, 0, 2, 0}));
  EXPECT_GT(PlayerY, 500);
  EXPECT_EQ(PlayState, 2);
  EXPECT_EQ(Lives, 3);
  RunPasses("", 1);
  EXPECT_EQ(PlayState, 1);
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(PlayerX, 234);
  EXPECT_EQ(PlayerInvulnerable, -1);
  ASSERT_TRUE(RunUntil([] { return PlayState == 0; }));
  EXPECT_EQ(PlayerY, 400);
  EXPECT_EQ(PilotFace, 2);
  EXPECT_EQ(PlayerInvulnerable, -1);  // 75 frames from the respawn
  ASSERT_TRUE(RunUntil([] { return PlayerInvulnerable == 0; }, 75));
  EXPECT_EQ(Sounds(), std::vector<int>{3});  // nothing else is heard for 60 frames
}

TEST_F(Ship, GameOverLeadsToTheContinueScreenAndTheSlotRestartsWithScoreZero) {
  StartGame(2, 1, 2);
  RunPasses("", 20);
  Lives = 0;
  Score = 1230;
  PowerLevel = 2;
  KillPlayer();
  EXPECT_EQ(PilotFace, 3);
  ASSERT_TRUE(RunUntil([] { return PlayState == 3; }));
  EXPECT_EQ(Music().back(), 0);
  PassChoiceGuard();
  Press("z");
  EXPECT_EQ(SceneNo, 4);
  ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 7; }, 5));
  EXPECT_EQ(Music().back(), 13);
  PassChoiceGuard();
  Press("z");  // CONTINUE
  ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 15; }, 60));
  PassChoiceGuard();
  Press("z");  // no service
  ASSERT_TRUE(RunUntil([] { return SceneNo == 0; }, 5));
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(ExtendCount, 1);
  EXPECT_EQ(Lives, 3);
  EXPECT_EQ(SparePoints, 1);
  EXPECT_EQ(PowerLevel, 0);
  EXPECT_EQ(CourseSlot, 1);
  EXPECT_EQ(AreaId, 2);
  EXPECT_EQ(PlayState, 9);
  EXPECT_EQ(PlayerY, 487);
  EXPECT_EQ(Music().back(), 2);
  RunPasses("", 20);
  EXPECT_EQ(PlayState, 0);
}

TEST_F(Ship, AClearedAreaIsLeftAndTheBonusPaidOnce) {
  StartGame(2, 1, 2);
  RunPasses("", 20);
  PlayState = 10;
  RunPasses("", 1);
  EXPECT_EQ(PlayState, 11);
  EXPECT_EQ(PlayerInvulnerable, -1);
  EXPECT_EQ(PilotFace, 20);
  RunPasses("", 3);
  EXPECT_GT(PlayerY, 400);  // it dips first
  ASSERT_TRUE(RunUntil([] { return PlayState == 20; }));
  EXPECT_EQ(PlayerY, -100);
  Integer clock = AreaFrame;
  ASSERT_TRUE(RunUntil([] { return WorkInt(10) == 150; }));
  EXPECT_EQ(AreaFrame, clock);  // the area clock stands still
  EXPECT_EQ(WorkInt(9), 2500);
  EXPECT_EQ(Score, 2500);
  ASSERT_TRUE(RunUntil([] { return CourseSlot == 2; }));
  EXPECT_EQ(Score, 2500);
  EXPECT_EQ(SparePoints, 3);
  EXPECT_EQ(AreaId, AreaOrder(2));
  EXPECT_EQ(PlayState, 9);
  EXPECT_EQ(SceneNo, 0);
}

TEST_F(Ship, AfterTheClearWaitTheCourseGoesOn) {
  struct Case {
    int Slot, Practice, Difficulty;
    int Record;  // of pilot 1 for final area 9, before and after
    int Scene, SlotAfter, RecordAfter;
  };
  const Case cases[] = {
      {1, 0, 2, 9, 0, 2, 9},   // the next area starts at once
      {2, 1, 2, 9, 1, 3, 9},   // an area practised alone returns to the title
      {5, 0, 3, 9, 11, 6, 9},  // the story before the final area (after the ranking on EASY)
      {6, 0, 1, 9, 12, 6, 1},  // the final area: the ending, with a new clear record
      {6, 0, 1, 1, 12, 6, 1},  // the same clear again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.Slot << " record " << c.Record);
    SetUp();
    for (Integer j = 1; j <= 6; ++j) AreaOrder(j) = static_cast<Integer>(j == 6 ? 9 : j);
    CourseSlot = static_cast<Integer>(c.Slot);
    PracticeMode = static_cast<Integer>(c.Practice);
    Difficulty = static_cast<Integer>(c.Difficulty);
    Options(10) = static_cast<Integer>(c.Record);
    SparePoints = 2;
    PlayState = 20;
    WorkInt(10) = 200;
    SceneNo = 0;
    UpdatePlayerControl();
    EXPECT_EQ(SceneNo, c.Scene);
    EXPECT_EQ(CourseSlot, c.SlotAfter);
    EXPECT_EQ(SparePoints, c.Slot == 6 ? 2 : 3);
    EXPECT_EQ(Options(10), c.RecordAfter);
    // A changed record is saved at once, so the EDIT MODE it may unlock survives a crash.
    const bool saved = c.RecordAfter != c.Record;
    EXPECT_EQ(CountLogged("event=save file=data.dat"), saved ? 1 : 0);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadFileBytes(Folder + "/data.dat", bytes, 100), saved);
    if (saved) {
      EXPECT_EQ(bytes.at(2 * 10), c.RecordAfter);
    }
    TearDown();
  }
}

TEST_F(Ship, ClearRecordKeepsWhichUpperDifficultiesWereCleared) {
  const int before[] = {9, 0, 1, 2, 3, 4, 5, 6};
  const int after[8][3] = {{0, 1, 2}, {0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 3, 6}, {6, 4, 4}, {5, 6, 5}, {6, 6, 6}};
  CurPlayer = 2;        // pilot 2
  AreaOrder(6) = 10;    // final area 10: record 6 + 2 + 6 = 14
  for (int r = 0; r < 8; ++r) {
    for (int d = 0; d <= 4; ++d) {
      SCOPED_TRACE(testing::Message() << "record " << before[r] << " difficulty " << d);
      Options(14) = static_cast<Integer>(before[r]);
      Difficulty = static_cast<Integer>(d);
      UpdateClearRecord();
      EXPECT_EQ(Options(14), d <= 2 ? after[r][d] : before[r]);
    }
  }
}

}  // namespace
