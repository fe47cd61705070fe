/*
 * Scrolls a stage's two tile layers once per frame and lays them onto DISPLAY, driven mostly by
 * the tables below. ScrollBackground runs the area's checks and Before events, then ScrollLayer
 * for the back layer 0 and the front layer 1, then the After events, the area's running step and
 * the Last events. ScrollLayer lowers a layer's pixel offset; when a 32-pixel boundary is crossed
 * it shifts the canvas one tile, steps LayerRow, applies the loop rules and paints the new row,
 * with front tiles passing through ReadMarker, which may spawn objects. The slots of LayerOffset,
 * LayerSpeed and LayerCol numbered 2 and 3 are not scrolled and serve as wall offsets, flags and
 * counters, with each area using them differently.
 */
#include "stages/scroll.h"

#include "enemies/effects.h"
#include "enemies/spawn.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

// Open ends for the frame windows of the tables, so a rule with Earliest or Latest has no lower or
// upper frame limit.
constexpr Integer Earliest = -32768;
constexpr Integer Latest = 32767;

// "row < Below: row = Target" for one layer while AreaFrame is in FrameLo..FrameHi.
struct LoopRule {
  Integer Area, Layer;
  Integer FrameLo, FrameHi;
  Integer Below, Target;
};

// Every matching rule applies in table order. Example: area 1, back layer, frame 50, row stepping
// from 29 to 28 gives 28 < 29, so row becomes 44 and rows 29..44 repeat; from frame 100 on, a row
// below 0 becomes 5.
const LoopRule LoopRules[] = {
    {1, 0, Earliest, 99, 29, 44},    {1, 0, 100, Latest, 0, 5},
    {2, 0, Earliest, 3499, 0, 108},  {2, 0, 3500, Latest, 24, 108},
    {3, 0, Earliest, 134, 92, 100},  {3, 0, 135, 1799, 67, 78},     {3, 0, 1800, 2949, 47, 57},
    {3, 0, 2950, 4899, 36, 39},      {3, 0, 4900, 5004, 13, 14},
    {4, 0, Earliest, Latest, 0, 14}, {4, 1, 0, 2904, 120, 134},
    {5, 0, Earliest, 2999, 60, 119}, {5, 0, 3000, 4899, 0, 60},
    {5, 1, 0, 2999, 119, 120},       {5, 1, 3000, Latest, 0, 0},
    {6, 0, Earliest, 399, 120, 134},
    {6, 1, 0, 499, 210, 224},        {6, 1, 500, 2849, 120, 134},   {6, 1, Earliest, -1, 0, 0},
    {6, 1, 2850, Latest, 0, 0},
    {8, 0, Earliest, 199, 91, 119},  {8, 0, 200, 499, 55, 80},      {8, 0, 500, 2899, 21, 54},
    {8, 1, 100, 299, 204, 209},      {8, 1, 300, 4899, 15, 20},     {8, 1, 4900, Latest, 0, 2},
    {9, 0, Earliest, 1899, 120, 134}, {9, 0, 1900, 4799, 81, 84},   {9, 0, 4800, 5799, 75, 78},
    {9, 0, 5800, 6000, 71, 74},      {9, 0, 6001, 6499, 67, 70},    {9, 0, 6500, Latest, 52, 66},
    {10, 0, Earliest, 999, 186, 200}, {10, 0, 1000, 2299, 120, 135}, {10, 0, 2300, 4499, 90, 104},
    {10, 0, 4500, 5299, 60, 75},     {10, 0, 5300, Latest, 0, 14},
    {12, 0, Earliest, Latest, 0, 119}, {13, 0, Earliest, Latest, 0, 14},
    {14, 0, Earliest, Latest, 13, 14}, {15, 0, Earliest, Latest, 0, 108},
};

// Area 3's front rules, counted in n = LayerOffset(3): while AreaFrame is in FrameLo..FrameHi and
// n in NLo..NHi, "row < Below: row = Target", and n += Count.
struct CountedRule {
  Integer FrameLo, FrameHi;
  Integer NLo, NHi;
  Integer Below, Target;
  Integer Count;
};

