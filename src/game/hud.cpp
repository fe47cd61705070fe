/*
 * Draws the overlay onto DISPLAY. DrawShieldAndGauge animates the shield and charge gauge round
 * the ship with counters in WorkDbl(1..5). DrawHud writes the top line, face, power icons, charge
 * bar, and the area and game-over messages. DrawAreaClear also scores the clear bonus.
 */
#include "game/hud.h"

#include <cstdio>
#include <string>

#include "game/collisions.h"
#include "game/menu.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/text.h"
#include "stages/state.h"

namespace {

// The HUD's upright labels, their shadow `offset` pixels down and right.
constexpr TextStyle Upright(int size, int colour, int shadow, int offset) {
  return {.Size = size, .Colour = colour, .Shadow = shadow, .Dx = offset, .Dy = offset, .Italic = 0};
}

std::string Digits(long value, int width) {
  char text[16];
  // The value is zero-padded to the width: Digits(4250, 7) gives "0004250".
  std::snprintf(text, sizeof text, "%0*ld", width, value);
  return text;
}

void DrawFaceAndQuip() {
  // During game over (PlayState 3) the shown face stays frozen.
  if (PilotFace != ShownFace && PlayState != 3) ShownFace = PilotFace;
  if (Options(2) != 0 || ShownFace < 0 || ShownFace > 25) return;
  BitBlt(DISPLAY, 10, 445, 32, 32, CH(Players(CurPlayer).Pilot), 32 * FaceCell(ShownFace), 0, SRCCOPY);
  DrawLabel(DISPLAY, "「" + MessageText(ShownFace) + "」", Upright(15, 15, 0, 2), 50, 445);
}

void DrawChargeBar() {
  int colour = 12;
  // A full bar blinks between colours 15 and 11 with the frame counter's parity.
  if (ChargeCount == ChargeMax) colour = FrameCounter % 2 == 1 ? 15 : 11;
  DrawLabel(DISPLAY, "SHOT", Upright(20, 15, 0, 2), 110, 460);
  // Each charge point is 7 pixels wide: charge 4 fills x 170..198, and the outline spans the
  // maximum charge.
  FillBox(DISPLAY, 170, 465, 170 + 7 * ChargeCount, 475, PaletteColour(colour));
  DrawBox(DISPLAY, 170, 465, 170 + 7 * ChargeMax, 475, PaletteColour(15));
}

void DrawTitleCard() {
  // The card is shown only while AreaFrame is in -139..-1.
  if (AreaFrame <= -140 || AreaFrame >= 0) return;
  Integer x = AreaTitleX(AreaId + 16);
  PrintText(DISPLAY, AreaText(AreaId), 40, 0, x + 3, 183, 0);
  PrintText(DISPLAY, AreaText(AreaId + 16), 50, 0, x + 5, 235, 0);
  PrintText(DISPLAY, AreaText(AreaId), 40, 12, x, 180, 0);
  PrintText(DISPLAY, AreaText(AreaId + 16), 50, 15, x, 230, 0);
}

void DrawAreaClear() {
  if (PlayState != 20) return;
  // The bonus is computed and scored only on the frame WorkInt(10) equals 100, then kept in
  // WorkInt(9) for the later label.
  if (WorkInt(10) == 100) {
    WorkInt(9) = ClearBonus();
    AddScore(WorkInt(9));
  }
  if (WorkInt(10) > 50) {
    double d = AreaId <= 7 ? 60 : 80;
    DrawLabel(DISPLAY, AreaText(AreaId) + " CLEAR", Upright(50, 14, 0, 3), d, 180);
  }
  // A positive number is written with a leading space, as the score routine always did.
  if (WorkInt(10) > 100) DrawLabel(DISPLAY, "BONUS  " + std::to_string(WorkInt(9)), Upright(40, 15, 0, 3), 110, 240);
}

}  // namespace

void DrawShieldAndGauge() {
  if (Shield >= 1) {
    WorkDbl(4) = Shield == 1 ? 1 : 0;  // the last point has its own colour
    WorkDbl(5) += 1;
    if (WorkDbl(5) > 8) WorkDbl(5) = 1;
    // WorkDbl(5) runs 1..8 and the column flips at 2, 4, 6 and 8, so the shield picture alternates
    // every second frame.
    if (static_cast<long>(WorkDbl(5)) % 2 == 0) WorkDbl(3) = 1 - WorkDbl(3);
    DrawMaskedAndXor(DISPLAY, PlayerX - 8, PlayerY - 8, 48, 48, TOKU(37), TOKUM(37), WorkDbl(3), WorkDbl(4));
  }
  if (ChargeCount >= 6) {
    int row = ChargeCount < ChargeMax ? 1 : 0;
    DrawMaskedAndXor(DISPLAY, PlayerX - 16, PlayerY - 24, 64, 32, TOKU(7), TOKUM(7), WorkDbl(1), row);
    WorkDbl(2) += 1;
    // The gauge column steps through 0, 1 and 2, once every third frame.
    if (WorkDbl(2) > 2) {
      WorkDbl(2) = 0;
      WorkDbl(1) += 1;
      if (WorkDbl(1) >= 3) WorkDbl(1) = 0;
    }
  }
}

void DrawHud() {
  const std::string& level = PracticeMode != 0 ? LevelNames(4) : LevelNames(Difficulty);
  DrawLabel(DISPLAY, level, Upright(15, 12, 0, 2), 390, 462);
  DrawLabel(DISPLAY, AreaText(AreaId), Upright(20, 15, 0, 2), 20, 0);
  DrawLabel(DISPLAY, "SCORE " + Digits(Score, 7), Upright(20, 15, 0, 2), 150, 0);
  DrawLabel(DISPLAY, "LEFT " + Digits(Lives, 2), Upright(20, 15, 0, 2), 370, 0);
  DrawFaceAndQuip();
  for (Integer i = 0; i < PowerLevel; ++i)
    DrawMaskedAndXor(DISPLAY, 45 + 20 * i, 457, 24, 24, TOKU(1), TOKUM(1), FrameCounter % 3 != 0 ? 1 : 0, 0);
  DrawChargeBar();
  DrawTitleCard();
  DrawAreaClear();
  if (PlayState == 3) DrawLabel(DISPLAY, "GAME OVER", Upright(70, 12, 4, 5), 30, 190);
  // Italic is left out here, so this label takes the TextStyle default of 1, unlike the Upright
  // labels.
  if (SceneNo == ScenePause) DrawLabel(DISPLAY, "PAUSE", {.Size = 50, .Colour = 15, .Shadow = 0, .Dx = 5, .Dy = 5}, 150, 200);
}
