#include "platform/devices.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "platform/dialogs.h"

namespace {

struct Pad {
  SDL_JoystickID Id;
  SDL_GameController* Controller;  // null for a classic joystick
  SDL_Joystick* Joystick;
};
// Connected pads in the order they came; the first one is in use.
std::vector<Pad> Pads;
bool PadLost = false;
// The keys as their events left them. A key pressed since the last reading reads as held even if
// already let go, so a quick tap is seen by one pass; a key pressed again whose release never came
// (the window lost the keyboard in between) reads as let go once, so its new press is a press.
std::set<SDL_Scancode> DownKeys, TappedKeys, RepressedKeys;

struct KeyRow {
  Long Key;
  SDL_Scancode Code, Other;
};
const KeyRow KeyRows[] = {
    {VK_LEFT, SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT},     {VK_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT},
    {VK_UP, SDL_SCANCODE_UP, SDL_SCANCODE_UP},           {VK_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN},
    {VK_Z, SDL_SCANCODE_Z, SDL_SCANCODE_Z},              {VK_SHIFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
    {VK_P, SDL_SCANCODE_P, SDL_SCANCODE_P},              {VK_W, SDL_SCANCODE_W, SDL_SCANCODE_W},
    {VK_S, SDL_SCANCODE_S, SDL_SCANCODE_S},              {VK_H, SDL_SCANCODE_H, SDL_SCANCODE_H},
    {VK_F1, SDL_SCANCODE_F1, SDL_SCANCODE_F1},           {VK_F2, SDL_SCANCODE_F2, SDL_SCANCODE_F2},
    {VK_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE},
};

// The controller's buttons in the order of PadButton.
const SDL_GameControllerButton ControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,
};

void AddPad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Pad& pad : Pads)
    if (pad.Id == id) return;
  if (SDL_IsGameController(deviceIndex)) {
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex))
      Pads.push_back({id, c, SDL_GameControllerGetJoystick(c)});
    return;
  }
  SDL_Joystick* j = SDL_JoystickOpen(deviceIndex);
  if (!j) return;
  if (SDL_JoystickNumAxes(j) < 2) {  // a device without a stick cannot steer
    SDL_JoystickClose(j);
    return;
  }
  Pads.push_back({id, nullptr, j});
}

void RemovePad(SDL_JoystickID id) {
  auto it = std::find_if(Pads.begin(), Pads.end(), [id](const Pad& p) { return p.Id == id; });
  if (it == Pads.end()) return;
  if (it == Pads.begin()) PadLost = true;
  if (it->Controller)
    SDL_GameControllerClose(it->Controller);
  else
    SDL_JoystickClose(it->Joystick);
  Pads.erase(it);
}

// An axis of -32768..32767 on 0..65535; a held D-pad direction pushes it to its end.
Long AxisOf(Sint16 stick, bool low, bool high) {
  if (low != high) return low ? 0 : 65535;
  return static_cast<Long>(stick) + 32768;
}

void ReadPad(const Pad& pad, DeviceReading& r) {
  r.PadPresent = true;
  if (SDL_GameController* c = pad.Controller) {
    auto held = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    r.PadX = AxisOf(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX), held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                    held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    r.PadY = AxisOf(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY), held(SDL_CONTROLLER_BUTTON_DPAD_UP),
                    held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    for (int i = 0; i < static_cast<int>(std::size(ControllerButtons)); ++i)
      if (held(ControllerButtons[i])) r.PadButtons |= static_cast<Long>(1u << i);
    return;
  }
  r.PadX = AxisOf(SDL_JoystickGetAxis(pad.Joystick, 0), false, false);
  r.PadY = AxisOf(SDL_JoystickGetAxis(pad.Joystick, 1), false, false);
  const int count = std::min(SDL_JoystickNumButtons(pad.Joystick), 32);
  for (int i = 0; i < count; ++i)
    if (SDL_JoystickGetButton(pad.Joystick, i)) r.PadButtons |= static_cast<Long>(1u << i);
}

}  // namespace

void OpenDevices() {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  // Pads already connected arrive as device-added events too; these are opened at once so that the
  // first reading sees them.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) AddPad(i);
}

void CloseDevices() {
  DownKeys.clear();
  TappedKeys.clear();
  RepressedKeys.clear();
  while (!Pads.empty()) RemovePad(Pads.back().Id);
  PadLost = false;
}

void HandleDeviceEvent(const SDL_Event& e, bool toGame) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED: AddPad(e.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: RemovePad(e.jdevice.which); break;
    case SDL_KEYDOWN:
      if (!toGame || e.key.repeat) break;
      if (!DownKeys.insert(e.key.keysym.scancode).second) RepressedKeys.insert(e.key.keysym.scancode);
      TappedKeys.insert(e.key.keysym.scancode);
      break;
    case SDL_KEYUP: DownKeys.erase(e.key.keysym.scancode); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) DownKeys.clear();
      break;
    default: break;
  }
}

DeviceReading ReadDevices() {
  DeviceReading r;
  auto held = [](SDL_Scancode code) {
    return (DownKeys.count(code) || TappedKeys.count(code)) && !RepressedKeys.count(code);
  };
  // While a menu or a dialog has the keyboard, the game's keys are up.
  if (!KeysToUi())
    for (const KeyRow& row : KeyRows)
      if (held(row.Code) || held(row.Other)) r.HeldKeys.push_back(row.Key);
  TappedKeys = std::exchange(RepressedKeys, {});
  if (!Pads.empty()) ReadPad(Pads.front(), r);
  r.PadLost = std::exchange(PadLost, false);
  return r;
}