// All matching rules run in order in one pass; because a firing rule raises n, the next rule sees
// the new count. Example: frame 500 with n = 0 and row 158 gives row 216 and n = 1. The next rule
// needs row < 116, so it does not fire. Rules with Count 0 keep the last stretch looping without
// advancing n.
const CountedRule Area3FrontRules[] = {
    {0, 2999, 0, 0, 159, 216, 1},       {0, 2999, 1, 1, 116, 172, 1},    {0, 2999, 2, 2, 82, 158, 1},
    {0, 2999, 3, 3, 85, 150, 1},        {0, 2999, 4, 5, 36, 73, 1},      {0, 2999, 6, 6, 7, 85, 1},
    {0, 2999, 7, Latest, 1, 2, 0},
    {3001, 4599, Earliest, 1, 163, 180, 1}, {3001, 4599, 2, 3, 90, 149, 1}, {3001, 4599, 4, 4, 117, 207, 1},
    {3001, 4599, 5, 5, 196, 113, 1},    {3001, 4599, 6, 9, 33, 90, 1},   {3001, 4599, 10, Latest, 0, 27, 0},
    {4600, 5004, 0, 0, Latest, 89, 1},  {4600, 5004, 1, 1, 65, 89, 1},   {4600, 5004, 2, 6, 26, 40, 1},
    {4600, 5004, 7, Latest, 7, 22, 0},
    {5005, Latest, Earliest, Latest, 0, 1, 0},
};

// Frame events. Before: ahead of the scroll (after the area's own checks); After: behind the
// scroll, ahead of the area's running step; Last: behind that step.
enum class When { Before, After, Last };
// The field a FrameEvent writes; the speeds go to LayerSpeed 0, 1 and 2, the rows and column to
// LayerRow and LayerCol.
enum class Sets { BackSpeed, FrontSpeed, WallSpeed, Flame, Face, Music, BackRow, FrontRow, FrontCol };

struct FrameEvent {
  Integer Area;
  Integer Frame;
  When At;
  Sets What;
  Integer Value;
};

using enum When;
using enum Sets;

