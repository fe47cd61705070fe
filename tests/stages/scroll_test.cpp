// Background scrolling: the layer scroll, the loop rules and frame events of every area, the spawn
// markers, the composition of the layers and the terrain copy.
#include "enemies/state.h"
#include "game/frame.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "stage_test.h"
#include "stages/maps.h"
#include "stages/scroll.h"
#include "stages/state.h"

namespace {
// Fill for MASTER(2) outside the solid block in the composition test.
constexpr uint32_t White = 0xFFFFFF;
}

TEST_F(StageTest, ARowComesWhenTheOffsetRunsOutAndTheCanvasMovesDown) {
  UseMapsOf(24);
  LoadStageMaps(13);  // a backdrop whose only rule is row 0 -> 14
  // Area 13's back offset starts at 32; at speed 3 it reads 29, 26, ..., 2, -1, so the eleventh
  // frame runs out, steps row 100 to 99 and restarts at 32, giving steps on frames 11, 22 and 33.
  LayerSpeed(0) = 3;
  LayerRow(0) = 100;
  // Tile 26 at column 4 of row 99 must appear at canvas x 128, copied from sheet position (64,
  // 192).
  BackMap(4, 99) = 26;
  // A coloured top tile row, which the step must shift down 32 pixels into y 32 to 63.
  FillBox(MASTER(0), 0, 0, 479, 31, RGB(1, 2, 3));
  std::vector<int> rowFrames;
  for (int frame = 1; frame <= 40; ++frame) {
    const Integer before = LayerRow(0);
    ScrollBackground(13);
    if (LayerRow(0) != before) rowFrames.push_back(frame);
    if (frame == 11) {
      EXPECT_EQ(LayerOffset(0), 32) << "the offset restarts at 32, not 32 plus the overshoot";
      EXPECT_EQ(GetPixel(MASTER(0), 10, 40), RGB(1, 2, 3)) << "the old top row moved down one tile";
      EXPECT_TRUE(SameBlock(MASTER(0), 128, 0, HAI(0), 64, 192)) << "the new row 99 at the top";
    }
  }
  EXPECT_EQ(rowFrames, (std::vector<int>{11, 22, 33}));  // 32 -> 29 -> ... -> 2 -> -1
  // At speed 0 the offset never runs out, so a hundred more frames leave row 97, three steps below
  // 100.
  LayerSpeed(0) = 0;
  for (int frame = 0; frame < 100; ++frame) ScrollBackground(13);
  EXPECT_EQ(LayerRow(0), 97);
}

