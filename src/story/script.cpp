/*
 * Reads the story scripts into numbered steps and runs one step per frame. ParseScript feeds each
 * unindented line to ParseStep, which tells an action, message or branch by its shape, and each
 * indented line to ParsePilotLine, which adds a pilot's own line to the step parsed last. Script
 * parses each compiled-in text once, caches it and aborts on a malformed one. RunScriptStep looks
 * up ScriptStep() every frame: a message types until the window's advance adds 1 to it, an action
 * runs its ops and jumps, and a branch jumps only on a matching test. Pictures are composed on
 * MASTER(0), copied to DISPLAY and, by PresentFrame, to MSCREEN.
 */
#include "story/script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "enemies/state.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "story/message.h"
#include "story/texts.h"

// Shared with the message window, which adds 1 on the advance, so after a message at step 40 the
// screen runs step 41.
double& ScriptStep() { return WorkDbl(0); }
// Kept as a double and read back through Nearest in ResolvePortrait.
double& PilotPortrait() { return WorkDbl(5); }

namespace {

const Surface& StoryBackground(int n) { return PictureImage(PictureFamily::STORY, n); }

const SpecArray<std::string, 1, 3> PilotNames = {{"ショウ", "ステイシア", "サガン"}};
const SpecArray<std::string, 1, 3> PilotFullNames = {{"ショウ・エゼナブル", "ステイシア・スン", "サガン・ブルダーク"}};

// The pilots' portraits by mood (normal, determined, surprised, weary).
constexpr Integer MoodPortraits[4][3] = {{1, 2, 3}, {14, 21, 16}, {15, 22, 17}, {1, 25, 3}};
const char* const MoodNames[4] = {"normal", "determined", "surprised", "weary"};

std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, separator)) parts.push_back(Trim(part));
  return parts;
}

// The whole string must be a number in -32768..32767; "" and "12x" fail.
bool ToNumber(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -32768 || v > 32767) return false;
  out = static_cast<int>(v);
  return true;
}

// "*" gives LastPilotPortrait, "*weary" gives PilotMood(MoodWeary) = -5, any other "*" word fails,
// and a plain number must be 0 or more.
bool ParsePortrait(const std::string& s, int& out) {
  if (s == "*") {
    out = LastPilotPortrait;
    return true;
  }
  if (!s.empty() && s[0] == '*') {
    for (int m = 0; m < 4; ++m)
      if (s.substr(1) == MoodNames[m]) {
        out = PilotMood(static_cast<Mood>(m));
        return true;
      }
    return false;
  }
  return ToNumber(s, out) && out >= 0;
}

// "BG LEFT RIGHT"
bool ParsePicture(const std::string& s, StoryPicture& out) {
  std::istringstream in(s);
  std::string bg, left, right, extra;
  // Exactly three words; a fourth is an error.
  if (!(in >> bg >> left >> right) || (in >> extra)) return false;
  return ToNumber(bg, out.Background) && ParsePortrait(left, out.Left) && ParsePortrait(right, out.Right);
}

// "NEXT" after "->"
bool ParseJump(const std::string& s, int& next) { return ToNumber(Trim(s), next) && next > 0; }

