// The player's devices as the platform sees them: keys held, and the pad (a game controller SDL
// knows, or failing that a classic joystick). The game turns a reading into its buttons.
#pragma once
#include <vector>

#include "core/numeric.h"

union SDL_Event;

// Virtual-key codes of the keys the game reads.
enum VirtualKey : Long {
  VK_SHIFT = 16, VK_ESCAPE = 27, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_H = 72, VK_P = 80, VK_S = 83, VK_W = 87, VK_Z = 90, VK_F1 = 112, VK_F2 = 113,
};

// A game controller's buttons as button numbers 1..11, in this fixed order (button n is bit n - 1
// of `PadButtons`). A classic joystick's button i is button number i + 1.
enum PadButton : int {
  PadSouth = 1, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadBack, PadStart,
  PadLeftStick, PadRightStick, PadGuide,
};

struct DeviceReading {
  // Keys held now, and keys pressed since the last reading even if already released, so a quick
  // tap is seen by one pass.
  std::vector<Long> HeldKeys;
  bool PadPresent = false;
  Long PadX = 32768, PadY = 32768;  // 0..65535, centre 32768: the stick, or the D-pad at its ends
  Long PadButtons = 0;
  bool PadLost = false;  // the pad in use went away since the last reading
};

// Takes a reading and starts the next (clears the taps and the loss).
DeviceReading ReadDevices();

// The platform's side.
void OpenDevices();
void CloseDevices();
// Key and pad events from the message pump; `toGame` is false while the menus have the keys.
void HandleDeviceEvent(const SDL_Event& e, bool toGame);
