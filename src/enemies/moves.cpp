/*
 * Shared per-frame helpers for enemies: timers, movement steps, leg paths, animation cells and
 * exit tests, each acting on one EnemyRec or on the record at a slot. Helpers share Work slots by
 * convention: Work(1) is a fire period and Work(2) its counter, Work(3) and Work(4) a leg
 * countdown and leg index, and WorkD(1) and WorkD(2) an angle and its step per frame. An enemy's
 * start routine sets these before its run routine calls the helpers. Exits clear InUse.
 */
#include "enemies/moves.h"

#include <cmath>

#include "enemies/effects.h"
#include "enemies/fire.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "game/state.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "stages/state.h"

// While Work(8) counts down, the caller skips its behaviour. The frame on which it reaches 0 makes
// the enemy tangible and is still skipped, so a value of 15 skips 15 frames.
bool EntryDelay(EnemyRec& e) {
  if (e.Work(8) <= 0) return false;
  e.Work(8) = static_cast<Integer>(e.Work(8) - 1);
  if (e.Work(8) < 1) e.Intangible = 0;
  return true;
}

// Fires once the counter passes Work(1). With Work(1) = 40 the counter runs 1 to 41, so it fires
// every 41st frame and then restarts from 0.
bool FireTick(EnemyRec& e) {
  e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
  if (e.Work(1) >= e.Work(2)) return false;
  e.Work(2) = 0;
  return true;
}

void TimedFire(Integer Slot, Integer Pattern, Integer Sound) {
  if (!FireTick(Enemies(Slot))) return;
  PlaySoundEffect(Sound);
  FireEnemyPattern(Slot, Pattern, 0);
}

// Each shot spends one of Work(3). Once that reaches 0 the counter keeps climbing and nothing
// fires.
void TimedFireWithBudget(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
  if (e.Work(1) >= e.Work(2) || e.Work(3) <= 0) return;
  e.Work(2) = 0;
  e.Work(3) = static_cast<Integer>(e.Work(3) - 1);
  PlaySoundEffect(15);
  FireEnemyPattern(Slot, 6, 0);
}

void Move(EnemyRec& e) {
  e.PosX += e.VelX;
  e.PosY += e.VelY;
}

void Flicker(EnemyRec& e) {
  if (FrameCounter % 2 == 0) e.FrameCol = static_cast<Integer>(1 - e.FrameCol);
}

Integer SlowFlicker() { return static_cast<Integer>(FrameCounter / 4 % 2); }

void Cycle(EnemyRec& e) {
  e.Work(7) = static_cast<Integer>(e.Work(7) + 1);
  if (e.Work(7) > 2 && e.Sheet == 38) {
    e.Work(7) = 0;
    e.FrameCol = static_cast<Integer>(e.FrameCol >= 3 ? 0 : e.FrameCol + 1);
  }
}

// WorkD(1) advances by WorkD(2) before the velocity is taken from the old and new angle.
void Arc(EnemyRec& e, double Radius) {
  const double a0 = e.WorkD(1);
  const double a1 = a0 + e.WorkD(2);
  e.WorkD(1) = a1;
  e.VelX = CircleStepX(a0, a1, Radius);
  e.VelY = CircleStepY(a0, a1, Radius);
}

Integer Sway(EnemyRec& e, double Radius) {
  const double a0 = e.WorkD(1);
  const double a1 = a0 + e.WorkD(2);
  e.WorkD(1) = a1;
  return CircleStepY(a0, a1, Radius);
}

void Dive(EnemyRec& e, double Offset, double SpeedX, double SpeedY) {
  const double a = Radians(WrapAngle(AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16) + Offset));
  e.VelX = SpeedX * std::cos(a);
  e.VelY = SpeedY * std::sin(a);
}

void SetLegs(EnemyRec& e, std::span<const Leg> legs, bool Mirrored) {
  for (size_t i = 0; i < legs.size(); ++i) {
    e.LegDX(i) = static_cast<Integer>(Mirrored ? -legs[i].DX : legs[i].DX);
    e.LegDY(i) = legs[i].DY;
    e.LegTime(i) = legs[i].Time;
  }
}

// With a leg time of T, the next leg loads on the (T+1)th call. Past the last leg the path wraps
// to leg 0 and counts a lap in Work(9).
bool LegScript(EnemyRec& e, Integer Legs) {
  e.Work(3) = static_cast<Integer>(e.Work(3) - 1);
  if (e.Work(3) >= 0) return false;
  Integer leg = static_cast<Integer>(e.Work(4) + 1);
  if (leg >= Legs) {
    leg = 0;
    e.Work(9) = static_cast<Integer>(e.Work(9) + 1);
  }
  e.Work(4) = leg;
  e.VelX = e.LegDX(leg);
  e.VelY = e.LegDY(leg);
  e.Work(3) = e.LegTime(leg);
  return true;
}

void MoveAlongLeg(EnemyRec& e) {
  e.PosX += e.Work(6) * e.VelX;
  e.PosY += e.Work(5) * e.VelY;
}

Integer DirectionCell(double DX, double DY, Integer Current) {
  // By the signs of x (columns: left, none, right) and y (rows: up, none, down).
  static constexpr Integer Cells[3][3] = {{7, 6, 5}, {0, -1, 4}, {1, 2, 3}};
  // The sign of DX picks the row, so DX < 0 and DY > 0 give Cells[0][2] = 5.
  const int sx = DX < 0 ? 0 : DX > 0 ? 2 : 1;
  const int sy = DY < 0 ? 0 : DY > 0 ? 2 : 1;
  const Integer cell = Cells[sx][sy];
  return cell < 0 ? Current : cell;
}

bool RideTheGround(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  e.VelY = LayerSpeed(1);
  e.PosY += e.VelY;
  if (e.PosY <= 480) return false;
  e.InUse = 0;
  return true;
}

void Launch(Integer Slot, Integer Child, Integer Sound) {
  PlaySoundEffect(Sound);
  SpawnEnemy(Slot, Child);
}

// An enemy is removed only when it is past an edge and still moving outward, so one entering from
// off screen is kept.
void OffScreenTest(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  if ((e.PosX < -e.Width && e.VelX < 0) || (e.PosX > 480 && e.VelX > 0) || (e.PosY < -e.Height && e.VelY < 0) ||
      (e.PosY > 480 && e.VelY > 0))
    e.InUse = 0;
}

// Ignores direction and allows a 40-pixel margin, on the top and left only.
bool LeftTheFieldLoosely(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  if (e.PosX >= -40 && e.PosX <= 480 && e.PosY >= -40 && e.PosY <= 480) return false;
  e.InUse = 0;
  return true;
}

bool OnDeadlyTerrain(double x, double y) {
  // Elsewhere the mask is not kept up to date and holds nothing an enemy could meet.
  return TerrainArea == -1 && GetPixel(HATBG, x, y) == PaletteColour(0);
}

void ExplodeOnTerrain(Integer Slot) {
  PlaySoundEffect(2);
  SpawnEffect(Slot, 2);
  Enemies(Slot).InUse = 0;
}
