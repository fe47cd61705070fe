// The continue screen: credits, the CONTINUE/END menu, the three services and the restart.
#include "core_test.h"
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
  void ReachMenu() { ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 7; }, 5)); }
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
    ReachMenu();
    EXPECT_EQ(Music().back(), 13);
    Press("z");
    ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 15; }, 60));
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
    ReachMenu();
    Press("z");
    ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 15; }, 60));
    Press("z");
    ASSERT_TRUE(RunUntil([] { return SceneNo == 0; }, 5));
  }
  EXPECT_EQ(SparePoints, 0);
  SceneNo = 4;
  WorkDbl(0) = 0;
  ASSERT_TRUE(RunUntil([] { return SceneNo == 1; }, 5));
}

TEST_F(GameOver, FireHeldFromTheGameOverWaitDoesNotChoose) {
  RunPasses("1 z\n", 8);
  EXPECT_EQ(SceneNo, 4);
  EXPECT_EQ(WorkDbl(0), 7);
}

}  // namespace