// An event fires only on the exact frame it names, and all events with the same area, moment and
// frame apply in table order. Example: area 3, frame 520, After sets front speed 4, back speed 2
// and flame 1.
const FrameEvent FrameEvents[] = {
    {1, 4950, Last, BackSpeed, 0},
    {2, 4800, After, BackSpeed, 4},   {2, 4850, After, BackSpeed, 8},   {2, 4850, After, Flame, 1},
    {2, 4900, After, BackSpeed, 12},  {2, 4950, After, BackSpeed, 16},
    {3, 450, After, FrontSpeed, 2},
    {3, 520, After, FrontSpeed, 4},   {3, 520, After, BackSpeed, 2},    {3, 520, After, Flame, 1},
    {3, 530, After, FrontSpeed, 8},   {3, 530, After, BackSpeed, 4},
    {3, 540, After, FrontSpeed, 12},  {3, 540, After, BackSpeed, 8},
    {3, 550, After, FrontSpeed, 16},  {3, 550, After, BackSpeed, 12},
    {3, 1900, After, BackSpeed, 8},   {3, 1900, After, FrontSpeed, 0},
    {3, 1930, After, BackSpeed, 4},   {3, 1930, After, Flame, 0},       {3, 1960, After, BackSpeed, 2},
    {3, 2850, After, BackSpeed, 4},   {3, 2850, After, Flame, 1},       {3, 2880, After, BackSpeed, 8},
    {3, 2910, After, BackSpeed, 12},  {3, 2910, After, FrontSpeed, 16},
    {4, 4550, Before, BackRow, 59},   {4, 250, After, FrontSpeed, 2},
    {5, 300, After, FrontSpeed, 2},
    {6, 300, After, FrontSpeed, 16},  {6, 400, After, BackSpeed, 0},    {6, 400, After, FrontSpeed, 12},
    {6, 430, After, FrontSpeed, 8},   {6, 460, After, FrontSpeed, 4},   {6, 460, After, Flame, 0},
    {6, 490, After, FrontSpeed, 2},
    {7, 5000, Last, BackSpeed, 0},
    {8, 100, After, FrontSpeed, 2},   {8, 2900, Last, FrontSpeed, 0},   {8, 2930, Last, WallSpeed, 8},
    {8, 3000, Last, Flame, 0},        {8, 4930, Last, WallSpeed, 4},    {8, 4960, Last, WallSpeed, 2},
    {9, 1900, After, BackSpeed, 12},  {9, 1920, After, BackSpeed, 8},   {9, 1940, After, BackSpeed, 4},
    {9, 1940, After, Flame, 0},       {9, 1960, After, BackSpeed, 2},   {9, 1980, After, BackSpeed, 1},
    {9, 2000, After, FrontSpeed, 2},  {9, 5000, After, FrontSpeed, 2},  {9, 5000, After, BackSpeed, 1},
    {9, 5500, After, Face, 21},       {9, 5500, After, FrontSpeed, 2},  {9, 5500, After, BackSpeed, 1},
    {9, 5500, After, Music, 14},
    {9, 5600, After, FrontSpeed, 4},  {9, 5600, After, BackSpeed, 2},   {9, 5600, After, Flame, 1},
    {9, 5620, After, FrontSpeed, 8},  {9, 5620, After, BackSpeed, 4},
    {9, 5640, After, FrontSpeed, 12}, {9, 5640, After, BackSpeed, 8},
    {9, 5660, After, FrontSpeed, 16}, {9, 5660, After, BackSpeed, 12},
    {10, 2300, Before, BackRow, 104}, {10, 2300, Before, Flame, 0},     {10, 2330, Before, BackSpeed, 1},
    {10, 4500, Before, BackRow, 75},  {10, 4500, Before, BackSpeed, 16},
    {10, 5150, Before, FrontCol, 15}, {10, 5150, Before, FrontRow, 90}, {10, 5150, Before, FrontSpeed, 4},
    {10, 5150, Before, BackSpeed, 2},
    {10, 5300, Before, Face, 21},     {10, 5300, Before, BackRow, 0},   {10, 5300, Before, BackSpeed, 16},
    {10, 5300, Before, Flame, 1},
    {10, 5350, Before, FrontSpeed, 8}, {10, 5380, Before, FrontSpeed, 12}, {10, 5410, Before, FrontSpeed, 16},
    {10, 5550, Before, FrontSpeed, 0},
    {10, 0, After, FrontSpeed, 8},    {10, 300, After, FrontSpeed, 8},  {10, 650, After, FrontSpeed, 8},
    {10, 950, After, FrontSpeed, 8},  {10, 1050, After, FrontSpeed, 16},
    {10, 4800, Last, FrontSpeed, 2},
};

// What a spawn marker does: nothing, SpawnEnemy(c, Kind), SpawnEffect(c, Kind), or SpawnEnemy of
// members 0 and 1 of Kind (the side vehicles).
enum class Spawn { None, Enemy, Effect, Pair };

struct SpawnCall {
  Spawn Call;
  Integer Kind;
};

// A marker of an area: until AreaFrame passes LateAfter the first call and tile, then the second
// ones. Tile -1 draws the marker's own cell.
struct MarkerRule {
  Integer Area;
  Integer Marker;
  SpawnCall Early, Late;
  Integer Tile, LateTile;
  Integer LateAfter;
};

using enum Spawn;

