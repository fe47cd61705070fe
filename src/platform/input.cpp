/*
 * Turns the joystick and keyboard into the frame's logical buttons, kept in shared globals.
 * InitJoystick picks the first stick that answers and narrows its range by a margin into dead-zone
 * limits. SetJoystickButtonMasks maps two option values to stick button bits. PollInput clears
 * Button each frame and refills it from both devices, while KeyDown and KeyUp keep KeyState
 * current from window key events.
 */
#include "platform/input.h"

#include "game/state.h"
#include "platform/dump.h"

Integer AxisX, AxisY;
Long JoyButtons;
SpecArray<Long, 0, 5> KeyButtonFlags;
Long JoyId = -1;
Long JoyLeftLimit, JoyRightLimit, JoyUpLimit, JoyDownLimit;
Long JoyButtonCount;
SpecArray<Long, 1, 2> JoyButtonMask;

void InitJoystick(Long margin) {
  JoyId = -1;
  Long count = JoystickCount();
  if (count == 0) return;
  for (Long id = 0; id < count; ++id) {
    Long x, y, buttons;
    if (ReadJoystick(id, x, y, buttons)) {
      JoyId = id;
      break;
    }
  }
  if (JoyId < 0) return;
  Long xMin, xMax, yMin, yMax, buttons;
  if (!ReadJoystickCaps(JoyId, xMin, xMax, yMin, yMax, buttons)) {
    JoyId = -1;
    return;
  }
  // The margin moves each limit inward. For a stick reporting 0 to 65535 with margin 16384, only
  // readings below 16384 or above 49151 count as a direction.
  JoyLeftLimit = xMin + margin;
  JoyRightLimit = xMax - margin;
  JoyUpLimit = yMin + margin;
  JoyDownLimit = yMax - margin;
  JoyButtonCount = buttons;
}

void SetJoystickButtonMasks() {
  for (int i = 0; i <= 1; ++i) {
    Integer v = Options(18 + i);
    // An option of 0 gives no stick button. A value v selects bit (v - 1) & 31, so 1 is bit 0 and
    // 33 wraps back to bit 0.
    JoyButtonMask(i + 1) = v == 0 ? 0 : static_cast<Long>(1u << ((v - 1) & 31));
  }
}

void PollInput() {
  Button.Fill(0);
  KeyButtonFlags.Fill(0);
  AxisX = AxisY = 0;
  JoyButtons = 0;
  if (JoyId >= 0) {
    // A joystick that stops answering reads as centred with no button down, so an unplugged
    // stick does not steer the ship into a corner.
    Long x = 32768, y = 32768, buttons = 0;
    ReadJoystick(JoyId, x, y, buttons);
    // The two comparisons give -1, 0 or +1, so a reading between the limits is 0.
    AxisX = static_cast<Integer>((x > JoyRightLimit) - (x < JoyLeftLimit));
    AxisY = static_cast<Integer>((y > JoyDownLimit) - (y < JoyUpLimit));
    JoyButtons = buttons;
  }
  // The keyboard overrides an axis only when it gives a direction.
  int dx = KeyIsHeld(VK_RIGHT) - KeyIsHeld(VK_LEFT);
  if (dx != 0) AxisX = static_cast<Integer>(dx);
  int dy = KeyIsHeld(VK_DOWN) - KeyIsHeld(VK_UP);
  if (dy != 0) AxisY = static_cast<Integer>(dy);
  if (KeyIsHeld(KeyState(0))) KeyButtonFlags(1) = 1;
  if (KeyIsHeld(KeyState(3))) KeyButtonFlags(4) = 8;
  if (AxisX == -1) Button(4) = 1;
  if (AxisX == 1) Button(6) = 1;
  if (AxisY == -1) Button(8) = 1;
  if (AxisY == 1) Button(2) = 1;
  // A fire button is on when its key flag is set or the stick reports any bit of its mask. A zero
  // mask leaves only the key.
  if (KeyButtonFlags(1) == 1 || (JoyButtonMask(1) & JoyButtons) != 0) Button(10) = 1;
  if (KeyButtonFlags(4) == 8 || (JoyButtonMask(2) & JoyButtons) != 0) Button(11) = 1;
}

namespace {
// The key handlers' table: the first matching row acts.
struct KeyRow {
  Long Key;
  int Element;
  Long DownValue;
};
// A key sets one KeyState element to DownValue while down and to 0 on release. F1, F2 and Escape
// share element 11, so releasing any one clears it even while another is held.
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

void KeyDown(Long key) { HandleKey(key, true); }
void KeyUp(Long key) { HandleKey(key, false); }

// JoyId goes back to -1, so PollInput skips the stick until InitJoystick runs again.
void ResetInputState() {
  AxisX = AxisY = 0;
  JoyButtons = 0;
  KeyButtonFlags = {};
  JoyId = -1;
  JoyLeftLimit = JoyRightLimit = JoyUpLimit = JoyDownLimit = 0;
  JoyButtonCount = 0;
  JoyButtonMask = {};
}

void DumpInputState(StateDump& d) {
  d.Field("AxisX", AxisX);
  d.Field("AxisY", AxisY);
  d.Field("JoyButtons", JoyButtons);
  d.Array("KeyButtonFlags", KeyButtonFlags);
  d.Field("JoyId", JoyId);
  d.Array("JoyButtonMask", JoyButtonMask);
}
