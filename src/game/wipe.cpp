/*
 * Blocking screen transitions drawn on DISPLAY and copied to MSCREEN. ScreenWipe logs the mode,
 * hands mode 15 to Shake and ignores any mode it does not know. Every other mode runs WipePass
 * five times with line step 5 down to 1, 100 ms apart, so each pass fills in more rows until every
 * row is done.
 */
#include "game/wipe.h"

#include "platform/event_log.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/system.h"

namespace {

constexpr uint32_t Black = RGB(0, 0, 0);
constexpr uint32_t White = RGB(255, 255, 255);

void CopyDisplay(int yOffset) { BitBlt(MSCREEN, 0, yOffset, 480, 480, DISPLAY, 0, 0, SRCCOPY); }

// One pass of a line wipe with line step s.
void WipePass(int mode, int s) {
  switch (mode) {
    case 0:
      for (int y = 0; y <= 480; y += s) DrawLine(DISPLAY, 0, y, 640, y, Black);
      CopyDisplay(0);
      break;
    case 1:
      // Copies rows of DISPLAY straight onto MSCREEN, so the picture is revealed without anything
      // being drawn over it.
      for (int y = 0; y <= 480; y += s) BitBlt(MSCREEN, 0, y, 640, 1, DISPLAY, 0, y, SRCCOPY);
      break;
    case 2:
      for (int y = 0; y <= 480; y += s) {
        DrawLine(DISPLAY, 0, y, 480, y, White);
        DrawLine(DISPLAY, y, 0, y, 480, White);
      }
      CopyDisplay(0);
      break;
    case 10:
    case 12:
      for (int y = 0; y <= 218; y += s) DrawLine(DISPLAY, 31, y + 51, 450, y + 51, mode == 10 ? Black : White);
      CopyDisplay(0);
      break;
    case 11:
      for (int y = 0; y <= 220; y += s) BitBlt(MSCREEN, 30, y + 50, 421, 1, DISPLAY, 30, y + 50, SRCCOPY);
      break;
  }
}

void Shake() {
  PlaySoundEffect(3);
  // Twenty 50 ms steps, about a second. Odd steps draw the picture 5 pixels lower and move
  // MeswiTop from 301 to 307; the end puts both back.
  for (int step = 0; step < 20; ++step) {
    bool odd = step % 2 == 1;
    ClearSurface(MSCREEN);
    CopyDisplay(odd ? 5 : 0);
    MeswiTop = odd ? 307 : 301;
    WaitMs(50);
  }
  ClearSurface(MSCREEN);
  MeswiTop = 301;
  CopyDisplay(0);
}

}  // namespace

void ScreenWipe(int mode) {
  LogEvent("wipe", "mode=" + std::to_string(mode));
  if (mode == 15) {
    Shake();
    return;
  }
  if (mode != 0 && mode != 1 && mode != 2 && mode != 10 && mode != 11 && mode != 12) return;
  for (int s = 5; s >= 1; --s) {
    WipePass(mode, s);
    WaitMs(100);
  }
}
