// Whole boss fights, started as the runner's --start-area and --area-frame start them, played by a
// pilot at full power who only taps fire straight ahead and is kept unhurt: the boss falls, the
// ship leaves, the clear bonus is paid, and the course goes on (after the final area, with the
// clear record saved).
#include <gtest/gtest.h>

#include <string>

#include "common/game_test.h"
#include "enemies/state.h"
#include "core/random.h"
#include "game/state.h"
#include "platform/event_log.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "stages/state.h"
#include "stages/timeline.h"

namespace {

// On a data folder of its own: the final area's clear saves data.dat.
class BossFight : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SeedRandom(3);
  }

  // Starts `area` at clock frame `frame` and taps fire every other pass.
  static void Start(Integer area, Integer frame) {
    StartGameAtArea(area, 1, 2, frame);
    std::string script;
    for (int t = 1; t < 6000; t += 2) script += std::to_string(t) + " z\n" + std::to_string(t + 1) + "\n";
    RunPasses(script, 0);
  }

  // Passes until `done` holds (at most `limit`), the ship at full power and out of harm's way;
  // the number of passes run, or -1.
  template <typename Done>
  static int PlayUntil(Done done, int limit) {
    for (int n = 1; n <= limit; ++n) {
      PowerLevel = 3;
      PlayerInvulnerable = -1;
      WorkDbl(10) = 0;
      RunOnePass();
      if (done()) return n;
    }
    return -1;
  }

  static const EnemyRec* Live(Integer kind) {
    for (const EnemyRec& e : Enemies)
      if (e.InUse != 0 && e.Kind == kind) return &e;
    return nullptr;
  }
};

TEST_F(BossFight, TheArenaBossFallsTheShipLeavesAndTheNextAreaOfTheCourseStarts) {
  Start(7, 4990);
  ASSERT_GT(PlayUntil([] { return Live(205) != nullptr; }, 50), 0);
  EXPECT_EQ(AreaFrame, 5001);
  EXPECT_EQ(AreaClockHalt(), 1);
  ASSERT_GT(PlayUntil([] { return Live(500) != nullptr; }, 3000), 0) << "the boss never fell";
  EXPECT_EQ(AreaFrame, 5001);  // the clock stood still through the fight
  EXPECT_EQ(Music().back(), 0);
  // The explosions go on for 81 frames; then the clock runs on to the exit.
  ASSERT_EQ(PlayUntil([] { return AreaClockHalt() == 0; }, 100), 81);
  ASSERT_GT(PlayUntil([] { return PlayState == 11; }, 100), 0);
  EXPECT_EQ(AreaFrame, 5051);
  const Long score = Score;
  ASSERT_GT(PlayUntil([] { return PlayState == 20 && WorkInt(10) == 100; }, 300), 0);
  EXPECT_GT(Score, score);  // the clear bonus
  EXPECT_EQ(Score - score, WorkInt(9));
  const Integer next = AreaOrder(2);
  ASSERT_GT(PlayUntil([] { return CourseSlot == 2; }, 200), 0);
  EXPECT_EQ(SceneNo, SceneGame);
  EXPECT_EQ(AreaId, next);
  EXPECT_EQ(PlayState, 9);  // flying in
  EXPECT_EQ(Music().back(), next);
  EXPECT_EQ(SparePoints, 3);
  EXPECT_EQ(OutOfSheetDraws, 0);
}

TEST_F(BossFight, TheLastBossOfTheFinalAreaFallsAndTheEndingFollowsWithTheClearRecord) {
  Start(10, 5520);
  CourseSlot = 6;  // played as the course's final area
  Options(13) = 9;  // pilot 1 has not cleared area 10 yet
  ASSERT_GT(PlayUntil([] { return Live(241) != nullptr; }, 50), 0);
  ASSERT_GT(PlayUntil([] { return Live(243) != nullptr; }, 3000), 0) << "the last boss never fell";
  EXPECT_EQ(AreaClockHalt(), 0);
  ASSERT_GT(PlayUntil([] { return SceneNo != SceneGame; }, 800), 0);
  EXPECT_EQ(SceneNo, SceneEnding);
  EXPECT_EQ(Options(13), 2);  // cleared on NORMAL
  std::vector<uint8_t> saved;  // and saved at once
  ASSERT_TRUE(ReadFileBytes(Folder + "/data.dat", saved, 100));
  EXPECT_EQ(saved.at(2 * 13), 2);
  // No ending screen yet: the passes go on quietly.
  PlayUntil([] { return false; }, 20);
  EXPECT_EQ(SceneNo, SceneEnding);
  EXPECT_EQ(OutOfSheetDraws, 0);
}

}  // namespace
