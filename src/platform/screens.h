// The window's drawing surfaces.
#pragma once
#include "core/numeric.h"
#include "platform/surface.h"

extern Surface MSCREEN;   // the visible game picture, 480 x 480
extern Surface DISPLAY;   // the back buffer every screen draws on
extern Surface HATBG;     // terrain mask of the visible near layer
extern SpecArray<Surface, 0, 2> MASTER;  // background layer canvases, 544 x 544
extern Surface MESWI;     // the story's message window, 419 x 129
extern bool MeswiVisible;
extern int MeswiTop;      // top of MESWI in the picture (301, or 307 in a shake)

// The picture the player sees: MSCREEN with the message window over it while it is shown.
void ComposeVisiblePicture(Surface& out);

// Sizes and clears every surface as the main window's load does.
void CreateScreens();
void DumpScreenState(class StateDump& dump);