TEST_F(StageTest, LoopRulesJumpTheRowAfterItsStep) {
  UseMapsOf(0);
  struct Case {
    Integer Area, Layer, Frame;
    Integer Row, Col, Counter;        // before: the row about to be stepped past, the column, the counter
    Integer WantRow, WantCol, WantCounter;
  };
  // The counter is LayerOffset(3) for area 3's front, LayerCol(3) for areas 3 and 7's back and
  // LayerSpeed(3) for area 5's back.
  const Case cases[] = {
      {1, 0, 50, 29, 0, 0, 44, 0, 0},      {1, 0, 99, 29, 0, 0, 44, 0, 0},     {1, 0, 100, 29, 0, 0, 28, 0, 0},
      {1, 0, 100, 0, 0, 0, 5, 0, 0},
      {2, 0, 3499, 0, 0, 0, 108, 0, 0},    {2, 0, 3499, 24, 0, 0, 23, 0, 0},   {2, 0, 3500, 24, 0, 0, 108, 0, 0},
      {3, 0, 134, 92, 0, 0, 100, 0, 0},    {3, 0, 135, 92, 0, 0, 91, 0, 0},    {3, 0, 135, 67, 0, 0, 78, 0, 0},
      {3, 0, 1800, 47, 0, 0, 57, 0, 0},    {3, 0, 4899, 36, 0, 0, 39, 0, 0},   {3, 0, 5004, 13, 0, 0, 14, 0, 0},
      {3, 0, 5005, 0, 0, 0, 110, 0, 1},    {3, 0, 5005, 92, 0, 1, 100, 0, 1},  {3, 0, 5005, 92, 0, 0, 91, 0, 0},
      {3, 1, 600, 159, 15, 0, 216, 15, 1}, {3, 1, 600, 116, 15, 1, 172, 15, 2}, {3, 1, 600, 82, 15, 2, 158, 15, 3},
      {3, 1, 600, 85, 15, 3, 150, 15, 4},  {3, 1, 600, 36, 15, 4, 73, 15, 5},  {3, 1, 600, 36, 15, 5, 73, 15, 6},
      {3, 1, 600, 7, 15, 6, 85, 15, 7},    {3, 1, 600, 1, 15, 7, 2, 15, 7},    {3, 1, 600, 159, 15, 1, 158, 15, 1},
      {3, 1, 3000, 77, 15, 7, 230, 0, 0},  {3, 1, 3001, 163, 0, 0, 180, 0, 1}, {3, 1, 3001, 163, 0, 1, 180, 0, 2},
      {3, 1, 3001, 90, 0, 2, 149, 0, 3},   {3, 1, 3001, 117, 0, 4, 207, 0, 5}, {3, 1, 3001, 196, 0, 5, 113, 0, 6},
      {3, 1, 3001, 33, 0, 9, 90, 0, 10},   {3, 1, 3001, 0, 0, 10, 27, 0, 10},  {3, 1, 4606, 30, 0, 10, 89, 30, 1},
      {3, 1, 4700, 65, 30, 1, 89, 30, 2},  {3, 1, 4700, 26, 30, 6, 40, 30, 7}, {3, 1, 4700, 7, 30, 7, 22, 30, 7},
      {3, 1, 5005, 0, 30, 7, 1, 30, 7},
      {4, 0, 100, 0, 0, 0, 14, 0, 0},      {4, 1, 1000, 120, 0, 0, 134, 0, 0}, {4, 1, 2905, 0, 0, 0, 44, 15, 0},
      {5, 0, 2999, 60, 0, 0, 119, 0, 0},   {5, 0, 3000, 0, 0, 0, 60, 0, 0},    {5, 0, 4900, 0, 0, 0, 186, 0, 1},
      {5, 0, 4900, 0, 0, 1, 190, 0, 1},    {5, 1, 2999, 119, 0, 0, 120, 0, 0}, {5, 1, 3000, 0, 0, 0, 0, 0, 0},
      {6, 0, 399, 120, 0, 0, 134, 0, 0},   {6, 0, 400, 120, 0, 0, 119, 0, 0},  {6, 1, 499, 210, 0, 0, 224, 0, 0},
      {6, 1, 500, 210, 0, 0, 209, 0, 0},   {6, 1, 2849, 120, 0, 0, 134, 0, 0}, {6, 1, 2850, 120, 0, 0, 119, 0, 0},
      {7, 0, 3000, 0, 0, 0, 15, 0, 0},     {7, 0, 3001, 0, 0, 0, 21, 0, 1},    {7, 0, 3001, 16, 0, 1, 21, 0, 1},
      {7, 0, 100, 16, 0, 0, 15, 0, 0},
      {8, 0, 199, 91, 0, 0, 119, 0, 0},    {8, 0, 200, 55, 0, 0, 80, 0, 0},    {8, 0, 2899, 21, 0, 0, 54, 0, 0},
      {8, 0, 2900, 0, 0, 0, 14, 0, 0},     {8, 0, 2900, 21, 0, 0, 20, 0, 0},   {8, 1, 100, 204, 0, 0, 209, 0, 0},
      {8, 1, 300, 15, 0, 0, 20, 0, 0},     {8, 1, 4900, 0, 0, 0, 2, 0, 0},
      {9, 0, 1899, 120, 0, 0, 134, 0, 0},  {9, 0, 1900, 81, 0, 0, 84, 0, 0},   {9, 0, 4800, 75, 0, 0, 78, 0, 0},
      {9, 0, 5800, 71, 0, 0, 74, 0, 0},    {9, 0, 6001, 67, 0, 0, 70, 0, 0},   {9, 0, 6500, 52, 0, 0, 66, 0, 0},
      {9, 1, 6000, 0, 0, 0, 224, 30, 0},   {9, 1, 6000, 0, 30, 0, 224, 15, 0}, {9, 1, 6000, 0, 15, 0, 1, 15, 0},
      {10, 0, 999, 186, 0, 0, 200, 0, 0},  {10, 0, 1000, 120, 0, 0, 135, 0, 0}, {10, 0, 2301, 90, 0, 0, 104, 0, 0},
      {10, 0, 4501, 60, 0, 0, 75, 0, 0},   {10, 0, 5301, 0, 0, 0, 14, 0, 0},
      {10, 1, 1500, 102, 15, 0, 104, 15, 0}, {10, 1, 2000, 102, 15, 0, 101, 15, 0},
      {10, 1, 4999, 90, 15, 0, 224, 0, 0}, {10, 1, 5000, 90, 15, 0, 89, 15, 0},
      {12, 0, 0, 0, 0, 0, 119, 0, 0},      {13, 0, 0, 0, 0, 0, 14, 0, 0},      {14, 0, 0, 13, 0, 0, 14, 0, 0},
      {15, 0, 0, 0, 0, 0, 108, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " layer " << c.Layer << " frame " << c.Frame << " row "
                                    << c.Row);
    // The load resets the layers and counters, so each case's setup must follow it.
    LoadStageMaps(c.Area);
    LayerSpeed(0) = LayerSpeed(1) = 0;
    // DueRow is given Row - 1, the row the plain step lands on; when no rule fires it stands, as
    // area 1 at frame 100 going from 29 to 28, while at frame 50 a rule sends it to 44.
    DueRow(c.Layer, c.Row - 1, c.Col);
    // E.g. area 5's back at frame 4900: with the counter at 0 the row jumps to 186 and the counter
    // becomes 1, after which the row goes to 190 and the counter stays 1.
    Integer& counter = c.Layer == 1 ? LayerOffset(3) : c.Area == 5 ? LayerSpeed(3) : LayerCol(3);
    counter = c.Counter;
    AreaFrame = c.Frame;
    AreaId = c.Area;
    ScrollBackground(c.Area);
    // Row, column and counter are all checked, since some rules also move the column, as area 3's
    // front at frame 3000 goes from column 15 to 0 and its counter from 7 to 0.
    EXPECT_EQ(LayerRow(c.Layer), c.WantRow);
    EXPECT_EQ(LayerCol(c.Layer), c.WantCol);
    EXPECT_EQ(counter, c.WantCounter);
  }
}

