/*
 * Gives each enemy test the same starting scene: a generator seeded with 7, the ship at (224, 400)
 * with its hit box, area 1, difficulty 2, rank 1 and an identity enemy order. PutEnemy overwrites
 * a slot with a fresh record.
 */
#include "enemy_test.h"

#include <fstream>

#include "core/random.h"
#include "game/state.h"
#include "platform/event_log.h"
#include "stages/state.h"

void EnemyTest::SetUp() {
  LoggedTest::SetUp();
  SeedRandom(7);
  PlayerHitLeft = 13;
  PlayerHitTop = 3;
  PlayerHitRight = 18;
  PlayerHitBottom = 14;
  PlayerX = 224;
  PlayerY = 400;
  ExtendCount = 1;
  AreaId = 1;
  Difficulty = 2;
  Rank = 1;
  for (int i = 0; i <= 30; ++i) EnemyOrder(i) = static_cast<Integer>(i);
}

EnemyRec& EnemyTest::PutEnemy(int slot, int kind, double x, double y) {
  EnemyRec& e = Enemies(slot);
  e = EnemyRec{};
  e.Kind = static_cast<Integer>(kind);
  e.InUse = 1;
  e.PosX = x;
  e.PosY = y;
  e.Width = e.Height = 32;
  e.HitLeft = e.HitTop = 5;
  e.HitRight = e.HitBottom = 26;
  e.Sheet = 44;
  e.HitPoints = 1;
  e.Score = 10;
  e.Targetable = e.Damageable = e.ShootsBack = -1;
  e.Depth = 15;
  return e;
}

void EnemyTest::FillEnemyPool() {
  // x runs 0 to 448 and wraps, so slots 0, 15 and 30 share x 0.
  for (int i = 0; i <= 30; ++i) PutEnemy(i, 1, 32.0 * (i % 15), -200);
}
