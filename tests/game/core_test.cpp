/*
 * Builds the fixture that the game-core tests share. SetUp writes a blank 65536-byte map for each
 * stage name into the test folder and links the built pictures there. It then makes that folder
 * the data folder, seeds the random generator with 11 and loads the start-up values. The other
 * helpers start a game or place and count records in the enemy, shot and effect pools.
 */
#include "core_test.h"

#include <filesystem>
#include <fstream>

#include "stages/timeline.h"
#include "core/random.h"
#include "game/menu.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

void CoreTest::SetUp() {
  LoggedTest::SetUp();
  const char* maps[] = {"st1b", "st2b", "st3b", "st3a", "st4b", "st4a", "st5b", "st5a", "st6a",
                        "st7b", "st8b", "st8a", "st9b", "st9a", "st10b", "st10a", "enemy"};
  // Each map is 65536 zero bytes, so the stages load with no content.
  for (const char* map : maps) std::ofstream(Folder + "/" + map + ".map", std::ios::binary) << std::string(65536, '\0');
  std::error_code ignored;
  // An error here is ignored; tests that need pictures assert that their sheets have pixels.
  std::filesystem::create_directory_symlink(std::string(VELTRA_TEST_DATA) + "/pic", Folder + "/pic", ignored);
  SetDataFolder(Folder);
  SeedRandom(11);
  SetGameStartValues();
  // Slots 0 to 30 of both order tables map to themselves.
  for (Integer i = 0; i <= 30; ++i) EnemyOrder(i) = EffectOrder(i) = i;
  CurPlayer = 1;
  Difficulty = 2;
  Options(20) = 3;
}

int CoreTest::CountSound(int n) const {
  int count = 0;
  for (int s : Sounds()) count += s == n;
  return count;
}

void CoreTest::StartGame(int area, int pilot, int difficulty) {
  StartUp();
  // Reseeding after StartUp means the new game starts from the same random state, whatever StartUp
  // drew.
  SeedRandom(11);
  StartGameAtArea(static_cast<Integer>(area), static_cast<Integer>(pilot), static_cast<Integer>(difficulty));
}

EnemyRec& CoreTest::PutEnemy(int slot, double x, double y, int hitPoints) {
  EnemyRec& e = Enemies(slot);
  // Clears the slot first, so fields left by an earlier test or case cannot leak into this enemy.
  e = EnemyRec{};
  e.Kind = 1;
  e.InUse = 1;
  e.PosX = x;
  e.PosY = y;
  e.Width = e.Height = 32;
  e.HitLeft = e.HitTop = 5;
  e.HitRight = e.HitBottom = 26;
  e.Sheet = 44;
  e.HitPoints = static_cast<Integer>(hitPoints);
  e.Score = 10;
  // These flags are set with -1, as Intangible and PlayerInvulnerable are elsewhere in the tests.
  e.Targetable = e.Damageable = e.ShootsBack = -1;
  e.NoContact = -1;
  e.Depth = 15;
  return e;
}

int CoreTest::CountShots(int kind) const {
  int n = 0;
  // Only slots in use count; a freed slot keeps its old kind.
  for (const ShotRec& s : Shots) n += s.InUse != 0 && s.Kind == kind;
  return n;
}

int CoreTest::CountEffects(int kind) const {
  int n = 0;
  for (const EffectRec& e : Effects) n += e.InUse != 0 && e.Kind == kind;
  return n;
}

void CoreTest::PutShipInPlay(double x, double y) {
  PlayerX = x;
  PlayerY = y;
  PlayState = 0;
  PlayerInvulnerable = 0;
  WorkDbl(10) = 0;
}

// Runs ChoiceGuardFrames passes with an empty script.
void CoreTest::PassChoiceGuard() { RunPasses("", ChoiceGuardFrames()); }