// LateAfter = Latest keeps the early call and tile for the whole area. Example: area 10 marker 100
// before frame 2000 spawns enemy 130 and draws tile 64; from frame 2000 it spawns the same enemy
// but draws tile 2.
const MarkerRule MarkerRules[] = {
    {3, 100, {Enemy, 100}, {Enemy, 100}, 0, 0, Latest},  {3, 101, {Enemy, 101}, {Enemy, 101}, 0, 0, Latest},
    {3, 102, {Enemy, 102}, {Enemy, 102}, 0, 0, Latest},  {3, 103, {Enemy, 103}, {Enemy, 103}, 0, 0, Latest},
    {3, 104, {Enemy, 104}, {Enemy, 104}, 0, 0, Latest},  {3, 105, {Enemy, 105}, {Enemy, 105}, 0, 0, Latest},
    {3, 106, {Enemy, 106}, {Enemy, 106}, 0, 0, Latest},  {3, 107, {Effect, 14}, {Effect, 14}, 0, 0, Latest},
    {3, 108, {Effect, 4}, {Effect, 4}, 0, 0, Latest},    {3, 109, {Effect, 9}, {Effect, 9}, 0, 0, Latest},
    {4, 100, {Effect, 9}, {Effect, 9}, 0, 0, Latest},    {4, 101, {Effect, 4}, {Effect, 4}, 0, 0, Latest},
    {4, 102, {Enemy, 122}, {Enemy, 122}, 0, 0, Latest},  {4, 103, {Effect, 14}, {Effect, 14}, 0, 0, Latest},
    {4, 104, {Enemy, 124}, {Enemy, 124}, 0, 0, Latest},  {4, 105, {Enemy, 125}, {Enemy, 125}, 0, 0, Latest},
    {4, 106, {Enemy, 135}, {Enemy, 135}, 0, 0, Latest},  {4, 107, {Enemy, 127}, {Enemy, 127}, 0, 0, Latest},
    {4, 108, {Pair, 128}, {Pair, 128}, 0, 0, Latest},    {4, 109, {Pair, 129}, {Pair, 129}, 0, 0, Latest},
    {5, 100, {Enemy, 130}, {Enemy, 130}, 64, 64, Latest}, {5, 101, {Enemy, 131}, {Enemy, 131}, 57, 57, Latest},
    {5, 102, {Enemy, 132}, {Enemy, 132}, 67, 67, Latest}, {5, 109, {Enemy, 140}, {Enemy, 140}, 56, 56, Latest},
    {6, 100, {Enemy, 110}, {Enemy, 110}, 52, 52, Latest}, {6, 101, {Enemy, 111}, {Enemy, 111}, 50, 50, Latest},
    {6, 102, {Enemy, 112}, {Enemy, 112}, 50, 50, Latest}, {6, 103, {Enemy, 113}, {Enemy, 113}, 82, 82, Latest},
    {6, 107, {Enemy, 202}, {Enemy, 202}, 52, 52, Latest}, {6, 108, {Enemy, 201}, {Enemy, 201}, 52, 52, Latest},
    {6, 109, {Enemy, 200}, {Enemy, 200}, 52, 52, Latest},
    {8, 100, {Enemy, 125}, {Enemy, 125}, 0, 0, Latest},
    {9, 100, {Enemy, 122}, {Enemy, 122}, 0, 0, 5000},    {9, 101, {Enemy, 135}, {Effect, 14}, 0, 0, 5000},
    {9, 102, {Pair, 128}, {Enemy, 108}, 0, 0, 5000},     {9, 103, {Pair, 129}, {Enemy, 107}, 0, 0, 5000},
    {9, 104, {Enemy, 100}, {Enemy, 105}, 0, 0, 5000},    {9, 105, {Enemy, 101}, {Enemy, 104}, 0, 0, 5000},
    {9, 106, {Enemy, 102}, {Enemy, 102}, 0, 0, 5000},    {9, 107, {Enemy, 103}, {Enemy, 103}, 0, 0, 5000},
    {9, 108, {Enemy, 106}, {Enemy, 106}, 0, 0, 5000},    {9, 109, {Enemy, 127}, {Enemy, 127}, 0, 0, 5000},
    {10, 100, {Enemy, 130}, {Enemy, 130}, 64, 2, 1999},  {10, 101, {Enemy, 131}, {Enemy, 131}, 57, 5, 1999},
    {10, 102, {Enemy, 132}, {Enemy, 132}, 67, 5, 1999},  {10, 103, {Enemy, 113}, {Enemy, 113}, 82, 82, 1999},
    {10, 104, {Enemy, 110}, {Enemy, 110}, 82, 82, 1999}, {10, 105, {Enemy, 111}, {Enemy, 111}, 5, 5, 1999},
    {10, 106, {Enemy, 112}, {Enemy, 112}, 5, 5, 1999},   {10, 107, {Enemy, 136}, {Enemy, 136}, 0, 0, 1999},
    {10, 109, {Enemy, 140}, {Enemy, 140}, 56, 56, 1999},
};

