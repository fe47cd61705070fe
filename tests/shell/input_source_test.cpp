// Scripts and replays as text, and the sample the shell takes from them once a pass.
#include <gtest/gtest.h>

#include "common/game_test.h"
#include "core/version.h"
#include "game/controls.h"
#include "game/state.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"

namespace {

using namespace std::string_literals;

// The comment line and the blank line give no step, so these eleven lines parse to eight steps.
// The step at tick 12 with nothing after it holds no keys, and two steps may share a tick.
TEST(InputScript, ParsesTicksKeysPadsMenusAndComments) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("# start\n\n0 z\n10 left up pad:0,65535,129\n11 padlost\n12\n"
                               "12 menu difficulty 3\n13 menu wait 40\n14 menu option music off\n15 menu quit\n",
                               script, error))
      << error;
  ASSERT_EQ(script.Steps.size(), 8u);
  EXPECT_FALSE(script.Replay);
  EXPECT_EQ(script.Steps[1].AtTick, 10);
  // Keys keep the order the line names them in: left, then up.
  EXPECT_EQ(script.Steps[1].Sample.HeldKeys, (std::vector<Long>{VK_LEFT, VK_UP}));
  EXPECT_TRUE(script.Steps[1].Sample.PadPresent);
  // The pad fields run x, y, buttons, so 65535 here is the y value and 129 the buttons.
  EXPECT_EQ(script.Steps[1].Sample.PadY, 65535);
  EXPECT_EQ(script.Steps[1].Sample.PadButtons, 129);
  EXPECT_TRUE(script.Steps[2].Sample.PadLost);
  EXPECT_TRUE(script.Steps[3].Sample.HeldKeys.empty());
  EXPECT_EQ(script.Steps[4].Menu, "difficulty 3");
  EXPECT_EQ(script.Steps[5].Menu, "wait 40");
  EXPECT_EQ(script.Steps[6].Menu, "option music off");
  EXPECT_EQ(script.Steps[7].Menu, "quit");
}

TEST(InputScript, ABadLineIsRefusedWithItsNumber) {
  struct Case {
    std::string Text;
    const char* Line;
  };
  // Each case breaks one rule: an unknown key, a tick that is not a number, a tick going back (10
  // then 5), a negative tick, a pad with two fields, a pad value above 65535, a difficulty of 7,
  // an unknown option, extra words after quit, and a NUL byte. The last case shows that the blank
  // line still counts toward the line number.
  for (Case c : {Case{"5 jump\n"s, "line 1"}, Case{"x z\n"s, "line 1"}, Case{"10 z\n5 z\n"s, "line 2"},
                 Case{"-1 z\n"s, "line 1"}, Case{"1 z\n2 pad:1,2\n"s, "line 2"}, Case{"1 pad:70000,0,0\n"s, "line 1"},
                 Case{"1 menu difficulty 7\n"s, "line 1"}, Case{"1 menu option speed on\n"s, "line 1"},
                 Case{"1 menu quit now\n"s, "line 1"}, Case{"1 z\n\n3 z\0\n"s, "line 3"}}) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.Text, script, error)) << c.Text;
    // rfind at position 0 only matches at the start, so this checks that the error begins with the
    // line number.
    EXPECT_EQ(error.rfind(c.Line, 0), 0u) << c.Text << " gave: " << error;
  }
}

