// What is drawn over the world: the shield, the charge gauge and bar, the face cue, the clear bonus.
#include "core_test.h"
#include "game/hud.h"
#include "game/render.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "stages/state.h"

namespace {

// Places the ship at (200, 300) in area 2. AreaFrame 100 lies outside the -139 to -1 range in
// which the title-card test sees the card, so no card covers the HUD.
class Hud : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    PutShipInPlay(200, 300);
    AreaId = 2;
    AreaFrame = 100;
  }
  // Pixels of DISPLAY that are not black inside the rectangle.
  int Lit(int x, int y, int w, int h) const {
    // The rectangle is half-open: columns x to x+w-1 and rows y to y+h-1.
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += GetPixel(DISPLAY, i, j) != 0;
    return n;
  }
};

TEST_F(Hud, ShieldShowsItsLastPointInItsOwnRow) {
  for (int shield : {1, 2, 5}) {
    Shield = static_cast<Integer>(shield);
    DrawShieldAndGauge();
    // WorkDbl(4) becomes 1 only for a single shield point, and 0 for two or five.
    EXPECT_EQ(WorkDbl(4), shield == 1 ? 1 : 0) << shield;
  }
  Shield = 0;
  WorkDbl(4) = 7;
  DrawShieldAndGauge();
  EXPECT_EQ(WorkDbl(4), 7);  // no shield: nothing drawn or animated
}

TEST_F(Hud, ShieldPictureAlternatesEveryOtherFrame) {
  Shield = 3;
  std::vector<int> columns;
  for (int i = 0; i < 8; ++i) {
    DrawShieldAndGauge();
    columns.push_back(static_cast<int>(WorkDbl(3)));
  }
  // The pattern 0, 1, 1, 0 repeats, so each picture lasts two draws.
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0}));
}

TEST_F(Hud, ChargeGaugeAppearsFromTheSixthFrameAndTurnsFullAtTheMaximum) {
  ASSERT_FALSE(TOKU(7).Pixels.empty()) << "pictures not built";
  struct Case {
    int Count;
    bool Shown;
  };
  // Count 5 draws no gauge and 6 does; 27 is the count later treated as full.
  for (const Case& c : {Case{5, false}, Case{6, true}, Case{27, true}}) {
    SCOPED_TRACE(c.Count);
    ClearSurface(DISPLAY);
    ChargeCount = static_cast<Integer>(c.Count);
    DrawShieldAndGauge();
    EXPECT_EQ(Lit(184, 276, 64, 32) > 0, c.Shown);
  }
  // Row 1 while charging, row 0 when full: the two pictures differ.
  std::vector<uint32_t> charging, full;
  for (int count : {26, 27}) {
    ClearSurface(DISPLAY);
    // Resets the animation columns, so both draws use the same column and only the row differs.
    WorkDbl(1) = WorkDbl(2) = 0;
    ChargeCount = static_cast<Integer>(count);
    DrawShieldAndGauge();
    auto& into = count == 26 ? charging : full;
    for (int j = 276; j < 308; ++j)
      for (int i = 184; i < 248; ++i) into.push_back(GetPixel(DISPLAY, i, j));
  }
  EXPECT_NE(charging, full);
}

TEST_F(Hud, ChargeGaugeAnimatesThreePicturesThreeFramesEach) {
  ChargeCount = 10;
  std::vector<int> columns;
  for (int i = 0; i < 10; ++i) {
    columns.push_back(static_cast<int>(WorkDbl(1)));  // the column drawn this frame
    DrawShieldAndGauge();
  }
  // The column changes on every third draw and goes back to 0 after column 2.
  EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0}));
}

TEST_F(Hud, ChargeBarBlinksWhiteAndCyanWhenFull) {
  struct Case {
    int Count, Frame;
    int Colour;
  };
  // A charging bar is colour 12. A full bar is colour 15 on odd frame 1 and colour 11 on even
  // frame 2.
  for (const Case& c : {Case{10, 1, 12}, Case{27, 1, 15}, Case{27, 2, 11}}) {
    SCOPED_TRACE(testing::Message() << c.Count << " frame " << c.Frame);
    ChargeCount = static_cast<Integer>(c.Count);
    FrameCounter = static_cast<Integer>(c.Frame);
    ClearSurface(DISPLAY);
    DrawHud();
    EXPECT_EQ(GetPixel(DISPLAY, 175, 470), PaletteColour(c.Colour));
    // 7 pixels for each of the 27 counts puts the outline's right side at x 359, and it is white
    // even at count 10.
    EXPECT_EQ(GetPixel(DISPLAY, 170 + 7 * 27, 470), PaletteColour(15));  // the outline's right side
  }
}