// Scans the whole table on every call and applies each match.
void ApplyEvents(Integer area, When at) {
  for (const FrameEvent& e : FrameEvents) {
    if (e.Area != area || e.At != at || e.Frame != AreaFrame) continue;
    switch (e.What) {
      case BackSpeed: LayerSpeed(0) = e.Value; break;
      case FrontSpeed: LayerSpeed(1) = e.Value; break;
      case WallSpeed: LayerSpeed(2) = e.Value; break;
      case Flame: PlayerFx(0) = e.Value; break;
      case Face: PilotFace = e.Value; break;
      case Music: SelectMusic(e.Value); break;
      case BackRow: LayerRow(0) = e.Value; break;
      case FrontRow: LayerRow(1) = e.Value; break;
      case FrontCol: LayerCol(1) = e.Value; break;
    }
  }
}

// The wall strips slide down by `step` and wrap once they pass the bottom.
void MoveWalls(Integer step) {
  // Offset runs 0..480; passing 480 restarts it at 0.
  LayerOffset(2) += step;
  if (LayerOffset(2) > 480) LayerOffset(2) = 0;
}

void StopBothLayers() { LayerSpeed(0) = LayerSpeed(1) = 0; }

// The area's checks ahead of the scroll.
void BeforeScroll(Integer area) {
  // Area checks come before the Before events, so an event on the same frame can restart a layer
  // that a check has just stopped.
  const Integer frame = AreaFrame;
  switch (area) {
    case 4:
      if (LayerCol(1) == 15 && LayerRow(1) < 35) StopBothLayers();
      break;
    case 6:
      if (LayerRow(1) < 1 && LayerSpeed(1) != 0) LayerSpeed(1) = 0;
      break;
    case 7:
      if (frame < 5000) MoveWalls(1);
      break;
    case 9:
      if ((LayerRow(1) < 15 && frame < 5500) || (LayerRow(1) < 45 && frame < 5000)) StopBothLayers();
      break;
    case 10:
      // In front column 15 the front layer halts at rows 195, 165 and 135 until frames 300, 650
      // and 950, when After events give it speed 8 again.
      if (LayerCol(1) == 15) {
        if ((LayerRow(1) < 195 && frame < 300) || (LayerRow(1) < 165 && frame < 650) ||
            (LayerRow(1) < 135 && frame < 950))
          LayerSpeed(1) = 0;
        if (LayerRow(1) < 1) LayerRow(1) = 5;
      }
      if (LayerCol(1) == 0) {
        if (LayerRow(1) < 60 && frame < 4800) StopBothLayers();
        if (LayerRow(1) < 40) LayerSpeed(1) = 0;
      }
      break;
  }
  ApplyEvents(area, Before);
}

// The area's running step behind the scroll, between its two groups of events.
void AfterScroll(Integer area) {
  // The running step sits between the After and Last events, so a Last event on a frame overrides
  // what the step wrote.
  const Integer frame = AreaFrame;
  ApplyEvents(area, After);
  switch (area) {
    case 1:
      if (frame >= 300 && frame <= 4950) MoveWalls(5);
      break;
    case 5:
      if (LayerRow(1) < 1 && LayerSpeed(1) != 0) LayerSpeed(1) = 0;
      break;
    case 7:
      // Flips the back speed between 0 and 1 on even frames; starting from 0 or 1 this holds each
      // value for two frames, about half a pixel per frame.
      if (frame < 5000 && frame % 2 == 0) LayerSpeed(0) = 1 - LayerSpeed(0);
      break;
    case 8:
      // The wall speed comes from LayerSpeed(2), which area 8's Last events set at frames 2930,
      // 4930 and 4960.
      MoveWalls(LayerSpeed(2));
      break;
    case 10:
      if (LayerCol(1) == 0 && LayerSpeed(1) == 16) LayerSpeed(1) = 2;
      // Repeats sound 20 on every frame from 4800 to 5090.
      if (frame >= 4800 && frame <= 5090) PlaySoundEffect(20);
      break;
  }
  ApplyEvents(area, Last);
}