// Sets every kind of header field so a round trip through text can be checked. Rank name 3 is
// full-width text ending in a full-width space, so names must survive without being trimmed or
// narrowed.
InputScript ARecording() {
  InputScript script;
  ReplayHeader h;
  h.Version = VersionText;
  h.Seed = 4242;
  h.Ticks = 900;
  h.StartArea = {3, 2, 1, 500};
  h.Spawns = {{20, 101, 2}};
  // The header carries options 0 to 20 and ranks 0 to 25; filling each with its own index makes a
  // shifted field show up as a wrong number.
  for (int i = 0; i <= 20; ++i) h.Saved.Options(i) = static_cast<Integer>(i);
  for (int i = 0; i <= 25; ++i) {
    h.Saved.RankScore(i) = 1000 * i;
    h.Saved.RankPilot(i) = static_cast<Integer>(i % 4);
    h.Saved.RankName(i) = i == 3 ? "ＡＢ　" : "NUMBER " + std::to_string(i);
  }
  script.Replay = h;
  ScriptStep keys;
  keys.AtTick = 5;
  keys.Sample.HeldKeys = {VK_Z, VK_SHIFT};
  keys.Sample.PadPresent = true;
  keys.Sample.PadX = 0;
  keys.Sample.PadButtons = 1;
  ScriptStep menu;
  menu.AtTick = 6;
  menu.Menu = "wait 40";
  script.Steps = {keys, menu};
  return script;
}

TEST(Replay, AHeaderAndItsStepsReadBackAsWritten) {
  const InputScript written = ARecording();
  const std::string text = InputScriptText(written);
  InputScript read;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, read, error)) << error << "\n" << text;
  ASSERT_TRUE(read.Replay);
  EXPECT_EQ(read.Replay->Seed, 4242u);
  EXPECT_EQ(read.Replay->Ticks, 900);
  EXPECT_EQ(read.Replay->StartArea, written.Replay->StartArea);
  EXPECT_EQ(read.Replay->Spawns, written.Replay->Spawns);
  EXPECT_EQ(read.Replay->Saved.Options(20), 20);
  EXPECT_EQ(read.Replay->Saved.RankScore(25), 25000);
  EXPECT_EQ(read.Replay->Saved.RankName(3), "ＡＢ　");
  // Writing the parsed copy again must give the same text byte for byte, not just the same fields.
  EXPECT_EQ(InputScriptText(read), text);
}

TEST(Replay, ADamagedOrForeignHeaderIsRefusedNamingTheLine) {
  const std::string text = InputScriptText(ARecording());
  struct Case {
    std::string From, To;
    const char* Says;
  };
  const std::string version = std::string("# version ") + VersionText;
  // Each case replaces the first match of From in the written text with To. The last case deletes
  // the ticks line outright, so its error names no line.
  for (const Case& c : {Case{version, "# version 0.0.1", "line 2: a replay of veltra 0.0.1"},
                        Case{"# seed 4242", "# seed many", "line 3: a damaged replay header line"},
                        Case{"# rank 7 7000 3 ", "# rank 7 7000 3 zz", "line "},
                        Case{"# start-area 3 2 1 500", "# start-area 30 2 1 500", "line "},
                        Case{"# options 0 1", "# options 0", "line "},
                        Case{"# ticks 900\n", "", "the replay's header needs one '# ticks' line"}}) {
    std::string damaged = text;
    const size_t at = damaged.find(c.From);
    ASSERT_NE(at, std::string::npos) << c.From;
    damaged.replace(at, c.From.size(), c.To);
    InputScript read;
    std::string error;
    EXPECT_FALSE(ParseInputScript(damaged, read, error)) << c.To;
    // Only the start of the error is checked; the two 'line ' cases accept any line number.
    EXPECT_EQ(error.rfind(c.Says, 0), 0u) << "gave: " << error;
  }
}

class Sampling : public LoggedTest {};

// Every screen of a pass reads the one sample the pass began with: a tap of one pass is seen all
// through that pass and gone in the next.
TEST_F(Sampling, OneSamplePerPass) {
  SceneNo = 3;  // a scene without a screen: only the shell's tail runs
  KeyState(0) = VK_Z;
  // One pass runs with tick 1's sample, in which z is held.
  RunPasses("1 z\n2\n", 1);
  EXPECT_EQ(Button(10), 1);
  // A second poll in the same pass gives back the pass's sample, not the live keys.
  PollInput();  // reading the buttons again in the same pass gives the same
  EXPECT_EQ(Button(10), 1);
  // The next pass takes tick 2's sample, which holds nothing, so the press is gone.
  RunOnePass();
  EXPECT_EQ(Button(10), 0);
  PollInput();
  EXPECT_EQ(Button(10), 0);
}

}  // namespace
