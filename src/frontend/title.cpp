#include "frontend/title.h"

#include <cstdio>
#include <string>

#include "game/menu.h"
#include "core/random.h"
#include "game/state.h"
#include "persist/files.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "shell/commands.h"
#include "shell/help.h"
#include "stages/maps.h"
#include "stages/scroll.h"
#include "stages/state.h"

namespace {

// The menu cursor lives in the ship's position, idle outside the game: column 0..1, row 0..1.
double& Column() { return PlayerX; }
double& Row() { return PlayerY; }
double& CursorShip() { return WorkDbl(2); }  // 0..2: the ship sheet one higher
double& ChosenItem() { return WorkDbl(3); }
double& BackgroundArea() { return WorkDbl(4); }

enum Step { SetUp = 0, Running = 1, Leaving = 50 };
enum Item { Start = 0, Practice = 1, Option = 2, End = 3 };

struct MenuEntry {
  const char* Text;
  int Colour, Shadow;
};
const MenuEntry MenuEntries[4] = {{"START", 15, 8}, {"PRACTICE", 11, 3}, {"OPTION", 14, 6}, {"END", 12, 4}};

const char* const PlaceSuffix[5] = {"ST", "ND", "RD", "TH", "TH"};
const char* const RightsNotice = "(C) 2026 VELTRA Project";

// The ranking panel's band of the near-layer canvases, cleared before it is drawn again.
constexpr int RankingTop = 135, RankingBottom = 364;

// The difficulty the ranking panel shows; the menu bar may change it while the title runs.
Integer RankingShown = -1;
// The background and the cursor ship of the last entry: each entry draws others.
Integer LastBackground = 0;
Integer LastCursorShip = -1;

Surface& PanelPicture() { return MASTER(1); }
Surface& PanelMask() { return MASTER(2); }

// A value from lo..hi drawn at random, never `last` (when it is in the range).
Integer DrawOtherThan(Integer lo, Integer hi, Integer last) {
  if (last < lo || last > hi) return static_cast<Integer>(RandomInt(lo, hi));
  Integer v = static_cast<Integer>(RandomInt(lo, hi - 1));
  return v >= last ? static_cast<Integer>(v + 1) : v;
}

void ComposeRanking() {
  RankingShown = Difficulty;
  FillBox(PanelPicture(), 0, RankingTop, 479, RankingBottom, RGB(0, 0, 0));
  FillBox(PanelMask(), 0, RankingTop, 479, RankingBottom, RGB(255, 255, 255));
  DrawPanelLabel(PanelPicture(), PanelMask(), "RANKING", {.Size = 30, .Colour = 14, .Shadow = 6}, 100, 140);
  DrawPanelLabel(PanelPicture(), PanelMask(), LevelNames(Difficulty), {.Size = 30, .Colour = 12, .Shadow = 4}, 250,
                 140);
  for (int row = 0; row <= 4; ++row) {
    const int entry = 5 * Difficulty + row;
    const double y = 192 + 35 * row;
    char score[16];
    std::snprintf(score, sizeof score, "%07ld", static_cast<long>(RankScore(entry)));
    DrawPanelLabel(PanelPicture(), PanelMask(), " " + std::to_string(row + 1) + PlaceSuffix[row],
                   {.Size = 20, .Colour = 11, .Shadow = 3}, 70, y);
    DrawPanelLabel(PanelPicture(), PanelMask(), score, {.Size = 20, .Colour = 15, .Shadow = 8}, 130, y);
    DrawPanelLabel(PanelPicture(), PanelMask(), RankName(entry), {.Size = 20, .Colour = 15, .Shadow = 8}, 260, y);
    BitBlt(PanelPicture(), 420, 190 + 35 * row, 32, 32, CH(RankPilot(entry)), 0, 0, SRCCOPY);
    FillBox(PanelMask(), 420, 190 + 35 * row, 451, 221 + 35 * row, RGB(0, 0, 0));
  }
}

// The logo, the ranking, the menu and the notice, laid over the scrolling background by the
// near layer, which the screen backgrounds leave empty.
void ComposePanels() {
  BitBlt(PanelMask(), 0, 0, 480, 140, MOJIM(1), 0, 0, SRCAND);
  BitBlt(PanelPicture(), 0, 0, 480, 140, MOJI(1), 0, 0, SRCINVERT);
  ComposeRanking();
  for (int item = Start; item <= End; ++item) {
    const MenuEntry& e = MenuEntries[item];
    DrawPanelLabel(PanelPicture(), PanelMask(), MenuText(item),
                   {.Size = 30, .Colour = e.Colour, .Shadow = e.Shadow, .Dx = 3, .Dy = 3, .Italic = 0},
                   70 + 200 * (item % 2), 370 + 35 * (item / 2));
  }
  DrawPanelLabel(PanelPicture(), PanelMask(), RightsNotice, {.Size = 20, .Colour = 15, .Shadow = 8}, 125, 450);
}

void StartTitle() {
  PowerLevel = 0;
  Score = 0;
  CourseSlot = 1;
  Lives = Options(20);
  Shield = 0;
  SparePoints = 2;
  for (Integer i = 0; i <= 4; ++i) PlayStats(i) = 0;
  PracticeMode = 0;
  ExtendCount = 1;
  PlayerX = PlayerY = PlayerDirX = PlayerDirY = 0;
  AreaOrder = {};
  for (int item = Start; item <= End; ++item) MenuText(item) = MenuEntries[item].Text;
  CursorShip() = LastCursorShip = DrawOtherThan(0, 2, LastCursorShip);
  BackgroundArea() = LastBackground = DrawOtherThan(12, 15, LastBackground);
  LoadStageMaps(static_cast<Integer>(BackgroundArea()));
  ComposePanels();
  SelectMusic(0);
  SetTitleMenus(true);
  WorkDbl(0) = Running;
}

void Choose(int item) {
  ChosenItem() = item;
  switch (item) {
    case Start:
    case Practice:
      PlaySoundEffect(6);
      ScreenWipe(0);
      PracticeMode = item == Practice ? 1 : 0;
      if (item == Practice) Lives = 99;
      WorkDbl(0) = Leaving;
      break;
    case Option:
      PlaySoundEffect(10);
      ScreenWipe(0);
      WorkDbl(0) = 0;
      SceneNo = SceneOptions;
      break;
    default:
      ScreenWipe(0);
      QuitProgram();
  }
}

void RunTitleFrame() {
  const Integer area = static_cast<Integer>(BackgroundArea());
  if (Difficulty != RankingShown) ComposeRanking();
  ScrollBackground(area);
  // Both axes may move in one frame; a move against the grid's edge is dropped without a sound.
  PlayerDirX = PressedMove(ButtonLeft, ButtonRight);
  PlayerDirY = PressedMove(ButtonUp, ButtonDown);
  const bool across = MoveWithin(Column(), static_cast<int>(PlayerDirX), 0, 1);
  const bool down = MoveWithin(Row(), static_cast<int>(PlayerDirY), 0, 1);
  if (across || down) PlaySoundEffect(9);
  DrawBackground(area, 1);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  DrawShipCursor(MSCREEN, static_cast<int>(CursorShip()) + 1, 30 + 200 * Column(), 370 + 35 * Row());
  // A new installation shows how to play once, over the title's first picture.
  OfferHelpOnFirstStart();
  if (FreshPress(ButtonFire)) Choose(Nearest(Column() + 2 * Row()));
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

void LeaveForPlayerSelect() {
  WorkDbl(0) = 0;
  CursorShip() = 0;
  ChosenItem() = 0;
  Score = 0;
  ChargeCount = 0;
  PlayState = 0;
  SetTitleMenus(false);
  SceneNo = ScenePlayerSelect;
}

}  // namespace

void RunTitleScreen() {
  switch (static_cast<int>(WorkDbl(0))) {
    case SetUp: StartTitle(); break;
    case Running: RunTitleFrame(); break;
    case Leaving: LeaveForPlayerSelect(); break;
    default: break;
  }
}