// Area 3 front layer: LayerOffset(3) is not scrolled here and serves as the counter n of the
// table's stretches.
void ApplyArea3FrontRules() {
  Integer& row = LayerRow(1);
  Integer& n = LayerOffset(3);
  const Integer frame = AreaFrame;
  // Returns at once on frame 3000 so no rule touches the fresh row.
  if (frame == 3000) {
    LayerCol(1) = 0;
    row = 230;
    n = 0;
    return;
  }
  // No return here, so the rules run on this frame. With n = 0 the rule with Below = Latest always
  // fires and sets row 89 and n = 1.
  if (frame == 4606) {
    LayerCol(1) = 30;
    row = 89;
    n = 0;
  }
  for (const CountedRule& r : Area3FrontRules) {
    if (frame < r.FrameLo || frame > r.FrameHi || n < r.NLo || n > r.NHi || row >= r.Below) continue;
    row = r.Target;
    n += r.Count;
  }
}

// The loop rules of a layer, run right after its row step.
void ApplyLoopRules(Integer area, Integer layer) {
  // The table rules run first; the back layer then gets its area's own steps and returns, and the
  // front layer gets its own steps below.
  const Integer frame = AreaFrame;
  Integer& row = LayerRow(layer);
  for (const LoopRule& r : LoopRules)
    if (r.Area == area && r.Layer == layer && frame >= r.FrameLo && frame <= r.FrameHi && row < r.Below)
      row = r.Target;

  if (layer == 0) {
    switch (area) {
      case 3:  // after the boss: once round from the far end, then the first stretch again
        if (frame > 5004) {
          // LayerCol(3) acts as a one-shot flag: the first wrap below 0 jumps to row 110. After
          // that, rows 92..100 repeat.
          if (LayerCol(3) == 0 && row < 0) {
            row = 110;
            LayerCol(3) = 1;
          }
          if (LayerCol(3) == 1 && row < 92) row = 100;
        }
        break;
      case 5:
        if (frame >= 4900) {
          // LayerSpeed(3) is a flag: the first wrap goes to row 186, later wraps to 190.
          if (LayerSpeed(3) == 0 && row < 0) {
            row = 186;
            LayerSpeed(3) = 1;
          }
          if (LayerSpeed(3) == 1 && row < 0) row = 190;
        }
        break;
      case 7:
        // Until frame 3000 a wrap restarts at row 15. The first wrap after that goes to row 21 and
        // sets LayerCol(3), so from then on rows 16..21 repeat.
        if (LayerCol(3) != 0) {
          if (row < 16) row = 21;
        } else if (row < 0) {
          if (frame <= 3000) {
            row = 15;
          } else {
            row = 21;
            LayerCol(3) = 1;
          }
        }
        break;
      case 8:
        if (frame >= 2900) {
          // A stopped or backward layer above row 14 is snapped to row 0; otherwise a wrap below 0
          // restarts at 14, so rows 0..14 repeat.
          if (LayerSpeed(0) < 1 && row > 14)
            row = 0;
          else if (row < 0)
            row = 14;
        }
        break;
    }
    return;
  }

  switch (area) {
    case 3:
      ApplyArea3FrontRules();
      break;
    case 4:
      // After frame 2904 the first wrap moves the front layer to column 15, row 44. Later wraps go
      // to row 44 or row 1, depending on LayerOffset(3) being 0 or 1.
      if (frame > 2904 && row < 0) {
        if (LayerCol(1) == 0) {
          row = 44;
          LayerCol(1) = 15;
        } else if (LayerOffset(3) == 0) {
          row = 44;
        } else if (LayerOffset(3) == 1) {
          row = 1;
        }
      }
      break;
    case 9:
      // Each wrap steps the column 0 → 30 → 15, restarting at row 224. In column 15 the row is
      // reset to 1, so rows 0..1 repeat.
      if (row < 0) {
        if (LayerCol(1) == 0) {
          row = 224;
          LayerCol(1) = 30;
        } else if (LayerCol(1) == 30) {
          row = 224;
          LayerCol(1) = 15;
        } else if (LayerCol(1) == 15) {
          row = 1;
        }
      }
      break;
    case 10:
      if (LayerCol(1) == 15) {
        // Row 101 is replaced before it is painted, so before frame 2000 rows 102..104 repeat.
        if (frame < 2000 && row == 101) row = 104;
        if (row < 90 && frame < 5000) {
          LayerCol(1) = 0;
          row = 224;
        }
      } else if (LayerCol(1) == 0 && row < 0) {
        row = 5;
      }
      break;
  }
}

