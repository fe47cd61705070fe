// The game's controls: one input sample per pass becomes the logical buttons (`Button`), the key
// flags of the hot keys and the pause trades (`KeyState`), and the pad's state.
#pragma once
#include <vector>

#include "core/numeric.h"
#include "platform/devices.h"

class StateDump;

// What the player does in one pass, from whatever source the run reads: the keys held (by their
// virtual-key codes) and the pad. Key-down and key-up events are the changes from one sample to
// the next.
struct InputSample {
  std::vector<Long> HeldKeys;
  bool PadPresent = false;
  Long PadX = 32768, PadY = 32768;  // 0..65535
  Long PadButtons = 0;              // bit n - 1: button number n
  bool PadLost = false;             // the pad in use went away just before this sample
};

extern Integer AxisX, AxisY;
extern Long JoyButtons;
extern SpecArray<Long, 0, 5> KeyButtonFlags;
extern Long JoyId;
extern Long JoyLeftLimit, JoyRightLimit, JoyUpLimit, JoyDownLimit;
extern Long JoyButtonCount;
extern SpecArray<Long, 1, 2> JoyButtonMask;

// The pad's axis thresholds, `margin` in from the ends of its 0..65535 travel.
void InitJoystick(Long margin);
void SetJoystickButtonMasks();
// Takes the pass's sample: the key handlers see what was pressed and released since the last one,
// then PollInput rebuilds the buttons. Losing the pad in use during play pauses the game.
void ApplyInputSample(const InputSample& sample);
// The buttons from the current sample; the shell calls it once at the start of every pass.
void PollInput();
// The main window's key handlers.
void KeyDown(Long key);
void KeyUp(Long key);
// The sample the pass is reading.
const InputSample& CurrentInputSample();

void ResetInputState();
void DumpInputState(StateDump& dump);
