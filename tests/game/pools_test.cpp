// The shot, bullet and effect pools: edges, hits, the bullet patterns, effect lifetimes, AngleTo.
#include <cmath>
#include <vector>

#include "core_test.h"
#include "core/geometry.h"
#include "game/pools.h"
#include "game/render.h"
#include "game/weapons.h"
#include "platform/pictures.h"
#include "platform/screens.h"

namespace {

// Shots are 10 x 10 by default, with a hit box from 0 to size-1 and 5 damage. Bullets are 10 x 10
// with a hit box from 2 to 7.
class Pools : public CoreTest {
 protected:
  ShotRec& PutShot(int slot, double x, double y, double vx, double vy, int size = 10) {
    ShotRec& s = Shots(slot);
    s = ShotRec{};
    s.InUse = 1;
    s.Kind = 1;
    s.Sheet = 10;
    s.Width = s.Height = static_cast<Integer>(size);
    s.HitRight = s.HitBottom = static_cast<Integer>(size - 1);
    s.PosX = x;
    s.PosY = y;
    s.VelX = vx;
    s.VelY = vy;
    s.Damage = 5;
    return s;
  }
  EnemyShotRec& PutBullet(int slot, int pattern, double x, double y, double vx, double vy, int sheet = 2) {
    EnemyShotRec& b = EnemyShots(slot);
    b = EnemyShotRec{};
    b.InUse = 1;
    b.Pattern = static_cast<Integer>(pattern);
    b.Sheet = static_cast<Integer>(sheet);
    b.Width = b.Height = 10;
    b.HitLeft = b.HitTop = 2;
    b.HitRight = b.HitBottom = 7;
    b.PosX = x;
    b.PosY = y;
    b.VelX = vx;
    b.VelY = vy;
    return b;
  }
};

TEST_F(Pools, ShotsLeaveOnlyPastAnEdgeTheyMoveTowards) {
  struct Case {
    double X, Y, VelX, VelY;  // position after this frame's move
    bool Removed;
  };
  // A shot moving up leaves only once y is below -10 (-11 goes, -9 stays), and one moving down
  // leaves only past 480. A shot at y 500 moving up, or at x -20 moving right, stays, because it
  // is heading back on screen.
  const Case cases[] = {
      {100, -9, 0, -20, false},  {100, -11, 0, -20, true}, {100, 500, 0, -20, false},
      {100, 480, 0, 20, false},  {100, 481, 0, 20, true},  {480, 100, 20, 0, false},
      {481, 100, 20, 0, true},   {-10, 100, -20, 0, false}, {-11, 100, -20, 0, true},
      {-20, 100, 20, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y << " moving " << c.VelX << ", " << c.VelY);
    // Starting one velocity short means UpdatePlayer's single move lands the shot on (X, Y).
    ShotRec& s = PutShot(0, c.X - c.VelX, c.Y - c.VelY, c.VelX, c.VelY);
    UpdatePlayer();
    EXPECT_EQ(s.PosX, c.X);
    EXPECT_EQ(s.PosY, c.Y);
    EXPECT_EQ(s.InUse, c.Removed ? 0 : 1);
  }
}

TEST_F(Pools, ShotsHitOnlyWhenTheBoxesOverlapStrictly) {
  // The enemy's hit box runs from 105 to 126 in both axes; the shot's box is its 10 x 10 cell.
  struct Case {
    double X, Y;
    bool Hit;
  };
  // The enemy at 100 with insets 5 and 26 spans 105..126. A shot at x 96 has its right edge at
  // 105, only touching, so no hit; at 97 its edge at 106 overlaps.
  const Case cases[] = {
      {96, 110, false}, {97, 110, true},   // shot right edge on / past the enemy's left edge
      {126, 110, false}, {125, 110, true}, // shot left edge on / before the enemy's right edge
      {110, 96, false}, {110, 97, true},   // top
      {110, 126, false}, {110, 125, true}, // bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    EnemyRec& e = PutEnemy(3, 100, 100, 20);
    ShotRec& s = PutShot(0, c.X, c.Y, 0, 0);
    UpdatePlayer();
    // A hit takes the shot's 5 damage from 20 and frees the shot.
    EXPECT_EQ(e.HitPoints, c.Hit ? 15 : 20);
    EXPECT_EQ(s.InUse, c.Hit ? 0 : 1);
  }
}

// The shot spans 120..129, overlapping A (105..126) and B (115..136). The ghost is marked
// intangible and is skipped, even though it sits where A does.
TEST_F(Pools, OneShotDamagesEveryEnemyItOverlaps) {
  EnemyRec& a = PutEnemy(2, 100, 100, 20);
  EnemyRec& b = PutEnemy(9, 110, 100, 20);
  EnemyRec& ghost = PutEnemy(5, 100, 100, 20);
  ghost.Intangible = -1;
  PutShot(0, 120, 110, 0, 0);
  UpdatePlayer();
  EXPECT_EQ(a.HitPoints, 15);
  EXPECT_EQ(b.HitPoints, 15);
  EXPECT_EQ(ghost.HitPoints, 20);
  EXPECT_EQ(Shots(0).InUse, 0);
}

// A white background with a black square; TerrainArea is -1 in both scenery tests.
TEST_F(Pools, ShotsOnBlackSceneryHitIt) {
  TerrainArea = -1;
  FillBox(HATBG, 0, 0, 479, 479, PaletteColour(15));
  FillBox(HATBG, 100, 100, 140, 140, PaletteColour(0));
  ShotRec& over = PutShot(0, 100, 120, 0, -20);  // centre (105, 105) after the move
  ShotRec& clear = PutShot(1, 300, 120, 0, -20);
  UpdatePlayer();
  EXPECT_EQ(over.InUse, 0);
  EXPECT_EQ(clear.InUse, 1);
}

TEST_F(Pools, AngleToPointsInDegreesWithNinetyDown) {
  struct Case {
    double X2, Y2, Angle;
  };
  const Case cases[] = {{0, 0, -90}, {-1, 0, 180}, {-1, -1, -135}, {0, 5, 90}, {0, -5, -90},
                        {1, 0, 0},   {1, 1, 45},   {-1, 1, 135},   {1, -1, -45}};
  // Y grows downward, so (0, 5) gives 90. The same point given twice, (0, 0), gives -90.
  for (const Case& c : cases) EXPECT_NEAR(AngleTo(0, 0, c.X2, c.Y2), c.Angle, 1e-9) << c.X2 << ", " << c.Y2;
  EXPECT_NEAR(AngleTo(10, 10, 10 + std::sqrt(3.0), 11), 30, 1e-9);
}

TEST_F(Pools, BulletsLeaveByTheEdgeTestAndAreMovedAway) {
  // Pattern 3 moves from 475 to 485, past the bottom edge. It is freed and also moved to y 600.
  EnemyShotRec& b = PutBullet(2, 3, 100, 475, 0, 10);
  Integer slot = 2;
  UpdateEnemyShot(slot);
  EXPECT_EQ(b.InUse, 0);
  EXPECT_EQ(b.PosY, 600);
  EnemyShotRec& falling = PutBullet(3, 13, 100, -30, 0, -4);  // pattern 13 never leaves at the top
  slot = 3;
  UpdateEnemyShot(slot);
  EXPECT_EQ(falling.InUse, 1);
  EXPECT_EQ(falling.PosY, -34);
  EXPECT_EQ(falling.VelY, -2);
}

TEST_F(Pools, OrbBulletsBlinkEveryFourthFrame) {
  // Same pattern but different sheets: only the orb on sheet 2 changes column, and the beam on
  // sheet 5 stays at 0.
  EnemyShotRec& orb = PutBullet(2, 1, 100, 100, 0, 1, 2);
  EnemyShotRec& beam = PutBullet(3, 1, 200, 100, 0, 1, 5);
  std::vector<int> columns;
  for (Integer i = 0; i < 8; ++i) {
    Integer slot = 2;
    UpdateEnemyShot(slot);
    slot = 3;
    UpdateEnemyShot(slot);
    columns.push_back(orb.FrameCol);
    EXPECT_EQ(beam.FrameCol, 0);
  }
  // The orb switches column on the fourth and eighth updates.
  EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0}));
}

