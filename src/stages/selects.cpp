#include "stages/selects.h"

#include <string>

#include "game/menu.h"
#include "core/random.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/text.h"
#include "game/wipe.h"
#include "stages/state.h"

namespace {

enum Step { SetUp = 0, Running = 1, Leaving = 50 };

// The four regular areas of courses A, B and C, then the arena and each course's final area.
constexpr Integer Courses[3][6] = {{3, 4, 5, 6, 7, 8}, {5, 6, 1, 2, 7, 9}, {1, 2, 3, 4, 7, 10}};
constexpr int ScratchColumn = 5;
constexpr Integer CoveredPicture = 11;

// The description under the area select's cursor, one string per line.
const char* const AreaDescriptions[6][3] = {
    {"両端が炎で覆われており、炎", "の塊やプロミネンスが襲ってく", "る。"},
    {"敵機や中型戦艦の数が多い。", "突如ワープしてくる敵に注意。", ""},
    {"高速でスクロールするエリア。", "敵機は少ないが、障害物が多", "いので油断ならない。"},
    {"隕石が障害物となっている。", "移動範囲が狭く、隕石が降って", "くる。"},
    {"砲台やハッチをもつ大型戦艦", "が多数でてくる。", ""},
    {"地上の敵が多く、敵の基地や", "岩を噴出すクレータがある。", ""},
};

// The area select's cursor lives in the ship's position: column 0..2, row 0..1.
double& GridColumn() { return PlayerX; }
double& GridRow() { return PlayerY; }
Integer& CourseCursor() { return MenuSel(0); }

constexpr TextStyle Title{.Size = 30, .Colour = 15, .Shadow = 8};
constexpr TextStyle CourseLabel{.Size = 30, .Colour = 15, .Shadow = 8, .Dx = 3, .Dy = 3};

// The dark red grid under both screens.
void DrawGrid() {
  ClearSurface(DISPLAY);
  DrawMenuGrid(DISPLAY, 4);
}

void Show() { BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY); }

void DrawCursorBox(double x1, double y1, double x2, double y2) { DrawMenuBox(MSCREEN, x1, y1, x2, y2, 12); }

// Both screens leave for the prologue.
void LeaveForPrologue() {
  ScreenWipe(0);
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
  WorkInt = {};
  WorkDbl(0) = 0;
  SceneNo = ScenePrologue;
}

// Writes the three courses, each course's four regular areas in a new order: every area is put
// in a free slot of the scratch column drawn at random, then the column is copied back.
void WriteShuffledCourses() {
  for (int c = 0; c <= 2; ++c) {
    for (int j = 1; j <= 6; ++j) CourseData(j, c) = Courses[c][j - 1];
    for (int j = 1; j <= 4; ++j) CourseData(j, ScratchColumn) = 0;
    for (int n = 1; n <= 4; ++n) {
      int r = 0;
      do r = RandomInt(1, 4);
      while (CourseData(r, ScratchColumn) != 0);
      CourseData(r, ScratchColumn) = CourseData(n, c);
    }
    for (int j = 1; j <= 4; ++j) CourseData(j, c) = CourseData(j, ScratchColumn);
  }
}

void ComposeCourses() {
  DrawGrid();
  DrawLabel(DISPLAY, "COURSE SELECT", Title, 120, 10);
  const char* const labels[3] = {"A", "B", "C"};
  for (int c = 0; c <= 2; ++c) {
    DrawLabel(DISPLAY, labels[c], CourseLabel, 27, 120 + 120 * c);
    for (int j = 1; j <= 5; ++j) {
      // With the area display off only the arena shows itself.
      const Integer area = Options(3) == 1 && j <= 4 ? CoveredPicture : static_cast<Integer>(CourseData(j, c));
      BitBlt(DISPLAY, 64 + 70 * (j - 1), 100 + 120 * c, 70, 70, AREGRA(area), 0, 0, SRCCOPY);
    }
  }
}

