// Shared set-up of the enemy tests: a clean game with the ship's hit box, a seeded generator and
// an event log that records the sounds played and the music chosen.
#pragma once
#include <string>
#include <vector>

#include "common/game_test.h"
#include "enemies/state.h"

class EnemyTest : public LoggedTest {
 protected:
  void SetUp() override;
  // A live enemy in `slot` at (x, y) with a 32 x 32 cell and the usual 5-pixel insets.
  EnemyRec& PutEnemy(int slot, int kind, double x, double y);
  // Fills every enemy slot with a live enemy.
  void FillEnemyPool();
};
