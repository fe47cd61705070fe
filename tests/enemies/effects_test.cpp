/*
 * Checks SpawnEffect kind by kind against a fixed scene. The fixture places an enemy, a player
 * shot, an enemy bullet and the ship; Start empties the effects pool and starts one effect. Each
 * test then reads that slot's look, place, motion and work values. Random starts are run many
 * times and checked only against their ranges.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include "enemies/effects.h"
#include "enemies/state.h"
#include "enemy_test.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

constexpr double Pi = std::numbers::pi;

// An enemy in slot 3 (100, 200) of 64 x 48 moving (-5, 2), a player shot in slot 4 (50, 60) of
// 16 x 24, an enemy bullet in slot 6 at (70, 80), the ship at (224, 400), the front layer at 2 px.
class Effect : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    EnemyRec& e = PutEnemy(3, 14, 100, 200);
    e.Width = 64;
    e.Height = 48;
    e.VelX = -5;
    e.VelY = 2;
    ShotRec& s = Shots(4);
    s.PosX = 50;
    s.PosY = 60;
    s.Width = 16;
    s.Height = 24;
    EnemyShots(6).PosX = 70;
    EnemyShots(6).PosY = 80;
    LayerSpeed(1) = 2;
  }
  // Starts one effect into an empty pool and returns it (slot 0).
  const EffectRec& Start(Integer where, Integer kind) {
    // Emptied first, so the started effect is the one the test reads in slot 0.
    Effects = {};
    SpawnEffect(where, kind);
    return Effects(0);
  }
};

struct StartCase {
  Integer Area, Where, Kind;
  Integer Sheet, Width, Height, FrameCol, FrameRow;
  double X, Y, VX, VY;
  Integer Depth, DrawnWidth, DrawnHeight;
};

TEST_F(Effect, EveryKindStartsWithItsLookPlaceAndMotion) {
  // Columns: area, where, kind, then sheet, cell size, frame column and row, position, velocity,
  // depth, and the drawn size in WorkI(7) and WorkI(8). A 24 x 24 item on the enemy sits at its
  // centre (132, 224) less 12, giving (120, 212); the 96 x 96 kind 13 likewise gives (84, 176).
  const StartCase cases[] = {
      {1, 4, 1, 3, 96, 96, 0, 0, 10, 24, 0, 0, 15, 0, 0},
      {1, 3, 2, 4, 96, 96, 0, 0, 68, 168, -5, 2, 15, 0, 0},
      {1, 3, 3, 1, 24, 24, 0, 2, 120, 212, 0, 3, 15, 0, 0},
      {8, 3, 3, 1, 24, 24, 0, 2, 228, 0, 0, 0, 15, 0, 0},  // final areas: above the ship, still
      {1, 5, 4, 1, 24, 24, 0, 0, 160, -34, 0, 2, 15, 0, 0},
      {1, 3, 5, 1, 24, 24, 0, 0, 120, 212, 0, 3, 15, 0, 0},
      {1, 0, 6, 1, 24, 24, 0, 0, 228, 0, 0, 3, 15, 0, 0},
      {1, 3, 8, 1, 24, 24, 0, 1, 120, 212, 0, 3, 15, 0, 0},
      {1, 5, 9, 1, 24, 24, 0, 1, 160, -34, 0, 2, 15, 0, 0},
      {1, 3, 13, 29, 96, 96, 1, 0, 84, 176, 0, 0, 15, 0, 0},
      {1, 14, 14, 1, 24, 24, 0, 3, 448, -34, 0, 2, 15, 0, 0},
      {1, 6, 16, 23, 24, 24, 0, 1, 70, 80, 0, 0, 15, 0, 0},
      {1, 6, 17, 20, 24, 24, 0, 1, 70, 80, 0, 0, 15, 0, 0},
      {1, 6, 18, 24, 24, 24, 0, 1, 70, 80, 0, 0, 15, 0, 0},
      {1, 0, 20, 39, 100, 15, 0, 0, 190, 400, 0, 0, 15, 100, 15},
      {1, 0, 21, 39, 50, 15, 0, 1, 215, 400, 0, 0, 15, 50, 15},
      {1, 0, 22, 39, 40, 15, 0, 2, 220, 400, 0, 0, 15, 40, 15},
      {1, 0, 23, 39, 60, 15, 0, 3, 210, 400, 0, 0, 15, 60, 15},
      {1, 0, 24, 39, 40, 15, 0, 4, 220, 400, 0, 0, 15, 40, 15},
      {1, 3, 25, 8, 30, 15, 0, 0, 117, 200, 0, -1, 50, 30, 15},
      {1, 3, 26, 8, 30, 15, 0, 1, 117, 200, 0, -1, 50, 30, 15},
      {1, 3, 27, 8, 30, 15, 0, 0, 117, 200, 0, -1, 50, 30, 15},
      {1, 3, 28, 8, 30, 15, 0, 3, 117, 200, 0, -1, 50, 30, 15},
      {1, 3, 29, 8, 30, 15, 0, 4, 117, 200, 0, -1, 50, 30, 15},
      {1, 3, 30, 25, 48, 96, 0, 0, 84, 184, -1, -4, 15, 0, 0},
      {1, 3, 31, 25, 48, 96, 1, 0, 132, 184, 1, -4, 15, 0, 0},
  };
  for (const StartCase& c : cases) {
    AreaId = c.Area;
    const EffectRec& fx = Start(c.Where, c.Kind);
    const std::string what = "kind " + std::to_string(c.Kind) + " area " + std::to_string(c.Area);
    EXPECT_EQ(fx.InUse, 1) << what;
    EXPECT_EQ(fx.Kind, c.Kind) << what;
    EXPECT_EQ(fx.Sheet, c.Sheet) << what;
    EXPECT_EQ(fx.Width, c.Width) << what;
    EXPECT_EQ(fx.Height, c.Height) << what;
    EXPECT_EQ(fx.FrameCol, c.FrameCol) << what;
    EXPECT_EQ(fx.FrameRow, c.FrameRow) << what;
    EXPECT_EQ(fx.PosX, c.X) << what;
    EXPECT_EQ(fx.PosY, c.Y) << what;
    EXPECT_EQ(fx.VelX, c.VX) << what;
    EXPECT_EQ(fx.VelY, c.VY) << what;
    EXPECT_EQ(fx.Depth, c.Depth) << what;
    EXPECT_EQ(fx.WorkI(7), c.DrawnWidth) << what;
    EXPECT_EQ(fx.WorkI(8), c.DrawnHeight) << what;
  }
}

TEST_F(Effect, AnExtraShipDroppedLowRisesInstead) {
  // 400 + 12 = 412 lies below 380, so VelY is -3. From 356 the item starts at 368 and falls at 3.
  Enemies(3).PosY = 400;  // the item starts at 412, below 380
  EXPECT_EQ(Start(3, 8).VelY, -3);
  Enemies(3).PosY = 356;  // 368
  EXPECT_EQ(Start(3, 8).VelY, 3);
}

TEST_F(Effect, RandomStartsStayWithinTheirChoices) {
  std::set<std::pair<double, double>> drifts;
  for (int i = 0; i < 300; ++i) {
    const EffectRec& drift = Start(3, 10);
    drifts.insert({drift.VelX, drift.VelY});
    EXPECT_GE(drift.WorkI(2), 5);
    EXPECT_LE(drift.WorkI(2), 20);
    const EffectRec& scatter = Start(3, 11);
    // Within 40 pixels of (84, 176), the corner of a 96 x 96 cell centred on the enemy.
    EXPECT_GE(scatter.PosX, 84 - 40);
    EXPECT_LE(scatter.PosX, 84 + 40);
    EXPECT_GE(scatter.PosY, 176 - 40);
    EXPECT_LE(scatter.PosY, 176 + 40);
    const EffectRec& low = Start(0, 12);
    EXPECT_GE(low.PosX, 0);
    EXPECT_LE(low.PosX, 450);
    EXPECT_GE(low.PosY, 350);
    EXPECT_LE(low.PosY, 470);
    const EffectRec& ship = Start(0, 15);
    EXPECT_EQ(ship.PosX, 192);
    EXPECT_EQ(ship.PosY, 400);
    EXPECT_GE(ship.WorkI(2), 3);
    EXPECT_LE(ship.WorkI(2), 10);
  }
  // 300 runs must produce exactly these seven drifts: every pair of -1, 0 and 1 except (0, 0) and
  // (-1, 1).
  EXPECT_EQ(drifts, (std::set<std::pair<double, double>>{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}, {1, 1}}));
}

struct ThrowCase {
  Integer Where;
  double MinVX, MaxVX;
};

TEST_F(Effect, PowerItemsAreThrownOutOfTheShipAndBounce) {
  // Where 0 throws straight up, 1 to the left at -5 to -2 and 2 to the right at 2 to 5, all from
  // (228, 404).
  for (const ThrowCase& c : {ThrowCase{0, 0, 0}, ThrowCase{1, -5, -2}, ThrowCase{2, 2, 5}}) {
    for (int i = 0; i < 50; ++i) {
      const EffectRec& item = Start(c.Where, 7);
      EXPECT_EQ(item.PosX, 228);
      EXPECT_EQ(item.PosY, 404);
      EXPECT_GE(item.VelX, c.MinVX);
      EXPECT_LE(item.VelX, c.MaxVX);
      EXPECT_GE(item.VelY, -10);
      EXPECT_LE(item.VelY, -5);
      EXPECT_EQ(item.WorkI(5), 1);  // bouncing
      EXPECT_EQ(item.FrameRow, 0);
    }
  }
}

TEST_F(Effect, ItemsStartTheirWobbleFromAClearSlot) {
  std::set<double> angles;
  for (Integer kind : {3, 4, 5, 6, 7, 8, 9, 14}) {
    for (int i = 0; i < 40; ++i) {
      Effects = {};
      // Stale values from a former user, which the start must reset.
      Effects(0).WorkD(2) = 9;  // left by the slot's last user
      Effects(0).WorkD(5) = 9;
      SpawnEffect(3, kind);
      const EffectRec& item = Effects(0);
      angles.insert(item.WorkD(1));
      // Kinds 7 to 9 get a spin step of 4π/300, the rest 0.
      EXPECT_DOUBLE_EQ(item.WorkD(2), kind >= 7 && kind <= 9 ? 4 * Pi / 300 : 0) << kind;
      EXPECT_EQ(item.WorkD(5), 0);
    }
  }
  // Across all 320 starts, the starting angle is only ever 0 or π.
  EXPECT_EQ(angles, (std::set<double>{0, Pi}));
  // Explosions do not spin.
  EXPECT_EQ(Start(3, 2).WorkD(1), 0);
}

TEST_F(Effect, AFullPoolOrAnUnknownKindStartsNothing) {
  // Slots 0 to 29 are busy. Slot 30 stays free but is never taken, so the start is dropped and no
  // slot's kind changes.
  for (int i = 0; i <= 29; ++i) {
    Effects(i).InUse = 1;
    Effects(i).Kind = 1;
  }
  SpawnEffect(3, 2);
  EXPECT_EQ(Effects(30).InUse, 0);  // never used
  for (int i = 0; i <= 29; ++i) EXPECT_EQ(Effects(i).Kind, 1);
  Effects = {};
  // Kind 19 has no start, so nothing is taken even from an empty pool.
  SpawnEffect(3, 19);
  for (const EffectRec& fx : Effects) EXPECT_EQ(fx.InUse, 0);
}

TEST_F(Effect, MultipliersAreDrawnInFrontOfEarlierExplosions) {
  Effects = {};
  for (EffectRec& fx : Effects) fx.Depth = 15;
  SpawnEffect(3, 2);
  SpawnEffect(3, 27);
  SpawnEffect(3, 10);
  // An explosion, a multiplier (kind 27, depth 50 in the table) and a drift are started in turn.
  // The multiplier in slot 1 ends up last in the order, and the effect just before it is at depth
  // 15.
  EXPECT_EQ(EffectOrder(30), 1);
  EXPECT_EQ(Effects(EffectOrder(29)).Depth, 15);
}

}  // namespace