TEST_F(Hud, FaceFollowsTheCueExceptDuringGameOver) {
  Options(2) = 1;  // quips off: nothing is drawn, but the cue is still followed
  PilotFace = 7;
  DrawHud();
  EXPECT_EQ(ShownFace, 7);
  // PlayState 3 is the game-over wait, and there the face keeps the one already shown.
  PlayState = 3;
  PilotFace = 4;
  DrawHud();
  EXPECT_EQ(ShownFace, 7);
}

TEST_F(Hud, ClearMessagesAndTheBonusFollowTheClearTimer) {
  AreaText(2) = "AREA B";
  PlayState = 20;
  CourseSlot = 2;
  Shield = 3;
  PowerLevel = 3;
  // Each timer value is drawn afresh. The clear message appears after 50 and the bonus line after
  // 100.
  for (Integer t = 40; t <= 130; ++t) {
    WorkInt(10) = t;
    ClearSurface(DISPLAY);
    DrawHud();
    EXPECT_EQ(Lit(60, 180, 360, 50) > 0, t > 50) << t;    // "AREA B CLEAR"
    EXPECT_EQ(Lit(110, 240, 260, 40) > 0, t > 100) << t;  // "BONUS  2000"
  }
  EXPECT_EQ(WorkInt(9), 2000);
  // The bonus was drawn on many frames but added to the score once, as Score equals the single
  // 2000.
  EXPECT_EQ(Score, 2000);
}

TEST_F(Hud, TitleCardShowsForTheFirstFramesOfAnArea) {
  AreaText(2) = "AREA B";
  AreaText(18) = "OUTER SPACE";
  AreaTitleX(18) = 60;
  // The card shows for -139 and -1 but not for -140 or 0.
  for (int frame : {-140, -139, -1, 0}) {
    AreaFrame = static_cast<Integer>(frame);
    ClearSurface(DISPLAY);
    DrawHud();
    EXPECT_EQ(Lit(60, 180, 300, 100) > 0, frame > -140 && frame < 0) << frame;
  }
}

TEST_F(Hud, PauseAndGameOverAreWrittenOverTheFrame) {
  SceneNo = 5;
  ClearSurface(DISPLAY);
  DrawHud();
  EXPECT_GT(Lit(150, 200, 180, 50), 0);
  SceneNo = 0;
  PlayState = 3;
  ClearSurface(DISPLAY);
  DrawHud();
  EXPECT_GT(Lit(30, 190, 400, 70), 0);
}

TEST_F(Hud, PresentOneLeavesTheVisiblePictureAlone) {
  FillBox(MSCREEN, 0, 0, 479, 479, PaletteColour(9));
  // A value of 1 leaves MSCREEN untouched; 0 copies DISPLAY onto it.
  RenderFrame(1);
  EXPECT_EQ(GetPixel(MSCREEN, 240, 240), PaletteColour(9));
  RenderFrame(0);
  EXPECT_EQ(GetPixel(MSCREEN, 240, 240), GetPixel(DISPLAY, 240, 240));
}

TEST_F(Hud, AWhiteFlashFillsTheFrameForItsFrames) {
  // WorkDbl(7) counts the flash frames. Each render fills the frame white and takes one off, and
  // at 0 the frame is no longer white.
  WorkDbl(7) = 2;
  RenderFrame(0);
  EXPECT_EQ(GetPixel(MSCREEN, 300, 100), PaletteColour(15));
  EXPECT_EQ(WorkDbl(7), 1);
  RenderFrame(0);
  RenderFrame(0);
  EXPECT_EQ(WorkDbl(7), 0);
  EXPECT_EQ(GetPixel(MSCREEN, 300, 100), 0u);
}

TEST_F(Hud, TheWholeHudDrawsInsideItsSheets) {
  ASSERT_FALSE(TOKU(37).Pixels.empty()) << "pictures not built";
  Shield = 1;
  PowerLevel = 3;
  PlayerFx(0) = 1;
  // Twelve frames cover both blink phases and both charge states, each with the three tilts.
  for (int frame = 0; frame < 12; ++frame) {
    FrameCounter = static_cast<Integer>(frame);
    ChargeCount = static_cast<Integer>(frame < 6 ? 10 : 27);
    for (Integer tilt = 0; tilt <= 2; ++tilt) {
      PlayerTilt = tilt;
      RenderFrame(0);
    }
  }
  EXPECT_EQ(OutOfSheetDraws, 0);
}

}  // namespace