bool ParseAction(const std::string& rest, ScriptStepRec& step, std::string& why) {
  // Everything before the arrow is operations separated by ";", e.g. "picture 3 1 *; music 13 ->
  // 20" gives two ops and Next 20; a rest of only "-> 20" gives none.
  size_t arrow = rest.find("->");
  if (arrow == std::string::npos || !ParseJump(rest.substr(arrow + 2), step.Next))
    return why = "an action ends with -> and the next step", false;
  step.Is = ScriptStepRec::Action;
  std::string ops = Trim(rest.substr(0, arrow));
  if (ops.empty()) return true;
  for (const std::string& text : Split(ops, ';')) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    std::string args;
    std::getline(in, args);
    ScriptOp op{};
    if (word == "picture" || word == "draw") {
      op.Op = word == "picture" ? ScriptOp::Picture : ScriptOp::Draw;
      if (!ParsePicture(args, op.Shown)) return why = "a picture is BACKGROUND LEFT RIGHT: " + text, false;
    } else if (word == "music" || word == "sound" || word == "wipe") {
      op.Op = word == "music" ? ScriptOp::Music : word == "sound" ? ScriptOp::Sound : ScriptOp::Wipe;
      // Music, sound and wipe need one number of 0 or more.
      if (!ToNumber(Trim(args), op.Value) || op.Value < 0) return why = "a number is missing: " + text, false;
    } else {
      return why = "unknown action: " + text, false;
    }
    step.Ops.push_back(op);
  }
  return true;
}

bool ParseBranch(const std::string& rest, ScriptStepRec& step, std::string& why) {
  step.Is = ScriptStepRec::Branch;
  // Each test separated by "|" has the form "pilot 2 -> 40": exactly a kind and a value before the
  // arrow.
  for (const std::string& text : Split(rest, '|')) {
    size_t arrow = text.find("->");
    std::istringstream in(text.substr(0, arrow == std::string::npos ? text.size() : arrow));
    std::string on, value, extra;
    BranchTest test{};
    if (arrow == std::string::npos || !(in >> on >> value) || (in >> extra) || !ToNumber(value, test.Value) ||
        !ParseJump(text.substr(arrow + 2), test.Next))
      return why = "a branch test is pilot|route|difficulty VALUE -> NEXT: " + text, false;
    if (on == "pilot")
      test.On = BranchTest::Pilot;
    else if (on == "route")
      test.On = BranchTest::Route;
    else if (on == "difficulty")
      test.On = BranchTest::Difficulty;
    else
      return why = "unknown branch test: " + text, false;
    step.Tests.push_back(test);
  }
  return true;
}

// "[SPEAKER] [[BG LEFT RIGHT]]: TEXT"; an empty TEXT is given per pilot on the lines that follow.
bool ParseMessage(const std::string& rest, ScriptStepRec& step, std::string& why) {
  step.Is = ScriptStepRec::Message;
  size_t colon = rest.find(':');
  std::string head = rest.substr(0, colon);
  // The bracketed picture may stand anywhere before the colon and is cut out before the speaker is
  // trimmed, so "* [5 *normal 0]: text" gives speaker "*" and background 5.
  size_t open = head.find('['), close = head.find(']');
  if (open != std::string::npos) {
    if (close == std::string::npos || close < open || !ParsePicture(head.substr(open + 1, close - open - 1), step.Shown))
      return why = "a picture is [BACKGROUND LEFT RIGHT]", false;
    step.HasPicture = true;
    head = head.substr(0, open) + head.substr(close + 1);
  }
  ScriptLine& line = step.Lines[0];
  line.Speaker = Trim(head);
  // Only the first colon splits, so the text may hold colons and the speaker may not.
  line.Text = Trim(rest.substr(colon + 1));
  // An empty text leaves the general line absent; the pilot lines under it must then supply the
  // text, which ParseScript checks at the end.
  line.Present = !line.Text.empty();
  return true;
}

// "  P[ SPEAKER]: TEXT", a pilot's own line of the message step above.
bool ParsePilotLine(const std::string& text, ScriptStepRec& step, std::string& why) {
  size_t colon = text.find(':');
  // Before the colon: the pilot number, then an optional speaker.
  std::istringstream head(text.substr(0, colon == std::string::npos ? 0 : colon));
  std::string pilot, speaker;
  int p = 0;
  if (step.Is != ScriptStepRec::Message || colon == std::string::npos || !(head >> pilot) || !ToNumber(pilot, p) ||
      p < 1 || p > 3)
    return why = "a pilot's line is PILOT[ SPEAKER]: TEXT under a message step", false;
  std::getline(head, speaker);
  ScriptLine& line = step.Lines[p];
  if (line.Present) return why = "pilot " + pilot + " has two lines", false;
  line.Present = true;
  // Without a speaker of its own the pilot's line takes the step's, already set when the step was
  // parsed.
  line.Speaker = Trim(speaker).empty() ? step.Lines[0].Speaker : Trim(speaker);
  line.Text = Trim(text.substr(colon + 1));
  if (line.Text.empty()) return why = "a pilot's line has no text", false;
  return true;
}

