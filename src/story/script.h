// The story scripts: numbered steps read from the texts in assets/story, the story picture and the
// pieces every story screen shares (set-up, skip, closing).
//
// A step is a message (a speaker or narration, optionally with a picture, typed in the message
// window until the player advances to the next step number), an action (pictures, music, sounds,
// wipes, then a jump) or a branch (on the pilot, the route or the difficulty). The format of the
// texts is described in assets/story/README.md.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/numeric.h"

// The current step of a story screen, in WorkDbl(0); 0 before the screen has started.
double& ScriptStep();
// The portrait the pilot is shown with in the final-area story, in WorkDbl(5).
double& PilotPortrait();

// Pilots 1..3: the name on a speaker's line and the full name.
const std::string& PilotName(Integer pilot);
const std::string& PilotFullName(Integer pilot);

enum Mood { MoodNormal, MoodDetermined, MoodSurprised, MoodWeary };
// The pilot's own portrait for a mood.
Integer MoodPortrait(Integer pilot, Mood mood);

// A portrait as a script names it: a number (0 none), or the pilot's portrait for a mood, or the
// pilot's portrait last shown.
constexpr int LastPilotPortrait = -1;
constexpr int PilotMood(Mood mood) { return -2 - mood; }

struct StoryPicture {
  int Background = 0;  // 0 black, 1..19 a story background, 20 or more: the picture area as it is
  int Left = 0;
  int Right = 0;
};

struct ScriptLine {
  bool Present = false;
  std::string Speaker;  // "" narration, "*" the pilot
  std::string Text;     // may hold {name} and {fullname}, the pilot's names
};

struct ScriptOp {
  enum Kind { Picture, Draw, Music, Sound, Wipe } Op;
  int Value = 0;  // music, sound or wipe number
  StoryPicture Shown;
};

struct BranchTest {
  enum Kind { Pilot, Route, Difficulty } On;
  int Value = 0;
  int Next = 0;
};

struct ScriptStepRec {
  enum Kind { Message, Action, Branch } Is = Action;
  int Line = 0;  // line of the script text, for messages about it
  // A message: the line for every pilot (0) or a pilot's own (1..3), and the picture.
  bool HasPicture = false;
  StoryPicture Shown;
  std::array<ScriptLine, 4> Lines;
  // An action: its operations in order, then the next step.
  std::vector<ScriptOp> Ops;
  int Next = 0;
  // A branch: tests in order; a later true test overrides an earlier one.
  std::vector<BranchTest> Tests;
};

struct StoryScript {
  std::map<int, ScriptStepRec> Steps;
};

// The text without the spaces, tabs and carriage returns around it.
std::string Trim(const std::string& text);
// Replaces every `what` in `text` with `with` (the names a text stands for).
void ReplaceAll(std::string& text, const std::string& what, const std::string& with);

// Reads a script text; false with the line and the reason when it is malformed.
bool ParseScript(const std::string& text, StoryScript& script, std::string& error);

enum class ScriptId { Prologue, FinalStory, Ending, Hints };
// The scripts compiled into the program, read on first use.
const StoryScript& Script(ScriptId id);
// Their texts and file names (for tests and messages).
const char* ScriptText(ScriptId id);
const char* ScriptName(ScriptId id);

// How a spoken line is put into the window: the prologue and the final-area story give the name a
// line of its own with "B" + name + "B&W" + words and keep the name in MessageText(0); the endings
// store "B" + name + "W&" + words. Narration is the words alone.
enum class SpokenForm { NameThenBreak, NameInline };

// The line of a message step for a pilot (the pilot's own if it has one), or nullptr.
const ScriptLine* LineFor(const ScriptStepRec& step, Integer pilot);
// The speaker's name and the window text of a message step for a pilot.
std::string SpeakerOf(const ScriptLine& line, Integer pilot);
std::string WindowText(const ScriptLine& line, Integer pilot, SpokenForm form);
// A portrait of a script resolved for the pilot; a mood stores the portrait in PilotPortrait().
int ResolvePortrait(int portrait, Integer pilot);

// Runs the step ScriptStep() of a script, if it has one: a message step types, an action or branch
// step acts and moves on.
void RunScriptStep(const StoryScript& script, Integer pilot, Integer route, SpokenForm form);

// Composes the story picture on MASTER(0) and copies it to DISPLAY. The left portrait is mirrored.
// The two spare arguments are ignored.
void DrawStoryPicture(int background, int left, int leftSpare, int right, int rightSpare);
// Shows DISPLAY on the visible picture.
void PresentFrame();

// Step 0 of a story screen: empties the enemy, bullet and effect pools and WorkInt, clears the
// visible picture, draws the message frame and shows the message window.
void BeginStoryScreen();
// Hides and clears the message window and clears WorkInt.
void EndStoryWindow();
// The closing of a screen: the window hidden, a wipe to black, then the screen's leaving step.
void CloseStoryScreen(int leaveStep);
// The skip: while the step is from 1 up to the skip limit, holding the second button jumps to the
// limit. `consume` clears the button, so the message window's step later in the pass does not
// take the same press.
void SkipToLimit(int limit, bool consume);
