// Ground objects and turrets placed by the map, kinds 100..140: each kind's start values beside its
// behaviour.
#include <cmath>

#include "enemies/families.h"
#include "enemies/fire.h"
#include "enemies/moves.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "core/random.h"
#include "game/state.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

// ---- Turrets (kinds 100, 101).
void StartTurret(EnemyRec& e, Integer, Integer Kind) {
  e.Work(1) = 40;
  e.Work(2) = RandomInt(0, 10);
  e.Work(4) = 0;
  e.Work(6) = 0;
  e.Work(7) = 0;
  e.Work(10) = Kind == 100 ? 7 : 8;
}

// The turret's picture by its aim: the cell of each 30-degree sector it can show.
struct AimSector {
  double From, To;  // [From, To), To itself included for the last sector of kind 100
  Integer Cell;
};
constexpr AimSector RightTurretSectors[] = {{-60, -30, 3}, {-30, 0, 2}, {0, 30, 0}, {30, 60, 1}, {60, 90.0001, 4}};
constexpr AimSector LeftTurretSectors[] = {{-120, -90, 3}, {-150, -120, 2}, {-180, -150, 0}, {120, 150, 4}, {150, 180, 1}};

template <size_t N>
void ShowAim(EnemyRec& e, const AimSector (&sectors)[N], double a) {
  for (const AimSector& s : sectors)
    if (a >= s.From && a < s.To) e.FrameCol = s.Cell;
}

void RunTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  const double a = AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16);
  // Kind 100 covers the ship to its right, 101 to its left; the other holds its fire.
  if (e.Kind == 100) {
    ShowAim(e, RightTurretSectors, a);
    e.Work(6) = e.PosX > PlayerX ? 1 : 0;
  } else {
    ShowAim(e, LeftTurretSectors, a);
    e.Work(6) = e.PosX < PlayerX ? 1 : 0;
  }
  e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
  if (e.Work(7) == 0 && e.Work(1) < e.Work(2) && e.Work(6) == 0) {
    e.Work(2) = 0;
    PlaySoundEffect(15);
    if (AreaId == 3) e.Work(7) = 1;  // one shot per turret there
    FireEnemyPattern(Slot, 6, e.Work(4));
    if (AreaId == 3 && Rank == 0) FireEnemyPattern(Slot, 7, e.Work(4));
  }
}

// ---- Beam turrets (kinds 102, 103).
void StartBeamTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 15);
  e.Work(2) = RandomInt(0, 5);
  e.Work(7) = 0;
  e.Work(10) = 15;
}

void RunBeamTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  TimedFire(Slot, e.Kind == 102 ? 23 : 22, 13);
}

// ---- Rolling mines (kinds 104, 105).
void StartRollingMine(EnemyRec& e, Integer, Integer Kind) {
  e.Work(5) = 10;
  e.Work(6) = Kind == 104 ? 150 : 200;
  e.Work(10) = 10;
}

void BlowUp(Integer Slot) {
  PlaySoundEffect(19);
  FireEnemyPattern(Slot, 50, 0);
  Enemies(Slot).InUse = 0;
}

void RunRollingMine(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (e.Work(0) == 0) {
    if (std::abs(e.PosY - PlayerY) < e.Work(6)) {
      e.Work(0) = 1;
      e.VelX = e.Kind == 104 ? 1 : -1;
    }
    return;
  }
  e.PosX += e.Work(5) * e.VelX;
  if (Rank == 0 && std::abs(e.PosX - PlayerX) < 50 && std::abs(e.PosY - PlayerY) < 100) {
    BlowUp(Slot);
    return;
  }
  if (OnDeadlyTerrain(e.PosX + 16, e.PosY + 16)) BlowUp(Slot);
}

// ---- Wall bouncer (kind 106).
void StartWallBouncer(EnemyRec& e, Integer Member, Integer) {
  e.Work(5) = static_cast<Integer>(13 - 2 * Rank);
  e.VelX = Member < 7 ? 1 : -1;  // it sets off toward the middle of the field
}

void RunWallBouncer(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  e.PosX += e.Work(5) * e.VelX;
  if (OnDeadlyTerrain(e.PosX + 24, e.PosY + 24)) e.VelX = -e.VelX;
}

// ---- Sliding gates (kinds 107, 108).
void StartSlidingGate(EnemyRec& e, Integer, Integer) { e.Work(5) = 0; }

void RunSlidingGate(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (e.VelX == 0) return;
  e.PosX += 2 * e.VelX;
  e.Work(5) = static_cast<Integer>(e.Work(5) + 1);
  if (e.Work(5) % 2 == 0) PlaySoundEffect(20);
  if (e.Work(5) >= 33) e.VelX = e.VelY = 0;
}

// ---- Hatch launching 82 (kind 110).
void StartBombHatch(EnemyRec& e, Integer, Integer) { e.Work(1) = static_cast<Integer>(3 * Rank + 7); }

void RunBombHatch(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (FrameCounter % 2 == 0) e.FrameCol = e.FrameCol == 2 ? 3 : 2;
  if (FireTick(e) && e.PosY < 400) Launch(Slot, 82, AreaId == 10 ? 17 : 18);
}

