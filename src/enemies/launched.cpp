// Enemies launched by other enemies and by bosses, kinds 80..97: each kind's start values beside its
// behaviour.
#include <cmath>

#include "enemies/effects.h"
#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "core/random.h"
#include "game/state.h"
#include "game/audio.h"

namespace {

// ---- Dropped bomb of the large enemy 161 (kind 80): falls ever faster.
void RunBomb(Integer, EnemyRec& e) {
  Move(e);
  if (e.VelY < 12) e.VelY += 3;
  if (e.Sheet == 25) {
    // The spinning bomb of the final area.
    if (FrameCounter % 2 == 0) e.FrameCol = static_cast<Integer>((e.FrameCol + 1) % 4);
  } else {
    Flicker(e);
  }
  if (e.PosY > 480) e.InUse = 0;
}

// ---- Missile of the side carriers (kind 81): falls, and turns once toward the ship.
void StartCarrierMissile(EnemyRec& e, Integer, Integer) { e.Work(7) = 0; }

void RunCarrierMissile(Integer, EnemyRec& e) {
  if (e.VelY < 12) e.VelY += 3;
  if (e.Work(0) == 0 && e.VelY > 0) {
    // The one turn toward the ship's column.
    e.Work(0) = 1;
    e.VelX = 10 * std::cos(Radians(AngleTo(e.PosX + 12, 0, PlayerX + 16, 480)));
  }
  Move(e);
  Flicker(e);
  if (e.PosY > 480) e.InUse = 0;
}

// ---- Pod of the hatch 110 (kind 82): falls ever faster out of the hatch.
void RunHatchPod(Integer, EnemyRec& e) {
  Move(e);
  if (e.VelY < 15) e.VelY += 3;
  if (e.PosY > 480 || e.PosX < -24 || e.PosX > 480) e.InUse = 0;
}

// ---- Drone of the hatch 113 (kind 83).
void StartDrone(EnemyRec& e, Integer, Integer) {
  e.Work(5) = static_cast<Integer>(11 - 2 * Rank);
  e.Work(10) = 5;
}

void RunDrone(Integer Slot, EnemyRec& e) {
  e.PosY += e.VelY;
  OffScreenTest(Slot);
}

// ---- Launch-pad missiles (kinds 84 from pad 131, 85 from pad 132).
void StartPadMissile(EnemyRec& e, Integer, Integer Kind) {
  e.Work(1) = static_cast<Integer>(20 * Rank + 70);
  e.Work(3) = Kind == 85 ? 1 : 0;
  e.Work(5) = static_cast<Integer>(7 - Rank);
  e.Work(6) = static_cast<Integer>(7 - Rank);
  e.Work(7) = 100;
  e.Work(10) = 5;
  e.WorkD(2) = Kind == 84 ? -180 : 0;
  e.WorkD(3) = RandomInt(6, 8);
  // Heading straight left or straight right.
  e.VelX = Kind == 84 ? -e.Work(5) : e.Work(5);
  e.VelY = 0;
}

// Rises out of its pad riding the ground, then flies: straight on at first, homing for a while,
// then straight on again.
void RunPadMissile(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    if (RideTheGround(Slot)) return;
    e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
    if (e.Work(2) > 2) {
      e.Work(2) = 0;
      e.FrameCol = static_cast<Integer>(e.FrameCol - 1);
    }
    if (e.FrameCol < 0) {
      e.Sheet = 34;
      e.FrameRow = 0;
      e.Intangible = 0;
      e.NoContact = 0;
      e.Targetable = -1;
      e.FrameCol = e.Kind == 85 ? 2 : 6;
      e.Work(0) = 1;
    }
    return;
  }
  if (e.Work(7) >= 1 && e.Work(7) <= 89) {
    const double target = AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16);
    e.WorkD(2) = TurnToward(e.WorkD(2), target, e.WorkD(3));
    e.VelX = Nearest(e.Work(5) * std::cos(Radians(e.WorkD(2))));
    e.VelY = Nearest(e.Work(6) * std::sin(Radians(e.WorkD(2))));
    e.FrameCol = DirectionCell(e.VelX, e.VelY, e.FrameCol);
  }
  if (e.Work(7) > 0) e.Work(7) = static_cast<Integer>(e.Work(7) - 1);
  Move(e);
  LeftTheFieldLoosely(Slot);
}

// ---- Pieces thrown by the area-9 fortress (kind 89): bounce off the walls.
void StartBouncingPiece(EnemyRec& e, Integer, Integer) {
  e.VelX = EitherOf(1, -1);
  e.Work(5) = EitherOf(5, 10);
  e.Work(6) = EitherOf(5, 10);
  e.VelY = 1;
  e.FrameCol = 2;
}

bool Black(const EnemyRec& e, double dx, double dy) { return OnDeadlyTerrain(e.PosX + dx, e.PosY + dy); }

// One bounce, while the piece has bounces left (13 in all).
void Bounce(EnemyRec& e, double& velocity, bool wall) {
  if (e.Work(2) > 12 || !wall) return;
  velocity = -velocity;
  e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
}