bool ParseStep(const std::string& text, int lineNo, StoryScript& script, ScriptStepRec*& last, std::string& why) {
  // The step number is the leading digits: "120 -> 130" gives 120 and the rest "-> 130".
  size_t digits = text.find_first_not_of("0123456789");
  int number = 0;
  // A line without leading digits passes ToNumber an empty string and fails.
  if (!ToNumber(text.substr(0, digits), number)) return why = "a step starts with its number", false;
  if (script.Steps.count(number)) return why = "step " + std::to_string(number) + " is written twice", false;
  std::string rest = Trim(digits == std::string::npos ? "" : text.substr(digits));
  ScriptStepRec step;
  step.Line = lineNo;
  bool ok;
  // A leading arrow means an action, any colon a message, a leading pilot, route or difficulty a
  // branch; anything else is read as an action.
  if (rest.rfind("->", 0) == 0)
    ok = ParseAction(rest, step, why);
  else if (rest.find(':') != std::string::npos)
    ok = ParseMessage(rest, step, why);
  else if (rest.rfind("pilot", 0) == 0 || rest.rfind("route", 0) == 0 || rest.rfind("difficulty", 0) == 0)
    ok = ParseBranch(rest, step, why);
  else
    ok = ParseAction(rest, step, why);
  if (!ok) return false;
  // Elements of a std::map keep their addresses as steps are added, so `last` stays valid for the
  // pilot lines that follow.
  last = &(script.Steps[number] = step);
  return true;
}

}  // namespace

bool ParseScript(const std::string& text, StoryScript& script, std::string& error) {
  script = {};
  std::istringstream in(text);
  std::string raw;
  ScriptStepRec* last = nullptr;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::string why;
    // Indentation of the raw line decides; an indented line with no step before it leaves `why`
    // empty, giving the fallback message.
    bool ok = (raw[0] == ' ' || raw[0] == '\t') ? last && ParsePilotLine(line, *last, why)
                                                : ParseStep(line, lineNo, script, last, why);
    if (!ok) {
      error = "line " + std::to_string(lineNo) + ": " + (why.empty() ? "a pilot's line needs a step above" : why);
      return false;
    }
  }
  // Only now can a message step be judged, once all its pilot lines are read.
  for (const auto& [number, step] : script.Steps) {
    bool anyLine = false;
    for (const ScriptLine& l : step.Lines) anyLine = anyLine || l.Present;
    if (step.Is == ScriptStepRec::Message && !anyLine) {
      error = "line " + std::to_string(step.Line) + ": step " + std::to_string(number) + " has no text";
      return false;
    }
  }
  return true;
}

const char* ScriptText(ScriptId id) {
  switch (id) {
    case ScriptId::Prologue: return PrologueText;
    case ScriptId::FinalStory: return FinalStoryText;
    case ScriptId::Ending: return EndingText;
    case ScriptId::Hints: return HintsText;
  }
  return "";
}

const char* ScriptName(ScriptId id) {
  switch (id) {
    case ScriptId::Prologue: return "prologue.txt";
    case ScriptId::FinalStory: return "final_story.txt";
    case ScriptId::Ending: return "ending.txt";
    case ScriptId::Hints: return "hints.txt";
  }
  return "";
}

