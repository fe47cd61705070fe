/*
 * Each flash is drawn into DISPLAY and the whole of DISPLAY is copied to MSCREEN, so the box shows
 * over the frame.
 */
#include "game/menu_flash.h"

#include "game/random.h"
#include "platform/screens.h"
#include "platform/sound.h"
#include "platform/system.h"

void ConfirmMenuChoice(double x1, double y1, double x2, double y2) {
  PlaySoundEffect(10);
  for (int i = 0; i < 51; ++i) {
    DrawBox(DISPLAY, x1, y1, x2, y2, PaletteColour(RandomInt(9, 15)));
    BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
    WaitMs(10);
  }
}
