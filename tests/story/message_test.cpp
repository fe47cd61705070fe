// The message window: typing with the mark-up codes, wrapping, the wait cursor and the advance.
#include <string>
#include <vector>

#include "game/controls.h"
#include "platform/screens.h"
#include "platform/text.h"
#include "story/message.h"
#include "story/script.h"
#include "story/story_test.h"

namespace {

class MessageWindow : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ScriptStep() = 20;
  }
  // Calls until the window waits; the number of calls.
  int TypeOut(const std::string& text) {
    int calls = 0;
    while (MessagePhase() != 3 && calls < 1000) {
      TypeMessage(MESWI, text);
      ++calls;
    }
    return calls;
  }
  // Pixels of a colour inside a rectangle of the window.
  int Count(int x, int y, int w, int h, uint32_t colour) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += GetPixel(MESWI, i, j) == colour;
    return n;
  }
  int NotBackground(int x, int y, int w, int h) const {
    return w * h - Count(x, y, w, h, PaletteColour(1));
  }
  // One pass of the window: the buttons read afresh, as the shell does, then the step.
  void Frame(const std::string& text) {
    PollInput();
    TypeMessage(MESWI, text);
  }
};

std::string Repeat(const std::string& c, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += c;
  return s;
}

// The width of characters printed one by one.
int Width(const std::vector<std::string>& characters) {
  int w = 0;
  for (const std::string& c : characters) w += TextWidth(c, MessageTextSize, 0);
  return w;
}

TEST_F(MessageWindow, CodesTakeAFrameEachAndPrintNothing) {
  const int line = TextLineHeight(MessageTextSize);
  const struct {
    std::string Text;
    int Calls;  // start + one per character, code or not + the switch to waiting
    std::vector<std::string> LastLine;  // what the last line holds, after its indent
    int Lines;
    int Colour;
  } cases[] = {
      {"", 2, {}, 1, 15},
      {"K", 3, {}, 1, 15},
      {"あKい", 5, {"あ", "い"}, 1, 15},
      {"あ&い", 5, {"い"}, 2, 15},
      {"Bあ", 4, {"あ"}, 1, 11},
      {"BあWい", 6, {"あ", "い"}, 1, 15},
      {"B名前B&W言葉", 10, {"言", "葉"}, 2, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    MessagePhase() = 0;
    EXPECT_EQ(TypeOut(c.Text), c.Calls);
    EXPECT_EQ(MessageX, Width({" "}) + Width(c.LastLine));
    EXPECT_EQ(MessageY, (c.Lines - 1) * line);
    EXPECT_EQ(MessageColour, c.Colour);
  }
}

TEST_F(MessageWindow, NamesAreLightCyanAndWordsWhite) {
  MessagePhase() = 0;
  TypeOut("Bあ&Wあ");
  const int line = TextLineHeight(MessageTextSize);
  const int space = TextWidth(" ", MessageTextSize, 0), wide = TextWidth("あ", MessageTextSize, 0);
  EXPECT_GT(Count(space, 0, wide, line, PaletteColour(11)), 20);
  EXPECT_EQ(Count(space, 0, wide, line, PaletteColour(15)), 0);
  EXPECT_GT(Count(space, line, wide, line, PaletteColour(15)), 20);
  EXPECT_EQ(Count(space, line, wide, line, PaletteColour(11)), 0);
}

TEST_F(MessageWindow, OnlyCommaAndFullStopMayHangPastTheMargin) {
  const int space = TextWidth(" ", MessageTextSize, 0), line = TextLineHeight(MessageTextSize);
  const int wide = TextWidth("あ", MessageTextSize, 0);
  // Nineteen characters fill a line up to the margin; the twentieth decides.
  const std::string full = Repeat("あ", 19);
  ASSERT_LT(space + 19 * wide + 0.0, MESWI.Width - 10.0);
  ASSERT_GE(space + 20 * wide + 0.0, MESWI.Width - 10.0);
  const struct {
    std::string Last;
    bool Wraps;
  } cases[] = {{"、", false}, {"。", false}, {"い", true}, {"」", true}, {"！", true}, {"・", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Last);
    MessagePhase() = 0;
    TypeOut(full + c.Last);
    if (c.Wraps) {
      // A new line, indented by one space like a line after "&".
      EXPECT_EQ(MessageY, line);
      EXPECT_EQ(MessageX, space + TextWidth(c.Last, MessageTextSize, 0));
      EXPECT_GT(NotBackground(space, line, wide, line), 0);
    } else {
      EXPECT_EQ(MessageY, 0);
      EXPECT_EQ(MessageX, space + 19 * wide + TextWidth(c.Last, MessageTextSize, 0));
      EXPECT_EQ(NotBackground(0, line, MESWI.Width, line), 0);
    }
  }
}

TEST_F(MessageWindow, ThePressWhileTypingDoesNothingAndAHeldButtonAdvancesAsSoonAsATextIsOut) {
  MessagePhase() = 0;
  Hold("z");
  for (int i = 0; i < 4; ++i) Frame("あいう");  // start and three characters
  EXPECT_EQ(MessagePhase(), 2);
  Frame("あいう");  // nothing left: waiting from the next call
  EXPECT_EQ(MessagePhase(), 3);
  EXPECT_EQ(ScriptStep(), 20);
  Frame("あいう");  // the first waiting call sees the press
  EXPECT_EQ(ScriptStep(), 21);
  EXPECT_EQ(MessagePhase(), 0);
  EXPECT_EQ(Button(10), 0);
  EXPECT_EQ(ButtonPrev(10), 0);
  EXPECT_EQ(NotBackground(0, 0, MESWI.Width, MESWI.Height), 0);  // the window is cleared
  EXPECT_EQ(Sounds(), std::vector<int>{9});
  // Still held: the next message goes on as soon as it is out, too.
  while (MessagePhase() != 3) Frame("え");
  Frame("え");
  EXPECT_EQ(ScriptStep(), 22);
}

TEST_F(MessageWindow, AButtonHeldFromTheScreenBeforeNeedsAFreshPress) {
  MessagePhase() = 0;
  ButtonPrev(10) = 1;  // recorded as held by the screen that ran before
  Hold("z");
  while (MessagePhase() != 3) Frame("あ");
  for (int i = 0; i < 30; ++i) Frame("あ");
  EXPECT_EQ(ScriptStep(), 20);
  Hold("");
  Frame("あ");
  Hold("z");
  Frame("あ");
  EXPECT_EQ(ScriptStep(), 21);
}

TEST_F(MessageWindow, TheCursorShowsFilledForFiveFramesAndHollowForSix) {
  MessagePhase() = 0;
  TypeOut("あ");
  std::vector<int> lit;
  for (int frame = 0; frame < 33; ++frame) {
    TypeMessage(MESWI, "あ");
    lit.push_back(NotBackground(200, 105, 21, 21));
  }
  ASSERT_GT(lit[0], lit[5]);
  for (int frame = 0; frame < 33; ++frame) EXPECT_EQ(lit[frame], frame % 11 < 5 ? lit[0] : lit[5]) << frame;
}

}  // namespace