const StoryScript& Script(ScriptId id) {
  // The cache entry is made before parsing; a failed parse aborts, so a half-read script is never
  // returned.
  static std::map<ScriptId, StoryScript> read;
  auto found = read.find(id);
  if (found != read.end()) return found->second;
  StoryScript& script = read[id];
  std::string error;
  if (!ParseScript(ScriptText(id), script, error)) {
    // The texts are compiled in and checked by the tests, so this is a fault of the build.
    std::fprintf(stderr, "veltra: assets/story/%s, %s\n", ScriptName(id), error.c_str());
    std::abort();
  }
  return script;
}

const std::string& PilotName(Integer pilot) { return PilotNames(pilot); }
const std::string& PilotFullName(Integer pilot) { return PilotFullNames(pilot); }

Integer MoodPortrait(Integer pilot, Mood mood) {
  // Indexed by mood, then pilot: pilot 2 determined reads MoodPortraits[1][1].
  if (pilot < 1 || pilot > 3) IndexOutOfRange("pilot", pilot, 1, 3);
  return MoodPortraits[mood][pilot - 1];
}

const ScriptLine* LineFor(const ScriptStepRec& step, Integer pilot) {
  // A pilot's own line wins over the general one; nullptr only when neither is present.
  if (pilot >= 1 && pilot <= 3 && step.Lines[pilot].Present) return &step.Lines[pilot];
  return step.Lines[0].Present ? &step.Lines[0] : nullptr;
}

