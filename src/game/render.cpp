/*
 * Composes one game frame on DISPLAY from back to front: background layer 1 under the enemies,
 * layer 2 over them, then effects, the engine flame, the ship, bullets and shots. A white flash,
 * the shield gauge, a third background layer in areas 1 and 8, and the HUD follow. The finished
 * picture reaches MSCREEN only when present is 0.
 */
#include "game/render.h"

#include <cmath>

#include "enemies/pool.h"
#include "game/hud.h"
#include "game/pools.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "stages/scroll.h"
#include "stages/state.h"

namespace {

void DrawEngineFlame() {
  if (PlayerFx(0) != 1 || PlayState == 5) return;
  const Surface& image = TOKU(31);
  if (image.Pixels.empty()) return;
  // Two frames in three use the cell at x 32 and the third the cell at x 0, which gives a flicker.
  // The 32x32 cell is stretched to twice its height below the ship.
  double sx = FrameCounter % 3 != 0 ? 32 : 0;
  StretchBlt(DISPLAY, PlayerX, PlayerY + 28, 32, 64, TOKUM(31), sx, 0, 32, 32, SRCAND);
  StretchBlt(DISPLAY, PlayerX, PlayerY + 28, 32, 64, image, sx, 0, 32, 32, SRCINVERT);
}

void DrawShip() {
  Integer type = Players(CurPlayer).ShipType;
  // While invulnerable the ship blinks as a white silhouette.
  if (PlayerInvulnerable == -1 && static_cast<long>(std::floor(WorkDbl(10))) % 2 == 0)
    BitBlt(DISPLAY, PlayerX, PlayerY, 32, 32, PLM(type), 32 * PlayerTilt, 0, SRCPAINT);
  else
    DrawMaskedOrAnd(DISPLAY, PlayerX, PlayerY, 32, 32, PLG(type), PLM(type), PlayerTilt, 0);
}

}  // namespace

void RenderFrame(Integer present) {
  // MSCREEN keeps the previous picture until the new one is copied over it.
  ClearSurface(DISPLAY);
  DrawBackground(AreaId, 1);
  DrawEnemies();
  DrawBackground(AreaId, 2);
  DrawEffects();
  DrawEngineFlame();
  DrawShip();
  DrawEnemyShots();
  DrawShots();
  // Each frame with a positive count paints the whole picture over and uses up one frame of the
  // count.
  if (ScreenFlash() > 0) {
    FillBox(DISPLAY, 0, 0, 479, 479, PaletteColour(15));
    ScreenFlash() -= 1;
  }
  DrawShieldAndGauge();
  if (AreaId == 1 || AreaId == 8) DrawBackground(AreaId, 3);
  DrawHud();
  if (present == 0) BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
}
