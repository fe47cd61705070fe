/*
 * Checks SpawnEnemy, which takes a free slot in the enemy pool and fills its record by kind and
 * member. The record gets its look, hit box and worth, its flags, its entry point and speed, its
 * per-kind work values, and a new place in the draw order. The result also reads globals such as
 * AreaId, Rank, Difficulty, PlayerX, LayerSpeed and the WorkInt cells, so each case clears the
 * pool and sets these before spawning. Launched kinds take the member as the slot of a parent that
 * PutEnemy placed beforehand. Most tests loop over a table and name the kind in each failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "enemies/pool.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "enemy_test.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

using Spawn = EnemyTest;
// Angles in WorkD are radians, so expected values are written as degrees times Pi / 180.
constexpr double Pi = std::numbers::pi;

// Spawns one enemy into an empty pool and returns it (slot 0).
EnemyRec& SpawnOne(Integer member, Integer kind) {
  // The reference is always slot 0, wherever the spawn went, so the caller must clear Enemies
  // first and leave slot 0 free.
  SpawnEnemy(member, kind);
  return Enemies(0);
}

// What an enemy looks like and is worth when born.
struct LookCase {
  // Area is written to AreaId before the spawn; KindAfter is the kind the record holds afterwards,
  // which differs from Kind only for the renumbered kinds.
  Integer Area, Member, Kind;
  Integer KindAfter, Sheet, Width, Height, HitPoints, Score;
  // The hit box is given as offsets from the sprite's top-left, so a 32 x 32 flyer with 5..26 is
  // hit over its middle 22 pixels.
  double HitLeft, HitTop;
  Integer HitRight, HitBottom, FrameCol, FrameRow;
};

// Example row: kind 4, member 3, area 1 is stored as kind 9 on sheet 4, 48 x 48, with 8 hit points
// and 30 points; its hit box of 5..43 is one pixel wider than the 5..42 of kind 44.
TEST_F(Spawn, EveryGroupIsBornWithItsLookHitBoxAndWorth) {
  const LookCase cases[] = {
      // flying enemies; kind 4 becomes 9 and has the hit box one pixel larger
      {1, 0, 1, 1, 44, 32, 32, 1, 10, 5, 5, 26, 26, 0, 0},
      {1, 3, 4, 9, 4, 48, 48, 8, 30, 5, 5, 43, 43, 0, 0},
      {1, 0, 44, 48, 8, 48, 48, 18, 30, 5, 5, 42, 42, 0, 0},
      {1, 2, 20, 20, 26, 32, 32, 1, 10, 5, 5, 26, 26, 4, 0},
      {1, 1, 26, 26, 59, 32, 32, 1, 10, 5, 5, 26, 26, 0, 1},
      {1, 0, 51, 51, 7, 64, 64, 100, 0, 10, 10, 54, 54, 0, 0},
      {1, 0, 60, 60, 34, 32, 32, 1, 10, 2, 0, 29, 31, 0, 0},
      // ground objects
      {3, 4, 106, 106, 17, 48, 48, 1, 20, 9, 9, 38, 38, 0, 0},
      {3, 4, 110, 110, 45, 32, 32, 15, 30, 0, 0, 31, 31, 0, 0},
      {3, 4, 125, 125, 30, 48, 48, 6, 10, 5, 5, 42, 42, 0, 0},
      {3, 0, 137, 137, 46, 64, 32, 1, 0, 0, 5, 63, 26, 0, 0},
      // large enemies
      {1, 3, 160, 160, 19, 64, 64, 210, 60, 5, 5, 58, 58, 0, 0},
      {5, 0, 151, 151, 18, 48, 48, 380, 100, 5, 5, 42, 42, 0, 1},
      {5, 0, 153, 153, 18, 48, 48, 300, 100, 5, 5, 42, 42, 0, 0},
      // bosses and parts
      {2, 0, 235, 235, 56, 32, 160, 1000, 500, 1, 5, 30, 154, 0, 0},
      {5, 0, 250, 250, 52, 32, 160, 0, 0, 2, 2, 29, 157, 0, 0},
      {1, 15, 260, 260, 48, 64, 64, 100, 0, 10, 10, 54, 54, 2, 0},
      {2, 0, 265, 265, 57, 48, 96, 0, 0, 0, 2, 47, 93, 0, 0},
      {10, 0, 274, 274, 6, 32, 32, 0, 0, 5, 5, 26, 26, 0, 5},
      {1, 0, 301, 301, 6, 32, 32, 1, 0, 5, 5, 26, 26, 0, 0},
  };
  for (const LookCase& c : cases) {
    // A fresh pool each case keeps the new enemy in slot 0 and starts every field from zero.
    Enemies = {};
    AreaId = c.Area;
    const EnemyRec& e = SpawnOne(c.Member, c.Kind);
    // The failure message names the requested kind, not the stored one.
    const std::string what = "kind " + std::to_string(c.Kind);
    EXPECT_EQ(e.Kind, c.KindAfter) << what;
    EXPECT_EQ(e.InUse, 1) << what;
    EXPECT_EQ(e.Sheet, c.Sheet) << what;
    EXPECT_EQ(e.Width, c.Width) << what;
    EXPECT_EQ(e.Height, c.Height) << what;
    EXPECT_EQ(e.HitPoints, c.HitPoints) << what;
    EXPECT_EQ(e.Score, c.Score) << what;
    EXPECT_EQ(e.HitLeft, c.HitLeft) << what;
    EXPECT_EQ(e.HitTop, c.HitTop) << what;
    EXPECT_EQ(e.HitRight, c.HitRight) << what;
    EXPECT_EQ(e.HitBottom, c.HitBottom) << what;
    EXPECT_EQ(e.FrameCol, c.FrameCol) << what;
    EXPECT_EQ(e.FrameRow, c.FrameRow) << what;
  }
}

// The flags at birth: -1 means set.
struct FlagCase {
  // Depth is the key the draw order is sorted on: lower values come earlier in EnemyOrder.
  Integer Kind;
  Integer Intangible, NoContact, Targetable, Damageable, ShootsBack, DeathMode, IsAreaBoss, Depth;
};

TEST_F(Spawn, FlagsAtBirth) {
  const FlagCase cases[] = {
      {2, 0, 0, -1, -1, -1, 0, 0, 15},        {20, -1, 0, -1, -1, -1, 0, 0, 15},
      {52, 0, 0, 0, 0, 0, 0, 0, 15},          {95, -1, -1, 0, 0, -1, 0, 0, 15},
      {107, 0, 0, 0, 0, -1, 0, 0, 30},        {111, 0, -1, -1, -1, -1, 0, 0, 5},
      {136, -1, -1, 0, -1, 0, 0, 0, 1},       {150, 0, 0, -1, -1, 0, 2, 0, 15},
      {165, 0, 0, -1, 0, 0, 2, 0, 15},        {170, 0, 0, 0, 0, -1, 0, 0, 50},
      {200, -1, -1, 0, -1, -1, 1, -1, 15},    {205, 0, 0, -1, -1, -1, 1, -1, 15},
      {210, 0, 0, -1, 0, -1, 1, -1, 15},      {240, 0, 0, -1, -1, -1, 1, -1, 30},
      {211, 0, 0, 0, 0, -1, 0, 0, 15},        {272, -1, -1, 0, -1, -1, 0, 0, 5},
      {300, 0, 0, -1, -1, 0, 0, 0, 50},
  };
  for (const FlagCase& c : cases) {
    Enemies = {};
    // The member 5 passed below makes launched kinds read slot 5 as their parent, and kind 231
    // gets no setup of its own. With slot 5 taken, the new enemy still lands in slot 0.
    Enemies(5).InUse = 1;  // a launcher for the launched kinds
    Enemies(5).Kind = 231;
    const EnemyRec& e = SpawnOne(5, c.Kind);
    const std::string what = "kind " + std::to_string(c.Kind);
    EXPECT_EQ(e.Intangible, c.Intangible) << what;
    EXPECT_EQ(e.NoContact, c.NoContact) << what;
    EXPECT_EQ(e.Targetable, c.Targetable) << what;
    EXPECT_EQ(e.Damageable, c.Damageable) << what;
    EXPECT_EQ(e.ShootsBack, c.ShootsBack) << what;
    EXPECT_EQ(e.DeathMode, c.DeathMode) << what;
    EXPECT_EQ(e.IsAreaBoss, c.IsAreaBoss) << what;
    EXPECT_EQ(e.Depth, c.Depth) << what;
  }
}

// Member picks the side, row or formation cell, and Kind picks the path; X and Y are the entry
// point, VX and VY the starting speed.
struct EntryCase {
  Integer Member, Kind;
  double X, Y, VX, VY;
};

TEST_F(Spawn, EntryPointsByMemberKindAndFormation) {
  // Kind 18 enters under the ship, so its expected X of 300 comes from here.
  PlayerX = 300;
  // Formation cells are 32-pixel steps: cell (7, 12) gives 7 x 32 = 224 and 12 x 32 = 384.
  const EntryCase cases[] = {
      {0, 1, 224, -32, 0, 0},
      {5, 4, 492, 384, -10, 0},  // odd members from the right, third row
      {2, 4, -50, 216, 10, 0},
      {0, 10, -50, 216, 10, 0},
      {1, 10, 492, 216, -10, 0},
      {0, 7, 64, -40, 0, 4},       // by kind, falling
      {4, 16, 32, 480, 0, -1},     // members 0, 2, 4 on the left
      {3, 17, 416, -32, 0, 1},
      {0, 18, 300, 480, 0, -1},    // under the ship
      {6, 20, 224, 384, 0, 0},     // formation cell (7, 12)
      {3, 21, 96, 352, 0, 0},      // (3, 11)
      {6, 23, 384, 288, 0, 0},     // (12, 9)
      {12, 24, 416, 224, 0, 0},    // (13, 7)
      {4, 26, 32, -32, 0, 15},
      {1, 29, 416, 480, 0, 0},     // by kind
      {0, 35, 480, 32, 0, 0},
      {0, 38, 192, -32, 0, 0},
      {3, 40, 32, -90, 20, 10},
      {2, 41, 480, -90, -20, 10},
      {1, 43, 416, -32, -1, 15},
      {1, 59, 304, -50, 0, 1},
      {3, 60, 480, 384, 0, 0},
      {0, 137, 128, 64, 2, 0},
      {7, 137, 288, 64, -2, 0},    // any member but 0 comes from the right
      {0, 152, 170, -50, 0, 15},
      {1, 155, 256, -64, 0, 0},
      {1, 160, -70, 416, 1, 0},
      {1, 165, 208, 480, 1, -1},
      {0, 220, -64, -64, 25, 1},
      {0, 272, 2, -64, 0, 5},
  };
  for (const EntryCase& c : cases) {
    Enemies = {};
    const EnemyRec& e = SpawnOne(c.Member, c.Kind);
    const std::string what = "kind " + std::to_string(c.Kind) + " member " + std::to_string(c.Member);
    EXPECT_EQ(e.PosX, c.X) << what;
    EXPECT_EQ(e.PosY, c.Y) << what;
    EXPECT_EQ(e.VelX, c.VX) << what;
    EXPECT_EQ(e.VelY, c.VY) << what;
  }
}

TEST_F(Spawn, MapKindsEnterAboveTheirColumnAtTheScrollSpeed) {
  // With the front layer moving at 2 the map kinds fall at 1 and start at y -34. Kind 124 takes
  // its column from the member (3 x 32 = 96). Kinds 128 and 129 ignore it and enter at x -32 or
  // 480, with frame rows 1 and 2.
  LayerSpeed(1) = 2;
  const EnemyRec& e = SpawnOne(3, 124);
  EXPECT_EQ(e.PosX, 96);
  EXPECT_EQ(e.PosY, -34);
  EXPECT_EQ(e.VelY, 1);
  Enemies = {};
  const EnemyRec& left = SpawnOne(5, 128);
  EXPECT_EQ(left.PosX, -32);
  EXPECT_EQ(left.PosY, -34);
  EXPECT_EQ(left.FrameRow, 1);
  Enemies = {};
  const EnemyRec& right = SpawnOne(5, 129);
  EXPECT_EQ(right.PosX, 480);
  EXPECT_EQ(right.FrameRow, 2);
}

TEST_F(Spawn, LaunchedKindsAreCentredOnTheLauncher) {
  // The parent sits in slot 4, so member 4 names it and the launched enemy takes slot 0.
  EnemyRec& parent = PutEnemy(4, 161, 101, 51);
  parent.Width = parent.Height = 64;
  SpawnEnemy(4, 80);
  const EnemyRec& bomb = Enemies(0);
  // Centred: 101 + 64 / 2 - 24 / 2 = 121, as kind 80 is 24 wide.
  EXPECT_EQ(bomb.PosX, 101 + 32 - 12);
  EXPECT_EQ(bomb.PosY, 51 + 32 - 12);
  // An odd-sized launcher: Int truncates toward minus infinity.
  parent.Width = 25;
  parent.Height = 21;
  parent.PosX = -40;
  SpawnEnemy(4, 83);
  const EnemyRec& drone = Enemies(1);
  // 25 / 2 gives 12 and 21 / 2 gives 10, so the 32-wide drone starts at -40 + 12 - 16 = -44 and 51
  // + 10 - 16 = 45.
  EXPECT_EQ(drone.PosX, -40 + 12 - 16);
  EXPECT_EQ(drone.PosY, 51 + 10 - 16);
  EXPECT_EQ(drone.VelY, -1);
}

TEST_F(Spawn, TheCrossSendsItsPodsAroundTheRing) {
  // The pods find the boss through WorkInt(0), which holds its slot.
  EnemyRec& boss = PutEnemy(2, 226, 208, 150);
  boss.Width = boss.Height = 64;
  WorkInt(0) = 2;
  struct Pod {
    Integer Ring;
    double VX, VY;
  };
  // Member is a ring position in 15-degree steps from position 6 at 0 degrees, so the angle is
  // (Ring - 6) x 15. Position 1 gives -75 degrees, 12 gives 90 and 24 gives 270, each at speed 20.
  for (const Pod& p : {Pod{6, 20, 0}, Pod{12, 0, 20}, Pod{24, 0, -20}, Pod{18, -20, 0}, Pod{1, 20 * std::cos(-75 * Pi / 180), 20 * std::sin(-75 * Pi / 180)}}) {
    // Only slot 0 is cleared, because the boss in slot 2 must stay for the next pod.
    Enemies(0) = EnemyRec{};
    SpawnEnemy(p.Ring, 96);
    const EnemyRec& pod = Enemies(0);
    // Every pod starts centred on the boss whatever its direction: 208 + 32 - 24 for a 48-wide
    // pod.
    EXPECT_EQ(pod.PosX, 208 + 32 - 24);
    EXPECT_EQ(pod.PosY, 150 + 32 - 24);
    EXPECT_NEAR(pod.VelX, p.VX, 1e-9) << p.Ring;
    EXPECT_NEAR(pod.VelY, p.VY, 1e-9) << p.Ring;
  }
}

struct AreaCase {
  Integer Area, Kind, Member;
  Integer Sheet, Width, HitPoints, Score, FrameRow;
};

TEST_F(Spawn, SomeKindsLookOrScoreDifferentlyByArea) {
  const AreaCase cases[] = {
      {8, 14, 0, 14, 32, 1, 10, 0},     {7, 14, 0, 35, 32, 1, 10, 0},
      {8, 26, 0, 14, 32, 1, 10, 0},     {8, 30, 0, 3, 32, 1, 10, 0},
      {5, 31, 0, 34, 32, 1, 10, 0},     {10, 38, 0, 34, 32, 1, 10, 0},
      {4, 38, 0, 36, 32, 1, 10, 0},     {8, 50, 0, 5, 64, 18, 30, 0},
      {8, 53, 0, 7, 64, 100, 0, 1},     {9, 53, 0, 7, 64, 100, 0, 0},
      {10, 82, 5, 10, 24, 1, 10, 0},    {8, 82, 5, 25, 24, 1, 10, 0},
      {8, 80, 5, 25, 24, 1, 0, 0},      {8, 150, 0, 16, 64, 200, 100, 0},
      {7, 150, 0, 16, 64, 200, 50, 0},  {8, 161, 0, 5, 64, 300, 100, 0},
      {1, 161, 0, 20, 64, 400, 150, 0}, {9, 160, 3, 19, 64, 210, 100, 0},
      {10, 165, 0, 31, 64, 250, 100, 0}, {8, 155, 0, 5, 64, 300, 100, 0},
  };
  for (const AreaCase& c : cases) {
    Enemies = {};
    AreaId = c.Area;
    // Slot 5 is taken and slot 0 stays free, so the spawn still lands in slot 0.
    PutEnemy(5, 231, 100, 100);  // a launcher for kinds 80 and 82
    SpawnEnemy(c.Member, c.Kind);
    const EnemyRec& e = Enemies(0);
    const std::string what = "area " + std::to_string(c.Area) + " kind " + std::to_string(c.Kind);
    EXPECT_EQ(e.Sheet, c.Sheet) << what;
    EXPECT_EQ(e.Width, c.Width) << what;
    EXPECT_EQ(e.HitPoints, c.HitPoints) << what;
    EXPECT_EQ(e.Score, c.Score) << what;
    EXPECT_EQ(e.FrameRow, c.FrameRow) << what;
  }
}

TEST_F(Spawn, SerpentTailTipFiresExceptAtRankC) {
  // At rank 2 the tip uses sheet 7, frame 0 and Work(3) 0, like any other segment. Work(9) is 1
  // only at rank 0. Member 14 is never the tip.
  for (Integer rank : {0, 1, 2}) {
    Enemies = {};
    Rank = rank;
    const EnemyRec& tip = SpawnOne(15, 260);
    EXPECT_EQ(tip.Sheet, rank == 2 ? 7 : 48);
    EXPECT_EQ(tip.FrameCol, rank == 2 ? 0 : 2);
    EXPECT_EQ(tip.Work(3), rank == 2 ? 0 : 1);
    EXPECT_EQ(tip.Work(9), rank == 0 ? 1 : 0);
    Enemies = {};
    EXPECT_EQ(SpawnOne(14, 260).Sheet, 7);
  }
}

// Requested kinds 4, 5, 27 and 44 become 9, 12, 17 and 48. Their work values still come from the
// requested kind: 27 gives Work(5) 12, and 44 gives Work(5) -3.
TEST_F(Spawn, FourKindsChangeTheirNumberAndKeepWhatTheyWereGiven) {
  Rank = 0;
  const EnemyRec& nine = SpawnOne(0, 4);
  EXPECT_EQ(nine.Kind, 9);
  EXPECT_EQ(nine.Work(6), 15);  // kind 4's own value, not kind 9's 17
  Enemies = {};
  EXPECT_EQ(SpawnOne(1, 5).Kind, 12);
  EXPECT_EQ(Enemies(0).Work(8), 1);
  Enemies = {};
  const EnemyRec& seventeen = SpawnOne(0, 27);
  EXPECT_EQ(seventeen.Kind, 17);
  EXPECT_EQ(seventeen.Work(5), 12);
  EXPECT_EQ(seventeen.Sheet, 9);
  Enemies = {};
  EXPECT_EQ(SpawnOne(1, 44).Kind, 48);
  EXPECT_EQ(Enemies(0).Work(5), -3);
}

struct ThresholdCase {
  Integer Difficulty, Kind;
  Integer Threshold;
};

// Work(12) is the phase threshold. Kind 220 gets 200 at difficulty 2 and 300 at difficulties 1 and
// 0. Kind 211 gets none.
TEST_F(Spawn, AreaBossesSetTheirPhaseThresholdByDifficulty) {
  const ThresholdCase cases[] = {
      {2, 220, 200}, {1, 220, 300}, {0, 220, 300}, {4, 205, 266}, {3, 241, 233}, {1, 210, 1000}, {2, 200, 200},
      {2, 211, 0},  // a companion, not an area boss
  };
  for (const ThresholdCase& c : cases) {
    Enemies = {};
    Difficulty = c.Difficulty;
    EXPECT_EQ(SpawnOne(0, c.Kind).Work(12), c.Threshold) << c.Kind;
  }
}

TEST_F(Spawn, AreaBossesAndTheFortressBodyPublishTheirSlot) {
  struct Publish {
    Integer Kind;
    bool Publishes;
  };
  for (const Publish& p : {Publish{210, true}, Publish{230, true}, Publish{241, true}, Publish{274, true},
                           Publish{205, false}, Publish{200, false}, Publish{211, false}, Publish{240, false},
                           Publish{271, false}}) {
    Enemies = {};
    // With slots 0 and 1 taken the boss lands in slot 2, so publishing writes 2. The 9 in
    // WorkInt(0) only survives when the kind does not publish.
    PutEnemy(0, 14, 0, 0);
    PutEnemy(1, 14, 0, 0);
    WorkInt(0) = 9;
    SpawnEnemy(0, p.Kind);
    EXPECT_EQ(WorkInt(0), p.Publishes ? 2 : 9) << p.Kind;
  }
  // The walking fortress: its cannon hangs on the body, so the body stays published.
  Enemies = {};
  // The body takes slot 0 and the part from kind 272 takes slot 1. Kind 240 spawns afterwards, yet
  // WorkInt(0) still names the body's slot 0.
  SpawnEnemy(10, 274);
  SpawnEnemy(0, 272);
  SpawnEnemy(10, 240);
  EXPECT_EQ(WorkInt(0), 0);
  EXPECT_EQ(WorkInt(3), 1);
  EXPECT_EQ(WorkInt(4), 0);
}

TEST_F(Spawn, UnlistedKindsGetOnlyTheCommonStart) {
  // A freed slot that still holds old values shows which fields the spawn resets (work values,
  // flags) and which it leaves (position).
  EnemyRec& old = PutEnemy(0, 14, 77, 88);
  old.InUse = 0;
  old.Work(3) = 9;
  old.Intangible = -1;
  SpawnEnemy(4, 231);
  const EnemyRec& e = Enemies(0);
  EXPECT_EQ(e.Kind, 231);
  EXPECT_EQ(e.InUse, 1);
  EXPECT_EQ(e.HitPoints, 1);
  EXPECT_EQ(e.Work(3), 0);
  EXPECT_EQ(e.Intangible, 0);
  EXPECT_EQ(e.Targetable, -1);
  EXPECT_EQ(e.PosX, 77);  // the position is the behaviour's business
}

TEST_F(Spawn, AFullPoolChangesNothing) {
  // Slots 0..30 are all in use, so SpawnEnemy finds no slot.
  FillEnemyPool();
  for (int i = 0; i <= 30; ++i) {
    // Depths fall as the slot rises, so any resort would reverse the identity order. An unchanged
    // order shows nothing ran.
    Enemies(i).Depth = static_cast<Integer>(40 - i);
    EnemyOrder(i) = static_cast<Integer>(i);
  }
  const auto before = Enemies;
  SpawnEnemy(0, 300);
  for (int i = 0; i <= 30; ++i) {
    EXPECT_EQ(EnemyOrder(i), i);
    EXPECT_EQ(Enemies(i).Kind, before(i).Kind);
    EXPECT_EQ(Enemies(i).PosX, before(i).PosX);
  }
}

TEST_F(Spawn, ASpawnResortsTheDrawOrder) {
  // All depths equal 15, so only the new enemies' depths decide their places.
  for (EnemyRec& e : Enemies) e.Depth = 15;
  PutEnemy(0, 14, 0, 0);
  SpawnEnemy(0, 136);  // depth 1, into slot 1
  // Depth 1 is the lowest, so slot 1 moves to the front of the draw order.
  EXPECT_EQ(EnemyOrder(0), 1);
  SpawnEnemy(0, 300);  // depth 50, into slot 2: drawn last
  EXPECT_EQ(EnemyOrder(30), 2);
}

// Work values that depend on rank, difficulty or member.
TEST_F(Spawn, ArcFlyersFireLessAtWeakerRanksAndLaterMembersWait) {
  for (Integer rank : {0, 1, 2}) {
    Enemies = {};
    Rank = rank;
    const EnemyRec& first = SpawnOne(0, 1);
    // Work(3) is 3 - rank: 3 shots at rank 0, down to 1 at rank 2.
    EXPECT_EQ(first.Work(3), 3 - rank);
    EXPECT_EQ(first.Work(5), 0);
    EXPECT_EQ(first.Work(8), 0);
    EXPECT_EQ(first.Intangible, 0);
    EXPECT_DOUBLE_EQ(first.WorkD(1), -Pi / 2);
    EXPECT_DOUBLE_EQ(first.WorkD(2), 4 * Pi / 180);
  }
  Enemies = {};
  const EnemyRec& third = SpawnOne(2, 1);
  // Member 2 waits 30 frames in Work(8) and is intangible until then, while member 0 starts at
  // once.
  EXPECT_EQ(third.Work(5), 1);
  EXPECT_EQ(third.Work(8), 30);
  EXPECT_EQ(third.Intangible, -1);
}

struct ShooterCase {
  Integer Kind, Rank, Difficulty;
  std::set<Integer> Shooters;  // members 0..5 that fire
  int Field;                   // the Work element that marks a shooter
};

TEST_F(Spawn, OnlySomeMembersOfAWaveFire) {
  // Example: kind 14 at rank 0 fires from odd members on difficulty 2 but from all six on
  // difficulty 1. Kinds 40 and 41 mark shooters in Work(1) instead of Work(7).
  const ShooterCase cases[] = {
      {14, 0, 2, {1, 3, 5}, 7}, {14, 0, 1, {0, 1, 2, 3, 4, 5}, 7}, {14, 1, 0, {2, 4}, 7}, {15, 2, 2, {3}, 7},
      {30, 0, 2, {0, 2, 4}, 7}, {33, 0, 0, {0, 1, 2, 3, 4, 5}, 7}, {36, 1, 2, {2}, 7},   {39, 2, 0, {}, 7},
      {40, 0, 2, {0, 1, 2, 3, 4, 5}, 1}, {41, 1, 2, {1, 3, 5}, 1}, {40, 2, 0, {2, 4}, 1},
  };
  for (const ShooterCase& c : cases) {
    Rank = c.Rank;
    Difficulty = c.Difficulty;
    for (Integer member = 0; member <= 5; ++member) {
      Enemies = {};
      const EnemyRec& e = SpawnOne(member, c.Kind);
      // Each member is spawned into an empty pool, so a mark cannot come from an earlier member.
      EXPECT_EQ(e.Work(c.Field), c.Shooters.count(member) ? 1 : 0)
          << "kind " << c.Kind << " rank " << c.Rank << " member " << member;
    }
  }
}

TEST_F(Spawn, LegScriptsAreLoadedAndMirrored) {
  // Kind 2's first leg moves (-1, 1) for 30 frames, and a zero time follows its fifth leg.
  const EnemyRec& two = SpawnOne(0, 2);
  EXPECT_EQ(two.LegDX(0), -1);
  EXPECT_EQ(two.LegDY(0), 1);
  EXPECT_EQ(two.LegTime(0), 30);
  EXPECT_EQ(two.LegTime(4), 60);
  EXPECT_EQ(two.LegTime(5), 0);
  Enemies = {};
  // Kind 3 mirrors kind 2 across the vertical: its first LegDX is 1 where kind 2 has -1.
  const EnemyRec& three = SpawnOne(0, 3);
  EXPECT_EQ(three.LegDX(0), 1);
  EXPECT_EQ(three.LegDX(2), 1);
  EXPECT_EQ(three.LegDY(1), -1);
  Enemies = {};
  const EnemyRec& thirtyNine = SpawnOne(0, 39);
  EXPECT_EQ(thirtyNine.LegDX(1), 1);
  EXPECT_EQ(thirtyNine.LegTime(2), 1);
  Enemies = {};
  const EnemyRec& gunship = SpawnOne(1, 155);
  EXPECT_EQ(gunship.LegDX(2), 1);
  EXPECT_EQ(gunship.LegDX(5), -1);
  EXPECT_EQ(gunship.Work(3), 5);  // the first leg's time
  Enemies = {};
  EXPECT_EQ(SpawnOne(0, 156).LegTime(1), 20);
}

struct DropCase {
  Integer Area, Kind, Member;
  Integer Drop;
};

// Work(14) holds the drop. Kind 150 in area 3 drops 1 from member 0, 2 from member 5 and nothing
// from member 2, and it drops 3 in area 9.
TEST_F(Spawn, LargeEnemiesCarryTheirDrops) {
  const DropCase cases[] = {
      {3, 150, 0, 1}, {3, 150, 5, 2}, {3, 150, 2, 0}, {9, 150, 0, 3}, {2, 155, 1, 2}, {2, 156, 0, 0},
      {6, 160, 3, 2}, {6, 160, 1, 0}, {1, 161, 1, 2}, {4, 165, 0, 1}, {5, 152, 0, 1}, {10, 151, 0, 3},
  };
  for (const DropCase& c : cases) {
    Enemies = {};
    AreaId = c.Area;
    EXPECT_EQ(SpawnOne(c.Member, c.Kind).Work(14), c.Drop) << c.Kind << " member " << c.Member;
  }
}

TEST_F(Spawn, WorkValuesOfBossesAndLaunchedKinds) {
  Rank = 1;
  // The wheel's Work(8) depends on rank: 80 at rank 1 and 60 at rank 0.
  const EnemyRec& wheel = SpawnOne(4, 150);
  EXPECT_EQ(wheel.Work(8), 80);
  EXPECT_EQ(wheel.Work(7), 1000);
  EXPECT_DOUBLE_EQ(wheel.WorkD(2), 3 * Pi / 180);
  Enemies = {};
  Rank = 0;
  EXPECT_EQ(SpawnOne(4, 150).Work(8), 60);

  Enemies = {};
  Rank = 2;
  // The missile reads the kind 131 parent in slot 3. It leaves at speed -5, with WorkD(2) -180 and
  // WorkD(3) anywhere from 6 to 8.
  PutEnemy(3, 131, 64, 200);
  SpawnEnemy(3, 84);
  const EnemyRec& missile = Enemies(0);
  EXPECT_EQ(missile.VelX, -5);
  EXPECT_EQ(missile.VelY, 0);
  EXPECT_EQ(missile.WorkD(2), -180);
  EXPECT_GE(missile.WorkD(3), 6);
  EXPECT_LE(missile.WorkD(3), 8);
  EXPECT_EQ(missile.Work(1), 110);

  Enemies = {};
  Rank = 1;
  // Only Work(6) mod 100 is checked, since the test holds that value only to multiples of 100.
  const EnemyRec& cross = SpawnOne(0, 226);
  EXPECT_EQ(cross.FrameCol, 3);
  EXPECT_EQ(cross.LegDX(0), 9);
  EXPECT_EQ(cross.LegDX(3), 15);
  EXPECT_DOUBLE_EQ(cross.WorkD(0), 5 * Pi / 180);
  EXPECT_EQ(cross.Work(9), 50);
  EXPECT_EQ(cross.Work(6) % 100, 0);

  Enemies = {};
  // The snake is centred on the parent in slot 2, which WorkInt(0) names. The segment takes slot 0
  // and the head slot 1, and the head publishes that slot in WorkInt(3).
  PutEnemy(2, 231, 200, 100).Width = 64;
  Enemies(2).Height = 64;
  WorkInt(0) = 2;
  WorkInt(3) = 0;
  SpawnEnemy(7, 171);  // a segment: Member is its place in the snake, not a slot
  SpawnEnemy(2, 170);
  EXPECT_EQ(Enemies(0).PosX, 200 + 32 - 12);
  EXPECT_EQ(Enemies(0).Work(5), 14);
  EXPECT_EQ(Enemies(1).PosY, 100 + 32 - 12);
  EXPECT_EQ(WorkInt(3), 1);  // the head's slot
  EXPECT_EQ(Enemies(1).FrameRow, 1);
}

TEST_F(Spawn, ThrownObstaclesComeFromBothSides) {
  // Kind 58 enters at the height held in WorkInt(2), which is why its expected Y is 123.
  WorkInt(2) = 123;
  struct Throw {
    Integer Kind;
    double X, Y, VX, VY;
    Integer Side;
  };
  // Work(1) keeps the speed without its sign and Work(2) the side: 0 for entries from the left, 1
  // for entries from the right.
  for (const Throw& t : {Throw{51, -64, 0, 25, 12, 0}, Throw{54, 480, 480, -25, -10, 1}, Throw{55, -64, 0, 30, 5, 0},
                         Throw{58, 416, 123, -20, 0, 1}}) {
    Enemies = {};
    const EnemyRec& e = SpawnOne(3, t.Kind);
    EXPECT_EQ(e.PosX, t.X) << t.Kind;
    EXPECT_EQ(e.PosY, t.Y) << t.Kind;
    EXPECT_EQ(e.VelX, t.VX) << t.Kind;
    EXPECT_EQ(e.VelY, t.VY) << t.Kind;
    EXPECT_EQ(e.Work(0), 9);
    EXPECT_EQ(e.Work(1), std::abs(t.VX));
    EXPECT_EQ(e.Work(2), t.Side);
  }
}

TEST_F(Spawn, RandomEntriesStayWithinTheirChoices) {
  std::set<double> carrierX, sideCarrierY;
  // 200 spawns per kind are enough to meet every choice, and the sets must hold nothing else.
  for (int i = 0; i < 200; ++i) {
    Enemies = {};
    carrierX.insert(SpawnOne(0, 300).PosX);
    Enemies = {};
    const EnemyRec& c = SpawnOne(1, 13);
    sideCarrierY.insert(c.PosY);
    // Side carriers that enter at x 480 face left with frame row 1 and move at -1; the others move
    // at 1.
    EXPECT_EQ(c.FrameRow, c.PosX == 480 ? 1 : 0);
    EXPECT_EQ(c.VelX, c.PosX == 480 ? -1 : 1);
  }
  EXPECT_EQ(carrierX, (std::set<double>{64, 384}));
  EXPECT_EQ(sideCarrierY, (std::set<double>{288, 320, 352}));
  // Kind 97 aims at PlayerX 200: a block with Work(5) 20 drops at 192 without sideways speed.
  PlayerX = 200;
  for (int i = 0; i < 200; ++i) {
    Enemies = {};
    const EnemyRec& block = SpawnOne(0, 97);
    if (block.Work(5) == 20) {
      EXPECT_EQ(block.PosX, 192);
      EXPECT_EQ(block.VelX, 0);
    } else {
      // Other blocks sit on x = 32n - 8 (24, 56, ...) and wait at most 15 in Work(5).
      EXPECT_EQ(std::fmod(block.PosX + 8, 32), 0);
      EXPECT_LE(block.Work(5), 15);
    }
    EXPECT_EQ(block.PosY, -48);
  }
}

}  // namespace