TEST_F(StageTest, FrameEventsSetSpeedsFlameFaceAndRows) {
  UseMapsOf(0);
  struct Case {
    Integer Area, Frame;
    Integer Back, Front, Wall, Flame, Face, BackRow;  // -1: unchanged
  };
  const Case cases[] = {
      {1, 4950, 0, -1, -1, -1, -1, -1},    {2, 4800, 4, -1, -1, -1, -1, -1},  {2, 4850, 8, -1, -1, 1, -1, -1},
      {2, 4950, 16, -1, -1, -1, -1, -1},   {3, 450, -1, 2, -1, -1, -1, -1},   {3, 520, 2, 4, -1, 1, -1, -1},
      {3, 550, 12, 16, -1, -1, -1, -1},    {3, 1900, 8, 0, -1, -1, -1, -1},   {3, 1930, 4, -1, -1, 0, -1, -1},
      {3, 2850, 4, -1, -1, 1, -1, -1},     {3, 2910, 12, 16, -1, -1, -1, -1}, {4, 250, -1, 2, -1, -1, -1, -1},
      {4, 4550, -1, -1, -1, -1, -1, 59},   {5, 300, -1, 2, -1, -1, -1, -1},   {6, 300, -1, 16, -1, -1, -1, -1},
      {6, 400, 0, 12, -1, -1, -1, -1},     {6, 460, -1, 4, -1, 0, -1, -1},    {6, 490, -1, 2, -1, -1, -1, -1},
      {7, 5000, 0, -1, -1, -1, -1, -1},    {8, 100, -1, 2, -1, -1, -1, -1},   {8, 2900, -1, 0, -1, -1, -1, -1},
      {8, 2930, -1, -1, 8, -1, -1, -1},    {8, 3000, -1, -1, -1, 0, -1, -1},  {8, 4960, -1, -1, 2, -1, -1, -1},
      {9, 1900, 12, -1, -1, -1, -1, -1},   {9, 1940, 4, -1, -1, 0, -1, -1},   {9, 1980, 1, -1, -1, -1, -1, -1},
      {9, 2000, -1, 2, -1, -1, -1, -1},    {9, 5500, 1, 2, -1, -1, 21, -1},   {9, 5600, 2, 4, -1, 1, -1, -1},
      {9, 5660, 12, 16, -1, -1, -1, -1},   {10, 300, -1, 8, -1, -1, -1, -1},  {10, 1050, -1, 16, -1, -1, -1, -1},
      {10, 2300, -1, -1, -1, 0, -1, 104},  {10, 2330, 1, -1, -1, -1, -1, -1}, {10, 4500, 16, -1, -1, -1, -1, 75},
      {10, 5300, 16, -1, -1, 1, 21, 0},    {10, 5410, -1, 16, -1, -1, -1, -1}, {10, 5550, -1, 0, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " frame " << c.Frame);
    LoadStageMaps(c.Area);
    // 77 marks an unchanged speed, 7 an unchanged flame and 99 an unchanged face; an expectation
    // of -1 means the sentinel must survive.
    LayerSpeed(0) = LayerSpeed(1) = LayerSpeed(2) = 77;
    LayerOffset(0) = LayerOffset(1) = 32000;  // no row comes, whatever the speeds
    // Rows of 200 and front column 30 match none of the stop cases below.
    LayerRow(0) = LayerRow(1) = 200;
    LayerCol(1) = 30;
    PlayerFx(0) = 7;
    PilotFace = 99;
    AreaFrame = c.Frame;
    AreaId = c.Area;
    ScrollBackground(c.Area);
    EXPECT_EQ(LayerSpeed(0), c.Back < 0 ? 77 : c.Back);
    EXPECT_EQ(LayerSpeed(1), c.Front < 0 ? 77 : c.Front);
    // Only area 8's cases give a wall speed, so LayerSpeed(2) is checked just there.
    if (c.Area == 8) {
      EXPECT_EQ(LayerSpeed(2), c.Wall < 0 ? 77 : c.Wall);
    }
    EXPECT_EQ(PlayerFx(0), c.Flame < 0 ? 7 : c.Flame);
    EXPECT_EQ(PilotFace, c.Face < 0 ? 99 : c.Face);
    // Some events move the back row too, e.g. area 10 at frame 4500 sets it to 75 as well as
    // setting the back speed to 16.
    EXPECT_EQ(LayerRow(0), c.BackRow < 0 ? 200 : c.BackRow);
  }
}

