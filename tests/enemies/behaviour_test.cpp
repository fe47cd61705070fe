// What the ordinary enemies do frame by frame: entry delays, fire budgets, leg scripts, dives,
// warp-ins, homing missiles, bouncing pieces, turrets and the terrain.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

#include "enemies/pool.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "enemy_test.h"
#include "game/state.h"
#include "game/pools.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/surface.h"
#include "stages/state.h"

namespace {

// The ship cannot be hurt, so an enemy lives out its own life; the bullet pool is emptied after
// every frame and the bullets fired are counted.
class Behaviour : public EnemyTest {
 protected:
  int Fired = 0;
  std::vector<EnemyShotRec> Bullets;  // every bullet fired, as launched

  void SetUp() override {
    EnemyTest::SetUp();
    PlayerInvulnerable = -1;
    FrameCounter = 0;
  }
  // One game frame of the enemy in `slot`, drawn with its bullets (the frame counter moves on as the
  // main loop's does).
  void Step(Integer slot = 0) {
    if (Enemies(slot).InUse != 0 && Enemies(slot).Kind != 0) UpdateEnemy(slot, Enemies(slot).Kind);
    DrawEnemies();
    DrawEnemyShots();
    for (const EnemyShotRec& b : EnemyShots)
      if (b.InUse != 0) Bullets.push_back(b);
    for (EnemyShotRec& b : EnemyShots) b.InUse = 0;
    Fired = static_cast<int>(Bullets.size());
    FrameCounter = static_cast<Integer>((FrameCounter + 1) % 256);
  }
  // Frames until the enemy in `slot` frees itself (at most `limit`).
  int Live(Integer slot = 0, int limit = 2000) {
    int frames = 0;
    while (Enemies(slot).InUse != 0 && frames < limit) {
      Step(slot);
      ++frames;
    }
    return frames;
  }
  // Terrain that kills: the whole mask white but for the black boxes given.
  static void DeadlyTerrain(std::initializer_list<std::array<int, 4>> black) {
    TerrainArea = -1;
    FillBox(HATBG, 0, 0, 479, 479, PaletteColour(15));
    for (const auto& box : black) FillBox(HATBG, box[0], box[1], box[2], box[3], PaletteColour(0));
  }
};

TEST_F(Behaviour, ALateArcFlyerWaitsThirtyFramesIntangibleAndStill) {
  SpawnEnemy(2, 1);
  const EnemyRec& e = Enemies(0);
  for (int frame = 1; frame <= 31; ++frame) {
    Step();
    if (frame < 30) {
      EXPECT_EQ(e.Intangible, -1) << frame;
    }
    if (frame <= 30) {
      EXPECT_EQ(e.PosX, 224) << frame;
      EXPECT_EQ(e.PosY, -32) << frame;
    }
  }
  EXPECT_EQ(e.Intangible, 0);  // tangible from its 30th frame on
  EXPECT_NE(e.PosX, 224);      // and moving from its 31st
}

TEST_F(Behaviour, AnArcFlyerFiresThreeLessTheRankInItsLife) {
  for (Integer rank : {0, 1, 2}) {
    Bullets.clear();
    Enemies = {};
    Rank = rank;
    SpawnEnemy(0, 1);
    EXPECT_GT(Live(), 40);
    EXPECT_EQ(Fired, 3 - rank) << "rank " << rank;
  }
}

TEST_F(Behaviour, ALegChangeFiresOnlyWhenTheAnimationCounterIsZero) {
  struct Case {
    Integer Counter;
    int Shots;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    Bullets.clear();
    Enemies = {};
    SpawnEnemy(0, 2);
    EnemyRec& e = Enemies(0);
    e.Work(7) = c.Counter;
    Step();  // the first leg starts
    EXPECT_EQ(e.Work(4), 0);
    EXPECT_EQ(Fired, c.Shots) << "counter " << c.Counter;
  }
}

TEST_F(Behaviour, TheZigzagRunsItsLegsInOrderWithTheirSpeeds) {
  SpawnEnemy(0, 2);
  const EnemyRec& e = Enemies(0);
  Step();
  EXPECT_EQ(e.PosX, 224 - 5);  // leg 0: left 5, down 15
  EXPECT_EQ(e.PosY, -32 + 15);
  for (int i = 0; i < 31; ++i) Step();
  EXPECT_EQ(e.Work(4), 1);  // leg 1 after the 31 frames of leg 0: up and right at 10
  EXPECT_EQ(e.PosX, 224 - 5 * 31 + 10);
  EXPECT_EQ(e.PosY, -32 + 15 * 31 - 10);
}

TEST_F(Behaviour, ADiverTurnsOnceWhenTheShipComesWithin200Pixels) {
  PlayerY = 400;
  SpawnEnemy(0, 6);
  const EnemyRec& e = Enemies(0);
  int turns = 0;
  double vx = e.VelX, vy = e.VelY;
  for (int frame = 0; frame < 200 && e.InUse != 0; ++frame) {
    const bool far = std::abs(e.PosY + e.VelY - PlayerY) >= 200;
    Step();
    if (e.VelX != vx || e.VelY != vy) {
      ++turns;
      EXPECT_FALSE(far) << "turned while the ship was far";
    }
    if (turns == 0) {
      EXPECT_EQ(e.VelX, 0);  // falling straight
    }
    vx = e.VelX;
    vy = e.VelY;
    PlayerX = 100 + frame;  // the ship keeps moving: no second turn
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(Sounds(), std::vector<int>{17});
}

TEST_F(Behaviour, AWarpInIsHittableFromItsTenthToItsFortyNinthFrameAndGoneOnItsSixtieth) {
  SpawnEnemy(3, 20);
  const EnemyRec& e = Enemies(0);
  std::vector<int> tangible;
  int frame = 0;
  while (e.InUse != 0) {
    Step();
    ++frame;
    if (e.InUse != 0 && e.Intangible == 0) tangible.push_back(frame);
    EXPECT_EQ(e.PosX, 32 * 2);  // it never moves
  }
  EXPECT_EQ(frame, 60);
  ASSERT_FALSE(tangible.empty());
  EXPECT_EQ(tangible.front(), 10);
  EXPECT_EQ(tangible.back(), 49);
  EXPECT_EQ(tangible.size(), 40u);
}

TEST_F(Behaviour, ALaunchPadMissileRisesThenFliesStraightHomesAndFliesStraightAgain) {
  LayerSpeed(1) = 2;
  PutEnemy(5, 131, 200, 100);
  SpawnEnemy(5, 84);
  const EnemyRec& m = Enemies(0);
  // Out of the pad through columns 3, 2, 1, 0 while riding the ground; in flight on its 12th frame.
  for (int frame = 1; frame <= 11; ++frame) {
    Step();
    EXPECT_EQ(m.Intangible, -1) << frame;
  }
  Step();
  EXPECT_EQ(m.Intangible, 0);
  EXPECT_EQ(m.Sheet, 34);
  EXPECT_EQ(m.FrameCol, 6);
  EXPECT_EQ(m.PosY, 100 + 2 * 12);
  // In flight: 11 frames on the start velocity, 89 homing (circling the ship that stands in the
  // middle), then straight on even when the ship moves.
  PlayerX = 208;
  PlayerY = 208;
  std::vector<int> changed;
  double vx = m.VelX, vy = m.VelY;
  for (int frame = 1; frame <= 130 && m.InUse != 0; ++frame) {
    if (frame > 100) PlayerX = 208 + 10 * (frame - 100);
    Step();
    if (m.VelX != vx || m.VelY != vy) changed.push_back(frame);
    vx = m.VelX;
    vy = m.VelY;
    if (frame <= 11) {
      EXPECT_EQ(m.VelX, -6) << frame;  // 7 - rank
      EXPECT_EQ(m.VelY, 2) << frame;   // the last scroll speed
    }
  }
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.front(), 12);
  EXPECT_GE(changed.back(), 90);
  EXPECT_LE(changed.back(), 100);
  EXPECT_EQ(m.Work(7), 0);
}

TEST_F(Behaviour, AThrownPieceBouncesOffTheWallsThirteenTimesAtMostThenPassesThrough) {
  DeadlyTerrain({{0, 0, 120, 479}, {330, 0, 479, 479}});
  PutEnemy(5, 210, 200, 180);
  SpawnEnemy(5, 89);
  EnemyRec& piece = Enemies(0);
  piece.VelY = 0;  // across the field between the walls
  piece.Work(5) = 10;
  int reversals = 0;
  double vx = piece.VelX;
  while (piece.InUse != 0 && reversals < 40) {
    Step();
    EXPECT_LE(piece.Work(2), 13);
    if (piece.VelX != vx) ++reversals;
    vx = piece.VelX;
  }
  EXPECT_EQ(piece.InUse, 0);  // through a wall and out of the field
  EXPECT_EQ(piece.Work(2), 13);
  EXPECT_LE(reversals, 13);
  EXPECT_GE(reversals, 2);
}

struct TurretCase {
  Integer Area, Rank;
  int Shots;
};

TEST_F(Behaviour, ATurretInArea3FiresOnceAndNeverAgain) {
  const TurretCase cases[] = {{3, 1, 1}, {3, 0, 2}, {1, 1, 3}};
  for (const TurretCase& c : cases) {
    Bullets.clear();
    Enemies = {};
    AreaId = c.Area;
    Rank = c.Rank;
    LayerSpeed(1) = 0;
    PlayerX = 300;  // down and to the right of the turret
    SpawnEnemy(3, 100);
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_EQ(Fired, c.Shots) << "area " << c.Area << " rank " << c.Rank;
  }
}

TEST_F(Behaviour, ATurretHoldsItsFireWhileTheShipIsOnItsOtherSide) {
  LayerSpeed(1) = 0;
  PlayerX = 20;
  SpawnEnemy(7, 100);  // x 224: the ship to its left
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(Fired, 0);
  EXPECT_EQ(Enemies(0).Work(6), 1);
}

TEST_F(Behaviour, OnlyTheShootersOfAFiveLegFormationFireOnceAtEachTurn) {
  struct Case {
    Integer Rank, Difficulty, Member;
    int Shots;
  };
  for (const Case& c : {Case{0, 2, 0, 2}, Case{0, 2, 1, 0}, Case{0, 0, 1, 2}, Case{2, 0, 2, 0}, Case{1, 2, 2, 2}}) {
    Bullets.clear();
    Enemies = {};
    Rank = c.Rank;
    Difficulty = c.Difficulty;
    SpawnEnemy(c.Member, 30);
    Live();
    EXPECT_EQ(Fired, c.Shots) << "rank " << c.Rank << " difficulty " << c.Difficulty << " member " << c.Member;
  }
}

TEST_F(Behaviour, AFormationMemberBornIntangibleBecomesTangibleWhenItEnters) {
  for (Integer kind : {28, 30, 42}) {
    Enemies = {};
    SpawnEnemy(0, kind);
    EXPECT_EQ(Enemies(0).Intangible, -1) << kind;
    Step();
    EXPECT_EQ(Enemies(0).Intangible, 0) << kind;
  }
}

TEST_F(Behaviour, ABlockDroppedOntoTheShipsColumnFallsStraightAtTwenty) {
  PlayerX = 200;
  int dropped = 0;
  for (int i = 0; i < 300 && dropped < 3; ++i) {
    Enemies = {};
    SpawnEnemy(0, 97);
    EnemyRec& block = Enemies(0);
    if (block.Work(5) != 20) continue;
    ++dropped;
    for (int frame = 1; frame <= 10; ++frame) {
      Step();
      EXPECT_EQ(block.PosX, 192);
      EXPECT_EQ(block.PosY, -48 + 20 * frame);
    }
  }
  EXPECT_EQ(dropped, 3);
}

TEST_F(Behaviour, ARisingTankExplodesOnDeadlyTerrain) {
  DeadlyTerrain({{0, 420, 479, 440}});
  PlayerX = 224;
  SpawnEnemy(0, 18);
  int frames = Live();
  EXPECT_EQ(Enemies(0).InUse, 0);
  EXPECT_LT(frames, 20);  // it rises into the black band at once
  EXPECT_EQ(Sounds(), std::vector<int>{2});
  EXPECT_EQ(Effects(0).Kind, 2);
}

TEST_F(Behaviour, TheWallBouncerTurnsAtEveryWall) {
  DeadlyTerrain({{0, 0, 100, 479}, {380, 0, 479, 479}});
  LayerSpeed(1) = 0;
  SpawnEnemy(4, 106);  // x 128: it sets off to the right, toward the middle
  EnemyRec& e = Enemies(0);
  e.PosY = 200;  // on the scenery (above the field there is no terrain to meet)
  EXPECT_EQ(e.VelX, 1);
  int turns = 0;
  double vx = e.VelX;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    if (e.VelX != vx) ++turns;
    vx = e.VelX;
    EXPECT_GT(e.PosX + 24, 100 - 11);
    EXPECT_LT(e.PosX + 24, 380 + 11);
  }
  EXPECT_GE(turns, 6);
}

