/*
 * Drives the shell's main loop pass by pass from scripted input, with SceneNo set by hand, then
 * checks game variables, the saved data.dat and the event log. Before each test, the fixture
 * points the data folder at the test's own folder and runs StartUp. Scene 3 has no screen, so only
 * the shell's common tail runs there. The pacing test swaps a timed step into SceneTable and
 * restores it after.
 */
#include <gtest/gtest.h>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/files.h"
#include "game/controls.h"
#include "platform/event_log.h"
#include "shell/input_source.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "shell/startup.h"

namespace {

class MainLoop : public LoggedTest {
 protected:
  void SetUp() override {
    LoggedTest::SetUp();
    SetDataFolder(Folder);
    StartUp();
  }

  int Count(const std::string& text) {
    std::string log = LogText();
    int n = 0;
    // The search resumes one past each match, so overlapping matches are counted too.
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(MainLoop, PauseTradesNeedALifeAndRoomToGrow) {
  struct Case {
    const char* Keys;
    Integer Lives, Power, Shield;
    Integer LivesAfter, PowerAfter, ShieldAfter;
  };
  // Read as keys, lives, power, shield, then the expected lives, power and shield. With 1 life, "p
  // w" spends it and power goes from 2 to 3. With 0 lives, or power already at 3, nothing happens.
  // "s h" takes the shield from 3 to 5 for one life, but not when it is already 5. A lone "p" or
  // "h" does nothing.
  for (Case c : {Case{"p w", 1, 2, 0, 0, 3, 0}, Case{"p w", 0, 2, 0, 0, 2, 0}, Case{"p w", 2, 3, 0, 2, 3, 0},
                 Case{"p", 2, 0, 0, 2, 0, 0}, Case{"s h", 2, 0, 3, 1, 0, 5}, Case{"s h", 2, 0, 5, 2, 0, 5},
                 Case{"h", 2, 0, 0, 2, 0, 0}}) {
    SceneNo = 5;
    Lives = c.Lives;
    PowerLevel = c.Power;
    Shield = c.Shield;
    int sounds = Count("event=sound n=8");
    // The keys go down at tick 0 and come up at tick 3, over five passes; only a spent life plays
    // sound 8.
    RunPasses(std::string("0 ") + c.Keys + "\n3\n", 5);
    EXPECT_EQ(Lives, c.LivesAfter) << c.Keys << " with " << c.Lives << " lives";
    EXPECT_EQ(PowerLevel, c.PowerAfter) << c.Keys;
    EXPECT_EQ(Shield, c.ShieldAfter) << c.Keys;
    EXPECT_EQ(Count("event=sound n=8") - sounds, c.Lives != c.LivesAfter ? 1 : 0) << c.Keys;
    EXPECT_EQ(SceneNo, 5);
  }
}

TEST_F(MainLoop, EachTradePressCostsOneLife) {
  SceneNo = 5;
  Lives = 3;
  PowerLevel = 0;
  // Holding the keys from tick 0 to 4 is one press: one life spent, and power goes straight from 0
  // to 3.
  RunPasses("0 p w\n4\n", 8);
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(PowerLevel, 3);
  EXPECT_EQ(PlayStats(2), 1);
  Shield = 0;
  RunPasses("0 s h\n3\n5 s h\n7\n", 8);  // the second press finds the shield full
  EXPECT_EQ(Lives, 1);
  EXPECT_EQ(Shield, 5);
  EXPECT_EQ(PlayStats(3), 1);
  EXPECT_EQ(Count("event=sound n=8"), 2);
}

TEST_F(MainLoop, PauseResumesOnAFreshPressAndTheGameDoesNotSeeItAgain) {
  SceneNo = 5;
  // With the pause button already down, the shift held at tick 0 is not a fresh press, so the game
  // stays paused.
  ButtonPrev(11) = 1;  // the press that paused is still held
  RunPasses("0 shift\n", 3);
  EXPECT_EQ(SceneNo, 5);
  SceneStep game = SceneTable[0];
  // Emptying slot 0 keeps the game's own frame from running once the pause ends.
  SceneTable[0] = nullptr;  // the game frame is not part of this test
  RunPasses("1\n2 shift\n", 3);
  SceneTable[0] = game;
  EXPECT_EQ(SceneNo, 0);
  // The press that resumed stays recorded as held, so the game does not take it as a new press.
  EXPECT_EQ(ButtonPrev(11), 1);
}

TEST_F(MainLoop, HoldingF2SwitchesTheScreenModeOnce) {
  SceneNo = 3;  // no screen: only the common tail runs
  Integer mode = Options(16);
  // F2 held for twenty passes switches the mode once, not once per pass.
  RunPasses("0 f2\n", 20);
  EXPECT_EQ(Options(16), 1 - mode);
  EXPECT_EQ(Count("event=display mode=full"), 1);
  // A release at tick 1 and a new press at tick 2 switch the mode back.
  RunPasses("1\n2 f2\n3\n", 5);
  EXPECT_EQ(Options(16), mode);
}

TEST_F(MainLoop, F1ResetsToTheTitle) {
  SceneNo = 3;
  WorkDbl(0) = 7;
  SoundMute = 20;
  RunPasses("0 f1\n", 3);
  EXPECT_EQ(SceneNo, 1);
  EXPECT_EQ(WorkDbl(0), 0);
  EXPECT_EQ(SoundMute, 0);
  EXPECT_EQ(Count("event=wipe mode=0"), 1);
  EXPECT_EQ(Count("event=music n=0"), 1);
}

TEST_F(MainLoop, AnF1ReleasedBeforeTheNextPassDoesNothing) {
  SceneNo = 3;
  // Both changes land before the pass takes its sample, so the sample never sees F1.
  KeyDown(VK_F1);
  KeyUp(VK_F1);
  RunOnePass();
  EXPECT_EQ(SceneNo, 3);
}

TEST_F(MainLoop, EscapeSavesTheSettingsAndEnds) {
  SceneNo = 3;
  Difficulty = 1;
  FrameMs = 45;
  EXPECT_TRUE(RunPasses("2 esc\n", 10));
  EXPECT_EQ(Tick, 2);  // pressed in the second pass's sample, acted on at the end of that pass
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(SaveFile("data.dat"), bytes, 1000));
  ASSERT_EQ(bytes.size(), 42u);
  EXPECT_EQ(bytes[0], 1);   // difficulty
  EXPECT_EQ(bytes[12], 45); // frame time
}

TEST_F(MainLoop, AnUnknownSceneStillCountsFramesAndPaces) {
  SceneNo = 3;
  FrameCounter = 254;
  RunPasses("", 3);
  // The counter wraps at 256: 254, 255, 0, 1 over the three passes.
  EXPECT_EQ(FrameCounter, 1);
  EXPECT_EQ(SceneNo, 3);
}

// A pass lasts FrameMs + 1 ms whenever it had to wait, and slower passes do not wait.
TEST_F(MainLoop, PacingOnTheVirtualClock) {
  struct Case {
    Integer FrameMs;
    Long StepMs;  // time the scene step itself takes
    Long PassMs;
  };
  // The lambda captures nothing so it can be stored in SceneTable, and it reads this static
  // instead.
  static Long stepMs = 0;
  SceneTable[3] = [] { SleepMs(stepMs); };
  // A step shorter than FrameMs waits, and the pass takes FrameMs + 1: 30 and 0 give 31, and 30
  // and 29 also give 31. A step of FrameMs or longer does not wait: 30 and 30 give 30, and 30 and
  // 45 give 45. With FrameMs 0, an instant step still takes 1 ms.
  for (Case c : {Case{30, 0, 31}, Case{0, 0, 1}, Case{30, 30, 30}, Case{30, 45, 45}, Case{0, 5, 5}, Case{30, 29, 31}}) {
    FrameMs = c.FrameMs;
    stepMs = c.StepMs;
    SceneNo = 3;
    Long start = ClockMs();
    RunOnePass();
    EXPECT_EQ(ClockMs() - start, c.PassMs) << "FrameMs " << c.FrameMs << ", step " << c.StepMs;
  }
  // Clears the timed step so later tests find scene 3 empty again.
  SceneTable[3] = nullptr;
}

}  // namespace