// Pair ignores the marker's column and always passes 0 and 1.
void Call(const SpawnCall& s, Integer column) {
  switch (s.Call) {
    case None: break;
    case Enemy: SpawnEnemy(column, s.Kind); break;
    case Effect: SpawnEffect(column, s.Kind); break;
    case Pair:
      SpawnEnemy(0, s.Kind);
      SpawnEnemy(1, s.Kind);
      break;
  }
}

// A marker of the area's table spawns its object and gives the tile drawn in its place.
Integer ReadMarker(Integer v, Integer column) {
  // The first rule matching the global AreaId and the marker decides. Values with no rule are
  // returned unchanged and drawn as tiles.
  for (const MarkerRule& m : MarkerRules) {
    if (m.Area != AreaId || m.Marker != v) continue;
    const bool late = AreaFrame > m.LateAfter;
    Call(late ? m.Late : m.Early, column);
    const Integer tile = late ? m.LateTile : m.Tile;
    return tile < 0 ? v : tile;
  }
  return v;
}

// Tile v sits in the sheet at column v / 10, row v % 10 of 32-pixel cells. Example: v = 57 is read
// from (160, 224) and drawn at x = 32c, height y.
void CopyTile(Surface& canvas, const Surface& sheet, Integer v, Integer c, Integer y) {
  BitBlt(canvas, 32 * c, y, 32, 32, sheet, 32 * (v / 10), 32 * (v % 10), SRCCOPY);
}

// Moves a canvas's picture one tile down (or up).
void ShiftCanvas(Surface& canvas, bool down) {
  // Copies 480 rows onto the same canvas 32 pixels lower or higher, reaching row 511. This frees
  // rows 0..31 for a new top row, or 480..511 for a new bottom row.
  if (down)
    BitBlt(canvas, 0, 32, 480, 480, canvas, 0, 0, SRCCOPY);
  else
    BitBlt(canvas, 0, 0, 480, 480, canvas, 0, 32, SRCCOPY);
}

// Example: speed 4, offset 3 gives -1 < 1, so the offset becomes 32, the canvas shifts down and
// the row drops by one. Because DrawFar reads from y = offset, offset 32 after the shift shows the
// same picture as offset 0 before it. A speed of 0 never crosses a boundary.
void ScrollLayer(Integer area, Integer i) {
  LayerOffset(i) -= LayerSpeed(i);
  const bool down = LayerOffset(i) < 1 && LayerSpeed(i) > 0;
  const bool up = LayerSpeed(i) < 0 && LayerOffset(i) > 31;
  if (!down && !up) return;
  LayerOffset(i) = down ? 32 : 0;
  ShiftCanvas(MASTER(i), down);
  // The front image and its mask canvas are shifted and painted together so they stay aligned.
  if (i == 1) ShiftCanvas(MASTER(2), down);
  LayerRow(i) += down ? -1 : 1;

  // Loop rules run before painting, so the new row drawn is the looped one.
  ApplyLoopRules(area, i);

  const Integer y = down ? 0 : 480;
  // Fifteen 32-pixel tiles fill the 480-pixel width.
  for (Integer c = 0; c <= 14; ++c) {
    if (i == 0) {
      CopyTile(MASTER(0), HAI(0), BackMap(LayerCol(0) + c, LayerRow(0)), c, y);
    } else {
      const Integer v = ReadMarker(FrontMap(LayerCol(1) + c, LayerRow(1)), c);
      CopyTile(MASTER(1), HAI(1), v, c, y);
      CopyTile(MASTER(2), HAI(2), v, c, y);
    }
  }
}

