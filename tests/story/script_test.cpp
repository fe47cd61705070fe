// The story scripts as written: they read, every jump lands, every message has words for each pilot
// who can reach it, the lines the story must say are there word for word, and every message fits
// the window with its lines broken by hand.
#include <algorithm>
#include <cctype>
#include <set>

#include "platform/screens.h"
#include "platform/text.h"
#include "story/message.h"
#include "story/script.h"
#include "story/story_test.h"

namespace {

struct ScriptCase {
  ScriptId Id;
  std::set<int> Closing;  // the steps the screen's code runs itself
  SpokenForm Form;
};

const ScriptCase AllScripts[] = {
    {ScriptId::Prologue, {490}, SpokenForm::NameThenBreak},
    {ScriptId::FinalStory, {949}, SpokenForm::NameThenBreak},
    {ScriptId::Ending, {949}, SpokenForm::NameInline},
    {ScriptId::Hints, {490}, SpokenForm::NameThenBreak},
};

// Where each screen's code enters its script, by pilot and route.
std::vector<int> Entries(ScriptId id, int pilot, int route) {
  switch (id) {
    case ScriptId::Prologue: return {std::vector<int>{9, 150, 300}[pilot - 1]};
    case ScriptId::FinalStory: return {10};
    case ScriptId::Ending: return {std::vector<int>{50, 300, 600}[route]};
    case ScriptId::Hints: return {100, 110, 120, 130, 140, 150, 200, 210, 220};
  }
  return {};
}

// The steps a pilot reaches on a route at a difficulty, in no particular order.
std::set<int> Reached(const ScriptCase& c, int pilot, int route, int difficulty) {
  const StoryScript& script = Script(c.Id);
  std::set<int> seen;
  std::vector<int> open = Entries(c.Id, pilot, route);
  while (!open.empty()) {
    int n = open.back();
    open.pop_back();
    if (c.Closing.count(n) || !seen.insert(n).second) continue;
    auto found = script.Steps.find(n);
    if (found == script.Steps.end()) {
      ADD_FAILURE() << ScriptName(c.Id) << ": step " << n << " is reached but not written";
      continue;
    }
    const ScriptStepRec& step = found->second;
    if (step.Is == ScriptStepRec::Message) {
      open.push_back(n + 1);
    } else if (step.Is == ScriptStepRec::Action) {
      open.push_back(step.Next);
    } else {
      int next = n;  // a branch with no true test stays
      for (const BranchTest& t : step.Tests) {
        int value = t.On == BranchTest::Pilot ? pilot : t.On == BranchTest::Route ? route : difficulty;
        if (value == t.Value) next = t.Next;
      }
      EXPECT_NE(next, n) << ScriptName(c.Id) << ": the branch at " << n << " leads nowhere for pilot " << pilot;
      open.push_back(next);
    }
  }
  return seen;
}

class Scripts : public StoryTest {};

TEST_F(Scripts, EveryScriptReadsAndEveryStepWrittenIsReachedWithWordsForItsPilot) {
  for (const ScriptCase& c : AllScripts) {
    SCOPED_TRACE(ScriptName(c.Id));
    StoryScript script;
    std::string error;
    ASSERT_TRUE(ParseScript(ScriptText(c.Id), script, error)) << error;
    std::set<int> everReached;
    for (int pilot = 1; pilot <= 3; ++pilot)
      for (int route = 0; route <= 2; ++route)
        for (int difficulty = 0; difficulty <= 4; ++difficulty)
          for (int n : Reached(c, pilot, route, difficulty)) {
            everReached.insert(n);
            const ScriptStepRec& step = script.Steps.at(n);
            if (step.Is == ScriptStepRec::Message) {
              EXPECT_NE(LineFor(step, static_cast<Integer>(pilot)), nullptr)
                  << "step " << n << " has nothing to say for pilot " << pilot;
            }
          }
    for (const auto& [n, step] : script.Steps) EXPECT_TRUE(everReached.count(n)) << "step " << n << " is never reached";
  }
}

TEST_F(Scripts, MalformedLinesAreReportedWithTheirLine) {
  const struct {
    const char* Text;
    const char* Error;
  } cases[] = {
      {"10 ウォン [0 4]: やあ", "line 1: a picture is [BACKGROUND LEFT RIGHT]"},
      {"10 music 1", "line 1: an action ends with -> and the next step"},
      {"10 pilot 4 -> 11 | flavour 1 -> 12", "line 1: unknown branch test: flavour 1 -> 12"},
      {"10 jump 3 -> 11", "line 1: unknown action: jump 3"},
      {"10 * [0 0 *angry]:", "line 1: a picture is [BACKGROUND LEFT RIGHT]"},
      {"# a comment\n10 *:\n  4: words", "line 3: a pilot's line is PILOT[ SPEAKER]: TEXT under a message step"},
      {"10 *:\n11 -> 12", "line 1: step 10 has no text"},
      {"10: a\n10: b", "line 2: step 10 is written twice"},
  };
  for (const auto& c : cases) {
    StoryScript script;
    std::string error;
    EXPECT_FALSE(ParseScript(c.Text, script, error)) << c.Text;
    EXPECT_EQ(error, c.Error) << c.Text;
  }
}

// The words of a text without its line breaks, which are placed by hand to fit the window.
std::string Unbroken(std::string text) {
  std::erase(text, '&');
  return text;
}

TEST_F(Scripts, TheStoryKeepsItsFixedWords) {
  const struct {
    ScriptId Id;
    int Step, Pilot;
    SpokenForm Form;
    const char* Text;
  } cases[] = {
      {ScriptId::Prologue, 9, 1, SpokenForm::NameThenBreak,
       "BショウWは、宇宙を中心に活動するB冒険家Wである。&資金を提供してくれるスポンサー、BウォンWに呼ばれ、"
       "彼の会社へ向かった。"},
      {ScriptId::Prologue, 11, 1, SpokenForm::NameThenBreak, "BウォンB&Wよく来てくれた、ショウ君。"},
      {ScriptId::Prologue, 150, 2, SpokenForm::NameThenBreak, "ララー国という、小さな王国がある。&その国は、今、B財政難Wに陥っていた。"},
      {ScriptId::Prologue, 50, 3, SpokenForm::NameThenBreak, "そして、大会当日・・・・"},
      {ScriptId::FinalStory, 11, 2, SpokenForm::NameThenBreak, "BニーナB&WBステイシア・スンW選手の優勝です。"},
      {ScriptId::FinalStory, 15, 1, SpokenForm::NameThenBreak, "BショウB&W何！？"},
      {ScriptId::FinalStory, 15, 2, SpokenForm::NameThenBreak, "BステイシアB&Wえっ？"},
      {ScriptId::FinalStory, 15, 3, SpokenForm::NameThenBreak, "BサガンB&W何だと？"},
      {ScriptId::FinalStory, 801, 1, SpokenForm::NameThenBreak, "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ・・・・・"},
      {ScriptId::Ending, 52, 3, SpokenForm::NameInline, "BサガンW&ハハハハハ、これで俺は英雄だぜ。"},
      {ScriptId::Ending, 145, 1, SpokenForm::NameInline, "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ・・・・・・・"},
      {ScriptId::Ending, 313, 3, SpokenForm::NameInline, "そして・・・"},
      {ScriptId::Ending, 415, 1, SpokenForm::NameInline, "BショウW&えっ？"},
      {ScriptId::Ending, 669, 3, SpokenForm::NameInline, "そして・・・・"},
      {ScriptId::Ending, 715, 1, SpokenForm::NameInline, "BショウW&未知なる宇宙が私を呼んでいる！！"},
  };
  for (const auto& c : cases) {
    const ScriptStepRec& step = Script(c.Id).Steps.at(c.Step);
    const ScriptLine* line = LineFor(step, static_cast<Integer>(c.Pilot));
    ASSERT_NE(line, nullptr) << c.Step;
    EXPECT_EQ(Unbroken(WindowText(*line, static_cast<Integer>(c.Pilot), c.Form)), Unbroken(c.Text))
        << ScriptName(c.Id) << " " << c.Step;
  }
  // The prologue's first narrations start each pilot's story, the hints begin with their fixed words.
  const struct {
    int Step;
    const char* Start;
  } hints[] = {
      {100, "各コースを制覇したなら、キャラ選択画面で、BＥＤＩＴW出現ニャ！"},
      {110, "その他のコースを選択してみて！違う結末が待っているわよ～"},
      {130, "チャージショットの倍率は、最高B１０倍Wまであるニャ！！"},
  };
  for (const auto& h : hints)
    EXPECT_EQ(Unbroken(Script(ScriptId::Hints).Steps.at(h.Step).Lines[0].Text).rfind(h.Start, 0), 0u) << h.Step;
}

// Types a message to its end in the window; the lowest line's top, the widest line's end, and the
// text with "|" wherever the window broke a line by itself.
void TypeOut(const std::string& text, double& lastLineTop, double& widest, std::string& breaks) {
  MessagePhase() = 0;
  widest = 0;
  breaks.clear();
  for (int frame = 0; frame < 1000 && MessagePhase() != 3; ++frame) {
    const double top = MessageY;
    const Integer at = MessageCursor();
    const bool typing = MessagePhase() == 2 && at <= CharacterCount(text);
    TypeMessage(MESWI, text);
    widest = std::max(widest, MessageX);
    if (!typing) continue;
    const std::string c = CharacterAt(text, at);
    if (MessageY > top && c != "&") breaks += "|";
    breaks += c;
  }
  lastLineTop = MessageY;
}

TEST_F(Scripts, EveryMessageFitsTheWindowAboveTheCursorAndUsesOnlyItsCodes) {
  const int lineHeight = TextLineHeight(MessageTextSize);
  int checked = 0;
  for (const ScriptCase& c : AllScripts) {
    for (const auto& [n, step] : Script(c.Id).Steps) {
      if (step.Is != ScriptStepRec::Message) continue;
      for (int pilot = 1; pilot <= 3; ++pilot) {
        const ScriptLine* line = LineFor(step, static_cast<Integer>(pilot));
        if (!line) continue;
        std::string text = WindowText(*line, static_cast<Integer>(pilot), c.Form);
        SCOPED_TRACE(std::string(ScriptName(c.Id)) + " step " + std::to_string(n) + ": " + text);
        double top = 0, widest = 0;
        std::string breaks;
        TypeOut(text, top, widest, breaks);
        ++checked;
        // Every line is broken by hand ("&"), where the words allow: the window's own break falls
        // wherever the margin is, in the middle of a word.
        EXPECT_EQ(breaks.find('|'), std::string::npos) << breaks;
        // Five lines at most: the wait cursor stands in the sixth, from 105 down.
        EXPECT_LE(top + lineHeight, 105);
        // Only a closing "、" or "。" may hang past the margin, and it shows its mark.
        EXPECT_LE(widest, MESWI.Width + 10);
        // Half-width letters other than the codes would vanish or change the colour.
        for (char ch : text) EXPECT_TRUE(!std::isalpha(static_cast<unsigned char>(ch)) || ch == 'B' || ch == 'W' || ch == 'K');
        // Every light-cyan stretch ends, so no words are left coloured by mistake.
        size_t lastCyan = text.rfind('B');
        if (lastCyan != std::string::npos) {
          EXPECT_NE(text.find('W', lastCyan), std::string::npos);
        }
        EXPECT_EQ(text.find("{"), std::string::npos);
      }
    }
  }
  EXPECT_GT(checked, 400);
}

}  // namespace