TEST_F(StageTest, StopsWaitForTheFrontRowsOfTheirArea) {
  UseMapsOf(0);
  struct Case {
    Integer Area, Frame, FrontRow, FrontCol;
    bool StopsFront, StopsBack;
  };
  // Some stops hold only before a set frame: area 9's row 44 stops both layers at frame 4999 but
  // not at 5000.
  const Case cases[] = {
      {4, 100, 34, 15, true, true},    {4, 100, 35, 15, false, false}, {4, 100, 34, 0, false, false},
      {5, 100, 0, 0, true, false},     {5, 100, 1, 0, false, false},   {6, 100, 0, 0, true, false},
      {9, 4999, 44, 0, true, true},    {9, 5000, 44, 0, false, false}, {9, 5499, 14, 0, true, true},
      {9, 5500, 14, 0, false, false},  {10, 299, 194, 15, true, false}, {10, 300, 194, 15, false, false},
      {10, 949, 134, 15, true, false}, {10, 4799, 59, 0, true, true},  {10, 4800, 59, 0, false, false},
      {10, 4900, 39, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " frame " << c.Frame << " row " << c.FrontRow);
    LoadStageMaps(c.Area);
    // Both speeds start nonzero, so a 0 after the call means a stop fired; area 4 at frame 100
    // stops both only at front row 34 in column 15, not at row 35 or column 0.
    LayerSpeed(0) = 3;
    LayerSpeed(1) = 5;
    LayerRow(1) = c.FrontRow;
    LayerCol(1) = c.FrontCol;
    AreaFrame = c.Frame;
    AreaId = c.Area;
    ScrollBackground(c.Area);
    EXPECT_EQ(LayerSpeed(1) == 0, c.StopsFront);
    EXPECT_EQ(LayerSpeed(0) == 0, c.StopsBack);
  }
}

