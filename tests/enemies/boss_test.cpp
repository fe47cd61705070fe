/*
 * Runs the enemy pool frame by frame for the boss tests and counts what it holds. Each count walks
 * its whole pool. Spawn reports the slot FindFreeEnemySlot gave before SpawnEnemy ran.
 */
#include "boss_test.h"

#include "enemies/pool.h"
#include "enemies/spawn.h"
#include "game/state.h"

void BossTest::SetUp() {
  EnemyTest::SetUp();
  // Set before any test body runs, so each boss test starts with the ship invulnerable.
  PlayerInvulnerable = -1;
  PlayState = 0;
}

void BossTest::Frames(int frames) {
  for (int n = 0; n < frames; ++n) {
    for (Integer slot = 0; slot <= 30; ++slot)
      if (Enemies(slot).Kind != 0 && Enemies(slot).InUse != 0) UpdateEnemy(slot, Enemies(slot).Kind);
    if (SoundMute > 0) SoundMute = static_cast<Integer>(SoundMute - 1);
    // Wraps at 256: a counter of 255 goes to 0.
    FrameCounter = static_cast<Integer>((FrameCounter + 1) % 256);
  }
}

Integer BossTest::Spawn(Integer Member, Integer Kind) {
  const Integer slot = FindFreeEnemySlot();
  SpawnEnemy(Member, Kind);
  return slot;
}

int BossTest::Bullets() {
  int n = 0;
  for (const EnemyShotRec& b : EnemyShots) n += b.InUse != 0;
  return n;
}

int BossTest::EffectsOfKind(Integer kind) {
  int n = 0;
  for (const EffectRec& fx : Effects) n += fx.InUse != 0 && fx.Kind == kind;
  return n;
}

std::vector<Integer> BossTest::SlotsOfKind(Integer kind) {
  std::vector<Integer> slots;
  for (Integer i = 0; i <= 30; ++i)
    if (Enemies(i).InUse != 0 && Enemies(i).Kind == kind) slots.push_back(i);
  return slots;
}
