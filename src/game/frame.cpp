#include "game/frame.h"

#include <algorithm>

#include "enemies/pool.h"
#include "enemies/state.h"
#include "game/collisions.h"
#include "game/pools.h"
#include "game/render.h"
#include "game/ship.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/screens.h"
#include "stages/scroll.h"
#include "stages/state.h"
#include "stages/timeline.h"

void TestTerrain() {
  // One point of the ship, 16 pixels from its left and 8 from its top, against the near layer's
  // hit mask; every frame on the scenery costs a shield point.
  if (GetPixel(HATBG, PlayerX + 16, PlayerY + 8) != PaletteColour(0)) return;
  if (!ShipCanBeHurt() || TerrainArea != -1) return;
  if (Shield >= 1) TakeShieldPoint();
  else KillPlayer();
}

void RunGameFrame() {
  ScrollBackground(AreaId);
  UpdatePlayerControl();
  TestTerrain();
  for (Integer slot = 0; slot <= 30; ++slot)
    if (Enemies(slot).Kind != 0 && Enemies(slot).InUse != 0) UpdateEnemy(slot, Enemies(slot).Kind);
  UpdatePlayer();
  for (Integer slot = 0; slot <= 30; ++slot)
    if (EnemyShots(slot).InUse != 0) UpdateEnemyShot(slot);
  for (Integer slot = 0; slot <= 30; ++slot)
    if (Effects(slot).InUse != 0) UpdateEffect(slot);
  if (SceneNo == SceneGame || SceneNo == ScenePause) RenderFrame(0);
  if (AreaClockHalt() == 0) AreaFrame = static_cast<Integer>(std::min(AreaFrame + 1, 9999));
  RunTimeline(AreaId);
  if (SoundMute > 0) SoundMute = static_cast<Integer>(SoundMute - 1);
}