void RunBouncingPiece(Integer Slot, EnemyRec& e) {
  e.PosX += e.Work(5) * e.VelX;
  Bounce(e, e.VelX, Black(e, 5, 5) || Black(e, 5, 19));
  Bounce(e, e.VelX, Black(e, 19, 5) || Black(e, 19, 19));
  e.PosY += e.Work(6) * e.VelY;
  Bounce(e, e.VelY, Black(e, 5, 19) || Black(e, 19, 19));
  Bounce(e, e.VelY, Black(e, 5, 5) || Black(e, 19, 5) || (e.PosY < 64 && e.VelY < 0));
  OffScreenTest(Slot);
}

// ---- Pieces of the launcher of boss 217 (kinds 90..94): zigzag between x 64 and 384.
void StartZigzagPiece(EnemyRec& e, Integer, Integer Kind) {
  if (Kind == 90) {
    e.VelX = EitherOf(1, -1);
    e.VelY = e.PosY + 12 < PlayerY + 16 ? 1 : -1;
    e.Work(5) = EitherOf(10, 7);
    e.Work(6) = EitherOf(10, 7);
  } else {
    e.VelX = (Kind == 91 || Kind == 93) ? -1 : 1;
    e.VelY = Kind <= 92 ? -1 : 1;
    e.Work(5) = 10;
    e.Work(6) = 5;
  }
  e.FrameCol = 2;
}

void RunZigzagPiece(Integer Slot, EnemyRec& e) {
  e.PosX += e.Work(5) * e.VelX;
  e.PosY += e.Work(6) * e.VelY;
  if ((e.PosX < 64 && e.VelX < 0) || (e.PosX > 384 && e.VelX > 0)) e.VelX = -e.VelX;
  OffScreenTest(Slot);
}

// ---- Looping pod of the area-8 boss's second form (kind 95).
void StartLoopingPod(EnemyRec& e, Integer, Integer) {
  e.WorkD(1) = RandomInt(0, 1) == 0 ? Pi / 2 : -Pi / 2;
  e.WorkD(2) = Pi / 18;
  const double a = Radians(AngleTo(e.PosX + 12, e.PosY + 12, PlayerX + 16, PlayerY + 16));
  e.Work(7) = Nearest(15 * std::cos(a));
  e.Work(8) = Nearest(5 * std::sin(a));
}

// Loops on its way toward where the ship was at launch; against a side wall it breaks into four
// thrown obstacles at its height.
void RunLoopingPod(Integer Slot, EnemyRec& e) {
  Arc(e, 50);
  e.PosX += e.VelX + e.Work(7);
  e.PosY += e.VelY + e.Work(8);
  if (e.PosX < 24 || e.PosX > 432) {
    const Integer obstacle = e.PosX < 24 ? 57 : 58;
    WorkInt(2) = Nearest(e.PosY - 30);
    e.VelX = e.VelY = 0;
    SpawnEffect(Slot, 13);
    // Freed before the obstacles are spawned, which may take its slot.
    e.InUse = 0;
    for (Integer i = 1; i <= 4; ++i) SpawnEnemy(i, obstacle);
    return;
  }
  if (e.PosY < -24 || e.PosY > 480) {
    e.InUse = 0;
    return;
  }
  Flicker(e);
}

// ---- Pods of boss 226 (kind 96).
void StartCrossPod(EnemyRec& e, Integer, Integer) { e.Work(10) = 5; }

// Four pictures in turn, one every third frame.
void Tumble(EnemyRec& e) {
  e.Work(7) = static_cast<Integer>(e.Work(7) + 1);
  if (e.Work(7) % 3 == 0) e.FrameCol = static_cast<Integer>((e.FrameCol + 1) % 4);
}

void RunCrossPod(Integer Slot, EnemyRec& e) {
  Move(e);
  if (OnDeadlyTerrain(e.PosX + 24, e.PosY + 24)) {
    ExplodeOnTerrain(Slot);
    return;
  }
  Tumble(e);
  OffScreenTest(Slot);
}

// ---- Falling blocks of boss 230 (kind 97): start values by its entry rule.
void RunFallingBlock(Integer Slot, EnemyRec& e) {
  e.PosY += e.Work(5) * e.VelY;
  e.PosX += e.Work(6) * e.VelX;
  if ((e.PosX < 0 && e.VelX < 0) || (e.PosX > 432 && e.VelX > 0)) e.VelX = -e.VelX;
  Tumble(e);
  OffScreenTest(Slot);
}

constexpr KindRow LaunchedKinds[] = {
    {80, 80, nullptr, RunBomb},
    {81, 81, StartCarrierMissile, RunCarrierMissile},
    {82, 82, nullptr, RunHatchPod},
    {83, 83, StartDrone, RunDrone},
    {84, 85, StartPadMissile, RunPadMissile},
    {89, 89, StartBouncingPiece, RunBouncingPiece},
    {90, 94, StartZigzagPiece, RunZigzagPiece},
    {95, 95, StartLoopingPod, RunLoopingPod},
    {96, 96, StartCrossPod, RunCrossPod},
    {97, 97, nullptr, RunFallingBlock},
};

}  // namespace

void StartLaunched(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  StartFromRow(LaunchedKinds, e, Member, Kind);
}

void RunLaunched(Integer& Slot, Integer& Kind) {
  RunFromRow(LaunchedKinds, Slot, Enemies(Slot), Kind);
}
