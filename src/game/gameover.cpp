/*
 * Runs the game-over scene as steps on WorkDbl(0): setup, the continue menu, a slide to the
 * service menu, then continue or end. A menu is composed once into Panel, then each frame copied
 * into DISPLAY from the offset (PlayerX, PlayerY) and on to MSCREEN, so moving PlayerY slides it.
 * MenuSel(0) is the cursor, and MenuSel(1) holds the chosen service until Continue applies it.
 */
#include "game/gameover.h"

#include <string>

#include "game/menu.h"
#include "stages/timeline.h"
#include "game/state.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "game/wipe.h"

namespace {

// The panel of the current menu, composed once and slid with the copy offset (PlayerX, PlayerY).
Surface Panel;

void Shadowed(const std::string& text, int size, int colour, double x, double y) {
  DrawLabel(Panel, text, {.Size = size, .Colour = colour, .Shadow = 0, .Dx = 3, .Dy = 3, .Italic = 0}, x, y);
}

void NewPanel() {
  // Panel is created on first use, while its Width is still 0; later panels reuse it after the
  // clear.
  if (Panel.Width == 0) CreateSurface(Panel, 480, 480);
  ClearSurface(Panel);
}

void ComposeContinuePanel() {
  NewPanel();
  Shadowed("GAME OVER", 50, 12, 115, 50);
  Shadowed("CONTINUE", 40, 15, 140, 158);
  Shadowed("CREDIT " + std::to_string(SparePoints), 20, 14, 190, 196);
  Shadowed("END", 40, 15, 215, 240);
}

void ComposeServicePanel() {
  NewPanel();
  for (int v = 30; v <= 470; v += 10) {
    DrawLine(Panel, v, 30, v, 470, PaletteColour(6));
    DrawLine(Panel, 30, v, 470, v, PaletteColour(6));
  }
  Shadowed("CONTINUE SERVICE", 36, 14, 70, 60);
  Shadowed("NOTHING", 30, 15, 135, 145);
  Shadowed("LEFT+CREDIT", 30, 15, 135, 208);
  Shadowed("LEFT " + std::to_string(Options(20)) + " + " + std::to_string(SparePoints), 18, 11, 140, 238);
  Shadowed("FULL POWER", 30, 15, 225, 285);
  Shadowed("SHIELD", 30, 15, 225, 355);
  for (int i = 0; i <= 2; ++i) DrawMaskedAndXor(Panel, 135 + 26 * i, 287, 24, 24, TOKU(1), TOKUM(1), 0, 0);
  DrawMaskedAndXor(Panel, 135, 345, 48, 48, TOKU(37), TOKUM(37), 1, 0);
}

void ShowPanel() { BitBlt(DISPLAY, 0, 0, 480, 480, Panel, PlayerX, PlayerY, SRCCOPY); }

void Present() { BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY); }

// The frames the current menu has been shown, for the half second in which fire chooses nothing.
double& MenuShown() { return WorkDbl(1); }

void RecordMenuButtons() { RecordButtons({ButtonDown, ButtonUp, ButtonFire}); }

// Up and down move the cursor within 0..last, each move with effect 9.
void MoveCursor(Integer last) {
  if (MoveWithin(MenuSel(0), PressedMove(ButtonUp, ButtonDown), 0, last)) PlaySoundEffect(9);
}

void ContinueMenu() {
  MoveCursor(1);
  // The box follows the cursor 75 pixels a row: row 0 (CONTINUE) spans y 155..220 and row 1 (END)
  // spans y 230..295.
  const double top = 155 + 75 * MenuSel(0), bottom = 220 + 75 * MenuSel(0);
  ShowPanel();
  DrawBox(DISPLAY, 95, top, 410, bottom, PaletteColour(12));
  Present();
  if (ChoicePress(MenuShown())) {
    ConfirmMenuChoice(95, top, 410, bottom);
    // END goes to step 51. CONTINUE slides to the service menu while PlayStats(4), the count of
    // services taken, is below 3. Otherwise it continues at once, with MenuSel(1) still 0 from
    // setup, so no service is given.
    if (MenuSel(0) == 1) {
      WorkDbl(0) = 51;
    } else if (PlayStats(4) < 3) {
      WorkDbl(2) = 2;
      WorkDbl(0) = 10;
    } else {
      WorkDbl(0) = 50;
    }
  }
  RecordMenuButtons();
}

