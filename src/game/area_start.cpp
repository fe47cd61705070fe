#include "game/area_start.h"

#include <algorithm>
#include <iterator>

#include "enemies/state.h"
#include "game/render.h"
#include "game/state.h"
#include "game/weapons.h"
#include "platform/sound.h"
#include "platform/wipe.h"
#include "stages/maps.h"
#include "stages/state.h"
#include "story/quips.h"

namespace {

// Rank and map level of an area start by difficulty and course slot; rank 0 has the strongest
// enemies, map level 2 is the area's harder version.
void SetRankAndMapLevel(Integer slot) {
  MapLevel = 1;
  switch (Difficulty) {
    case 0:
      MapLevel = slot == 1 ? 1 : 2;
      Rank = slot <= 2 ? 1 : 0;
      break;
    case 1:
      MapLevel = slot <= 2 ? 1 : 2;
      Rank = slot == 1 ? 2 : slot <= 3 ? 1 : 0;
      break;
    case 2:
    case 3:
      Rank = slot <= 2 ? 2 : slot <= 4 ? 1 : 0;
      break;
    default: break;  // the easiest level keeps the rank an earlier area left
  }
  if (PracticeMode == 1) {
    Rank = 1;
    MapLevel = Difficulty == 2 ? 1 : 2;
  }
}

void EmptyPools() {
  for (EnemyRec& e : Enemies) e.InUse = 0;
  for (EnemyShotRec& b : EnemyShots) b.InUse = 0;
  for (EffectRec& e : Effects) e.InUse = 0;
  for (ShotRec& s : Shots) s.InUse = 0;
  for (Integer i = 0; i <= 30; ++i) EnemyOrder(i) = EffectOrder(i) = i;
}

// The first course that holds the area, with the area moved to slot 1: a regular area swaps places
// with the course's first area; the arena or a final area simply takes slot 1.
void SetRunnerCourse(Integer area) {
  int course = 0;
  for (int c = 2; c >= 0; --c)
    if (std::ranges::find(CourseAreas[c], area) != std::end(CourseAreas[c])) course = c;
  AreaOrder(0) = 0;
  for (int j = 1; j <= 6; ++j) AreaOrder(j) = CourseAreas[course][j - 1];
  for (int j = 2; j <= 4; ++j)
    if (AreaOrder(j) == area) AreaOrder(j) = AreaOrder(1);
  AreaOrder(1) = area;
}

}  // namespace

const Integer CourseAreas[3][6] = {{3, 4, 5, 6, 7, 8}, {5, 6, 1, 2, 7, 9}, {1, 2, 3, 4, 7, 10}};

void StartArea() {
  Integer slot = CourseSlot;
  SetRankAndMapLevel(slot);
  AreaId = AreaOrder(slot);
  PlayerFx(0) = 0;
  PlayerFx(1) = 1;
  PlayerFx(2) = 0;
  if (AreaId == 5 || AreaId == 6 || (AreaId >= 8 && AreaId <= 10)) PlayerFx(0) = 1;
  PlayerX = 224;
  PlayerY = 487;  // below the picture: the ship flies in
  PlayerTilt = 0;
  ChargeCount = 0;
  WorkDbl = {};
  WorkInt = {};
  WorkDbl(10) = 6;
  PlayState = 9;
  PlayerInvulnerable = -1;
  SetWeaponRates();
  EmptyPools();
  SetupQuips(Players(CurPlayer).Pilot);
  PilotFace = 99;
  ShownFace = 99;
  LoadStageMaps(AreaId);
  AreaFrame = -150;
  RenderFrame(1);
  ScreenWipe(1);
  SelectMusic(AreaId);
}

void BeginRunnerGame(Integer pilot, Integer difficulty) {
  CurPlayer = pilot;
  Difficulty = difficulty;
  PowerLevel = 0;
  Score = 0;
  CourseSlot = 1;
  Lives = Options(20);
  Shield = 0;
  SparePoints = 2;
  for (Integer i = 0; i <= 4; ++i) PlayStats(i) = 0;
  PracticeMode = 0;
  ExtendCount = 1;
  PlayerX = PlayerY = PlayerDirX = PlayerDirY = 0;
}

void StartGameAtArea(Integer area, Integer pilot, Integer difficulty) {
  BeginRunnerGame(pilot, difficulty);
  SetRunnerCourse(area);
  StartArea();
  SceneNo = SceneGame;
}
