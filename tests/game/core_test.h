// Shared set-up of the game-core tests: a clean game with the start-up values, a data folder with
// blank stage maps (and the built pictures), an event log, and helpers to run whole passes of the
// main loop with scripted input.
#pragma once
#include <string>
#include <vector>

#include "common/game_test.h"
#include "enemies/state.h"
#include "game/state.h"

class CoreTest : public LoggedTest {
 protected:
  void SetUp() override;

  int CountSound(int n) const;
  // The start-up sequence, then a new game in `area` with player record `pilot`.
  void StartGame(int area = 2, int pilot = 1, int difficulty = 2);
  // A live enemy with a 32 x 32 cell and 5-pixel insets.
  EnemyRec& PutEnemy(int slot, double x, double y, int hitPoints = 1);
  // Live slots of a pool by kind.
  int CountShots(int kind) const;
  int CountEffects(int kind) const;
  // The ship in play at (x, y), steady and vulnerable.
  void PutShipInPlay(double x, double y);
  // Passes with nothing held through the first half second of a screen of choices, in which fire
  // chooses nothing.
  static void PassChoiceGuard();
};
