// The continue screen: credits, the CONTINUE/END menu, the three services and the restart, and the
// half second in which fire from play chooses nothing.
#include <functional>
#include <utility>

#include "core_test.h"
#include "game/collisions.h"
#include "game/menu.h"
#include "shell/main_loop.h"
#include "stages/state.h"

namespace {

class GameOver : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    StartGame(2, 1, 2);
    Score = 4200;
    SceneNo = 4;
    WorkDbl(0) = 0;
  }
  // Runs until the CONTINUE/END menu shows, and through its first half second unless told not to.
  void ReachMenu(bool guarded = true) {
    ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 7; }, 5));
    if (guarded) PassChoiceGuard();
  }
  // The last ship lost in play, with a score that does not enter the ranking: the game-over wait.
  void ReachGameOverWait() {
    SceneNo = SceneGame;
    RunPasses("", 20);
    Lives = 0;
    Score = 0;
    KillPlayer();
    ASSERT_TRUE(RunUntil([] { return PlayState == 3; }));
  }
  void ReachServices(bool guarded = true) {
    ReachMenu();
    Press("z");
    ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 15; }, 60));
    if (guarded) PassChoiceGuard();
  }
};

TEST_F(GameOver, EachServiceGivesItsHelpAndCountsTowardsTheThree) {
  struct Case {
    int Service, Spare;
    int Lives, SpareAfter, Power, Shield;
  };
  const Case cases[] = {
      {0, 2, 3, 1, 0, 0},  // no service: a credit is spent
      {1, 2, 5, 0, 0, 0},  // every credit turns into a ship
      {2, 1, 3, 0, 3, 0},
      {3, 3, 3, 2, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Service);
    SetUp();
    SparePoints = static_cast<Integer>(c.Spare);
    ReachServices();
    EXPECT_EQ(Music().back(), 13);
    for (int i = 0; i < c.Service; ++i) Press("down");
    EXPECT_EQ(MenuSel(0), c.Service);
    Press("z");
    ASSERT_TRUE(RunUntil([] { return SceneNo == 0; }, 5));
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Lives, c.Lives);
    EXPECT_EQ(SparePoints, c.SpareAfter);
    EXPECT_EQ(PowerLevel, c.Power);
    EXPECT_EQ(Shield, c.Shield);
    EXPECT_EQ(PlayStats(4), c.Service ? 1 : 0);
    if (c.Service) {
      EXPECT_EQ(PlayStats(c.Service), 1);
    }
    EXPECT_EQ(PlayState, 9);
    EXPECT_EQ(CourseSlot, 1);
    TearDown();
  }
}

TEST_F(GameOver, WithThreeServicesTakenContinueRestartsAtOnce) {
  PlayStats(4) = 3;
  ReachMenu();
  Press("z");
  ASSERT_TRUE(RunUntil([] { return SceneNo == 0; }, 5));
  EXPECT_EQ(Lives, 3);
  EXPECT_EQ(SparePoints, 1);
  EXPECT_EQ(PlayStats(4), 3);
}

TEST_F(GameOver, EndReturnsToTheTitle) {
  ReachMenu();
  Press("down");
  Press("up");
  Press("down");
  EXPECT_EQ(MenuSel(0), 1);
  EXPECT_EQ(CountSound(9), 3);
  Press("z");
  ASSERT_TRUE(RunUntil([] { return SceneNo == 1; }, 5));
  EXPECT_EQ(Music().back(), 0);
  EXPECT_EQ(WorkDbl(0), 0);
  EXPECT_EQ(SparePoints, 2);
}

TEST_F(GameOver, WithoutACreditTheGameEnds) {
  SparePoints = 0;
  ASSERT_TRUE(RunUntil([] { return SceneNo == 1; }, 5));
  EXPECT_EQ(Music().back(), 0);
}

TEST_F(GameOver, TwoContinuesUseUpANewGamesCredits) {
  for (int round = 0; round < 2; ++round) {
    SceneNo = 4;
    WorkDbl(0) = 0;
    ReachServices();
    Press("z");
    ASSERT_TRUE(RunUntil([] { return SceneNo == 0; }, 5));
  }
  EXPECT_EQ(SparePoints, 0);
  SceneNo = 4;
  WorkDbl(0) = 0;
  ASSERT_TRUE(RunUntil([] { return SceneNo == 1; }, 5));
}

// Fire mashed on from play, or held from it, chooses nothing in the first half second of the
// game-over wait and of the two menus after it; the first press begun after that chooses.
TEST_F(GameOver, FireFromPlayChoosesNothingInTheFirstHalfSecond) {
  struct Case {
    const char* Screen;
    std::function<void()> Reach;  // runs until the screen has just appeared
    bool (*Chosen)();
  };
  const Case cases[] = {
      {"the game-over wait", [this] { ReachGameOverWait(); }, [] { return SceneNo == SceneGameOver; }},
      {"CONTINUE or END", [this] { ReachMenu(false); }, [] { return WorkDbl(0) != 7; }},
      {"the services", [this] { ReachServices(false); },
       [] { return WorkDbl(0) != 15 || SceneNo != SceneGameOver; }},
  };
  const int guard = ChoiceGuardFrames();
  std::string mashed;  // pressed on every other frame
  for (int t = 1; t <= guard; t += 2) mashed += std::to_string(t) + " z\n" + std::to_string(t + 1) + "\n";
  const std::string held = "1 z\n";
  for (const Case& c : cases) {
    for (const std::string* fire : {&std::as_const(mashed), &held}) {
      SCOPED_TRACE(std::string(c.Screen) + (fire == &held ? ", held" : ", mashed"));
      SetUp();
      c.Reach();
      RunPasses(*fire, fire == &held ? guard + 5 : guard);
      EXPECT_FALSE(c.Chosen());
      Press("z");
      EXPECT_TRUE(c.Chosen());
      TearDown();
    }
  }
}

}  // namespace