TEST_F(Pools, RisingMissileAimsOnceWhenItStartsToFall) {
  PutShipInPlay(95, 300);  // ship centre (111, 316), straight below the missile's centre
  PlayerInvulnerable = -1;
  EnemyShotRec& b = PutBullet(2, 18, 99, 100, 0, -6);
  std::vector<double> ys;
  Integer slot = 2;
  for (int i = 0; i < 4; ++i) {
    UpdateEnemyShot(slot);
    ys.push_back(b.PosY);
  }
  // The missile's speed falls by 2 each update: -6, -4, -2, then 0. At 0 it aims at the ship below
  // and sets a straight-down speed of 20.
  EXPECT_EQ(ys, (std::vector<double>{94, 90, 88, 88}));  // it rises ever slower, then aims
  EXPECT_EQ(b.WorkI(1), 1);
  EXPECT_EQ(b.WorkI(5), 20);
  EXPECT_NEAR(b.VelX, 0, 1e-9);
  EXPECT_NEAR(b.VelY, 20, 1e-9);
  PlayerX = 300;  // the ship moves away: the missile does not aim again
  UpdateEnemyShot(slot);
  EXPECT_NEAR(b.VelX, 0, 1e-9);
  // The single aim holds: 88 plus 20 gives 108.
  EXPECT_EQ(b.PosY, 108);
}

