/*
 * Defines the global drawing surfaces and the message window's state. CreateScreens sizes and
 * clears them. ComposeVisiblePicture lays MESWI over a copy of MSCREEN at x 31 and the current
 * top. DumpScreenState records that state.
 */
#include "platform/screens.h"

#include "platform/dump.h"

Surface MSCREEN;
Surface DISPLAY;
Surface HATBG;
SpecArray<Surface, 0, 2> MASTER;
Surface MESWI;
bool MeswiVisible = false;
int MeswiTop = 301;

void CreateScreens() {
  CreateSurface(MSCREEN, 480, 480);
  CreateSurface(DISPLAY, 480, 480);
  CreateSurface(HATBG, 480, 480);
  CreateSurface(MASTER(0), 544, 544);
  CreateSurface(MASTER(1), 544, 544);
  CreateSurface(MASTER(2), 544, 544, RGB(255, 255, 255));
  CreateSurface(MESWI, 419, 129, PaletteColour(1));  // dark blue, like the message frame
  MeswiVisible = false;
  MeswiTop = 301;
}

void ComposeVisiblePicture(Surface& out) {
  // The whole surface is copied, so out takes MSCREEN's size and Version.
  out = MSCREEN;
  if (MeswiVisible) BitBlt(out, 31, MeswiTop, MESWI.Width, MESWI.Height, MESWI, 0, 0, SRCCOPY);
}

void DumpScreenState(StateDump& d) {
  d.Field("MeswiVisible", MeswiVisible ? 1 : 0);
  d.Field("MeswiTop", MeswiTop);
  d.Field("OutOfSheetDraws", OutOfSheetDraws);
}