void RunCourseFrame() {
  const int move = PressedMove(ButtonUp, ButtonDown);
  if (move != 0) {
    MoveWrapping(CourseCursor(), move, 0, 2);
    PlaySoundEffect(9);
  }
  ComposeCourses();
  Show();
  // The chosen course's row of pictures.
  const double top = 100 + 120 * CourseCursor(), bottom = top + 69;
  DrawCursorBox(64, top, 413, bottom);
  if (FreshPress(ButtonFire)) {
    ConfirmMenuChoice(64, top, 413, bottom);
    for (int j = 1; j <= 6; ++j) AreaOrder(j) = static_cast<Integer>(CourseData(j, CourseCursor()));
    WorkDbl(0) = Leaving;
  }
  RecordButtons({ButtonDown, ButtonUp, ButtonFire});
}

// The area select's grid of the six regular areas, (x, y) = area 3y + x + 1.
Integer AreaUnderCursor() { return static_cast<Integer>(CourseData(Nearest(GridColumn()), Nearest(GridRow()))); }

void ComposeAreas() {
  DrawGrid();
  DrawLabel(DISPLAY, "AREA SELECT", Title, 140, 10);
  for (int y = 0; y <= 1; ++y)
    for (int x = 0; x <= 2; ++x)
      BitBlt(DISPLAY, 110 + 100 * x, 120 + 100 * y, 70, 70, AREGRA(static_cast<int>(CourseData(x, y))), 0, 0, SRCCOPY);
}

void DrawDescription(Integer area) {
  FillBox(MSCREEN, 140, 330, 360, 440, PaletteColour(0));
  DrawBox(MSCREEN, 140, 330, 360, 440, PaletteColour(8));
  DrawBox(MSCREEN, 141, 331, 359, 439, PaletteColour(15));
  PrintText(MSCREEN, AreaText(area), 20, 12, 145, 335, 1);
  PrintText(MSCREEN, AreaText(area + 16), 20, 14, 145, 355, 1);
  for (int line = 0; line <= 2; ++line) PrintText(MSCREEN, AreaDescriptions[area - 1][line], 15, 15, 145, 375 + 15 * line, 0);
}

void StartAreaSelect() {
  for (int j = 1; j <= 4; ++j) AreaOrder(j) = 0;
  AreaOrder(6) = 0;
  AreaOrder(5) = 7;
  PlayerX = PlayerY = PlayerDirX = PlayerDirY = 0;
  for (int y = 0; y <= 1; ++y)
    for (int x = 0; x <= 2; ++x) CourseData(x, y) = 3 * y + x + 1;
  ComposeAreas();
  ScreenWipe(1);
  WorkDbl(0) = Running;
}

void RunAreaFrame() {
  // Moves stop at the grid's edges.
  PlayerDirX = PressedMove(ButtonLeft, ButtonRight);
  PlayerDirY = PressedMove(ButtonUp, ButtonDown);
  const bool across = MoveWithin(GridColumn(), static_cast<int>(PlayerDirX), 0, 2);
  const bool down = MoveWithin(GridRow(), static_cast<int>(PlayerDirY), 0, 1);
  if (across || down) PlaySoundEffect(9);
  ComposeAreas();
  Show();
  const double x1 = 110 + 100 * GridColumn(), y1 = 120 + 100 * GridRow();
  DrawCursorBox(x1, y1, x1 + 69, y1 + 69);
  DrawDescription(AreaUnderCursor());
  if (FreshPress(ButtonFire)) {
    ConfirmMenuChoice(x1, y1, x1 + 69, y1 + 69);
    AreaOrder(1) = AreaUnderCursor();
    WorkDbl(0) = Leaving;
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
}

}  // namespace

void RunCourseSelect() {
  switch (static_cast<int>(WorkDbl(0))) {
    case SetUp:
      WriteShuffledCourses();
      CourseCursor() = 0;
      ComposeCourses();
      ScreenWipe(1);
      WorkDbl(0) = Running;
      break;
    case Running: RunCourseFrame(); break;
    case Leaving: LeaveForPrologue(); break;
    default: break;
  }
}

void RunAreaSelect() {
  switch (static_cast<int>(WorkDbl(0))) {
    case SetUp: StartAreaSelect(); break;
    case Running: RunAreaFrame(); break;
    case Leaving: LeaveForPrologue(); break;
    default: break;
  }
}