TEST_F(Pools, ThinBeamGrowsInPlaceThenMoves) {
  // Sheet 12, height 3, and BeamTime 150 start the growth.
  EnemyShotRec& b = PutBullet(2, 55, 100, 50, 0, 20, 12);
  b.Height = 3;
  b.BeamTime = 150;
  std::vector<int> heights;
  Integer slot = 2;
  while (b.Height < 150) {
    UpdateEnemyShot(slot);
    heights.push_back(b.Height);
    EXPECT_EQ(b.PosY, 50);
    // While growing, height plus BeamTime stays at 3 + 150 = 153. The last step is cut to 150,
    // which leaves BeamTime 0.
    EXPECT_EQ(b.Height + b.BeamTime, b.Height == 150 ? 150 : 153);
  }
  EXPECT_EQ(heights, (std::vector<int>{23, 43, 63, 83, 103, 123, 143, 150}));
  EXPECT_EQ(b.BeamTime, 0);
  EXPECT_EQ(b.HitTop, 5);
  EXPECT_EQ(b.HitBottom, 144);
  UpdateEnemyShot(slot);
  // Once grown, the beam moves by its speed of 20.
  EXPECT_EQ(b.PosY, 70);
}

TEST_F(Pools, BulletsOnBlackSceneryVanishButBeamsDoNot) {
  TerrainArea = -1;
  FillBox(HATBG, 0, 0, 479, 479, PaletteColour(15));
  FillBox(HATBG, 0, 200, 479, 260, PaletteColour(0));
  // The small pattern-3 bullet on the black band is freed; the pattern-40 beam at the same height
  // is not.
  EnemyShotRec& small = PutBullet(2, 3, 100, 200, 0, 10);
  EnemyShotRec& beam = PutBullet(3, 40, 200, 200, 0, 10);
  for (Integer slot : {2, 3}) UpdateEnemyShot(slot);
  EXPECT_EQ(small.InUse, 0);
  EXPECT_EQ(beam.InUse, 1);
}

TEST_F(Pools, EffectsLiveTheirNumberOfUpdates) {
  struct Case {
    int Kind, Updates;
  };
  // Each kind's expected number of updates before the slot is freed.
  const Case cases[] = {{1, 10}, {11, 10}, {12, 10}, {2, 8},  {10, 10}, {13, 18}, {15, 20},
                        {16, 3}, {18, 3},  {20, 21}, {24, 21}, {25, 26}, {30, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    EffectRec& e = Effects(4);
    e = EffectRec{};
    e.InUse = 1;
    e.Kind = static_cast<Integer>(c.Kind);
    e.PosX = 200;
    e.PosY = c.Kind == 30 ? 400 : 300;
    e.VelY = c.Kind == 25 ? -1 : c.Kind == 30 ? -4 : 0;
    e.WorkI(2) = 1;
    int updates = 0;
    // Stopping at 100 updates keeps an effect that never ends from looping forever; it then fails
    // the count.
    for (Integer slot = 4; e.InUse && updates < 100; ++FrameCounter) {
      UpdateEffect(slot);
      ++updates;
    }
    EXPECT_EQ(updates, c.Updates);
  }
}

// Every explosion steps from its sheet's first cell (the flash) to its last (the smoke) in
// order, whatever its lifetime; the ten-update and longer ones show every cell.
TEST_F(Pools, ExplosionsStepThroughEveryCellOfTheirSheet) {
  ASSERT_FALSE(TOKU(4).Pixels.empty()) << "pictures not built";
  struct Case {
    int Kind, Sheet;
    bool EveryCell;
  };
  const Case cases[] = {{1, 3, true},  {2, 4, false}, {10, 9, true},
                        {11, 4, true}, {12, 9, true}, {15, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    // Each explosion sheet is ExplosionCells cells of 96 pixels side by side.
    EXPECT_EQ(TOKU(c.Sheet).Width, ExplosionCells * 96);
    EffectRec& e = Effects(2);
    e = EffectRec{};
    e.InUse = 1;
    e.Kind = static_cast<Integer>(c.Kind);
    e.Sheet = static_cast<Integer>(c.Sheet);
    e.Width = e.Height = 96;
    e.PosX = e.PosY = 200;
    std::vector<int> drawn;
    for (Integer slot = 2; e.InUse; ++FrameCounter) {
      UpdateEffect(slot);
      if (e.InUse) {
        drawn.push_back(e.FrameCol);
        DrawEffects();
      }
    }
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), ExplosionCells - 1);
    for (size_t i = 1; i < drawn.size(); ++i) {
      EXPECT_GE(drawn[i], drawn[i - 1]);
      // Columns never go back. They step by one when every cell is shown, and by up to two for
      // kind 2, which lives only 8 updates.
      EXPECT_LE(drawn[i], drawn[i - 1] + (c.EveryCell ? 1 : 2));
    }
  }
  EXPECT_EQ(OutOfSheetDraws, 0);
}