std::string Trim(const std::string& text) {
  size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  // "  a b \r" gives "a b".
  return text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so `with` is never searched again even if it
  // contains `what`.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

std::string SpeakerOf(const ScriptLine& line, Integer pilot) {
  return line.Speaker == "*" ? PilotName(pilot) : line.Speaker;
}

std::string WindowText(const ScriptLine& line, Integer pilot, SpokenForm form) {
  std::string words = line.Text;
  ReplaceAll(words, "{fullname}", PilotFullName(pilot));
  ReplaceAll(words, "{name}", PilotName(pilot));
  std::string speaker = SpeakerOf(line, pilot);
  if (speaker.empty()) return words;
  // Speaker "A" and words "hi" give "BAB&Whi" for NameThenBreak and "BAW&hi" for NameInline.
  return "B" + speaker + (form == SpokenForm::NameThenBreak ? "B&W" : "W&") + words;
}

int ResolvePortrait(int portrait, Integer pilot) {
  // Non-negative numbers pass through; -1 reuses the stored portrait; any other negative is a
  // mood, -2 - portrait, so -5 is mood 3, and is stored for later "*".
  if (portrait >= 0) return portrait;
  if (portrait != LastPilotPortrait) PilotPortrait() = MoodPortrait(pilot, static_cast<Mood>(-2 - portrait));
  return Nearest(PilotPortrait());
}

namespace {

void Show(const StoryPicture& p, Integer pilot) {
  DrawStoryPicture(p.Background, ResolvePortrait(p.Left, pilot), 0, ResolvePortrait(p.Right, pilot), 0);
}

void RunMessage(const ScriptStepRec& step, Integer pilot, SpokenForm form) {
  const ScriptLine* line = LineFor(step, pilot);
  if (!line) return;  // no line for this pilot: the step waits for the skip
  // The bare name stays in MessageText(0) for NameThenBreak.
  if (form == SpokenForm::NameThenBreak) MessageText(0) = SpeakerOf(*line, pilot);
  if (step.HasPicture) {
    Show(step.Shown, pilot);
    // RunMessage runs every frame, so a step with a picture redraws and presents it on each frame
    // it types or waits.
    PresentFrame();
  }
  MessageText(1) = WindowText(*line, pilot, form);
  TypeMessage(MESWI, MessageText(1));
}

void RunAction(const ScriptStepRec& step, Integer pilot) {
  for (const ScriptOp& op : step.Ops) {
    switch (op.Op) {
      case ScriptOp::Picture:
        Show(op.Shown, pilot);
        PresentFrame();
        break;
      case ScriptOp::Draw: Show(op.Shown, pilot); break;
      case ScriptOp::Music: SelectMusic(static_cast<Integer>(op.Value)); break;
      case ScriptOp::Sound: PlaySoundEffect(static_cast<Integer>(op.Value)); break;
      case ScriptOp::Wipe: ScreenWipe(op.Value); break;
    }
  }
  // The jump is taken on the same frame as all the operations.
  ScriptStep() = step.Next;
}

void RunBranch(const ScriptStepRec& step, Integer pilot, Integer route) {
  for (const BranchTest& test : step.Tests) {
    Integer value = test.On == BranchTest::Pilot ? pilot : test.On == BranchTest::Route ? route : Difficulty;
    // Every test is checked; with no match ScriptStep stays and the branch runs again next frame,
    // leaving the screen to the skip.
    if (value == test.Value) ScriptStep() = test.Next;
  }
}

}  // namespace

void RunScriptStep(const StoryScript& script, Integer pilot, Integer route, SpokenForm form) {
  auto found = script.Steps.find(Nearest(ScriptStep()));
  // A step number with no entry does nothing here; the scene's own cases, such as its skip limit,
  // handle those.
  if (found == script.Steps.end()) return;
  const ScriptStepRec& step = found->second;
  switch (step.Is) {
    case ScriptStepRec::Message: RunMessage(step, pilot, form); break;
    case ScriptStepRec::Action: RunAction(step, pilot); break;
    case ScriptStepRec::Branch: RunBranch(step, pilot, route); break;
  }
}

void DrawStoryPicture(int background, int left, int, int right, int) {
  Surface& canvas = MASTER(0);
  const uint32_t white = PaletteColour(15);
  // 0 or less paints black, 1..19 copies that background, 20 or more keeps the picture area as it
  // is and only redraws its border.
  if (background <= 0) {
    FillBox(canvas, 30, 50, 450, 270, PaletteColour(0));
  } else {
    if (background < 20) BitBlt(canvas, 30, 50, 420, 220, StoryBackground(background), 0, 0, SRCCOPY);
    DrawBox(canvas, 30, 50, 450, 270, white);
  }
  if (left > 0) {
    // The negative width mirrors the portrait, with 190 as its right edge, so it fills 40..190.
    StretchBlt(canvas, 190, 115, -150, 150, FACE(left), 0, 0, 150, 150, SRCCOPY);
    DrawBox(canvas, 40, 115, 190, 264, white);
  }
  if (right > 0) {
    BitBlt(canvas, 290, 115, 150, 150, FACE(right), 0, 0, SRCCOPY);
    DrawBox(canvas, 290, 115, 440, 264, white);
  }
  BitBlt(DISPLAY, 0, 0, 480, 480, canvas, 0, 0, SRCCOPY);
}

void PresentFrame() {
  ClearSurface(MSCREEN);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
}

void BeginStoryScreen() {
  // Emptying the pools stops anything left from play being drawn or moved under the story.
  for (EnemyRec& e : Enemies) e.InUse = 0;
  for (EnemyShotRec& b : EnemyShots) b.InUse = 0;
  for (EffectRec& e : Effects) e.InUse = 0;
  WorkInt = {};
  ClearSurface(MSCREEN);
  DrawMessageFrame();
  ClearSurface(MESWI);
  MeswiVisible = true;
}

void EndStoryWindow() {
  MeswiVisible = false;
  ClearSurface(MESWI);
  WorkInt = {};
}

void CloseStoryScreen(int leaveStep) {
  EndStoryWindow();
  ScreenWipe(0);
  ScriptStep() = leaveStep;
}

void SkipToLimit(int limit, bool consume) {
  // Step 0, before the screen starts, and steps at or past the limit are left alone; only a
  // Button(11) value of exactly 1 skips.
  if (ScriptStep() < 1 || ScriptStep() >= limit) return;
  if (Button(11) != 1) return;
  ScriptStep() = limit;
  if (consume) Button(11) = 0;
}
