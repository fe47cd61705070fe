#include "frontend/player_select.h"

#include <algorithm>
#include <string>

#include "game/menu.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "stages/state.h"

namespace {

enum Step {
  Entry = 0,
  ShipPage = 5,
  SlideToEdit = 10,
  EditPage = 12,
  SlideBack = 20,
  StartSlideBack = 21,
  Leaving = 50,
};

// Borrowed globals. The selection pair holds the ship page (1..3) on the ship page, and the
// column and row of the cell on the EDIT MODE page; the ship's position and direction, idle
// here, carry the slides; the charge counter, idle too, counts the shown pilot's final-area clears.
Integer& Page() { return MenuSel(0); }
Integer& EditColumn() { return MenuSel(0); }
Integer& EditRow() { return MenuSel(1); }
double& SlideX() { return PlayerX; }
double& SlideY() { return PlayerY; }
Integer& ClearedFinals() { return ChargeCount; }

constexpr double PageWidth = 480, SlideStep = 30;

struct PilotPage {
  const char* Ship;
  const char* Name;
  double NameX;
  const char* Weapons[4];
};
const PilotPage Pilots[3] = {
    {"BURNING RED", "ショウ・エゼナブル", 270, {"SINGLE", "2WAY", "BACK FRONT", "WIDE"}},
    {"SHINE BLUE", "ステイシア・スン", 280, {"TWIN", "BACK 2WAY", "HOMING", "3WAY"}},
    {"WILD GREEN", "サガン・ブルダ－ク", 270, {"WIDE", "SIDE", "SPREAD", "CROSS"}},
};
const char* const RowLabels[5] = {"SHIP", "MAIN SHOT", "SUB  SHOT", "MISSILE", "CHARGE SHOT"};
// The loadout field each row of the EDIT MODE page sets.
Integer PlayerRec::* const LoadoutFields[5] = {&PlayerRec::ShipType, &PlayerRec::MainShot, &PlayerRec::SubShot,
                                                &PlayerRec::Missile, &PlayerRec::ChargeType};

// The difficulties (0 EXPERT, 1 HARD, 2 NORMAL) in each clear record 0..6.
constexpr bool ClearedAt[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
constexpr Integer NeverCleared = 9;

constexpr TextStyle Header{.Size = 30, .Colour = 15, .Shadow = 8};
constexpr TextStyle ArrowStyle{.Size = 50, .Colour = 11, .Shadow = 3, .Italic = 0};
constexpr TextStyle RowLabel{.Size = 15, .Colour = 14, .Shadow = 6};
constexpr TextStyle RowValue{.Size = 15, .Colour = 15, .Shadow = 8};
constexpr TextStyle Caption{.Size = 20, .Colour = 15, .Shadow = 8};

// The page that slides out while another slides in.
Integer LeavingPage = 1;

Integer ClearRecord(int pilot, int finalArea) { return Options(6 + pilot + 3 * (finalArea - 8)); }

Integer CountClearedFinals(int pilot) {
  Integer n = 0;
  for (int f = 8; f <= 10; ++f)
    if (ClearRecord(pilot, f) != NeverCleared) ++n;
  return n;
}

void ShowPage(Integer page) {
  Page() = page;
  ClearedFinals() = CountClearedFinals(page);
}

void DrawClearData(int pilot, double dx, double dy) {
  DrawLabel(DISPLAY, "CLEAR DATA", {.Size = 20, .Colour = 14, .Shadow = 2}, 260 + dx, 315 + dy);
  for (int f = 8; f <= 10; ++f) {
    const Integer record = ClearRecord(pilot, f);
    if (record == NeverCleared) continue;
    const double y = 340 + 20 * (f - 8) + dy;
    DrawLabel(DISPLAY, AreaText(f + 16), RowValue, 255 + dx, y);
    for (int d = 0; d <= 2; ++d)
      if (record >= 0 && record <= 6 && ClearedAt[record][d])
        DrawMaskedAndXor(DISPLAY, 400 + 15 * d + dx, y, 20, 20, TOKU(27), TOKUM(27), d, 0);
  }
}

// One pilot's page without its heading, moved by (dx, dy).
void DrawShipPage(int pilot, double dx, double dy) {
  const PilotPage& p = Pilots[pilot - 1];
  DrawLabel(DISPLAY, "PILOT", Caption, 318 + dx, 65 + dy);
  for (int row = 0; row <= 4; ++row) {
    DrawLabel(DISPLAY, RowLabels[row], RowLabel, 110 + dx, 60 + 70 * row + dy);
    DrawLabel(DISPLAY, row == 0 ? p.Ship : p.Weapons[row - 1], RowValue, 110 + dx, 80 + 70 * row + dy);
  }
  for (int slot = 0; slot <= 3; ++slot)
    BitBlt(DISPLAY, 30 + dx, 130 + 70 * slot + dy, 70, 70, WEPTS(), 70 * slot, 70 * (pilot - 1), SRCCOPY);
  // The ship in its launch bay, at the head of its weapons.
  BitBlt(DISPLAY, 30 + dx, 60 + dy, 70, 70, WEPTS(1), 0, 0, SRCCOPY);
  DrawShipCursor(DISPLAY, pilot, 50 + dx, 80 + dy);
  DrawBox(DISPLAY, 30 + dx, 60 + dy, 100 + dx, 410 + dy, PaletteColour(12));
  BitBlt(DISPLAY, 275 + dx, 100 + dy, 150, 150, FACE(pilot), 0, 0, SRCCOPY);
  DrawLabel(DISPLAY, p.Name, Caption, p.NameX + dx, 275 + dy);
  DrawClearData(pilot, dx, dy);
  if (CountClearedFinals(pilot) == 3) {
    FillBox(DISPLAY, 160 + dx, 410 + dy, 300 + dx, 430 + dy, PaletteColour(12));
    DrawLabel(DISPLAY, "EDIT MODE", {.Size = 20, .Colour = 15, .Shadow = 0}, 175 + dx, 410 + dy);
    DrawLabel(DISPLAY, "↓", ArrowStyle, 210 + dx, 430 + dy);
  }
}

void DrawShipHeading(double dy) {
  DrawLabel(DISPLAY, "PLAYER SELECT", Header, 120, 10 + dy);
  DrawLabel(DISPLAY, "←", ArrowStyle, 0, dy);
  DrawLabel(DISPLAY, "→", ArrowStyle, 420, dy);
}

// The cell (column, row) of the EDIT MODE grid.
double CellX(int column) { return 150 + 70 * column; }
double CellY(int row) { return 60 + 70 * row; }

void DrawEditPage(double dy, bool cursor) {
  DrawLabel(DISPLAY, "EDIT MODE", Header, 150, 10 + dy);
  DrawLabel(DISPLAY, "↑", ArrowStyle, 0, dy);
  for (int row = 0; row <= 4; ++row) {
    DrawLabel(DISPLAY, RowLabels[row], RowLabel, 30, CellY(row) + dy);
    for (int c = 0; c <= 3; ++c) {
      if (row == 0) {
        BitBlt(DISPLAY, CellX(c), CellY(0) + dy, 70, 70, WEPTS(1), 0, 0, SRCCOPY);
        DrawShipCursor(DISPLAY, c + 1, 170 + 70 * c, 80 + dy);
      } else {
        BitBlt(DISPLAY, CellX(c), CellY(row) + dy, 70, 70, WEPTS(), 70 * (row - 1), 70 * c, SRCCOPY);
      }
    }
  }
  if (!cursor) return;
  // The rows already fixed keep their choice marked.
  for (int row = 0; row < EditRow(); ++row) {
    const int c = Players(4).*LoadoutFields[row] - 1;
    DrawMenuBox(DISPLAY, CellX(c) + 2, CellY(row) + 2, CellX(c) + 67, CellY(row) + 67, 14);
  }
  DrawMenuBox(DISPLAY, CellX(EditColumn()), CellY(EditRow()), CellX(EditColumn()) + 69, CellY(EditRow()) + 69, 12);
}

void Show() { BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY); }

// Moves a slide offset 30 pixels toward `target`.
void SlideToward(double& offset, double target) {
  if (offset < target) offset = std::min(offset + SlideStep, target);
  if (offset > target) offset = std::max(offset - SlideStep, target);
}

// The page's ground: black with a dark blue grid that stays while the pages slide.
void ClearPage() {
  ClearSurface(DISPLAY);
  DrawMenuGrid(DISPLAY, 1);
}

void DrawShipPages() {
  ClearPage();
  DrawShipHeading(0);
  DrawShipPage(Page(), SlideX(), 0);
  if (SlideX() != 0) DrawShipPage(LeavingPage, SlideX() + (SlideX() > 0 ? -PageWidth : PageWidth), 0);
}

void Enter() {
  ShowPage(1);
  EditRow() = 0;
  SlideX() = SlideY() = PlayerDirX = PlayerDirY = 0;
  DrawShipPages();
  SelectMusic(13);
  ScreenWipe(1);
  WorkDbl(0) = ShipPage;
}

void RunShipPage() {
  const int move = PressedMove(ButtonLeft, ButtonRight);
  if (move != 0) {
    LeavingPage = Page();
    Integer page = Page();
    MoveWrapping(page, move, 1, 3);
    ShowPage(page);
    PlaySoundEffect(9);
    // The new page comes in from the side it was asked from.
    SlideX() = move * PageWidth;
  } else {
    SlideToward(SlideX(), 0);
  }
  const bool confirm = FreshPress(ButtonFire);
  if (FreshPress(ButtonDown) && ClearedFinals() == 3 && !confirm) {
    PlaySoundEffect(9);
    SlideX() = 0;
    SlideY() = PageWidth;
    WorkDbl(0) = SlideToEdit;
  }
  if (confirm) SlideX() = 0;
  DrawShipPages();
  Show();
  if (confirm) {
    ConfirmMenuChoice(30, 60, 100, 410, 50, 14);
    CurPlayer = Page();
    WorkDbl(0) = Leaving;
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

// The ship page and the EDIT MODE page one above the other, the edit page at `SlideY`.
void DrawBothPages() {
  ClearPage();
  DrawShipHeading(SlideY() - PageWidth);
  // Going back, the selection pair holds the edit cell: the page is the edit record's pilot.
  DrawShipPage(WorkDbl(0) == static_cast<double>(SlideToEdit) ? Page() : Players(4).Pilot, 0, SlideY() - PageWidth);
  DrawEditPage(SlideY(), false);
  Show();
}

void RunSlide() {
  const bool toEdit = WorkDbl(0) == static_cast<double>(SlideToEdit);
  SlideToward(SlideY(), toEdit ? 0 : PageWidth);
  DrawBothPages();
  if (toEdit && SlideY() == 0) {
    Players(4).Pilot = Players(4).ShipType = Page();
    CurPlayer = 4;
    EditColumn() = 0;
    EditRow() = 0;
    WorkDbl(0) = EditPage;
  } else if (!toEdit && SlideY() == PageWidth) {
    SlideY() = 0;
    ShowPage(Players(4).Pilot);
    WorkDbl(0) = ShipPage;
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

void RunEditPage() {
  if (MoveWithin(EditColumn(), PressedMove(ButtonLeft, ButtonRight), 0, 3)) PlaySoundEffect(9);
  const bool back = FreshPress(ButtonUp);
  ClearPage();
  DrawEditPage(0, true);
  Show();
  if (back) {
    PlaySoundEffect(9);
    WorkDbl(0) = StartSlideBack;
  } else if (FreshPress(ButtonFire)) {
    const int c = EditColumn(), row = EditRow();
    ConfirmMenuChoice(CellX(c), CellY(row), CellX(c) + 69, CellY(row) + 69, 50, 14);
    Players(CurPlayer).*LoadoutFields[row] = static_cast<Integer>(c + 1);
    if (row == 4) {
      WorkDbl(0) = Leaving;
    } else {
      EditRow() = static_cast<Integer>(row + 1);
      EditColumn() = 0;
    }
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

void Leave() {
  ScreenWipe(0);
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
  SlideX() = SlideY() = 0;
  SceneNo = PracticeMode == 1 ? SceneAreaSelect : SceneCourseSelect;
  WorkDbl(0) = 0;
}

}  // namespace

void RunPlayerSelect() {
  switch (static_cast<int>(WorkDbl(0))) {
    case Entry: Enter(); break;
    case ShipPage: RunShipPage(); break;
    case SlideToEdit:
    case SlideBack: RunSlide(); break;
    case EditPage: RunEditPage(); break;
    case StartSlideBack:
      SlideY() = 0;
      WorkDbl(0) = SlideBack;
      RunSlide();
      break;
    case Leaving: Leave(); break;
    default: break;
  }
}
