#include "game/autopilot.h"

#include <algorithm>
#include <string>

#include "game/autopilot_plan.h"
#include "game/state.h"
#include "persist/files.h"
#include "persist/ranking.h"
#include "game/controls.h"

namespace {

bool Active = false;
AutopilotStyle Style = AutopilotStyle::Sharp;
uint32_t Generator = 1;
Integer ChosenPilot = 1, ChosenCourse = 0;
// Set once the pilot has been in its game; back on the title it then leaves.
bool PlayedGame = false;
std::vector<Long> LastKeys;

// The screen as the pilot last saw it, and for how many passes it has stayed so.
struct ScreenView {
  Integer Scene = -1;
  double Step = -1;
  bool NamePending = false;
  bool operator==(const ScreenView&) const = default;
};
ScreenView Seen;
int SeenFor = 0;

// The fire button's rhythm: passes since the last press began.
int SincePress = 0;
int NextPressAfter = 0;
// The human pilot's favourite spot drifts: an offset from the middle, and when it next changes.
double SwayX = 0;
int SwayFor = 0;

// Story screens whose step has not moved for this long are waiting for the skip button.
constexpr int StallTicks = 300;
// A human pilot's finger stays on the fire button for two passes.
constexpr int HumanPressTicks = 2;

// The pilot's own generator (xorshift32), so the game's random draws stay the game's.
uint32_t NextRandom() {
  Generator ^= Generator << 13;
  Generator ^= Generator >> 17;
  Generator ^= Generator << 5;
  return Generator;
}
int RandomBelow(int n) { return static_cast<int>(NextRandom() % static_cast<uint32_t>(n)); }

int NoticeTicks() { return Style == AutopilotStyle::Human ? 8 : 0; }

bool WasHeld(Long key) { return std::ranges::find(LastKeys, key) != LastKeys.end(); }

// A fresh press: the key goes down only if it was up in the last pass.
void Tap(std::vector<Long>& keys, Long key) {
  if (!WasHeld(key)) keys.push_back(key);
}

// One fresh press toward `want` on an axis; false when the cursor is there already. With `wrap`
// (the count of places) the shorter way round is taken.
bool PressToward(std::vector<Long>& keys, int at, int want, Long less, Long more, int wrap = 0) {
  if (at == want) return false;
  int ahead = want - at;
  if (wrap > 0) {
    ahead = ((ahead % wrap) + wrap) % wrap;
    if (ahead > wrap / 2) ahead -= wrap;
  }
  Tap(keys, ahead > 0 ? more : less);
  return true;
}

// Moves a menu cursor to (column, row), then confirms.
void Choose(std::vector<Long>& keys, int column, int wantColumn, int row, int wantRow) {
  if (PressToward(keys, column, wantColumn, VK_LEFT, VK_RIGHT)) return;
  if (PressToward(keys, row, wantRow, VK_UP, VK_DOWN)) return;
  Tap(keys, VK_Z);
}

// The characters of a UTF-8 string.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The name-entry grid: the cursor at (PlayerX, PlayerY), columns 1..13 and rows 0..4, both wrapping.
void SpellName(std::vector<Long>& keys) {
  const std::vector<std::string> name =
      Characters(Style == AutopilotStyle::Sharp ? "ＳＨＡＲＰ" : "ＨＵＭＡＮ");
  const std::string want = NameCursor < static_cast<int>(name.size()) ? name[NameCursor] : "終";
  for (int row = 0; row <= 4; ++row) {
    const std::vector<std::string> cells = Characters(NameRows(row));
    const auto cell = std::ranges::find(cells, want);
    if (cell == cells.end()) continue;
    const int column = static_cast<int>(cell - cells.begin()) + 1;
    if (PressToward(keys, Nearest(PlayerX), column, VK_LEFT, VK_RIGHT, 13)) return;
    if (PressToward(keys, Nearest(PlayerY), row, VK_UP, VK_DOWN, 5)) return;
    Tap(keys, VK_Z);
    return;
  }
}

// Fire: in a boss fight the shot is charged and let go when full; otherwise volleys, a press every
// other pass for the sharp pilot and at most five a second for the human one.
void Fire(std::vector<Long>& keys) {
  ++SincePress;
  if (AreaBossInPlay()) {
    if (ChargeCount < ChargeMax) keys.push_back(VK_Z);
    return;
  }
  if (Style == AutopilotStyle::Sharp) {
    Tap(keys, VK_Z);
    return;
  }
  if (WasHeld(VK_Z) && SincePress < HumanPressTicks) {
    keys.push_back(VK_Z);
  } else if (!WasHeld(VK_Z) && SincePress >= NextPressAfter) {
    keys.push_back(VK_Z);
    SincePress = 0;
    // Five presses a second at the most, at the game's own pace.
    const int gap = (200 + std::max<int>(FrameMs, 1) - 1) / std::max<int>(FrameMs, 1);
    NextPressAfter = std::max(gap, HumanPressTicks + 1) + RandomBelow(3);
  }
}

void Fly(std::vector<Long>& keys) {
  if (Style == AutopilotStyle::Human && --SwayFor <= 0) {
    SwayX = RandomBelow(121) - 60;
    SwayFor = 60 + RandomBelow(120);
  }
  // The field is watched through the fly-in too, so what is already there counts as seen.
  const Steering steer = PlanPath(NoticeTicks(), SwayX);
  if (PlayState == 3) {  // game over: on to the continue
    Tap(keys, VK_Z);
    return;
  }
  if (PlayState != 0) return;
  if (steer.Dx != 0) keys.push_back(steer.Dx < 0 ? VK_LEFT : VK_RIGHT);
  if (steer.Dy != 0) keys.push_back(steer.Dy < 0 ? VK_UP : VK_DOWN);
  Fire(keys);
}

// Every screen but play, at the step where it reads its keys.
void Walk(std::vector<Long>& keys) {
  const int step = Nearest(WorkDbl(0));
  switch (SceneNo) {
    case SceneLogo:
    case SceneCredits:
    case SceneAreaSelect: Tap(keys, VK_Z); break;
    case SceneTitle:
      // START before the game, END after it.
      if (step == 1) Choose(keys, Nearest(PlayerX), PlayedGame ? 1 : 0, Nearest(PlayerY), PlayedGame ? 1 : 0);
      break;
    case ScenePlayerSelect:
      if (step == 5 && !PressToward(keys, MenuSel(0), ChosenPilot, VK_LEFT, VK_RIGHT)) Tap(keys, VK_Z);
      break;
    case SceneCourseSelect:
      if (step == 1 && !PressToward(keys, MenuSel(0), ChosenCourse, VK_UP, VK_DOWN)) Tap(keys, VK_Z);
      break;
    case SceneGameOver:
      // CONTINUE, then the full power service.
      if (step == 7) Choose(keys, 0, 0, MenuSel(0), 0);
      if (step == 15) Choose(keys, 0, 0, MenuSel(0), 2);
      break;
    case ScenePause: Tap(keys, VK_SHIFT); break;
    case ScenePrologue:
    case SceneFinalStory:
    case SceneEnding:
    case SceneInfo:
      // Messages go on with fire; a screen that waits on without a message wants the skip.
      if (SeenFor > StallTicks) keys.push_back(VK_SHIFT);
      else Tap(keys, VK_Z);
      break;
    default: break;
  }
}

}  // namespace