TEST_F(StageTest, WallStripsSlideByTheirAreasRules) {
  UseMapsOf(0);
  struct Case {
    Integer Area, Frame, Offset, Step, WantOffset;
  };
  // Area 1 slides by 5 at frames 300 and 4950 whatever the step, area 7 by its step of 1 at frame
  // 4999, area 8 by 8 at frame 3000; a slide past 480 restarts at 0, as 478 + 5 = 483 gives 0.
  const Case cases[] = {
      {1, 299, 100, 0, 100}, {1, 300, -500, 0, -495}, {1, 300, 478, 0, 0}, {1, 4950, 10, 0, 15},
      {1, 4951, 10, 0, 10},  {7, 4999, 480, 1, 0},    {7, 4999, 20, 1, 21}, {7, 5000, 20, 1, 20},
      {8, 10, -500, 0, -500}, {8, 3000, 475, 8, 0},   {8, 3000, 100, 8, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " frame " << c.Frame);
    LoadStageMaps(c.Area);
    // The back layer is held so only the wall strip moves.
    LayerSpeed(0) = 0;
    LayerOffset(2) = c.Offset;
    LayerSpeed(2) = c.Step;
    AreaFrame = c.Frame;
    ScrollBackground(c.Area);
    EXPECT_EQ(LayerOffset(2), c.WantOffset);
  }
}

TEST_F(StageTest, TheArenaFloorMovesOneRowEverySixtyFourFrames) {
  UseMapsOf(56);
  LoadStageMaps(7);
  int rows = 0;
  // Counts row changes while AreaFrame runs from 0 to 639; 640 / 64 = 10.
  for (AreaFrame = 0; AreaFrame < 640; ++AreaFrame) {
    const Integer before = LayerRow(0);
    ScrollBackground(7);
    rows += LayerRow(0) != before;
  }
  EXPECT_EQ(rows, 10);
}

TEST_F(StageTest, TheSirenSoundsOnEachFrameFrom4800To5090) {
  UseMapsOf(0);
  LoadStageMaps(10);
  LayerSpeed(0) = LayerSpeed(1) = 0;
  // Frames 4800 to 5090 inclusive are 291 of the 501 frames run.
  for (AreaFrame = 4700; AreaFrame <= 5200; ++AreaFrame) ScrollBackground(10);
  EXPECT_EQ(CountLogged("event=sound n=20\n"), 291);
}

