// The options screen: every row's range and step, the cursor's stops, the SOUND row's click, and
// leaving by EXIT.
#include "common/game_test.h"
#include "game/state.h"
#include "game/controls.h"

namespace {

// Each test starts on the options screen.
class OptionsScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Enter(SceneOptions);
  }
};

// WorkDbl(2) is the cursor row. Rows 1, 2, 3, 4 and 7 have their own settings, and every other row
// given here falls to Options(19).
Integer& SettingOfRow(int row) {
  switch (row) {
    case 1: return Difficulty;
    case 2: return Options(20);
    case 3: return FrameMs;
    case 4: return Options(4);
    case 7: return Options(18);
    default: return Options(19);
  }
}

TEST_F(OptionsScreen, EachRowKeepsToItsRangeAndStep) {
  struct Case {
    int Row;
    Integer From;
    const char* Key;
    Integer To;
  };
  // Row 2 keeps to 2..4, row 3 moves FrameMs in steps of 5 within 0..80, row 4 stops at 1, and row
  // 7 keeps to 1..12.
  const Case cases[] = {
      {1, 2, "right", 1}, {1, 0, "right", 0}, {1, 2, "left", 2},  {1, 3, "right", 2}, {1, 3, "left", 3},
      {1, 4, "right", 4}, {1, 4, "left", 4},  {2, 4, "right", 4}, {2, 2, "left", 2},  {2, 3, "right", 4},
      {3, 80, "right", 80}, {3, 0, "left", 0}, {3, 30, "right", 35}, {3, 75, "right", 80}, {4, 0, "right", 1},
      {4, 1, "right", 1}, {7, 12, "right", 12}, {7, 1, "left", 1}, {8, 2, "right", 3},
  };
  for (const Case& c : cases) {
    WorkDbl(2) = c.Row;
    SettingOfRow(c.Row) = c.From;
    const int sounds = CountLogged("event=sound n=9");
    Press(c.Key);
    EXPECT_EQ(SettingOfRow(c.Row), c.To) << "row " << c.Row << " from " << c.From << " " << c.Key;
    // A click comes only when the value changed, so pressing at a limit is silent.
    EXPECT_EQ(CountLogged("event=sound n=9") - sounds, c.From != c.To ? 1 : 0) << "row " << c.Row;
  }
}

// The cursor sound comes before the change, so it follows the effects switch as it was.
TEST_F(OptionsScreen, TheSoundRowClicksWhenSwitchingEffectsOffAndNotWhenSwitchingThemOn) {
  const struct {
    Integer From;
    const char* Key;
    Integer To;
    int Clicks;
  } cases[] = {{0, "right", 1, 1}, {1, "left", 0, 0}};
  // Row 5 is the SOUND row, which switches Options(5).
  WorkDbl(2) = 5;
  for (const auto& c : cases) {
    Options(5) = c.From;
    const int clicks = CountLogged("event=sound n=9");
    Press(c.Key);
    EXPECT_EQ(Options(5), c.To);
    EXPECT_EQ(CountLogged("event=sound n=9") - clicks, c.Clicks) << "from " << c.From;
  }
}

TEST_F(OptionsScreen, TheCursorMovesOneRowPerPressAndStopsSilentlyAtTheEnds) {
  // Down held from frame 1 through 20 passes moves the cursor only once, so holding a key does not
  // repeat.
  RunPasses("1 down\n", 20);
  EXPECT_EQ(WorkDbl(2), 1);
  Press("up");
  Press("up");
  EXPECT_EQ(WorkDbl(2), 0);
  for (int i = 0; i < 10; ++i) Press("down");
  EXPECT_EQ(WorkDbl(2), 8);
  // One click for the held down, one for the first up (the second is at row 0), and eight downs
  // from 0 to 8 (the last two are silent).
  EXPECT_EQ(CountLogged("event=sound n=9"), 1 + 1 + 8);
}

TEST_F(OptionsScreen, ExitAppliesTheJoystickButtonsAndGoesBackToTheTitle) {
  WorkDbl(2) = 7;
  for (int i = 0; i < 4; ++i) Press("right");
  // Row 7 is Options(18), the fire-button option; it reads 5 after the four presses.
  EXPECT_EQ(Options(18), 5);
  Press("z");
  EXPECT_EQ(SceneNo, SceneOptions) << "fire does nothing off the EXIT row";
  // Changing the option alone does not change the mask.
  EXPECT_NE(JoyButtonMask(1), 1L << 4);
  // Seven presses take the cursor from row 7 to row 0, where fire leaves the screen.
  for (int i = 0; i < 7; ++i) Press("up");
  Press("z");
  ASSERT_TRUE(RunUntil([] { return SceneNo == SceneTitle; }, 5));
  // Option 5 becomes bit 4, as option n becomes bit n-1 in the controls tests.
  EXPECT_EQ(JoyButtonMask(1), 1L << 4) << "button 5 fires";
  EXPECT_EQ(WorkDbl(0), 0);
  EXPECT_EQ(WorkDbl(2), 0);
  EXPECT_EQ(CountLogged("event=wipe mode=0"), 1);
}

}  // namespace
