#include "frontend/logo.h"

#include "game/menu.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

// The positions live in the first two layer rows, which are idle outside the game.
Integer& ShipsY() { return LayerRow(0); }
Integer& LogoY() { return LayerRow(1); }

// Ships 1, 2 and 3 side by side, the first in the middle.
constexpr int ShipX[3] = {224, 100, 348};

void DrawFlight() {
  // Drawn on the visible picture itself; clearing it first keeps the rising ships from leaving a
  // smear of their lower rows behind them.
  ClearSurface(MSCREEN);
  for (int i = 0; i < 3; ++i) {
    BitBlt(MSCREEN, ShipX[i], ShipsY(), 32, 32, PLM(i + 1), 0, 0, SRCPAINT);
    BitBlt(MSCREEN, ShipX[i], ShipsY(), 32, 32, PLG(i + 1), 0, 0, SRCAND);
  }
  BitBlt(MSCREEN, 90, LogoY(), 310, 65, HAI(3), 0, 0, SRCCOPY);
}

}  // namespace

void RunLogo() {
  const int phase = static_cast<int>(WorkDbl(0));
  if (phase == 0) {
    SelectMusic(0);
    PlaySoundEffect(6);
    ShipsY() = 500;
    LogoY() = 530;
    WorkDbl(0) = 1;
    return;
  }
  if (phase == 3) {
    WorkDbl(0) = 0;
    SceneNo = SceneTitle;
    WorkInt(1) = 0;
    ShipsY() = 0;
    LogoY() = 0;
    return;
  }
  if (phase == 1) {
    DrawFlight();
    ShipsY() = static_cast<Integer>(ShipsY() - 10);
    if (LogoY() > 210) LogoY() = static_cast<Integer>(LogoY() - 10);
    if (ShipsY() < -40) WorkDbl(0) = 2;
  } else if (phase == 2) {
    WorkInt(1) = static_cast<Integer>(WorkInt(1) + 1);
    if (WorkInt(1) > 100) WorkDbl(0) = 3;
  }
  // A fresh press skips the rest: the next frame leaves.
  if (FreshPress(ButtonFire)) WorkDbl(0) = 3;
  RecordButtons({ButtonFire});
}