TEST_F(StageTest, MarkersSpawnTheirObjectsAndDrawTheirTiles) {
  UseMapsOf(0);
  struct Case {
    Integer Area, Marker, Frame;
    Integer Kind, Enemies;  // enemies of this kind spawned (0: none)
    Integer Effect;          // effect kind spawned, 0 for none
    Integer Tile;            // tile drawn in the marker's place
  };
  const Case cases[] = {
      {3, 104, 100, 104, 1, 0, 0},   {3, 108, 100, 0, 0, 4, 0},     {4, 100, 100, 0, 0, 9, 0},
      {4, 102, 100, 122, 1, 0, 0},   {4, 108, 100, 128, 2, 0, 0},   {4, 109, 100, 129, 2, 0, 0},
      {5, 100, 100, 130, 1, 0, 64},  {5, 102, 100, 132, 1, 0, 67},  {5, 105, 100, 0, 0, 0, 105},
      {6, 103, 100, 113, 1, 0, 82},  {6, 109, 100, 200, 1, 0, 52},  {8, 100, 50, 125, 1, 0, 0},
      {9, 101, 4000, 135, 1, 0, 0},  {9, 101, 5600, 0, 0, 14, 0},   {9, 102, 4000, 128, 2, 0, 0},
      {9, 102, 5600, 108, 1, 0, 0},  {9, 104, 5000, 100, 1, 0, 0},  {9, 104, 5001, 105, 1, 0, 0},
      {10, 100, 1999, 130, 1, 0, 64}, {10, 100, 2000, 130, 1, 0, 2}, {10, 101, 2500, 131, 1, 0, 5},
      {10, 107, 2500, 136, 1, 0, 0}, {10, 108, 2500, 0, 0, 0, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << " marker " << c.Marker << " frame " << c.Frame);
    LoadStageMaps(c.Area);
    // Clears both tables so only this call's spawns are counted.
    for (EnemyRec& e : Enemies) e.InUse = e.Kind = 0;
    for (EffectRec& e : Effects) e.InUse = 0;
    LayerSpeed(0) = 0;
    // The front layer is due to step onto row 230, where the marker sits in column 6, x = 6 * 32 =
    // 192.
    DueRow(1, 230);
    FrontMap(6, 230) = static_cast<uint8_t>(c.Marker);
    AreaId = c.Area;
    AreaFrame = c.Frame;
    ScrollBackground(c.Area);
    // Without the step onto row 230 the marker is never read and the checks below prove nothing.
    ASSERT_EQ(LayerRow(1), 230);
    int spawned = 0, others = 0;
    for (const EnemyRec& e : Enemies) {
      if (!e.InUse) continue;
      if (e.Kind == c.Kind) {
        ++spawned;
        // Kinds 128 and 129 come two at a time, so their x is not checked.
        if (c.Kind != 128 && c.Kind != 129) {
          EXPECT_EQ(e.PosX, 192);
        }
      } else {
        ++others;
      }
    }
    EXPECT_EQ(spawned, c.Enemies);
    EXPECT_EQ(others, 0);
    int effects = 0;
    // Counts live effects of the expected kind; with Effect 0 that count must be 0.
    for (const EffectRec& e : Effects) effects += e.InUse != 0 && e.Kind == c.Effect;
    EXPECT_EQ(effects, c.Effect ? 1 : 0);
    const int t = c.Tile;
    // The tile drawn in the marker's place on the top canvas row; e.g. area 10 marker 100 draws
    // tile 64 at frame 1999 but tile 2 at 2000, and area 5 marker 105 spawns nothing and draws
    // itself.
    EXPECT_TRUE(SameBlock(MASTER(1), 192, 0, HAI(1), 32 * (t / 10), 32 * (t % 10)));
    EXPECT_TRUE(SameBlock(MASTER(2), 192, 0, HAI(2), 32 * (t / 10), 32 * (t % 10)));
    EXPECT_EQ(FrontMap(6, 230), c.Marker) << "the marker stays in the map";
  }
}

TEST_F(StageTest, AMarkerRowThatALoopBringsBackSpawnsAgain) {
  UseMapsOf(0);
  LoadStageMaps(5);
  // Area 5's front rule before frame 3000 sends a step past row 119 back to 120, so the front
  // swings between 120 and 119 and the marker spawns a gun of kind 130 each time row 119 comes.
  FrontMap(3, 119) = 100;
  LayerSpeed(0) = 0;
  DueRow(1, 120);
  LayerSpeed(1) = 16;
  AreaId = 5;
  for (AreaFrame = 2500; AreaFrame < 2520; ++AreaFrame) ScrollBackground(5);  // rows 120, 119, 120, 119 ...
  int guns = 0;
  for (const EnemyRec& e : Enemies) guns += e.InUse && e.Kind == 130;
  EXPECT_EQ(guns, 5);
}

