// The player select: paging, the clear records and their medals, the EDIT MODE page and where the
// confirmation leads.
#include <vector>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/screens.h"
#include "platform/system.h"

namespace {

class PlayerSelect : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Enter(ScenePlayerSelect, 1);
  }
  static void SetRecords(int pilot, Integer dark, Integer control, Integer fortress) {
    Options(6 + pilot) = dark;
    Options(9 + pilot) = control;
    Options(12 + pilot) = fortress;
  }
  // Into the EDIT MODE page of pilot 1, whose three final areas are cleared.
  void OpenEditPage() {
    SetRecords(1, 2, 2, 2);
    Enter(ScenePlayerSelect, 1);
    Press("down");
    ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 12; }, 30));
  }
  // Whether any pixel of the box x0..x1, y0..y1 differs between two pictures.
  static bool Differs(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (a[y * 480 + x] != b[y * 480 + x]) return true;
    return false;
  }
  // The picture of pilot 1's settled page.
  std::vector<uint32_t> PageOfPilotOne() {
    Enter(ScenePlayerSelect, 1);
    RunPasses("", 2);
    return MSCREEN.Pixels;
  }
};

TEST_F(PlayerSelect, EntryPlaysItsMusicAndShowsShipOne) {
  EXPECT_EQ(Music().back(), 13);
  EXPECT_EQ(CountLogged("event=wipe mode=1"), 1);
  EXPECT_EQ(MenuSel(0), 1);
  EXPECT_EQ(WorkDbl(0), 5);
}

TEST_F(PlayerSelect, PagesWrapBothWays) {
  struct Case {
    Integer From;
    const char* Key;
    Integer To;
  };
  for (const Case& c : {Case{1, "left", 3}, Case{3, "right", 1}, Case{2, "left", 1}, Case{2, "right", 3}}) {
    MenuSel(0) = c.From;
    const int sounds = CountLogged("event=sound n=9");
    Press(c.Key);
    EXPECT_EQ(MenuSel(0), c.To) << c.Key << " from " << c.From;
    EXPECT_EQ(CountLogged("event=sound n=9") - sounds, 1);
  }
}

TEST_F(PlayerSelect, EditModeNeedsAllThreeFinalAreasCleared) {
  struct Case {
    Integer Dark, Control, Fortress;
    bool Offered;
  };
  for (const Case& c : {Case{9, 9, 9, false}, Case{6, 0, 9, false}, Case{9, 4, 5, false}, Case{6, 0, 2, true}}) {
    SetRecords(1, c.Dark, c.Control, c.Fortress);
    Enter(ScenePlayerSelect, 1);
    RunPasses("", 1);
    // The red EDIT MODE box under the page.
    EXPECT_EQ(GetPixel(MSCREEN, 165, 415) == PaletteColour(12), c.Offered);
    Press("down");
    RunPasses("", 20);
    EXPECT_EQ(WorkDbl(0), c.Offered ? 12 : 5) << c.Dark << c.Control << c.Fortress;
    if (c.Offered) {
      EXPECT_EQ(CurPlayer, 4);
      EXPECT_EQ(Players(4).Pilot, 1);
    }
  }
}

// Each final area's line shows only when its record is not 9, with one medal per difficulty in
// the record: compared with the page of a pilot who has cleared nothing.
TEST_F(PlayerSelect, ClearRecordsShowTheirLinesAndMedals) {
  SetRecords(1, 9, 9, 9);
  const std::vector<uint32_t> blank = PageOfPilotOne();
  struct Case {
    Integer Record;
    bool Expert, Hard, Normal;
  };
  for (const Case& c : {Case{9, false, false, false}, Case{6, true, true, true}, Case{0, true, false, false},
                        Case{4, false, true, true}, Case{5, true, false, true}}) {
    SetRecords(1, c.Record, 9, 9);
    const std::vector<uint32_t> page = PageOfPilotOne();
    const int y = 340;  // the line of the first final area
    EXPECT_EQ(Differs(page, blank, 255, y, 390, y + 15), c.Record != 9) << c.Record;
    // The middle of each medal, clear of its neighbours' overlap.
    EXPECT_EQ(Differs(page, blank, 405, y + 6, 410, y + 14), c.Expert) << c.Record;
    EXPECT_EQ(Differs(page, blank, 421, y + 6, 428, y + 14), c.Hard) << c.Record;
    EXPECT_EQ(Differs(page, blank, 440, y + 6, 446, y + 14), c.Normal) << c.Record;
    EXPECT_FALSE(Differs(page, blank, 255, 360, 460, 400)) << "the other final areas stay blank";
  }
}

TEST_F(PlayerSelect, ConfirmingFlashesForHalfASecondAndLeadsToTheSelects) {
  for (Integer practice : {0, 1}) {
    PracticeMode = practice;
    Enter(ScenePlayerSelect, 1);
    Press("right");
    RunPasses("", 20);
    const Long before = ClockMs();
    RunPasses("1 z\n", 1);
    EXPECT_GE(ClockMs() - before, 500);
    EXPECT_LE(ClockMs() - before, 700);
    EXPECT_EQ(CurPlayer, 2);
    RunPasses("", 2);
    EXPECT_EQ(SceneNo, practice ? SceneAreaSelect : SceneCourseSelect);
  }
}

TEST_F(PlayerSelect, EditModeFixesTheRowsInOrderAndTheLastStartsTheGame) {
  OpenEditPage();
  EXPECT_EQ(CurPlayer, 4);
  // SHIP 4, MAIN SHOT 3, SUB SHOT 2, MISSILE 1, CHARGE SHOT 4: the cursor starts each row at 0.
  const int columns[5] = {3, 2, 1, 0, 3};
  for (int row = 0; row <= 4; ++row) {
    EXPECT_EQ(MenuSel(1), row);
    EXPECT_EQ(MenuSel(0), 0);
    for (int i = 0; i < columns[row]; ++i) Press("right");
    Press("z");
  }
  EXPECT_EQ(Players(4).ShipType, 4);
  EXPECT_EQ(Players(4).MainShot, 3);
  EXPECT_EQ(Players(4).SubShot, 2);
  EXPECT_EQ(Players(4).Missile, 1);
  EXPECT_EQ(Players(4).ChargeType, 4);
  EXPECT_EQ(Players(4).Pilot, 1);
  ASSERT_TRUE(RunUntil([] { return SceneNo == SceneCourseSelect; }, 5));
}

TEST_F(PlayerSelect, EditColumnsStopAtTheirEndsAndUpGoesBackToTheShip) {
  OpenEditPage();
  const int sounds = CountLogged("event=sound n=9");
  Press("left");
  EXPECT_EQ(MenuSel(0), 0);
  for (int i = 0; i < 5; ++i) Press("right");
  EXPECT_EQ(MenuSel(0), 3);
  EXPECT_EQ(CountLogged("event=sound n=9") - sounds, 3);
  Press("up");
  ASSERT_TRUE(RunUntil([] { return WorkDbl(0) == 5; }, 30));
  EXPECT_EQ(MenuSel(0), 1) << "the same pilot's page";
}

}  // namespace
