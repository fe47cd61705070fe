// Enemies launched by other enemies and by bosses, kinds 80..97: each kind's start values beside its
// behaviour.
#include <cmath>

#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/state.h"
#include "game/geometry.h"
#include "game/random.h"
#include "game/state.h"

namespace {

// ---- Missile of the side carriers (kind 81): falls, and turns once toward the ship.
void StartCarrierMissile(EnemyRec& e, Integer, Integer) { e.Work(7) = 0; }

// ---- Drone of the hatch 113 (kind 83).
void StartDrone(EnemyRec& e, Integer, Integer) {
  e.Work(5) = static_cast<Integer>(11 - 2 * Rank);
  e.Work(10) = 5;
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

// ---- Pieces thrown by the area-9 fortress (kind 89): bounce off the walls.
void StartBouncingPiece(EnemyRec& e, Integer, Integer) {
  e.VelX = EitherOf(1, -1);
  e.Work(5) = EitherOf(5, 10);
  e.Work(6) = EitherOf(5, 10);
  e.VelY = 1;
  e.FrameCol = 2;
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

// ---- Looping pod of the area-8 boss's second form (kind 95).
void StartLoopingPod(EnemyRec& e, Integer, Integer) {
  e.WorkD(1) = RandomInt(0, 1) == 0 ? Pi / 2 : -Pi / 2;
  e.WorkD(2) = Pi / 18;
  const double a = Radians(AngleTo(e.PosX + 12, e.PosY + 12, PlayerX + 16, PlayerY + 16));
  e.Work(7) = Nearest(15 * std::cos(a));
  e.Work(8) = Nearest(5 * std::sin(a));
}

// ---- Pods of boss 226 (kind 96).
void StartCrossPod(EnemyRec& e, Integer, Integer) { e.Work(10) = 5; }

constexpr KindRow LaunchedKinds[] = {
    {81, 81, StartCarrierMissile, nullptr},
    {83, 83, StartDrone, nullptr},
    {84, 85, StartPadMissile, nullptr},
    {89, 89, StartBouncingPiece, nullptr},
    {90, 94, StartZigzagPiece, nullptr},
    {95, 95, StartLoopingPod, nullptr},
    {96, 96, StartCrossPod, nullptr},
};

}  // namespace

void StartLaunched(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  if (const KindRow* row = FindRow(LaunchedKinds, Kind); row && row->Start) row->Start(e, Member, Kind);
}

void RunLaunched(Integer& Slot, Integer& Kind) {
  if (const KindRow* row = FindRow(LaunchedKinds, Kind); row && row->Run) row->Run(Slot, Enemies(Slot));
}