TEST_F(Behaviour, TerrainOnlyCountsWhereItKills) {
  TerrainArea = 0;
  FillBox(HATBG, 0, 0, 479, 479, PaletteColour(0));  // stale black from elsewhere
  Rank = 2;
  SpawnEnemy(0, 18);
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(Enemies(0).InUse, 1);
  EXPECT_EQ(Enemies(0).PosY, 410);
}

TEST_F(Behaviour, ASlidingSentryStandsStillThroughItsFireWindow) {
  Rank = 0;
  SpawnEnemy(0, 48);
  EnemyRec& e = Enemies(0);
  e.Work(2) = e.Work(1);  // the window opens on the next frame
  const double y = e.PosY;
  for (int frame = 1; frame <= 15; ++frame) {
    Step();
    EXPECT_EQ(e.PosY, y) << frame;
    EXPECT_EQ(Fired, frame >= 7 ? 1 : 0) << frame;
  }
  EXPECT_EQ(Bullets.at(0).Width, 16);  // one large bullet
  Step();
  EXPECT_EQ(e.PosY, y + 3);
}

TEST_F(Behaviour, ALoopingPodBreaksIntoFourObstaclesAgainstASideWall) {
  PutEnemy(5, 231, 40, 200);
  PlayerX = 0;
  PlayerY = 200;
  SpawnEnemy(5, 95);
  const EnemyRec& pod = Enemies(0);
  for (int i = 0; i < 60 && pod.Kind == 95 && pod.InUse != 0; ++i) Step();
  std::multiset<Integer> kinds;
  for (const EnemyRec& e : Enemies)
    if (e.InUse != 0) kinds.insert(e.Kind);
  EXPECT_EQ(kinds.count(57), 4u);
  EXPECT_EQ(kinds.count(95), 0u);
  EXPECT_EQ(Effects(0).Kind, 13);
  for (const EnemyRec& e : Enemies)
    if (e.InUse != 0 && e.Kind == 57) {
      EXPECT_EQ(e.PosY, WorkInt(2));
      EXPECT_EQ(e.VelX, 20);  // thrown in from the left at full speed
    }
}

