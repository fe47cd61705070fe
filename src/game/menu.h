// What every menu screen shares: cursor moves, labels with their shadows, and the flashing
// confirmation of a choice (fresh presses are beside the buttons, in game/state.h).
#pragma once
#include <string>

#include "core/numeric.h"
#include "game/state.h"
#include "platform/surface.h"

// The direction up, down, left and right, each button with its move on one axis.
constexpr Integer ButtonUp = 8, ButtonDown = 2, ButtonLeft = 4, ButtonRight = 6, ButtonFire = 10;
// The move asked on one axis this frame: +1 for a fresh press of `more`, -1 of `less`, 0 for
// neither or both.
int PressedMove(Integer less, Integer more);

// Fire mashed on from play must not choose: the game-over wait and the screens of choices that
// follow it take fire only after their first half second, and then only a press begun after it.
// The half second is counted in frames at the frame time (the main loop spends at least 1 ms on a
// frame), so a replay keeps its choices.
Integer ChoiceGuardFrames();
// Once a frame, with the fire button recorded every frame: counts the frame in `framesShown` and
// tells whether fire was freshly pressed past the first half second.
bool ChoicePress(double& framesShown);

// Moves `value` by `move` unless the result would leave lo..hi; true when it moved.
template <typename T>
bool MoveWithin(T& value, int move, int lo, int hi) {
  const double next = static_cast<double>(value) + move;
  if (move == 0 || next < lo || next > hi) return false;
  value = static_cast<T>(next);
  return true;
}
// Moves `value` by `move`, from hi on to lo and from lo back to hi.
template <typename T>
void MoveWrapping(T& value, int move, int lo, int hi) {
  const int span = hi - lo + 1;
  value = static_cast<T>(lo + ((static_cast<int>(value) - lo + move) % span + span) % span);
}

// How a label is printed: twice, first (Dx, Dy) pixels away in the shadow colour, then in place.
struct TextStyle {
  int Size;
  int Colour;
  int Shadow;
  int Dx = 2;
  int Dy = 2;
  int Italic = 1;
};
void DrawLabel(Surface& surface, const std::string& text, const TextStyle& style, double x, double y);
// The same label laid on a black picture and its white mask (the near-layer canvases under a
// menu): the picture gets the colours, the mask black wherever the label touches.
void DrawPanelLabel(Surface& picture, Surface& mask, const std::string& text, const TextStyle& style, double x,
                    double y);

// A menu's cursor box (x1, y1)-(x2, y2), two pixels wide: the box and the one just outside it, so
// it stands out against the framed pictures it surrounds.
void DrawMenuBox(Surface& surface, double x1, double y1, double x2, double y2, int colour);
// The dark grid behind the menu screens, in palette colour `colour`.
void DrawMenuGrid(Surface& surface, int colour);

// The confirmation of a choice: effect 10, then the cursor box (x1, y1)-(x2, y2) flashes
// `flashes` times in random colours 9..`topColour`, 10 ms each, on the visible picture.
void ConfirmMenuChoice(double x1, double y1, double x2, double y2, int flashes = 51, int topColour = 15);

// The 32 x 32 ship `ship` (1..4), level, as a menu cursor.
void DrawShipCursor(Surface& surface, int ship, double x, double y);