void DrawFar() { BitBlt(DISPLAY, 0, 0, 480, 480, MASTER(0), 0, LayerOffset(0), SRCCOPY); }

void DrawNear(Integer top) {
  // The mask is ANDed and the image XORed, so the far layer shows through wherever the mask keeps
  // it.
  BitBlt(DISPLAY, 0, 0, 480, 480, MASTER(2), 0, top, SRCAND);
  BitBlt(DISPLAY, 0, 0, 480, 480, MASTER(1), 0, top, SRCINVERT);
}

// The wall strips at LayerOffset(2): the part that has wrapped above, then the strip below it.
void DrawWalls(Integer column) {
  const Integer w = LayerOffset(2);
  for (Integer strip = 33; strip <= 34; ++strip) {
    const double x = strip == 33 ? 0 : 432;
    BitBlt(DISPLAY, x, 0, 48, w, WallMask(strip), 48 * column, 480 - w, SRCAND);
    BitBlt(DISPLAY, x, 0, 48, w, WallImage(strip), 48 * column, 480 - w, SRCINVERT);
    BitBlt(DISPLAY, x, w, 48, 480, WallMask(strip), 48 * column, 0, SRCAND);
    BitBlt(DISPLAY, x, w, 48, 480, WallImage(strip), 48 * column, 0, SRCINVERT);
  }
}

// Every `period` + 1 calls the walls switch between their two pictures.
void AnimateWalls(Integer& picture, Integer& count, Integer period) {
  // Example: period 3 flips the picture on every fourth call.
  count += 1;
  if (count > period) {
    picture = 1 - picture;
    count = 0;
  }
}

}  // namespace

// Order matters: Before events set speeds and rows that this frame's scroll uses, and After events
// see the rows just stepped.
void ScrollBackground(Integer areaId) {
  BeforeScroll(areaId);
  ScrollLayer(areaId, 0);
  ScrollLayer(areaId, 1);
  AfterScroll(areaId);
}

// The wall pictures and counters use free slots that differ by area: area 7 uses LayerOffset(3)
// and LayerSpeed(2), area 1 LayerSpeed(3) and LayerSpeed(2), and area 8, whose LayerSpeed(2) is
// its wall speed, uses LayerSpeed(3) and LayerOffset(3).
void DrawBackground(Integer area, Integer layer) {
  if (layer == 1) {
    DrawFar();
    switch (area) {
      case 2: case 5: case 6: case 10:
        DrawNear(LayerOffset(1));
        break;
      case 7:
        DrawWalls(LayerOffset(3));
        AnimateWalls(LayerOffset(3), LayerSpeed(2), 3);
        break;
      case 12: case 13: case 14: case 15:
        DrawNear(0);
        break;
    }
    // When TerrainArea is -1, the front mask canvas at the current front offset is copied into
    // HATBG.
    if (TerrainArea == -1) BitBlt(HATBG, 0, 0, 480, 480, MASTER(2), 0, LayerOffset(1), SRCCOPY);
  } else if (layer == 2) {
    if (area == 3 || area == 4 || area == 9) DrawNear(LayerOffset(1));
  } else if (layer == 3) {
    if (area == 1) {
      DrawWalls(LayerSpeed(3));
      AnimateWalls(LayerSpeed(3), LayerSpeed(2), 3);
    } else if (area == 8 && AreaFrame > 2900) {
      DrawWalls(LayerSpeed(3));
      AnimateWalls(LayerSpeed(3), LayerOffset(3), 2);
    }
  }
}
