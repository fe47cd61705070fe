/*
 * Fires one enemy's patterns through FireEnemyPattern and reads back the bullet record it writes
 * into the EnemyShots pool. The checks cover the slot range used, headings, speeds, sprite sheets,
 * hit boxes and start positions. The fixture's FireOne empties the pool before each call, so every
 * pattern's bullet lands in slot 2 and looped cases do not disturb each other. Headings are
 * measured with atan2 in screen coordinates, where y grows downwards: 90 degrees is straight down
 * and negative angles point up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "enemies/fire.h"
#include "enemies/state.h"
#include "enemy_test.h"
#include "game/state.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The firing enemy in slot 0: 32 x 32 at (300, 100), bullet speed 8.
class Fire : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // Work(10) is read as the bullet speed; 8 is the magnitude the aimed cases below check with
    // hypot.
    PutEnemy(0, 2, 300, 100).Work(10) = 8;
  }
  // Fires into an empty bullet pool and returns the bullet (slot 2, the first enemies use).
  const EnemyShotRec& FireOne(Integer pattern, Integer style = 0) {
    // Without this reset the pool would fill across calls and later bullets would not land in slot
    // 2.
    EnemyShots = {};
    FireEnemyPattern(0, pattern, style);
    return EnemyShots(2);
  }
  static double Degrees(const EnemyShotRec& b) { return std::atan2(b.VelY, b.VelX) * 180 / Pi; }
};

TEST_F(Fire, OnlyBulletSlots2To29AreUsed) {
  // With every usable slot busy, the first call finds no room and must leave slots 0, 1 and 30
  // untouched.
  for (int i = 2; i <= 29; ++i) EnemyShots(i).InUse = 1;
  FireEnemyPattern(0, 6, 0);
  EXPECT_EQ(EnemyShots(0).InUse, 0);
  EXPECT_EQ(EnemyShots(1).InUse, 0);
  EXPECT_EQ(EnemyShots(30).InUse, 0);
  // Freeing one slot in the middle of the range means the next shot must go exactly there.
  EnemyShots(17).InUse = 0;
  FireEnemyPattern(0, 6, 0);
  EXPECT_EQ(EnemyShots(17).InUse, 1);
  EXPECT_EQ(EnemyShots(17).Pattern, 6);
}

TEST_F(Fire, AnAimedShotFromAboveGoesStraightDown) {
  // The aim point (316, 410) is straight below the enemy's centre (316, 116), so all of the speed
  // 8 goes into VelY.
  PlayerX = 300;
  PlayerY = 400;
  const EnemyShotRec& b = FireOne(6);
  EXPECT_NEAR(b.VelX, 0, 1e-12);
  EXPECT_NEAR(b.VelY, 8, 1e-12);
  EXPECT_EQ(b.Sheet, 2);
  EXPECT_EQ(b.Width, 10);
  EXPECT_EQ(b.HitRight, 5);
  EXPECT_EQ(b.Destructible, -1);
  // Small bullets start centred on the enemy: the centre 300 + 16 = 316 minus half the bullet
  // width 10 gives 311.
  EXPECT_EQ(b.PosX, 300 + 16 - 5);
  EXPECT_EQ(b.PosY, 100 + 16 - 5);
}

struct AimCase {
  Integer Pattern;
  double Degrees;  // the bullet's heading
};

TEST_F(Fire, PatternsTurnThirtyDegreesAStepFromTheAim) {
  // The aim point (PlayerX + 16, PlayerY + 10) lies at 170 degrees from the enemy's centre.
  PlayerX = 200;
  // With dx = 216 - 316 = -100 and dy = 100 · tan 10°, the aim lies 10 degrees short of straight
  // left, at 170.
  PlayerY = 106 + 100 * std::tan(10 * Pi / 180);
  // Each pattern turns (pattern - 6) × 30 degrees from the aim: 7 gives 200, written -160; 1 gives
  // 170 - 150 = 20; 12 gives 170 + 180 = 350, written -10.
  const AimCase cases[] = {{6, 170}, {7, -160}, {8, -130}, {5, 140}, {1, 20}, {12, -10}};
  for (const AimCase& c : cases) {
    const EnemyShotRec& b = FireOne(c.Pattern);
    EXPECT_NEAR(Degrees(b), c.Degrees, 1e-9) << c.Pattern;
    EXPECT_NEAR(std::hypot(b.VelX, b.VelY), 8, 1e-9);
  }
}

TEST_F(Fire, FiringStraightDownMakesADownwardFan) {
  // With Work(11) set, the fan centres on straight down (90) instead of the player, so patterns 5
  // and 7 land 30 degrees either side.
  Enemies(0).Work(11) = 1;
  PlayerY = 0;  // the ship above: ignored
  for (const AimCase& c : {AimCase{5, 60}, AimCase{6, 90}, AimCase{7, 120}})
    EXPECT_NEAR(Degrees(FireOne(c.Pattern)), c.Degrees, 1e-9) << c.Pattern;
}

TEST_F(Fire, LargeBulletsAndTallEnemies) {
  const EnemyShotRec& big = FireOne(6, 1);
  EXPECT_EQ(big.Sheet, 32);
  EXPECT_EQ(big.Width, 16);
  EXPECT_EQ(big.HitLeft, 2);
  EXPECT_EQ(big.HitRight, 13);
  EXPECT_EQ(big.Destructible, 0);
  EnemyRec& tall = Enemies(0);
  tall.Kind = 215;
  tall.Height = 128;
  // For kind 215 with height 128, the large bullet starts at the bottom edge, 100 + 128 - 16 =
  // 212.
  EXPECT_EQ(FireOne(6, 1).PosY, 100 + 128 - 16);
}

TEST_F(Fire, ASprayIsAlwaysThrownUpwards) {
  // The spray is random, so 200 draws sample its range: VelY is always negative and neither
  // component goes beyond 15.
  for (int i = 0; i < 200; ++i) {
    const EnemyShotRec& b = FireOne(13);
    EXPECT_LT(b.VelY, 0);
    EXPECT_GE(b.VelY, -15);
    EXPECT_GE(b.VelX, -15);
    EXPECT_LE(b.VelX, 15);
  }
}

struct BeamCase {
  Integer Style;
  double X;
};

TEST_F(Fire, BeamsLeaveFromAnEdgeTheMiddleOrARandomPoint) {
  // Style 10 starts the beam at the enemy's left edge 300, style 11 at 327 and style 0 at 314.
  for (const BeamCase& c : {BeamCase{10, 300}, BeamCase{11, 327}, BeamCase{0, 314}}) {
    const EnemyShotRec& b = FireOne(20, c.Style);
    EXPECT_EQ(b.PosX, c.X) << c.Style;
    EXPECT_EQ(b.VelY, 8);
    EXPECT_EQ(b.Beam, -1);
    EXPECT_EQ(b.Destructible, -1);
  }
  for (int i = 0; i < 50; ++i) {
    const EnemyShotRec& b = FireOne(21, 12);
    EXPECT_GE(b.PosX, 295);
    EXPECT_LE(b.PosX, 327);
    EXPECT_EQ(b.VelY, -8);
  }
  EXPECT_EQ(FireOne(22).VelX, -8);
  EXPECT_EQ(FireOne(33).VelX, 8);
}

TEST_F(Fire, OrbsAndThinBeams) {
  const EnemyShotRec& left = FireOne(40, 0);
  // Pattern 40 puts the orb 28 pixels left (style 0, 256) or right (style 1, 312) of 300 + 16 - 32
  // = 284, and 32 above the enemy's top.
  EXPECT_EQ(left.PosX, 300 + 16 - 32 - 28);
  EXPECT_EQ(left.PosY, 100 + 32 - 64);
  EXPECT_EQ(left.VelY, 15);
  EXPECT_EQ(left.DirCode, 1);
  EXPECT_EQ(FireOne(40, 1).PosX, 300 + 16 - 32 + 28);
  const EnemyShotRec& orb = FireOne(41, 3);
  EXPECT_EQ(orb.VelX, -1);
  EXPECT_EQ(orb.VelY, 0);
  EXPECT_EQ(orb.DirCode, 2);
  EXPECT_EQ(orb.WorkI(5), 20);
  const EnemyShotRec& spread = FireOne(42, 4);
  EXPECT_EQ(spread.VelX, 20);
  EXPECT_EQ(spread.VelY, 10);
  EXPECT_EQ(spread.DirCode, 3);
  const EnemyShotRec& blast = FireOne(50);
  EXPECT_EQ(blast.WorkI(0), 0);  // its lifetime count starts at 0
  EXPECT_EQ(blast.VelX, 0);
  const EnemyShotRec& thin = FireOne(55);
  EXPECT_EQ(thin.BeamTime, 150);
  EXPECT_EQ(thin.Height, 3);
  EXPECT_EQ(thin.HitBottom, 1);
  // The thin beam starts at the enemy's vertical centre, 100 + 16 = 116.
  EXPECT_EQ(thin.PosY, 116);
  EXPECT_EQ(thin.VelY, 8);
}

TEST_F(Fire, HomingMissilesTakeTheirDriftFromTheAim) {
  PlayerX = 300;
  PlayerY = 400;
  const EnemyShotRec& m = FireOne(17);
  EXPECT_EQ(m.Sheet, 24);
  EXPECT_EQ(m.WorkI(7), 0);
  EXPECT_EQ(m.WorkI(8), 10);
  EXPECT_DOUBLE_EQ(m.WorkD(1), -Pi / 2);
  EXPECT_DOUBLE_EQ(m.WorkD(2), Pi / 6);
  EXPECT_EQ(m.VelX, 0);
  // Pattern 15's style sets the mine's drift: style 1 moves down at 1, style 2 up at 1.
  const EnemyShotRec& mine = FireOne(15, 1);
  EXPECT_EQ(mine.VelY, 1);
  EXPECT_EQ(mine.WorkI(5), 8);
  EXPECT_EQ(FireOne(15, 2).VelY, -1);
}

}  // namespace