void StartAutopilot(AutopilotStyle style, uint32_t seed) {
  Active = true;
  Style = style;
  Generator = seed * 2654435761u + 0x9E3779B9u;
  if (Generator == 0) Generator = 1;
  PlayedGame = false;
  LastKeys.clear();
  Seen = {};
  SeenFor = 0;
  SincePress = NextPressAfter = 0;
  SwayX = 0;
  SwayFor = 0;
  ForgetSightings();
}

void StopAutopilot() { Active = false; }

bool AutopilotActive() { return Active; }

void ChooseAutopilotGame(Integer pilot, Integer course) {
  ChosenPilot = pilot;
  ChosenCourse = course;
}

void AutopilotHeldKeys(std::vector<Long>& keys) {
  keys.clear();
  if (!Active) return;
  const ScreenView now{SceneNo, WorkDbl(0), NameEntryOpen()};
  SeenFor = now == Seen ? SeenFor + 1 : 0;
  Seen = now;
  const bool inPlay = SceneNo == SceneGame && !now.NamePending;
  if (!inPlay) ForgetSightings();
  if (now.NamePending || (SceneNo != SceneTitle && SceneNo != SceneLogo && SceneNo != ScenePlayerSelect &&
                          SceneNo != SceneCourseSelect && SceneNo != SceneAreaSelect && SceneNo != SceneOptions))
    PlayedGame = true;
  if (inPlay) {
    Fly(keys);
  } else if (SeenFor >= NoticeTicks()) {
    // A human pilot takes in a new screen before pressing anything.
    if (now.NamePending) SpellName(keys);
    else Walk(keys);
  }
  LastKeys = keys;
}