// ---- Drifting turrets (kinds 111, 112).
void StartDriftingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 30);
  e.Work(2) = RandomInt(0, 20);
  e.Work(10) = 7;
}

void RunDriftingTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  e.PosX += e.VelX;
  if (e.PosY < 350) TimedFire(Slot);
  OffScreenTest(Slot);
}

// ---- Hatch launching 83 (kind 113).
void StartDroneHatch(EnemyRec& e, Integer, Integer) {
  e.Work(1) = EitherOf(25, 35);
  e.Work(2) = 0;
}

// Opens now and then to let a drone out; it can only be shot while closed.
void RunDroneHatch(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  const bool evenFrame = FrameCounter % 2 == 0;
  switch (e.Work(0)) {
    case 0:
      if (FireTick(e) && e.PosY < 450) {
        e.Intangible = -1;
        e.Work(0) = 1;
      }
      break;
    case 1:
      if (evenFrame) e.FrameCol = static_cast<Integer>(e.FrameCol + 1);
      if (e.FrameCol >= 3) e.Work(0) = 2;
      break;
    case 2:
      e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
      if (e.Work(2) == 3) Launch(Slot, 83);
      if (e.Work(2) >= 10) {
        e.Work(2) = 0;
        e.Work(0) = 3;
      }
      break;
    default:
      if (evenFrame) e.FrameCol = static_cast<Integer>(e.FrameCol - 1);
      if (e.FrameCol <= 0) {
        e.Intangible = 0;
        e.Work(0) = 0;
      }
      break;
  }
}

// ---- Pop-up turret (kind 122).
void StartPopUpTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 25);
  e.Work(2) = 0;
  e.Work(3) = EitherOf(15, 20);
  e.Work(6) = 0;
  e.Work(10) = static_cast<Integer>(9 - 2 * Rank);
}

void RunPopUpTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (e.Work(0) == 0) {
    if (FireTick(e) && e.PosY < 400) {
      e.FrameCol = 1;
      e.Damageable = -1;
      e.Work(0) = 1;
    }
    return;
  }
  e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
  if (e.Work(2) == 8) {
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, 6, 0);
  }
  if (e.Work(2) > e.Work(3)) {
    e.Damageable = 0;
    e.FrameCol = 0;
    e.Work(2) = 0;
    e.Work(0) = 0;
  }
}

// ---- Falling pods (kinds 124, 125).
void StartFallingPod(EnemyRec& e, Integer, Integer) {
  e.Work(5) = RandomInt(1, 10);
  e.Work(6) = RandomInt(10, 15);
  e.Work(10) = 5;
}

// Falls slowly, not riding the ground; at rank A kind 124 veers once at a ship nearby.
void RunFallingPod(Integer Slot, EnemyRec& e) {
  e.PosY += e.VelY;
  e.PosX += e.Work(5) * e.VelX;
  if (e.Work(5) < e.Work(6)) e.Work(5) = static_cast<Integer>(e.Work(5) + 1);
  const double gap = (PlayerX + 16) - (e.PosX + 24);
  if (e.Kind == 124 && Rank == 0 && e.Work(0) == 0 && std::abs(gap) < 100) {
    e.Work(0) = 1;
    e.VelX = gap < 0 ? -1 : 1;
    e.Work(5) = 5;
  }
  if (OnDeadlyTerrain(e.PosX + 24, e.PosY + 24)) {
    ExplodeOnTerrain(Slot);
    return;
  }
  Cycle(e);
  OffScreenTest(Slot);
}

// ---- Rotating turret (kind 127).
void StartRotatingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 4;
  e.Work(2) = 4;
  e.Work(3) = 6;
  e.Work(10) = static_cast<Integer>(10 - 2 * Rank);
  e.Work(11) = 1;
}

// Streams bullets round the full circle, 30 degrees a shot, starting straight down.
void RunRotatingTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (FireTick(e)) {
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, e.Work(3), 0);
    e.Work(3) = static_cast<Integer>(e.Work(3) >= 12 ? 1 : e.Work(3) + 1);
  }
  Flicker(e);
}

// ---- Side vehicles (kinds 128, 129).
void StartSideVehicle(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 8);
  e.Work(2) = RandomInt(0, 3);
  e.Work(5) = 7;
  e.Work(7) = -1;
  e.Work(10) = static_cast<Integer>(15 - 2 * Rank);
}

void RunSideVehicle(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (e.Work(0) == 0) {
    if (e.PosY > (e.Kind == 128 ? 50 : 340)) {
      e.Intangible = 0;
      e.Targetable = -1;
      e.VelX = e.PosX < 0 ? 1 : -1;
      e.Work(0) = 1;
    }
  } else {
    e.PosX += e.Work(5) * e.VelX;
    TimedFire(Slot, e.Kind == 128 ? 20 : 21, 13);
  }
  Flicker(e);
  OffScreenTest(Slot);
}

// ---- Aiming turret (kind 130).
void StartAimingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 40);
  e.Work(2) = RandomInt(0, 15);
  e.Work(10) = 7;
}

