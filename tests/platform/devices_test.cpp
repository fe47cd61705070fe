// A game controller plugged in while the game runs, played and pulled out, with SDL's virtual
// joystick standing in for the pad.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/devices.h"

namespace {

// Each test starts SDL with no subsystems, lets OpenDevices set up input and reads once before any
// pad exists, so every pad is plugged in while the game runs.
class Pads : public ::testing::Test {
 protected:
  void SetUp() override {
    // Joystick events are delivered even though the test has no focused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(0), 0);
    OpenDevices();
    ReadDevices();
  }
  void TearDown() override {
    CloseDevices();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // The events the message pump would hand on.
  static void Pump() {
    // Virtual joystick changes reach the event queue only on an update, so without this call
    // HandleDeviceEvent would see nothing.
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleDeviceEvent(e, true);
  }
  // Plugs in a pad SDL maps as a game controller: its button i is controller button i.
  int Plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // The new device index, or a negative value with SDL_GetError saying why.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    Pump();
    // The test opens its own handle only to set buttons and axes; the game learns of the pad
    // through the events pumped above.
    Pad = SDL_JoystickOpen(index);
    return index;
  }
  SDL_Joystick* Pad = nullptr;
};

TEST_F(Pads, EachControllerButtonHasItsNumberAndTheDPadSteers) {
  Plug();
  ASSERT_NE(Pad, nullptr);
  DeviceReading idle = ReadDevices();
  ASSERT_TRUE(idle.PadPresent) << "a pad plugged in while the game runs works at once";
  EXPECT_EQ(idle.PadButtons, 0);
  EXPECT_EQ(idle.PadX, 32768);
  struct Case {
    SDL_GameControllerButton Button;
    int Number;
  };
  for (Case c : {Case{SDL_CONTROLLER_BUTTON_A, PadSouth}, Case{SDL_CONTROLLER_BUTTON_B, PadEast},
                 Case{SDL_CONTROLLER_BUTTON_X, PadWest}, Case{SDL_CONTROLLER_BUTTON_Y, PadNorth},
                 Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder},
                 Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder}, Case{SDL_CONTROLLER_BUTTON_BACK, PadBack},
                 Case{SDL_CONTROLLER_BUTTON_START, PadStart}, Case{SDL_CONTROLLER_BUTTON_GUIDE, PadGuide}}) {
    SDL_JoystickSetVirtualButton(Pad, c.Button, 1);
    Pump();
    // Each button sets one bit, at its number minus one: number 1 gives 1, number 3 gives 4.
    EXPECT_EQ(ReadDevices().PadButtons, 1 << (c.Number - 1)) << "controller button " << c.Button;
    SDL_JoystickSetVirtualButton(Pad, c.Button, 0);
    Pump();
  }
  struct Steer {
    SDL_GameControllerButton Button;
    Long X, Y;
  };
  // Axes read 0 to 65535 with 32768 as centre; each d-pad direction drives one axis to an end and
  // leaves the other centred.
  for (Steer s : {Steer{SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 32768}, Steer{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 65535, 32768},
                  Steer{SDL_CONTROLLER_BUTTON_DPAD_UP, 32768, 0}, Steer{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 32768, 65535}}) {
    SDL_JoystickSetVirtualButton(Pad, s.Button, 1);
    Pump();
    const DeviceReading r = ReadDevices();
    EXPECT_EQ(r.PadX, s.X) << "d-pad " << s.Button;
    EXPECT_EQ(r.PadY, s.Y) << "d-pad " << s.Button;
    SDL_JoystickSetVirtualButton(Pad, s.Button, 0);
    Pump();
  }
  // A stick at its minimum, -32768, reads as 0.
  SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  Pump();
  EXPECT_EQ(ReadDevices().PadX, 0) << "the left stick steers";
}

TEST_F(Pads, PullingOutThePadInUseIsReportedOnce) {
  const int index = Plug();
  ASSERT_TRUE(ReadDevices().PadPresent);
  // The test's own handle is closed before the virtual pad is detached.
  SDL_JoystickClose(Pad);
  SDL_JoystickDetachVirtual(index);
  Pump();
  const DeviceReading gone = ReadDevices();
  EXPECT_FALSE(gone.PadPresent);
  EXPECT_TRUE(gone.PadLost);
  // PadLost is true on the first reading after removal and false on the next.
  EXPECT_FALSE(ReadDevices().PadLost);
}

}  // namespace
