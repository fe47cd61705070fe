// Ground objects and turrets placed by the map, kinds 100..140: each kind's start values beside its
// behaviour.
#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/state.h"
#include "game/random.h"
#include "game/state.h"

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

// ---- Beam turrets (kinds 102, 103).
void StartBeamTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 15);
  e.Work(2) = RandomInt(0, 5);
  e.Work(7) = 0;
  e.Work(10) = 15;
}

// ---- Rolling mines (kinds 104, 105).
void StartRollingMine(EnemyRec& e, Integer, Integer Kind) {
  e.Work(5) = 10;
  e.Work(6) = Kind == 104 ? 150 : 200;
  e.Work(10) = 10;
}

// ---- Wall bouncer (kind 106).
void StartWallBouncer(EnemyRec& e, Integer, Integer) { e.Work(5) = static_cast<Integer>(13 - 2 * Rank); }

// ---- Sliding gates (kinds 107, 108).
void StartSlidingGate(EnemyRec& e, Integer, Integer) { e.Work(5) = 0; }

// ---- Hatch launching 82 (kind 110).
void StartBombHatch(EnemyRec& e, Integer, Integer) { e.Work(1) = static_cast<Integer>(3 * Rank + 7); }

// ---- Drifting turrets (kinds 111, 112).
void StartDriftingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 30);
  e.Work(2) = RandomInt(0, 20);
  e.Work(10) = 7;
}

// ---- Hatch launching 83 (kind 113).
void StartDroneHatch(EnemyRec& e, Integer, Integer) {
  e.Work(1) = EitherOf(25, 35);
  e.Work(2) = 0;
}

// ---- Pop-up turret (kind 122).
void StartPopUpTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 25);
  e.Work(2) = 0;
  e.Work(3) = EitherOf(15, 20);
  e.Work(6) = 0;
  e.Work(10) = static_cast<Integer>(9 - 2 * Rank);
}

// ---- Falling pods (kinds 124, 125).
void StartFallingPod(EnemyRec& e, Integer, Integer) {
  e.Work(5) = RandomInt(1, 10);
  e.Work(6) = RandomInt(10, 15);
  e.Work(10) = 5;
}

// ---- Rotating turret (kind 127).
void StartRotatingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 4;
  e.Work(2) = 4;
  e.Work(3) = 6;
  e.Work(10) = static_cast<Integer>(10 - 2 * Rank);
  e.Work(11) = 1;
}

// ---- Side vehicles (kinds 128, 129).
void StartSideVehicle(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 8);
  e.Work(2) = RandomInt(0, 3);
  e.Work(5) = 7;
  e.Work(7) = -1;
  e.Work(10) = static_cast<Integer>(15 - 2 * Rank);
}

// ---- Aiming turret (kind 130).
void StartAimingTurret(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 40);
  e.Work(2) = RandomInt(0, 15);
  e.Work(10) = 7;
}

// ---- Launch pads (kinds 131, 132).
void StartLaunchPad(EnemyRec& e, Integer, Integer Kind) {
  e.Work(1) = 80;
  e.Work(2) = 30;
  e.Work(9) = Kind == 131 ? 0 : 1;
}

// ---- Falling bomb (kind 135).
void StartFallingBomb(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 15;
  e.Work(2) = RandomInt(0, 5);
  e.Work(5) = 3;
  e.Work(10) = static_cast<Integer>(7 - Rank);
}

// ---- Ground-launched dart (kind 136).
void StartDart(EnemyRec& e, Integer, Integer) {
  e.Work(2) = RandomInt(170, 220);
  e.Work(5) = 3;
}

constexpr KindRow GroundKinds[] = {
    {100, 101, StartTurret, nullptr},
    {102, 103, StartBeamTurret, nullptr},
    {104, 105, StartRollingMine, nullptr},
    {106, 106, StartWallBouncer, nullptr},
    {107, 108, StartSlidingGate, nullptr},
    {110, 110, StartBombHatch, nullptr},
    {111, 112, StartDriftingTurret, nullptr},
    {113, 113, StartDroneHatch, nullptr},
    {122, 122, StartPopUpTurret, nullptr},
    {124, 125, StartFallingPod, nullptr},
    {127, 127, StartRotatingTurret, nullptr},
    {128, 129, StartSideVehicle, nullptr},
    {130, 130, StartAimingTurret, nullptr},
    {131, 132, StartLaunchPad, nullptr},
    {135, 135, StartFallingBomb, nullptr},
    {136, 136, StartDart, nullptr},
};

}  // namespace

void StartGround(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  if (const KindRow* row = FindRow(GroundKinds, Kind); row && row->Start) row->Start(e, Member, Kind);
}

void RunGround(Integer& Slot, Integer& Kind) {
  if (const KindRow* row = FindRow(GroundKinds, Kind); row && row->Run) row->Run(Slot, Enemies(Slot));
}
