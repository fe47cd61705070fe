#include "persist/ranking.h"

#include <algorithm>

#include "game/menu.h"
#include "game/state.h"
#include "persist/files.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/system.h"
#include "platform/window.h"
#include "platform/text.h"
#include "game/wipe.h"
#include "shell/main_loop.h"

SpecArray<std::string, 0, 7> NameChars;
Integer NameCursor;

namespace {

const char* const FullWidthSpace = "　";

struct RankingTitle {
  const char* Word;
  int X;  // Centred: placed in the middle of the picture
};
constexpr int Centred = -1;
const SpecArray<RankingTitle, 0, 4> RankingTitles{{
    {"EXPERT", 70}, {"HARD", 90}, {"NORMAL", 55}, {"EASY", Centred}, {"PRACTICE", Centred},
}};

// The grid cursor lives in the ship position while this screen runs: column 1..13, row 0..4.
int GridColumn() { return Nearest(PlayerX); }
int GridRow() { return Nearest(PlayerY); }

// The character at a column (from 1) of a grid row, or "" past its end.
std::string GridChar(int row, int column) { return CharacterAt(NameRows(row), column); }

// The parts of the screen that stay: drawn once on DISPLAY.
void DrawRankingScreen(Integer difficulty, Integer place, Integer pilot) {
  ClearSurface(DISPLAY);
  for (int v = 10; v <= 460; v += 30) {
    DrawLine(DISPLAY, v, 0, v, 480, PaletteColour(9));
    DrawLine(DISPLAY, 0, v, 480, v, PaletteColour(9));
  }
  const RankingTitle& title = RankingTitles(difficulty);
  const std::string titleText = std::string(title.Word) + " RANKING";
  const int x = title.X == Centred ? (480 - TextWidth(titleText, 40, 1)) / 2 : title.X;
  DrawLabel(DISPLAY, titleText, {.Size = 40, .Colour = 15, .Shadow = 8, .Dx = 5, .Dy = 5}, x, 30);
  DrawLabel(DISPLAY, std::to_string(place + 1), {.Size = 80, .Colour = 12, .Shadow = 4, .Dx = 5, .Dy = 5}, 180, 90);
  DrawLabel(DISPLAY, "ENTER YOUR NAME", {.Size = 30, .Colour = 11, .Shadow = 3, .Dx = 3, .Dy = 3}, 90, 190);
  BitBlt(DISPLAY, 80, 255, 32, 32, CH(pilot), 0, 0, SRCCOPY);
  for (int r = 0; r <= 4; ++r) {
    for (int c = 1; c <= 13; ++c) PrintText(DISPLAY, GridChar(r, c), 20, 15, 30 * c + 15, 25 * r + 340, 0);
  }
}

// The screen of one frame on MSCREEN: the stored picture, the name with its bars and the cursor.
void DrawNameEntry() {
  ClearSurface(MSCREEN);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  for (int i = 0; i <= 6; ++i) {
    PrintText(MSCREEN, NameChars(i), 30, 15, 35 * i + 120, 250, 0);
    FillBox(MSCREEN, 35 * i + 120, 285, 35 * i + 145, 287, PaletteColour(i == NameCursor ? 12 : 11));
  }
  // The cursor box is drawn with a line width of 2: the outline and the one inside it.
  const int left = 30 * GridColumn() + 13, top = 25 * GridRow() + 340;
  DrawBox(MSCREEN, left, top, left + 22, top + 22, PaletteColour(12));
  DrawBox(MSCREEN, left + 1, top + 1, left + 21, top + 21, PaletteColour(12));
  ScreenChanged();
}

// The ranking entry whose name is being spelled, or -1.
int OpenEntrySlot = -1;

// Marks the entry open for as long as the name-entry loop runs, however it is left.
struct OpenEntry {
  explicit OpenEntry(int slot) { OpenEntrySlot = slot; }
  ~OpenEntry() { OpenEntrySlot = -1; }
};

// The seven characters as they stand, the unspelled ones full-width spaces.
void StoreTypedName() {
  std::string name;
  for (int i = 0; i <= 6; ++i) name += NameChars(i);
  RankName(OpenEntrySlot) = name;
}

// One frame of input on the grid, `shown` frames counting this one since the grid appeared; true
// when "終" was chosen.
bool StepNameEntry(double& shown) {
  struct Move {
    int Button, Dx, Dy;
  };
  const Move moves[] = {{8, 0, -1}, {2, 0, 1}, {4, -1, 0}, {6, 1, 0}};
  for (const Move& move : moves) {
    if (!FreshPress(move.Button)) continue;
    PlaySoundEffect(9);
    MoveWrapping(PlayerX, move.Dx, 1, 13);
    MoveWrapping(PlayerY, move.Dy, 0, 4);
  }
  bool finished = false;
  if (ChoicePress(shown)) {
    PlaySoundEffect(10);
    const std::string c = GridChar(GridRow(), GridColumn());
    if (c == "→") {
      NameCursor = std::min(NameCursor + 1, 6);
    } else if (c == "←") {
      NameCursor = std::max(NameCursor - 1, 0);
    } else if (c == "終") {
      finished = true;
    } else {
      NameChars(NameCursor) = c;
      NameCursor = std::min(NameCursor + 1, 6);
    }
  }
  RecordButtons({ButtonDown, ButtonLeft, ButtonRight, ButtonUp, ButtonFire});
  return finished;
}

}  // namespace

bool EnterRanking() {
  const int base = 5 * Difficulty;
  int place = 0;
  while (place <= 4 && RankScore(base + place) >= Score) ++place;
  if (place > 4) return true;
  for (int i = 4; i >= place + 1; --i) {
    RankScore(base + i) = RankScore(base + i - 1);
    RankName(base + i) = RankName(base + i - 1);
    RankPilot(base + i) = RankPilot(base + i - 1);
  }
  RankScore(base + place) = Score;
  SoundMute = 0;
  Integer pilot = Players(CurPlayer).Pilot;
  RankPilot(base + place) = pilot;
  const Integer scene = SceneNo;
  RankingNameEntry(Difficulty, static_cast<Integer>(place), pilot);
  SaveSaveFile(0);
  return SceneNo == scene;
}

void RankingNameEntry(Integer& difficulty, Integer place, Integer& pilot) {
  // Steps: 0 draw the screen, 1 spell the name, 3 store it.
  const OpenEntry open(5 * difficulty + place);
  // Only the reset changes the scene while this loop runs; it ends the entry with the name so far.
  const Integer scene = SceneNo;
  int step = 0;
  double shown = 0;  // frames of the grid, for the half second in which fire types nothing
  bool done = false;
  while (!done) {
    BeginPass();
    if (step == 0) {
      DrawRankingScreen(difficulty, place, pilot);
      PlayerX = 1;
      PlayerY = 0;
      NameChars.Fill(FullWidthSpace);
      NameCursor = 0;
      ScreenWipe(1);
      step = 1;
    } else if (step == 1) {
      if (StepNameEntry(shown)) step = 3;
      DrawNameEntry();
    } else {
      StoreTypedName();
      ScreenWipe(1);
      done = true;
    }
    FinishPass();
    if (!done && SceneNo != scene) {
      StoreTypedName();
      done = true;
    }
  }
}

bool NameEntryOpen() { return OpenEntrySlot >= 0; }

void SaveNameEntryOnQuit() {
  if (OpenEntrySlot < 0) return;
  StoreTypedName();
  OpenEntrySlot = -1;
  SaveSaveFile(0);
}
