#include "game/options.h"

#include <string>

#include "game/menu.h"
#include "core/random.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/text.h"
#include "game/wipe.h"
#include "stages/maps.h"
#include "stages/scroll.h"

namespace {

enum Step { SetUp = 0, Running = 1, Leaving = 50 };

// Borrowed globals: the cursor row and the ship drawn as the cursor.
double& CursorRow() { return WorkDbl(2); }
double& CursorShip() { return WorkDbl(3); }

constexpr Integer BackgroundArea = 15;
constexpr int ExitRow = 0, LastRow = 8;

enum class Shown { Level, Number, OnOff, JoystickButton };

// One row: the setting it changes, its range and step, and how its value reads.
struct OptionRow {
  const char* Label;
  Integer* Value;
  Integer Lo, Hi, Step;  // Step -1: the right button lowers the value
  Shown As;
};

const OptionRow Rows[LastRow + 1] = {
    {"EXIT", nullptr, 0, 0, 0, Shown::Number},
    {"LEVEL", &Difficulty, 0, 2, -1, Shown::Level},
    {"LEFT", &Options(20), 2, 4, 1, Shown::Number},
    {"SPEED", &FrameMs, 0, 80, 5, Shown::Number},
    {"MUSIC", &Options(4), 0, 1, 1, Shown::OnOff},
    {"SOUND", &Options(5), 0, 1, 1, Shown::OnOff},
    {"DEMO", &Options(1), 0, 1, 1, Shown::OnOff},
    {"SHOT", &Options(18), 1, 12, 1, Shown::JoystickButton},
    {"PAUSE", &Options(19), 1, 12, 1, Shown::JoystickButton},
};

// A number as the game writes numbers: a leading space when it is not negative.
std::string Number(Integer v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// What a row's value reads; a difficulty the menu bar set beyond NORMAL shows no name.
std::string ValueText(const OptionRow& row) {
  const Integer v = *row.Value;
  switch (row.As) {
    case Shown::Level: return v <= 2 ? LevelNames(v) : "";
    case Shown::OnOff: return v == 0 ? "ON" : "OFF";
    case Shown::JoystickButton: return "BUTTON " + Number(v);
    case Shown::Number: return Number(v);
  }
  return "";
}

// The labels, laid once on the near-layer canvases over the scrolling background.
void ComposePage() {
  Surface& picture = MASTER(1);
  Surface& mask = MASTER(2);
  ClearSurface(mask);
  ClearSurface(picture);
  DrawPanelLabel(picture, mask, "OPTION", {.Size = 70, .Colour = 15, .Shadow = 8, .Dx = 5, .Dy = 5}, 100, 20);
  for (int r = 0; r <= 9; ++r) {
    const bool joystick = r >= 7;
    DrawPanelLabel(picture, mask, MenuText(r),
                   {.Size = 30, .Colour = joystick ? 11 : 14, .Shadow = joystick ? 3 : 6, .Dx = 3, .Dy = 3, .Italic = 0},
                   100, 100 + 40 * r);
  }
}

void StartOptions() {
  ClearSurface(MSCREEN);
  ClearSurface(DISPLAY);
  WorkDbl(0) = Running;
  WorkDbl(1) = 0;
  CursorRow() = ExitRow;
  CursorShip() = RandomInt(1, 3);
  for (int r = 0; r <= 9; ++r) MenuText(r) = r <= LastRow ? Rows[r].Label : "";
  LoadStageMaps(BackgroundArea);
  ComposePage();
  SelectMusic(0);
}

void RunOptionsFrame() {
  ScrollBackground(BackgroundArea);
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
  PlayerDirX = PressedMove(ButtonLeft, ButtonRight);
  PlayerDirY = PressedMove(ButtonUp, ButtonDown);
  // One row per press; the cursor stops at EXIT and PAUSE without a sound.
  if (MoveWithin(CursorRow(), static_cast<int>(PlayerDirY), ExitRow, LastRow)) PlaySoundEffect(9);
  DrawBackground(BackgroundArea, 1);
  // The values as they were before this frame's change: the picture shows a change a frame later.
  for (int r = 1; r <= LastRow; ++r) {
    const std::string text = ValueText(Rows[r]);
    PrintText(DISPLAY, text, 30, 8, 272, 100 + 40 * r, 1);
    PrintText(DISPLAY, text, 30, 15, 270, 100 + 40 * r, 1);
  }
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  const int row = Nearest(CursorRow());
  DrawShipCursor(MSCREEN, static_cast<int>(CursorShip()), 60, 100 + 40 * row);
  const OptionRow& option = Rows[row];
  // The sound comes before the change, so switching the effects off still clicks and switching
  // them on is silent.
  Integer changed = option.Value ? *option.Value : 0;
  if (option.Value && MoveWithin(changed, static_cast<int>(PlayerDirX) * option.Step, option.Lo, option.Hi)) {
    PlaySoundEffect(9);
    *option.Value = changed;
  }
  if (row == ExitRow && FreshPress(ButtonFire)) {
    // The joystick buttons chosen here take effect now.
    SetJoystickButtonMasks();
    PlaySoundEffect(10);
    ScreenWipe(0);
    WorkDbl(0) = Leaving;
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

}  // namespace

void RunOptionsScreen() {
  switch (static_cast<int>(WorkDbl(0))) {
    case SetUp: StartOptions(); break;
    case Running: RunOptionsFrame(); break;
    case Leaving:
      WorkDbl(0) = 0;
      SceneNo = SceneTitle;
      CursorRow() = 0;
      CursorShip() = 0;
      break;
    default: break;
  }
}