TEST_F(Pools, ImpactFlashBlinksThenFades) {
  EffectRec& e = Effects(0);
  e.InUse = 1;
  e.Kind = 13;
  e.FrameCol = 1;
  std::vector<int> drawn;  // the column each frame shows after its update
  Integer slot = 0;
  int updates = 0;
  while (e.InUse) {
    UpdateEffect(slot);
    ++updates;
    if (e.InUse) drawn.push_back(e.FrameCol);
  }
  std::vector<int> expected;
  // Fifteen draws alternate between columns 1 and 2, then 3 and 4 follow. The eighteenth update
  // frees the slot.
  for (int i = 0; i < 15; ++i) expected.push_back(i % 2 == 0 ? 1 : 2);
  expected.push_back(3);
  expected.push_back(4);
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(updates, 18);
}

TEST_F(Pools, CaptionRisesAndGrowsAboutItsCentre) {
  EffectRec& e = Effects(0);
  e.InUse = 1;
  e.Kind = 21;
  e.PosX = 200;
  e.PosY = 300;
  e.WorkI(7) = 50;
  e.WorkI(8) = 15;
  Integer slot = 0;
  FrameCounter = 0;
  // Twenty updates raise it 60 pixels, 3 per update. On the ten even frames it also moves 2 left
  // and grows 4 wider and 2 taller: height goes from 15 to 35.
  for (int i = 0; i < 20; ++i, ++FrameCounter) UpdateEffect(slot);
  EXPECT_EQ(e.PosY, 240);
  EXPECT_EQ(e.PosX, 180);     // two pixels left on each of ten even frames...
  EXPECT_EQ(e.WorkI(7), 90);  // ...while it grows four wider
  EXPECT_EQ(e.WorkI(8), 35);
  UpdateEffect(slot);
  EXPECT_EQ(e.InUse, 0);
  EXPECT_EQ(e.PosY, 237);  // 63 pixels in 21 updates
}

TEST_F(Pools, EveryShotKindDrawsInsideItsSheet) {
  ASSERT_FALSE(TOKU(18).Pixels.empty()) << "pictures not built";
  PutShipInPlay(200, 300);
  for (Integer power = 0; power <= 3; ++power) {
    PowerLevel = power;
    // These kinds are drawn for members 0 and 1 at each power level.
    for (Integer kind : {1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23})
      for (Integer member = 0; member <= 1; ++member) {
        Shots = {};
        SpawnShot(kind, member);
        DrawShots();
      }
    // Kinds 30 to 33 go through sixteen members, each drawn at column 1.
    for (Integer kind : {30, 31, 32, 33})
      for (Integer member = 0; member <= 15; ++member) {
        Shots = {};
        SpawnShot(kind, member);
        Shots(0).FrameCol = 1;
        DrawShots();
      }
    for (Integer kind : {20, 21, 22, 23}) {
      Shots = {};
      SpawnShot(kind, 0);
      // Kinds 20 to 23 are also drawn after ShotHit, at column 1.
      ShotHit(0, 0);
      Shots(0).FrameCol = 1;
      DrawShots();
    }
  }
  // Every draw above, across all powers, kinds and members, stays inside its sheet.
  EXPECT_EQ(OutOfSheetDraws, 0);
}

}  // namespace