void ServiceMenu(Integer pilot) {
  MoveCursor(3);
  const Integer sel = MenuSel(0);
  ShowPanel();
  DrawBox(DISPLAY, 50, 130 + 70 * sel, 450, 190 + 70 * sel, PaletteColour(12));
  DrawMaskedOrAnd(DISPLAY, 70, 145 + 70 * sel, 32, 32, PLG(pilot), PLM(pilot), 0, 0);
  Present();
  if (ChoicePress(MenuShown())) {
    ConfirmMenuChoice(50, 130 + 70 * sel, 450, 190 + 70 * sel);
    // Row 0, NOTHING, is not counted; any other row marks its PlayStats entry and adds one to the
    // count that ContinueMenu tests against 3.
    if (sel != 0) {
      PlayStats(sel) = 1;
      PlayStats(4) = static_cast<Integer>(PlayStats(4) + 1);
    }
    MenuSel(1) = sel;
    WorkDbl(0) = 50;
  }
  RecordMenuButtons();
}

void SlideOut() {
  PlayerY += PlayerDirY;
  ShowPanel();
  Present();
  // PlayerY climbs by 30 from 0, so the panel leaves upward and the switch is reached on the 17th
  // frame, at 510.
  if (PlayerY < 490) return;
  // Starting at -480, the next panel enters from below and, at 30 a frame, lands at 0 after 16
  // frames of SlideIn.
  PlayerY = -480;
  PlayerDirY = 30;
  switch (static_cast<int>(WorkDbl(2))) {
    case 1: ComposeContinuePanel(); WorkDbl(0) = 11; break;
    case 2: ComposeServicePanel(); WorkDbl(0) = 11; break;
    case 3: WorkDbl(0) = 51; break;
    case 4: WorkDbl(0) = 50; break;
    default: break;
  }
}

void SlideIn() {
  PlayerY += PlayerDirY;
  if (PlayerY >= 0) {
    PlayerY = 0;
    MenuSel(0) = 0;
    MenuShown() = 0;
    // WorkDbl(2) 1 returns to the continue menu and any other value to the service menu; the
    // cursor and frame count restart, so fire is guarded again.
    WorkDbl(0) = WorkDbl(2) == 1 ? 7 : 15;
  }
  ShowPanel();
  Present();
}

void ClearScreens() {
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
}

// The same course slot again, with the score from 0 and the service taken.
void Continue() {
  ScreenWipe(0);
  ClearScreens();
  Score = 0;
  ExtendCount = 1;
  // LEFT+CREDIT spends every credit as extra ships, while any other choice uses one credit if one
  // remains. Example: Options(20) 3 and SparePoints 2 give 5 ships and 0 credits, or 3 ships and 1
  // credit.
  if (MenuSel(1) == 1) {
    Lives = static_cast<Integer>(Options(20) + SparePoints);
    SparePoints = 0;
  } else {
    Lives = Options(20);
    if (SparePoints > 0) SparePoints = static_cast<Integer>(SparePoints - 1);
  }
  PowerLevel = MenuSel(1) == 2 ? 3 : 0;
  Shield = MenuSel(1) == 3 ? 5 : 0;
  StartArea();
  SceneNo = SceneGame;
}

void End() {
  ScreenWipe(0);
  SelectMusic(0);
  ClearScreens();
  SceneNo = SceneTitle;
  WorkDbl(0) = 0;
}

}  // namespace

void RunGameOver(Integer& pilot) {
  switch (static_cast<int>(WorkDbl(0))) {
    case 0:
      ClearSurface(MSCREEN);
      MenuSel(0) = MenuSel(1) = 0;
      PlayStats(0) = 0;
      WorkDbl(0) = 1;
      WorkDbl(1) = WorkDbl(2) = 0;
      PlayState = 0;
      PlayerX = PlayerY = PlayerDirX = 0;
      PlayerDirY = 30;
      SoundMute = 0;
      break;
    case 1:
      // With no credits the menus are skipped and the scene ends.
      if (SparePoints < 1) {
        WorkDbl(0) = 51;
        break;
      }
      // Fire still held from the game-over wait must not choose at once.
      RecordMenuButtons();
      ComposeContinuePanel();
      ShowPanel();
      ScreenWipe(1);
      SelectMusic(13);
      WorkDbl(0) = 7;
      break;
    case 7: ContinueMenu(); break;
    case 10: SlideOut(); break;
    case 11: SlideIn(); break;
    case 15: ServiceMenu(pilot); break;
    case 50: Continue(); break;
    case 51: End(); break;
    default: break;
  }
}