TEST_F(Behaviour, APowerUpCarrierSwingsThroughItsFiveCells) {
  SpawnEnemy(0, 300);
  std::vector<Integer> cells;
  for (int frame = 1; frame <= 24; ++frame) {
    Step();
    if (frame % 3 == 0) cells.push_back(Enemies(0).FrameCol);
  }
  EXPECT_EQ(cells, (std::vector<Integer>{1, 2, 3, 4, 3, 2, 1, 0}));
  EXPECT_EQ(Enemies(0).PosY, -40 + 3 * 24);
}

TEST_F(Behaviour, AHomerEntersFromEveryCornerAndLeavesPastTheLooseBounds) {
  PlayerX = 224;
  PlayerY = 224;
  for (Integer member : {0, 1, 2, 3}) {
    Enemies = {};
    SpawnEnemy(member, 60);
    const EnemyRec& e = Enemies(0);
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_GT(e.PosX, -32) << member;  // headed into the field
    EXPECT_LT(e.PosX, 480) << member;
    EXPECT_LT(Live(), 400) << member;
  }
}

// In the areas where kinds take other pictures too, every frame of their lives is drawn from cells
// inside their sheets.
TEST_F(Behaviour, EveryOrdinaryKindLeavesOrFreesItselfDrawingInsideItsSheet) {
  ASSERT_FALSE(EN(44).Pixels.empty()) << "pictures not built";
  // The kinds that stand still by their rules (16 and 17 spawned as themselves) are left out.
  LayerSpeed(1) = 2;
  PlayerX = 224;
  PlayerY = 420;
  Rank = 1;
  std::vector<Integer> kinds;
  for (Integer k = 1; k <= 60; ++k)
    if (k != 16 && k != 17) kinds.push_back(k);
  for (Integer k : {80, 81, 82, 83, 84, 85, 89, 90, 91, 92, 93, 94, 95, 96, 97}) kinds.push_back(k);
  for (Integer k : {100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 112, 113, 122, 124, 125, 127, 128, 129, 130,
                    131, 132, 135, 136, 137, 140, 300, 301})
    kinds.push_back(k);
  for (Integer area : {2, 5, 8, 10})
    for (Integer kind : kinds) {
      AreaId = area;
      Enemies = {};
      PutEnemy(30, 231, 200, 150);  // a launcher, and the boss the pods leave from
      WorkInt(0) = 30;
      SpawnEnemy(kind >= 80 && kind <= 95 ? 30 : 1, kind);
      EXPECT_LT(Live(), 1500) << "kind " << kind << " area " << area;
      EXPECT_EQ(OutOfSheetDraws, 0) << "kind " << kind << " area " << area;
    }
}

}  // namespace
