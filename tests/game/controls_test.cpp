/*
 * Tests how scripted input samples become the game's button, axis and key state. The Input fixture
 * fills an InputSample with held keys and a pad's axes and buttons, then passes it to
 * ApplyInputSample; each test then reads Button, AxisX, KeyState, KeyButtonFlags and JoyId. Next
 * lives as long as the fixture, so a pad plugged once stays in every later sample until a test
 * resets Next. SetUp puts Z in key slot 0 and Shift in slot 3, and sets up the joystick before
 * each test.
 */
#include <gtest/gtest.h>

#include "common/game_test.h"
#include "game/state.h"
#include "game/controls.h"

namespace {

class Input : public GameTest {
 protected:
  // Kept between Hold calls, so pad fields set by PlugJoystick stay in every later sample until
  // they are changed or Next is reset.
  InputSample Next;
  // The keys of the next sample; it takes the pad as last plugged.
  void Hold(std::vector<Long> keys) {
    Next.HeldKeys = std::move(keys);
    ApplyInputSample(Next);
  }
  // Only fills Next; nothing reaches the game until the following Hold applies the sample.
  void PlugJoystick(Long x, Long y, Long buttons) {
    Next.PadPresent = true;
    Next.PadX = x;
    Next.PadY = y;
    Next.PadButtons = buttons;
  }
  void SetUp() override {
    GameTest::SetUp();
    KeyState(0) = VK_Z;
    KeyState(3) = VK_SHIFT;
    // 16384 is the distance the axis test below expects from the centre 32768: x 16383 reads left
    // and 16384 does not, 49152 reads right and 49151 does not.
    InitJoystick(16384);
  }
};

TEST_F(Input, KeyboardOverridesTheJoystickOnlyWhenItGivesADirection) {
  struct Case {
    std::vector<Long> Keys;
    Long JoyX;
    Integer AxisX;
  };
  const Long right = 65535, centre = 32768;
  // Left and right held together give no direction, so the joystick's right still counts (1); left
  // alone overrides it (-1); with the stick centred, both keys held cancel to 0.
  for (const Case& c : {Case{{VK_LEFT, VK_RIGHT}, right, 1}, Case{{VK_LEFT}, right, -1}, Case{{}, right, 1},
                        Case{{VK_RIGHT}, centre, 1}, Case{{}, centre, 0}, Case{{VK_LEFT, VK_RIGHT}, centre, 0}}) {
    PlugJoystick(c.JoyX, centre, 0);
    Hold(c.Keys);
    EXPECT_EQ(AxisX, c.AxisX) << "joystick x " << c.JoyX << ", " << c.Keys.size() << " keys";
    // Buttons 6 and 4 follow the final axis, so a key override also changes which direction button
    // is lit.
    EXPECT_EQ(Button(6), c.AxisX == 1);
    EXPECT_EQ(Button(4), c.AxisX == -1);
  }
}

TEST_F(Input, AxisThresholdsLieAQuarterOfTheTravelFromTheCentre) {
  struct Case {
    Long X, Y;
    int Left, Right, Up, Down;
  };
  // The first four cases straddle both thresholds on x; the last two also check y, where 49152
  // lights button 2 and 0 lights button 8.
  for (Case c : {Case{16383, 32768, 1, 0, 0, 0}, Case{16384, 32768, 0, 0, 0, 0}, Case{49151, 32768, 0, 0, 0, 0},
                 Case{49152, 49152, 0, 1, 0, 1}, Case{32768, 0, 0, 0, 1, 0}}) {
    PlugJoystick(c.X, c.Y, 0);
    Hold({});
    EXPECT_EQ(Button(4), c.Left) << c.X << "," << c.Y;
    EXPECT_EQ(Button(6), c.Right) << c.X << "," << c.Y;
    EXPECT_EQ(Button(8), c.Up) << c.X << "," << c.Y;
    EXPECT_EQ(Button(2), c.Down) << c.X << "," << c.Y;
  }
}

TEST_F(Input, JoystickButtonNumbersBecomeMaskBits) {
  struct Case {
    Integer FireOption, PauseOption;
    Long Pressed;
    Integer Fire, Pause;
  };
  // An option n selects mask bit n-1. Fire option 3 matches pressed value 4, pause option 2
  // matches 2, and fire option 1 matches 1. Option 0 selects nothing, even with all sixteen
  // buttons pressed.
  for (Case c : {Case{3, 2, 4, 1, 0}, Case{3, 2, 2, 0, 1}, Case{0, 2, 1, 0, 0}, Case{1, 0, 1, 1, 0},
                 Case{0, 0, 0xFFFF, 0, 0}}) {
    Options(18) = c.FireOption;
    Options(19) = c.PauseOption;
    SetJoystickButtonMasks();
    PlugJoystick(32768, 32768, c.Pressed);
    Hold({});
    EXPECT_EQ(Button(10), c.Fire) << "fire option " << c.FireOption << " buttons " << c.Pressed;
    EXPECT_EQ(Button(11), c.Pause) << "pause option " << c.PauseOption << " buttons " << c.Pressed;
  }
  // The last case set the fire option to 0, so mask 1 is the one that option controls and it ends
  // empty.
  EXPECT_EQ(JoyButtonMask(1), 0);
}

TEST_F(Input, FireAndPauseKeysAndNoJoystick) {
  Hold({VK_Z, VK_SHIFT, VK_UP});
  // Nothing plugged a pad in this test, so no joystick is selected.
  EXPECT_EQ(JoyId, -1);
  EXPECT_EQ(Button(10), 1);
  EXPECT_EQ(Button(11), 1);
  EXPECT_EQ(Button(8), 1);
  EXPECT_EQ(KeyButtonFlags(1), 1);
  EXPECT_EQ(KeyButtonFlags(4), 8);
  Hold({});
  EXPECT_EQ(Button(10) + Button(11) + Button(8), 0);
}

TEST_F(Input, APadLostInPlayPausesAndOnlyThere) {
  struct Case {
    Integer Scene;
    Integer Pause;
  };
  // One case runs in play and one on the title, so losing the pad pauses only in SceneGame.
  for (Case c : {Case{SceneGame, 1}, Case{SceneTitle, 0}}) {
    SceneNo = c.Scene;
    PlugJoystick(0, 32768, 0);
    Hold({});
    EXPECT_EQ(JoyId, 0);
    EXPECT_EQ(Button(4), 1) << "the pushed stick steers";
    // Starts a fresh sample, so the lost-pad pass carries no present pad or axes from the earlier
    // plug.
    Next = InputSample{};
    Next.PadLost = true;
    Hold({});
    EXPECT_EQ(JoyId, -1);
    EXPECT_EQ(Button(4), 0) << "a pad that is gone steers nothing";
    EXPECT_EQ(Button(11), c.Pause) << "scene " << c.Scene;
    // The next sample has no loss, and the test checks that the pause does not repeat.
    Next.PadLost = false;
    Hold({});
    EXPECT_EQ(Button(11), 0) << "the pause press lasts one pass";
  }
}

TEST_F(Input, KeyEventsComeFromTheChangesBetweenSamples) {
  // P and W set elements 9 and 8 when first pressed. Releasing W clears 8, but P stays set while
  // it is held.
  Hold({VK_P, VK_W});
  EXPECT_EQ(KeyState(9), 1);
  EXPECT_EQ(KeyState(8), 1);
  Hold({VK_P});
  EXPECT_EQ(KeyState(9), 1);
  EXPECT_EQ(KeyState(8), 0);
  KeyState(9) = 0;  // a trade takes the flag; a key still held does not set it again
  Hold({VK_P});
  EXPECT_EQ(KeyState(9), 0);
  Hold({VK_F2});
  EXPECT_EQ(KeyState(11), 5);
  Hold({});
  EXPECT_EQ(KeyState(11), 0);
}

TEST_F(Input, KeyHandlersSetAndClearTheirFlags) {
  struct Case {
    Long Key;
    int Element;
    Long Down;
  };
  // Each handler key sets its own element to its value on KeyDown, and KeyUp returns it to 0. F1,
  // F2 and Escape share element 11 with values 2, 5 and 3.
  for (Case c : {Case{VK_P, 9, 1}, Case{VK_W, 8, 1}, Case{VK_S, 5, 1}, Case{VK_H, 7, 1}, Case{VK_F1, 11, 2},
                 Case{VK_F2, 11, 5}, Case{VK_ESCAPE, 11, 3}}) {
    KeyDown(c.Key);
    EXPECT_EQ(KeyState(c.Element), c.Down) << "key " << c.Key;
    KeyUp(c.Key);
    EXPECT_EQ(KeyState(c.Element), 0) << "key " << c.Key;
  }
  KeyDown(VK_Z);  // not a handler key
  for (int i = 4; i <= 20; ++i) EXPECT_EQ(KeyState(i), 0);
}

}  // namespace
