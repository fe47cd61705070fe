/*
 * Implements the shared menu helpers: the fire guard counted in frames, two-pass shadowed labels
 * with their masks, cursor boxes, the grid and the blocking confirmation flash.
 */
#include "game/menu.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/system.h"
#include "platform/text.h"


int PressedMove(Integer less, Integer more) { return (FreshPress(more) ? 1 : 0) - (FreshPress(less) ? 1 : 0); }

// FrameMs 30 gives ceil(500 / 30) = 17 frames; FrameMs 0 is taken as 1, giving 500.
Integer ChoiceGuardFrames() { return static_cast<Integer>(std::ceil(500.0 / std::max<Integer>(FrameMs, 1))); }

bool ChoicePress(double& framesShown) {
  // Counting first means the first call sees 1, so with a guard of 17, fire counts from the 18th
  // frame.
  framesShown += 1;
  return framesShown > ChoiceGuardFrames() && FreshPress(ButtonFire);
}

void DrawLabel(Surface& surface, const std::string& text, const TextStyle& style, double x, double y) {
  // The shadow is printed first, so the coloured text lies over it.
  PrintText(surface, text, style.Size, style.Shadow, x + style.Dx, y + style.Dy, style.Italic);
  PrintText(surface, text, style.Size, style.Colour, x, y, style.Italic);
}

void DrawPanelLabel(Surface& picture, Surface& mask, const std::string& text, const TextStyle& style, double x,
                    double y) {
  DrawLabel(picture, text, style, x, y);
  PrintTextMask(mask, text, style.Size, x + style.Dx, y + style.Dy, style.Italic);
  PrintTextMask(mask, text, style.Size, x, y, style.Italic);
}

void DrawMenuBox(Surface& surface, double x1, double y1, double x2, double y2, int colour) {
  DrawBox(surface, x1, y1, x2, y2, PaletteColour(colour));
  DrawBox(surface, x1 - 1, y1 - 1, x2 + 1, y2 + 1, PaletteColour(colour));
}

void DrawMenuGrid(Surface& surface, int colour) {
  for (int v = 10; v <= 460; v += 30) {
    DrawLine(surface, v, 5, v, 470, PaletteColour(colour));
    DrawLine(surface, 5, v, 470, v, PaletteColour(colour));
  }
}

void ConfirmMenuChoice(double x1, double y1, double x2, double y2, int flashes, int topColour) {
  PlaySoundEffect(10);
  for (int i = 0; i < flashes; ++i) {
    // The flashes are drawn straight onto MSCREEN with a 10 ms pause each, so they block the
    // frame: 51 take at least 510 ms.
    DrawMenuBox(MSCREEN, x1, y1, x2, y2, RandomInt(9, topColour));
    WaitMs(10);
  }
}

void DrawShipCursor(Surface& surface, int ship, double x, double y) {
  DrawMaskedOrAnd(surface, x, y, 32, 32, PLG(ship), PLM(ship), 0, 0);
}
