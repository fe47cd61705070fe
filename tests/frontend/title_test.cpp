// The title screen: its cursor rules, the four choices, the menus it enables, the ranking it
// redraws and the background and cursor ship it draws anew on each entry.
#include <set>
#include <vector>

#include "common/game_test.h"
#include "game/state.h"
#include "persist/files.h"
#include "platform/files.h"
#include "platform/menu_bar.h"
#include "platform/screens.h"
#include "shell/commands.h"
#include "stages/state.h"

namespace {

class Title : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Enter(SceneTitle);
  }
  bool MenuEnabled(int command) const {
    for (const MenuItem& item : MenuBar)
      if (item.Command == command) return item.Enabled;
    ADD_FAILURE() << "no menu " << command;
    return false;
  }
};

TEST_F(Title, SetUpStartsAFreshGameAndEnablesTheSettingsMenus) {
  EXPECT_EQ(WorkDbl(0), 1);
  EXPECT_EQ(Lives, Options(20));
  EXPECT_EQ(SparePoints, 2);
  EXPECT_EQ(CourseSlot, 1);
  EXPECT_EQ(PracticeMode, 0);
  for (Integer slot = 0; slot <= 6; ++slot) EXPECT_EQ(AreaOrder(slot), 0) << slot;
  EXPECT_EQ(Music().back(), 0);
  EXPECT_TRUE(MenuEnabled(NAILE));
  EXPECT_TRUE(MenuEnabled(WAITNA));
  EXPECT_TRUE(MenuEnabled(OPTIONC));
  EXPECT_FALSE(MenuEnabled(RSET));
}

// Moves on the 2 x 2 grid: two directions at once move diagonally, a move against an edge is
// dropped, and a frame where nothing moved is silent.
TEST_F(Title, CursorMovesWithinTheGridAndSoundsOnlyWhenItMoved) {
  struct Case {
    double Column, Row;
    const char* Keys;
    double ColumnAfter, RowAfter;
    int Sounds;
  };
  const Case cases[] = {
      {0, 0, "right", 1, 0, 1}, {1, 0, "right", 1, 0, 0},     {0, 0, "right down", 1, 1, 1},
      {0, 0, "left up", 0, 0, 0}, {1, 0, "right down", 1, 1, 1}, {1, 1, "left up", 0, 0, 1},
      {0, 1, "down", 0, 1, 0},
  };
  for (const Case& c : cases) {
    PlayerX = c.Column;
    PlayerY = c.Row;
    const int before = CountLogged("event=sound n=9");
    Press(c.Keys);
    EXPECT_EQ(PlayerX, c.ColumnAfter) << c.Keys << " from " << c.Column << "," << c.Row;
    EXPECT_EQ(PlayerY, c.RowAfter) << c.Keys << " from " << c.Column << "," << c.Row;
    EXPECT_EQ(CountLogged("event=sound n=9") - before, c.Sounds) << c.Keys;
  }
}

TEST_F(Title, AHeldDirectionMovesOnce) {
  RunPasses("1 down\n", 20);
  EXPECT_EQ(PlayerY, 1);
  RunPasses("1\n2 up\n", 20);
  EXPECT_EQ(PlayerY, 0);
  EXPECT_EQ(CountLogged("event=sound n=9"), 2);
}

TEST_F(Title, StartAndPracticeLeadToThePlayerSelect) {
  struct Case {
    double Column;
    Integer Practice, Lives;
  };
  for (const Case& c : {Case{0, 0, 3}, Case{1, 1, 99}}) {
    Enter(SceneTitle);
    PracticeMode = 1 - c.Practice;
    PlayerX = c.Column;
    const int starts = CountLogged("event=sound n=6");
    Press("z");
    ASSERT_TRUE(RunUntil([] { return SceneNo == ScenePlayerSelect; }, 5));
    EXPECT_EQ(PracticeMode, c.Practice);
    EXPECT_EQ(Lives, c.Lives);
    EXPECT_EQ(CountLogged("event=sound n=6") - starts, 1);
    EXPECT_FALSE(MenuEnabled(NAILE)) << "a game has started";
    EXPECT_FALSE(MenuEnabled(WAITNA));
    EXPECT_FALSE(MenuEnabled(OPTIONC));
    EXPECT_TRUE(MenuEnabled(RSET));
  }
}

TEST_F(Title, OptionOpensTheOptionsScreenAndEndQuitsSaving) {
  PlayerY = 1;
  Press("z");
  EXPECT_EQ(SceneNo, SceneOptions);
  EXPECT_EQ(CountLogged("event=sound n=10"), 1);
  Enter(SceneTitle);
  PlayerX = PlayerY = 1;
  EXPECT_TRUE(RunPasses("1\n2 z\n", 5)) << "END ends the program";
  EXPECT_TRUE(FileExists(SaveFile("data.dat")));
}

// The ranking panel is part of the near-layer picture: a new difficulty from the menu bar draws
// its own table, and going back draws the first one again.
TEST_F(Title, TheRankingFollowsTheDifficultyChosenFromTheMenuBar) {
  for (int place = 0; place <= 4; ++place) RankScore(place) = 9000000 + place;  // EXPERT
  Difficulty = 2;
  Enter(SceneTitle);
  auto band = [] {
    return std::vector<uint32_t>(MASTER(1).Pixels.begin() + 135 * 544, MASTER(1).Pixels.begin() + 365 * 544);
  };
  const std::vector<uint32_t> normal = band();
  MenuClick(NANLV, 0);
  RunPasses("", 2);
  EXPECT_NE(band(), normal);
  MenuClick(NANLV, 2);
  RunPasses("", 2);
  EXPECT_EQ(band(), normal);
}

TEST_F(Title, EachEntryDrawsAnotherBackgroundAndCursorShip) {
  std::set<double> backgrounds;
  double lastBackground = WorkDbl(4), lastShip = WorkDbl(2);
  for (int entry = 0; entry < 12; ++entry) {
    Enter(SceneTitle);
    EXPECT_NE(WorkDbl(4), lastBackground);
    EXPECT_NE(WorkDbl(2), lastShip);
    EXPECT_GE(WorkDbl(4), 12);
    EXPECT_LE(WorkDbl(4), 15);
    EXPECT_GE(WorkDbl(2), 0);
    EXPECT_LE(WorkDbl(2), 2);
    lastBackground = WorkDbl(4);
    lastShip = WorkDbl(2);
    backgrounds.insert(WorkDbl(4));
  }
  EXPECT_EQ(backgrounds.size(), 4u);
}

}  // namespace
