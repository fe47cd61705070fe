/*
 * Turns each pass's input sample into the game's controls. ApplyInputSample compares the new
 * sample with the last, sends key releases and then presses to a small table of hot keys that set
 * KeyState flags, keeps the sample, and calls PollInput. PollInput reads the pad axes as -1, 0 or
 * +1 against the limits from InitJoystick, lets the arrow keys override them, and sets fire and
 * pause from the keys in KeyState(0) and KeyState(3) or the pad masks. ResetInputState returns
 * everything to its start.
 */
#include "game/controls.h"

#include <algorithm>

#include "game/state.h"
#include "platform/dump.h"

Integer AxisX, AxisY;
Long JoyButtons;
SpecArray<Long, 0, 5> KeyButtonFlags;
Long JoyId = -1;
Long JoyLeftLimit, JoyRightLimit, JoyUpLimit, JoyDownLimit;
Long JoyButtonCount;
SpecArray<Long, 1, 2> JoyButtonMask;

namespace {

constexpr Long PadAxisMax = 65535;
constexpr Long PadButtonCount = 32;

InputSample Sample;
bool PauseForLostPad = false;

bool Held(const InputSample& s, Long key) { return std::find(s.HeldKeys.begin(), s.HeldKeys.end(), key) != s.HeldKeys.end(); }

// The key handlers' table: the first matching row acts.
struct KeyRow {
  Long Key;
  int Element;
  Long DownValue;
};
// Each row sets KeyState(Element) to DownValue while its key is held and to 0 on release. F1, F2
// and Escape share element 11: the last of them to change decides its value, and releasing any of
// them clears it.
const KeyRow KeyRows[] = {
    {VK_P, 9, 1}, {VK_W, 8, 1}, {VK_S, 5, 1}, {VK_H, 7, 1}, {VK_F1, 11, 2}, {VK_F2, 11, 5}, {VK_ESCAPE, 11, 3},
};

void HandleKey(Long key, bool down) {
  for (const KeyRow& row : KeyRows) {
    if (row.Key == key) {
      KeyState(row.Element) = down ? row.DownValue : 0;
      return;
    }
  }
}

}  // namespace

void InitJoystick(Long margin) {
  JoyLeftLimit = margin;
  JoyRightLimit = PadAxisMax - margin;
  JoyUpLimit = margin;
  JoyDownLimit = PadAxisMax - margin;
}

void SetJoystickButtonMasks() {
  for (int i = 0; i <= 1; ++i) {
    Integer v = Options(18 + i);
    // Options(18) and Options(19) hold a 1-based pad button number, 0 for none; 3, for example,
    // gives the mask 1 << 2 = 4.
    JoyButtonMask(i + 1) = v == 0 ? 0 : static_cast<Long>(1u << ((v - 1) & 31));
  }
}

void ApplyInputSample(const InputSample& next) {
  // Releases first, then presses, each in the order of the keys: as a keyboard's events come.
  for (Long key : Sample.HeldKeys)
    if (!Held(next, key)) KeyUp(key);
  for (Long key : next.HeldKeys)
    if (!Held(Sample, key)) KeyDown(key);
  // Recomputed from every sample, so the pause lasts only while the sample reports the loss.
  PauseForLostPad = next.PadLost && SceneNo == SceneGame;
  Sample = next;
  // A present pad is pad 0; -1 makes PollInput ignore the pad's axes and buttons.
  JoyId = Sample.PadPresent ? 0 : -1;
  JoyButtonCount = Sample.PadPresent ? PadButtonCount : 0;
  PollInput();
}

void PollInput() {
  // Everything is cleared first, so whatever is no longer held reads 0.
  Button.Fill(0);
  KeyButtonFlags.Fill(0);
  AxisX = AxisY = 0;
  JoyButtons = 0;
  if (JoyId >= 0) {
    // With a margin of 8000 the right limit is 57535: PadX 60000 reads +1, the centre 32768 reads
    // 0.
    AxisX = static_cast<Integer>((Sample.PadX > JoyRightLimit) - (Sample.PadX < JoyLeftLimit));
    AxisY = static_cast<Integer>((Sample.PadY > JoyDownLimit) - (Sample.PadY < JoyUpLimit));
    JoyButtons = Sample.PadButtons;
  }
  // The keyboard overrides an axis only when it gives a direction.
  int dx = Held(Sample, VK_RIGHT) - Held(Sample, VK_LEFT);
  if (dx != 0) AxisX = static_cast<Integer>(dx);
  int dy = Held(Sample, VK_DOWN) - Held(Sample, VK_UP);
  if (dy != 0) AxisY = static_cast<Integer>(dy);
  // KeyState(0) and KeyState(3) hold the key codes of fire and pause.
  if (Held(Sample, KeyState(0))) KeyButtonFlags(1) = 1;
  if (Held(Sample, KeyState(3))) KeyButtonFlags(4) = 8;
  // Direction buttons sit as on a numeric keypad: 4 left, 6 right, 8 up, 2 down.
  if (AxisX == -1) Button(4) = 1;
  if (AxisX == 1) Button(6) = 1;
  if (AxisY == -1) Button(8) = 1;
  if (AxisY == 1) Button(2) = 1;
  if (KeyButtonFlags(1) == 1 || (JoyButtonMask(1) & JoyButtons) != 0) Button(10) = 1;
  // A pad pulled out in the middle of play reads as a press of pause, so the game waits for it.
  if (KeyButtonFlags(4) == 8 || (JoyButtonMask(2) & JoyButtons) != 0 || PauseForLostPad) Button(11) = 1;
}

void KeyDown(Long key) { HandleKey(key, true); }
void KeyUp(Long key) { HandleKey(key, false); }

const InputSample& CurrentInputSample() { return Sample; }

void ResetInputState() {
  AxisX = AxisY = 0;
  JoyButtons = 0;
  KeyButtonFlags = {};
  JoyId = -1;
  JoyLeftLimit = JoyRightLimit = JoyUpLimit = JoyDownLimit = 0;
  JoyButtonCount = 0;
  JoyButtonMask = {};
  Sample = InputSample{};
  PauseForLostPad = false;
}

void DumpInputState(StateDump& d) {
  d.Field("AxisX", AxisX);
  d.Field("AxisY", AxisY);
  d.Field("JoyButtons", JoyButtons);
  d.Array("KeyButtonFlags", KeyButtonFlags);
  d.Field("JoyId", JoyId);
  d.Array("JoyButtonMask", JoyButtonMask);
}