void RunAimingTurret(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (e.PosY < 400) TimedFire(Slot);
  // Eight 30-degree sectors from just above right round to just above left.
  const double a = AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16);
  const double fromRight = a < -150 ? a + 360 : a;
  if (fromRight >= -30 && fromRight < 210) e.FrameCol = static_cast<Integer>(std::floor((fromRight + 30) / 30));
}

// ---- Launch pads (kinds 131, 132).
void StartLaunchPad(EnemyRec& e, Integer, Integer Kind) {
  e.Work(1) = 80;
  e.Work(2) = 30;
  e.Work(9) = Kind == 131 ? 0 : 1;
}

void RunLaunchPad(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  if (FireTick(e) && (Rank != 2 || e.PosY < 390)) Launch(Slot, static_cast<Integer>(84 + e.Work(9)));
  OffScreenTest(Slot);
}

// ---- Falling bomb (kind 135).
void StartFallingBomb(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 15;
  e.Work(2) = RandomInt(0, 5);
  e.Work(5) = 3;
  e.Work(10) = static_cast<Integer>(7 - Rank);
}

// Falls ever faster, not riding the ground, and blows up on the scenery.
void RunFallingBomb(Integer Slot, EnemyRec& e) {
  e.PosY += e.Work(5) * e.VelY;
  if (e.Work(5) < 10) e.Work(5) = static_cast<Integer>(e.Work(5) + 1);
  if (OnDeadlyTerrain(e.PosX + 16, e.PosY + 16)) {
    ExplodeOnTerrain(Slot);
    return;
  }
  TimedFire(Slot);
  e.Work(7) = static_cast<Integer>(e.Work(7) + 1);
  if (e.Work(7) > 2) {
    e.Work(7) = 0;
    e.FrameCol = static_cast<Integer>((e.FrameCol + 1) % 5);
  }
  OffScreenTest(Slot);
}

// ---- Ground-launched dart (kind 136).
void StartDart(EnemyRec& e, Integer, Integer) {
  e.Work(2) = RandomInt(170, 220);
  e.Work(5) = 3;
}

// Lies on the ground, harmless, until the ship comes within range across; then shoots off down the
// field toward the ship's column, ever faster.
void RunDart(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    if (RideTheGround(Slot)) return;
    if (std::abs((PlayerX + 16) - (e.PosX + 16)) < e.Work(2)) {
      e.VelX = 10 * std::cos(Radians(AngleTo(e.PosX + 16, 0, PlayerX + 16, 480)));
      e.VelY = 1;
      e.Work(5) = 5;
      e.FrameCol = 1;
      e.Intangible = 0;
      e.NoContact = 0;
      e.Targetable = -1;
      e.Work(0) = 1;
    }
    return;
  }
  e.PosX += e.VelX;
  e.PosY += e.Work(5) * e.VelY;
  e.Work(7) = static_cast<Integer>(e.Work(7) + 1);
  if (e.Work(7) % 3 == 0) e.Work(5) = static_cast<Integer>(e.Work(5) + 1);
  OffScreenTest(Slot);
}

// ---- Crossing vehicle (kind 137): a few steps across, then it stands and rides away.
void RunCrossingVehicle(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  e.Work(0) = static_cast<Integer>(e.Work(0) + 1);
  if (e.Work(0) % 3 == 0 && e.Work(1) < 24) {
    e.PosX += e.VelX;
    e.Work(1) = static_cast<Integer>(e.Work(1) + 1);
    PlaySoundEffect(20);
  }
  OffScreenTest(Slot);
}

// ---- Decoration (kind 140).
void RunDecoration(Integer Slot, EnemyRec& e) {
  if (RideTheGround(Slot)) return;
  Flicker(e);
}

constexpr KindRow GroundKinds[] = {
    {100, 101, StartTurret, RunTurret},
    {102, 103, StartBeamTurret, RunBeamTurret},
    {104, 105, StartRollingMine, RunRollingMine},
    {106, 106, StartWallBouncer, RunWallBouncer},
    {107, 108, StartSlidingGate, RunSlidingGate},
    {110, 110, StartBombHatch, RunBombHatch},
    {111, 112, StartDriftingTurret, RunDriftingTurret},
    {113, 113, StartDroneHatch, RunDroneHatch},
    {122, 122, StartPopUpTurret, RunPopUpTurret},
    {124, 125, StartFallingPod, RunFallingPod},
    {127, 127, StartRotatingTurret, RunRotatingTurret},
    {128, 129, StartSideVehicle, RunSideVehicle},
    {130, 130, StartAimingTurret, RunAimingTurret},
    {131, 132, StartLaunchPad, RunLaunchPad},
    {135, 135, StartFallingBomb, RunFallingBomb},
    {136, 136, StartDart, RunDart},
    {137, 137, nullptr, RunCrossingVehicle},
    {140, 140, nullptr, RunDecoration},
};

}  // namespace

void StartGround(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  StartFromRow(GroundKinds, e, Member, Kind);
}

void RunGround(Integer& Slot, Integer& Kind) {
  RunFromRow(GroundKinds, Slot, Enemies(Slot), Kind);
}
