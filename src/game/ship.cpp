#include "game/ship.h"

#include <algorithm>

#include "enemies/effects.h"
#include "stages/timeline.h"
#include "game/menu.h"
#include "game/state.h"
#include "game/weapons.h"
#include "persist/ranking.h"
#include "game/audio.h"
#include "game/wipe.h"
#include "shell/commands.h"
#include "stages/state.h"

namespace {

// -1, 0 or +1 from a pair of opposite buttons; both held count as neither.
double Direction(Integer less, Integer more) {
  bool a = Button(less) >= 1, b = Button(more) >= 1;
  return a && !b ? -1 : b && !a ? 1 : 0;
}

void Play() {
  PlayerDirX = Direction(4, 6);
  PlayerDirY = Direction(8, 2);
  PlayerTilt = PlayerDirX > 0 ? 1 : PlayerDirX < 0 ? 2 : 0;
  WorkDbl(0) = PlayerDirY;
  PlayerX = std::clamp(PlayerX + 8 * PlayerDirX, 0.0, 448.0);
  PlayerY = std::clamp(PlayerY + 8 * PlayerDirY, 32.0, 416.0);
  for (Integer i = 0; i <= 2; ++i)
    if (WeaponCooldown(i) < 20) WeaponCooldown(i) = static_cast<Integer>(WeaponCooldown(i) + 1);
  FireWeapons();
  if (FreshPress(11)) {
    PlaySoundEffect(8);
    SceneNo = ScenePause;
  }
  RecordButtons({10, 11});
}

void Fallen() {
  if (Lives < 1) {
    SelectMusic(0);
    WorkDbl(0) = 0;
    PlayState = 3;
    return;
  }
  // The ship rises into view from where its fall ended, below the picture.
  WorkDbl(10) = 75;
  PlayerX = 234;
  PlayState = 1;
  PlayerTilt = 0;
  Lives = static_cast<Integer>(std::max(Lives - 1, 0));
}

void GameOverWait() {
  const bool pressed = ChoicePress(WorkDbl(0));
  RecordButtons({ButtonFire});
  if (WorkDbl(0) > 300 || pressed) {
    ScreenWipe(2);
    if (!EnterRanking()) return;
    for (Integer b : {10, 8, 2, 4, 6}) Button(b) = 0;
    WorkDbl(0) = 0;
    SceneNo = SceneGameOver;
  }
}

void Destroyed() {
  if (FrameCounter % 3 == 0) SpawnEffect(0, 15);
  PlayerY += PlayerDirY;
  PlayerDirY += 1;
  if (FrameCounter % 2 == 0) {  // a spin: right bank, level, left bank, level
    WorkDbl(5) += 1;
    static constexpr Integer Tilts[5] = {0, 1, 0, 2, 0};
    Integer step = std::clamp(Nearest(WorkDbl(5)), Integer{0}, Integer{4});
    PlayerTilt = Tilts[step];
    if (step == 4) WorkDbl(5) = 0;
  }
  if (PlayerY > 500) {
    PlayerDirY = 0;
    PlayState = 2;
    WorkDbl(5) = 0;
    if (Difficulty < 3) PowerLevel = 0;
  }
}

void Exit() {
  PlayerY -= PlayerDirY;  // starting at -10, the ship first sinks, then climbs out
  if (PlayerDirY < 15) PlayerDirY += 1;
  if (PlayerY < -100) {
    PlayerY = -100;
    AreaClockHalt() = 1;
    PlayState = 20;
  }
}

void ClearWait() {
  WorkInt(10) = static_cast<Integer>(WorkInt(10) + 1);
  if (WorkInt(10) != 201) return;
  if (CourseSlot == 6) {
    // Saved at once: a clear record unlocks EDIT MODE, and a crash must not take it away.
    if (UpdateClearRecord()) SaveDataFile();
    ScreenWipe(0);
    SceneNo = SceneEnding;
    WorkDbl(0) = 0;
    return;
  }
  CourseSlot = static_cast<Integer>(CourseSlot + 1);
  SparePoints = static_cast<Integer>(SparePoints + 1);
  AreaId = AreaOrder(CourseSlot);
  if (CourseSlot == 6 && Difficulty >= 3 && !EnterRanking()) return;
  ScreenWipe(0);
  if (CourseSlot == 6) {
    SceneNo = SceneFinalStory;
    WorkDbl = {};
  } else if (PracticeMode == 1) {
    SceneNo = SceneTitle;
    WorkDbl = {};
  } else {
    StartArea();
  }
}

}  // namespace

void UpdatePlayerControl() {
  switch (PlayState) {
    case 0: Play(); break;
    case 1:
      PlayerY -= 4;
      if (PlayerY <= 400) {
        PlayerY = 400;
        PlayState = 0;
        PilotFace = Lives != 0 ? 2 : 4;
      }
      break;
    case 2: Fallen(); break;
    case 3: GameOverWait(); break;
    case 5: Destroyed(); break;
    case 9:
      PlayerY -= 6;
      if (PlayerY <= 400) {
        PlayerY = 400;
        PlayState = 0;
        PilotFace = 0;
      }
      break;
    case 10:
      PlayState = 11;
      PlayerDirY = -10;
      PilotFace = 20;
      PlayerInvulnerable = -1;
      PlaySoundEffect(6);
      break;
    case 11: Exit(); break;
    case 20: ClearWait(); break;
    default: break;
  }
  // Invulnerability with a timer runs out; without one (area exit, destruction) it lasts until the
  // next respawn or area start gives it a timer.
  if (WorkDbl(10) > 0 && PlayerInvulnerable == -1) {
    WorkDbl(10) -= 1;
    if (WorkDbl(10) <= 0) {
      WorkDbl(10) = 0;
      PlayerInvulnerable = 0;
    }
  }
}

bool UpdateClearRecord() {
  // Record values: 9 none, 0 EXPERT, 1 HARD, 2 NORMAL, 3 EXPERT+HARD, 4 HARD+NORMAL,
  // 5 EXPERT+NORMAL, 6 all three. Row = the record before, column = the difficulty cleared.
  static constexpr Integer Next[7][3] = {
      {0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 3, 6}, {6, 4, 4}, {5, 6, 5}, {6, 6, 6},
  };
  Integer k = static_cast<Integer>(Players(CurPlayer).Pilot + 3 * (AreaOrder(6) - 8) + 6);
  if (k < 7 || k > 20) return false;
  // Only the three upper difficulties are recorded: an EASY or PRACTICE clear leaves the record.
  if (Difficulty < 0 || Difficulty > 2) return false;
  const Integer r = Options(k);
  if (r == 9) Options(k) = Difficulty;
  else if (r >= 0 && r <= 6) Options(k) = Next[r][Difficulty];
  return Options(k) != r;
}
