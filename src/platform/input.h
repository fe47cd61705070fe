// Keyboard and joystick: the logical buttons of the frame and the raw key flags.
#pragma once
#include "game/numeric.h"

class StateDump;

// Virtual-key codes of the keys the game reads.
enum VirtualKey : Long {
  VK_SHIFT = 16, VK_ESCAPE = 27, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_H = 72, VK_P = 80, VK_S = 83, VK_W = 87, VK_Z = 90, VK_F1 = 112, VK_F2 = 113,
};

extern Integer AxisX, AxisY;
extern Long JoyButtons;
extern SpecArray<Long, 0, 5> KeyButtonFlags;
extern Long JoyId;
extern Long JoyLeftLimit, JoyRightLimit, JoyUpLimit, JoyDownLimit;
extern Long JoyButtonCount;
extern SpecArray<Long, 1, 2> JoyButtonMask;

void InitJoystick(Long margin);
void SetJoystickButtonMasks();
void PollInput();
// The main window's key handlers.
void KeyDown(Long key);
void KeyUp(Long key);

// What the platform reports about the devices (a scripted run supplies its own).
bool KeyIsHeld(Long key);
Long JoystickCount();
bool ReadJoystick(Long id, Long& x, Long& y, Long& buttons);
bool ReadJoystickCaps(Long id, Long& xMin, Long& xMax, Long& yMin, Long& yMax, Long& buttons);

void ResetInputState();
void DumpInputState(StateDump& dump);