TEST_F(StageTest, LayersAreComposedUnderOrOverTheEnemiesByArea) {
  struct Case {
    Integer Area;
    bool NearUnder, NearOver;
  };
  for (const Case& c : {Case{2, true, false}, Case{3, false, true}, Case{4, false, true}, Case{5, true, false},
                        Case{6, true, false}, Case{8, false, false}, Case{9, false, true}, Case{10, true, false}}) {
    SCOPED_TRACE(c.Area);
    LoadStageMaps(c.Area);
    // Offsets 7 and 20 put far-layer pixel (300, 307) at screen (300, 300) and the near block at
    // canvas y 120 to 151 on screen at 100 to 131.
    LayerOffset(0) = 7;
    LayerOffset(1) = 20;
    FillBox(MASTER(0), 0, 0, 543, 543, RGB(0, 0, 200));
    // MASTER(2) is white except the black block; (200, 200) keeping the enemy green shows the near
    // layer covers only the mask's black cells.
    FillBox(MASTER(2), 0, 0, 543, 543, White);
    FillBox(MASTER(1), 0, 0, 543, 543, 0);
    FillBox(MASTER(2), 100, 120, 131, 151, 0);  // a solid block, on screen at (100, 100)
    FillBox(MASTER(1), 100, 120, 131, 151, RGB(200, 0, 0));
    FillBox(MASTER(0), 300, 307, 300, 307, RGB(9, 9, 9));
    ClearSurface(DISPLAY);
    // Pass 1 draws before the enemies and pass 2 after them: the near layer shows in pass 1 for
    // areas 2, 5, 6 and 10, in pass 2 for 3, 4 and 9, and in neither for area 8.
    DrawBackground(c.Area, 1);
    EXPECT_EQ(GetPixel(DISPLAY, 300, 300), RGB(9, 9, 9)) << "the far layer at its offset";
    EXPECT_EQ(GetPixel(DISPLAY, 110, 110), c.NearUnder ? RGB(200, 0, 0) : RGB(0, 0, 200));
    FillBox(DISPLAY, 0, 0, 479, 479, RGB(0, 90, 0));  // the enemies
    DrawBackground(c.Area, 2);
    EXPECT_EQ(GetPixel(DISPLAY, 110, 110), c.NearOver ? RGB(200, 0, 0) : RGB(0, 90, 0));
    EXPECT_EQ(GetPixel(DISPLAY, 200, 200), RGB(0, 90, 0));
  }
}

TEST_F(StageTest, DeadlyAreasCopyTheVisibleHitMaskIntoTheTerrainMap) {
  for (Integer area : {3, 4, 9, 5}) {
    SCOPED_TRACE(area);
    LoadStageMaps(area);
    // HATBG is prefilled so a copy shows; area 5 must leave the fill.
    FillBox(HATBG, 0, 0, 479, 479, RGB(1, 1, 1));
    LayerOffset(1) = 11;
    DrawBackground(area, 1);
    if (area == 5) {
      EXPECT_EQ(GetPixel(HATBG, 5, 5), RGB(1, 1, 1));
      continue;
    }
    // Each sampled HATBG pixel must equal MASTER(2) eleven rows lower, the front offset, on a 41
    // by 37 pixel grid.
    for (int y = 0; y < 480; y += 37)
      for (int x = 0; x < 480; x += 41) ASSERT_EQ(GetPixel(HATBG, x, y), GetPixel(MASTER(2), x, y + 11));
  }
}

TEST_F(StageTest, TheShipMeetsDeadlyTerrainOnlyWhereTheHitMaskIsBlack) {
  struct Case {
    Integer Area;
    bool Solid;
    Integer Invulnerable;
    Integer WantShield;
  };
  for (const Case& c : {Case{4, true, 0, 1}, Case{4, false, 0, 2}, Case{4, true, -1, 2}, Case{5, true, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << "area " << c.Area << (c.Solid ? " on rock" : " in the clear"));
    UseMapsOf(0);
    std::vector<uint8_t> front(65536, 0);
    // Area 4 starts its front at row 225, so row 238 is screen tile row 13.
    if (c.Solid) front[7 + 256 * 238] = 26;  // a rock where the ship's test point is
    WriteMap(c.Area == 4 ? "st4a.map" : "st5a.map", front);
    LoadStageMaps(c.Area);
    // the rock's cell on screen: (224, 13 * 32 - 32) = (224, 384); its middle is solid
    PlayerX = 224;
    PlayerY = 384 + 8;
    // Shield 2 drops to 1 only on rock with PlayerInvulnerable at 0; in the clear, at -1 or in
    // area 5 it stays 2.
    Shield = 2;
    PlayerInvulnerable = c.Invulnerable;
    PlayState = 0;
    DrawBackground(c.Area, 1);
    TestTerrain();
    EXPECT_EQ(Shield, c.WantShield);
  }
}
