// The bosses of the regular areas and the arena: the burrower and its ground turrets (area 6), the
// hit-answering core (arena), the tall gunship with its gun columns and armour (area 5), the swinging
// beam boss with its arms and launcher (area 3), the serpent (area 1), the rotating cross (area 4),
// the tall beam gunship (area 2); and the dying sequences of every boss and boss part.
#include "enemies/bosses.h"

#include <cmath>

#include "enemies/effects.h"
#include "enemies/families.h"
#include "enemies/fire.h"
#include "enemies/moves.h"
#include "enemies/pool.h"
#include "enemies/spawn.h"
#include "core/geometry.h"
#include "game/pools.h"
#include "core/random.h"
#include "game/state.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

// --- 200: the burrower of area 6 -----------------------------------------------------------------
// Work: 0 phase (0 riding in, 1 sinking, 2 rising, 3 sweeping, 5 second phase), 1 fire interval,
// 2 fire timer, 3 frames of a sink or rise step, 4 the sweep's pattern, 5 its step, 6 its shots,
// 10 bullet speed.

struct Hole {
  double X, Y;
};
constexpr Hole Holes[] = {{32, 160}, {128, 128}, {224, 96}, {320, 128}, {416, 160}};
constexpr Integer CentreHole = 2;

void StartBurrower(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 3);
  e.Work(10) = 8;
}

void Burrower(Integer Slot, EnemyRec& e) {
  e.FrameRow = InSecondPhase(e) ? 1 : 0;  // its look hurt
  switch (e.Work(0)) {
    case 0:
      RideTheGround(Slot);
      if (LayerSpeed(1) == 0) {
        e.Work(0) = 2;
        AreaClockHalt() = 1;
      }
      break;
    case 1:  // sinks into its hole, a cell every 5 frames, then moves to another hole
      if (++e.Work(3) < 5) break;
      e.Work(3) = 0;
      ++e.FrameCol;
      e.Intangible = -1;
      e.Targetable = 0;
      if (e.FrameCol >= 4) {
        const Hole& h = Holes[InSecondPhase(e) ? CentreHole : RandomInt(0, 4)];
        e.PosX = h.X;
        e.PosY = h.Y;
        e.Work(0) = 2;
      }
      break;
    case 2:  // rises out of it
      if (++e.Work(3) < 5) break;
      e.Work(3) = 0;
      if (e.FrameCol > 0) --e.FrameCol;
      if (e.FrameCol > 0) break;
      e.Intangible = 0;
      e.Targetable = -1;
      e.Work(2) = 0;
      if (!InSecondPhase(e)) {
        const bool fromLeft = RandomInt(0, 1) == 0;
        e.Work(4) = fromLeft ? 4 : 8;
        e.Work(5) = fromLeft ? 1 : -1;
        e.Work(6) = 0;
        e.Work(0) = 3;
      } else {
        e.Work(0) = 5;
        e.Work(10) = static_cast<Integer>(18 - 3 * Rank);
      }
      break;
    case 3:  // sweeps eleven shots from -60 to +60 degrees round the aim and back
      if (!FireTick(e)) break;
      PlaySoundEffect(15);
      FireEnemyPattern(Slot, e.Work(4), 0);
      e.Work(4) += e.Work(5);
      if (e.Work(4) > 8 || e.Work(4) < 4) {
        e.Work(5) = -e.Work(5);
        e.Work(4) += 2 * e.Work(5);
      }
      if (++e.Work(6) == 11) e.Work(0) = 1;
      break;
    default:  // second phase: a 26-frame cycle with ten frames of three-way fans
      ++e.Work(2);
      if (e.Work(2) > e.Work(1) && e.Work(2) <= e.Work(1) + 10) {
        PlaySoundEffect(15);
        FireFan(Slot, 5, 7, 1);
      }
      if (e.Work(2) >= 26) e.Work(0) = 1;
      break;
  }
}

void StartBurrowerTurret(EnemyRec& e, Integer, Integer Kind) {
  e.Work(0) = 4;  // hidden until the scroll stops
  e.FrameRow = Kind == 201 ? 2 : 3;
  if (Kind == 201) {
    e.Work(1) = static_cast<Integer>(10 * Rank + 30);
    e.Work(2) = RandomInt(0, 10);
    e.Work(10) = static_cast<Integer>(18 - 2 * Rank);
  } else {
    e.Work(1) = static_cast<Integer>(10 * Rank + 60);
    e.Work(10) = 10;
  }
}

// 201 and 202: the burrower's ground turrets, hidden until the scroll stops, then rising to fire.
void BurrowerTurret(Integer Slot, EnemyRec& e) {
  RideTheGround(Slot);
  if (e.Work(0) == 4) {
    if (LayerSpeed(1) != 0 || ++e.Work(3) < 3) return;
    e.Work(3) = 0;
    if (--e.FrameCol > 0) return;
    e.Work(0) = 0;
    e.Intangible = 0;
    e.Targetable = -1;
    return;
  }
  if (!FireTick(e)) return;
  if (e.Kind == 201) {
    PlaySoundEffect(14);
    FireEnemyPattern(Slot, 6, 1);
  } else {
    PlaySoundEffect(16);
    FireEnemyPattern(Slot, 17, 0);
  }
}

// --- 205: the arena's core, which answers every hit (the answer is in DamageEnemy) --------------

void StartHitAnswerer(EnemyRec& e, Integer, Integer) {
  e.FrameRow = 4;
  e.Work(1) = 6;
  e.Work(10) = static_cast<Integer>(23 - 3 * Rank);
}

void HitAnswerer(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  if (e.Work(0) == 0) {
    FallToPost(e, 150);
    return;
  }
  if (!InSecondPhase(e) || !FireTick(e)) return;
  // Aimed when the ship is below it; thrown up over it when the ship is beside or above it.
  PlaySoundEffect(15);
  FireEnemyPattern(Slot, PlayerY + 16 > e.PosY + e.Height ? 6 : 13, 1);
}

// --- 215: the tall gunship of area 5, with its gun columns 250 and armour 251 -------------------
// It tells its parts what it is doing through WorkInt(1): 1 moving, 2 firing.

void StartTallGunship(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 30);
  e.Work(3) = static_cast<Integer>(RandomInt(1, 5) * 10);
  e.Work(5) = static_cast<Integer>(Rank == 2 ? 4 : 5);
  e.Work(10) = 10;
  e.Work(11) = 1;
}

void TallGunship(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  switch (e.Work(0)) {
    case 0:
      if (FallToPost(e, 50)) {
        e.VelX = EitherOf(-1, 1);
        WorkInt(1) = 1;
      }
      break;
    case 1:
      e.PosX += e.Work(5) * e.VelX;
      if ((e.PosX < 128 && e.VelX < 0) || (e.PosX > 320 && e.VelX > 0)) e.VelX = -e.VelX;
      if (++e.Work(2) > e.Work(3)) {
        e.Work(2) = 0;
        e.Work(0) = 2;
        WorkInt(1) = 2;
      }
      break;
    default:
      if (e.Work(2) == 0) {
        PlaySoundEffect(15);
        FireFan(Slot, 4, 8, Rank == 2 ? 0 : 1);
      }
      if (FireTick(e)) {
        e.Work(3) = static_cast<Integer>(RandomInt(2, 5) * 10);
        e.VelX = EitherOf(-1, 1);
        e.Work(0) = 1;
        WorkInt(1) = 1;
      }
      break;
  }
}

void StartGunColumn(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 2);
  e.Work(3) = 0;
  e.Work(5) = Member;
  e.Work(10) = 20;
  e.Work(11) = 1;
}

// 250: shoots down while the boss moves; the outer two lay mines instead once the boss is hurt.
void GunColumn(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  static constexpr double Offsets[] = {-80, 80, -160, 160};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), -16);
  if ((e.Work(5) == 2 || e.Work(5) == 3) && WorkInt(1) == 2 && InSecondPhase(AreaBoss()) && e.Work(3) == 0) {
    e.Work(3) = 1;
    e.Work(1) = static_cast<Integer>(2 * Rank + 15);
    e.Work(10) = 13;
  }
  if (WorkInt(1) != 1 || !FireTick(e)) return;
  if (e.Work(3) != 0) {
    PlaySoundEffect(16);
    FireEnemyPattern(Slot, 15, 0);
  } else {
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, 6, 1);
  }
}

void StartTallGunshipArmour(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 25);
  e.Work(5) = Member;
}

void TallGunshipArmour(Integer, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  static constexpr double Offsets[] = {-128, 112, -48, 32};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), 16);
}

// --- 217: the swinging beam boss of area 3, with its arms 255 and launcher 256 ------------------

void StartSwingingBeamBoss(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 10);
  e.Work(5) = static_cast<Integer>(Rank == 2 ? 1 : 2);
  e.Work(10) = 15;
  // The swing's step, and its angle: starting at the top of the swing, it first comes down.
  e.WorkD(0) = 0.048;
  e.WorkD(1) = Pi;
}

void SwingingBeamBoss(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  if (e.Work(0) == 0) {
    FallToPost(e, 40);
    return;
  }
  const double a0 = e.WorkD(1);
  const double a1 = a0 + e.WorkD(0);
  e.WorkD(1) = a1;
  e.PosY += Nearest((std::cos(a1) - std::cos(a0)) * 190);
  if (std::abs(e.PosX - PlayerX) > 5) e.PosX = std::clamp(e.PosX + e.Work(5) * Sign(PlayerX - e.PosX), 96.0, 352.0);
  if (++e.Work(3) > 150) e.Work(3) = 0;
  if (e.Work(3) < 51 || e.Work(3) > 149 || !FireTick(e)) return;
  PlaySoundEffect(13);
  FireEnemyPattern(Slot, 20, 0);
  FireEnemyPattern(Slot, 21, 0);
}

// The parts that only follow their boss keep their member number.
void StartPart(EnemyRec& e, Integer Member, Integer) { e.Work(5) = Member; }

void SwingingBeamBossArm(Integer, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  static constexpr double Offsets[] = {-48, 48};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), -8);
}

void StartLauncher(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 40);
  e.Work(5) = Member;
}

// 256: launches zigzagging pieces; two at a time, towards the ship's side, once the boss is hurt.
void SwingingBeamBossLauncher(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  PlaceOnBoss(e, -16, 16);
  if (!FireTick(e)) return;
  PlaySoundEffect(16);
  if (InSecondPhase(AreaBoss())) {
    const Integer k = PlayerY + 16 >= e.PosY + 24 ? 93 : 91;
    SpawnEnemy(Slot, k);
    SpawnEnemy(Slot, static_cast<Integer>(k + 1));
  } else {
    SpawnEnemy(Slot, 90);
  }
}

// --- 220: the serpent of area 1, its body 260 and the tail that breaks away (261, 262) ----------
// The head's Work: 4 the side it came in from (0 left, 1 right), 6 its y speed factor, 8 the next
// entry of its trail.

constexpr Integer SerpentTrail = 0;
constexpr Integer TailTrail = 1;

void StartSerpentHead(EnemyRec& e, Integer, Integer) {
  e.Work(4) = 0;
  e.Work(6) = RandomInt(5, 15);
  e.Work(8) = 0;
  FillTrail(SerpentTrail, e.PosX, e.PosY);
}

void SerpentHead(Integer, EnemyRec& e) {
  e.FrameCol = SlowFlicker();  // its mandibles
  e.PosX += e.VelX;
  e.PosY += e.Work(6) * e.VelY;
  if ((e.PosY > 416 && e.VelY > 0) || (e.PosY < 0 && e.VelY < 0)) e.VelY = -e.VelY;
  // Pulled back towards the side it came from: it swoops in, turns and leaves the way it came.
  e.VelX += e.Work(4) == 0 ? -1 : 1;
  if (e.VelX == 0) PlaySoundEffect(11);
  if ((e.PosX < -100 && e.VelX < 0) || (e.PosX > 580 && e.VelX > 0)) {
    e.Work(4) = static_cast<Integer>(RandomInt(0, 1));
    e.PosX = e.Work(4) == 0 ? -64 : 480;
    e.VelX = e.Work(4) == 0 ? RandomInt(25, 30) : -RandomInt(25, 30);
    e.Work(6) = RandomInt(5, 10);
  }
  TrailX(SerpentTrail, e.Work(8)) = e.PosX;
  TrailY(SerpentTrail, e.Work(8)) = e.PosY;
  e.Work(8) = static_cast<Integer>((e.Work(8) + 1) % 64);
}

// The body segments flip between their two cells; the firing tail tip, on the bosses' sheet,
// between its two cells there.
void SegmentFlicker(EnemyRec& e) {
  if (e.Sheet == 7) Flicker(e);
  if (e.Sheet == 48 && FrameCounter % 2 == 0) e.FrameCol = static_cast<Integer>(e.FrameCol == 2 ? 4 : 2);
}

void TailRing(Integer Slot, EnemyRec& e) {
  if (e.Work(3) != 1 || !FireTick(e)) return;
  PlaySoundEffect(15);
  FireFan(Slot, 1, 12, e.Work(9));
}

// Once the head is hurt, segments 11..15 break away as a serpent of their own: segment 11 becomes
// a head that hunts the ship, 12..15 its body.
void BreakAway(Integer Slot, EnemyRec& e) {
  for (Integer i = 0; i <= 64; ++i) {
    TrailX(TailTrail, i) = TrailX(SerpentTrail, i);
    TrailY(TailTrail, i) = TrailY(SerpentTrail, i);
  }
  e.Kind = 261;
  WorkInt(5) = Slot;
  e.WorkD(2) = AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16);
  e.Work(2) = static_cast<Integer>(8 - Rank);
  e.WorkD(3) = 3;
  // Its trail goes on from where it was on the serpent's.
  e.Work(8) = static_cast<Integer>(((AreaBoss().Work(8) - e.Work(5)) % 64 + 64) % 64);
  for (EnemyRec& other : Enemies) {
    if (other.InUse == 0 || other.Kind != 260 || other.Work(6) < 12 || other.Work(6) > 15) continue;
    other.Kind = 262;
    other.Work(7) = static_cast<Integer>(5 * (other.Work(6) - 11));
  }
}

void StartSerpentSegment(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 60;
  e.Work(5) = static_cast<Integer>(3 * Member);
  e.Work(6) = Member;
  e.Work(9) = Rank == 0 ? 1 : 0;
  e.Work(10) = 5;
  e.Work(11) = 1;
  if (Member == 15 && Rank != 2) {  // the firing tail tip
    e.Work(3) = 1;
    e.Sheet = 48;
    e.FrameCol = 2;
  }
}

void SerpentSegment(Integer Slot, EnemyRec& e) {
  EnemyRec& head = AreaBoss();
  if (InSecondPhase(head) && e.Work(6) == 11) {
    BreakAway(Slot, e);
    return;
  }
  FollowTrail(e, SerpentTrail, static_cast<Integer>(head.Work(8) - e.Work(5)));
  SegmentFlicker(e);
  if (head.Work(15) > 0) e.Work(15) = 1;
  TailRing(Slot, e);
}

void TailHead(Integer, EnemyRec& e) {
  const double t = AngleTo(e.PosX + 32, e.PosY + 32, PlayerX + 16, PlayerY + 16);
  e.WorkD(2) = TurnToward(e.WorkD(2), t, e.WorkD(3));
  e.VelX = Nearest(e.Work(2) * std::cos(Radians(e.WorkD(2))));
  e.VelY = Nearest(e.Work(2) * std::sin(Radians(e.WorkD(2))));
  SegmentFlicker(e);
  Move(e);
  e.Work(8) = static_cast<Integer>((e.Work(8) + 1) % 64);
  TrailX(TailTrail, e.Work(8)) = e.PosX;
  TrailY(TailTrail, e.Work(8)) = e.PosY;
}

void TailSegment(Integer Slot, EnemyRec& e) {
  FollowTrail(e, TailTrail, static_cast<Integer>(Enemies(WorkInt(5)).Work(8) - e.Work(7)));
  SegmentFlicker(e);
  TailRing(Slot, e);
}

// --- 226: the rotating cross of area 4 ---------------------------------------------------------
// Its leg lists serve as four ring positions 1..24 (15 degrees each) from which its pods leave.

void StartRotatingCross(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(Rank + 3);
  e.Work(4) = static_cast<Integer>(Rank + 10);
  e.Work(5) = 1;
  e.Work(6) = static_cast<Integer>(RandomInt(2, 4) * 100);
  e.Work(9) = static_cast<Integer>(10 * Rank + 40);
  e.Work(10) = 10;
  e.WorkD(0) = 5 * Pi / 180;
  e.WorkD(1) = -Pi / 2;
  // The four pod streams start at these ring positions.
  constexpr Integer Ring[] = {9, 21, 3, 15};
  for (int i = 0; i < 4; ++i) e.LegDX(i) = Ring[i];
}

void RotatingCross(Integer Slot, EnemyRec& e) {
  // Its arms point where its pods leave: a cell for each 15 degrees of the first ring position.
  e.FrameRow = InSecondPhase(e) ? 3 : 2;
  e.FrameCol = static_cast<Integer>(e.LegDX(0) % 6);
  if (e.Work(0) == 0) {
    FallToPost(e, 150);
    return;
  }
  // Sways on a circle of radius 30.
  const double a0 = e.WorkD(1);
  const double a1 = a0 + e.WorkD(0);
  e.VelX = Nearest((std::cos(a1) - std::cos(a0)) * 30);
  e.VelY = Nearest((std::sin(a1) - std::sin(a0)) * 30);
  e.WorkD(1) = a1;
  Move(e);
  if (++e.Work(8) > e.Work(9) && Rank != 2) {
    e.Work(8) = 0;
    FireEnemyPattern(Slot, 6, 1);
  }
  if (FireTick(e)) {
    for (int i = 0; i <= 3; ++i) SpawnEnemy(e.LegDX(i), 96);
  }
  if (++e.Work(3) > e.Work(4)) {
    e.Work(3) = 0;
    for (int i = 0; i <= 3; ++i) {
      Integer& ring = e.LegDX(i);
      ring += e.Work(5);
      if (ring > 24 && e.Work(5) > 0) ring = 1;
      if (ring < 1 && e.Work(5) < 0) ring = 24;
    }
  }
  if (!InSecondPhase(e)) return;
  // Hurt, it stops turning for 20 frames now and then and turns the other way.
  ++e.Work(7);
  if (e.Work(7) > e.Work(6) - 20) e.Work(3) = 0;
  if (e.Work(7) > e.Work(6)) {
    e.Work(5) = static_cast<Integer>(-e.Work(5));
    e.Work(7) = 0;
    e.Work(6) = static_cast<Integer>(RandomInt(2, 4) * 100);
  }
}

// --- 235: the tall beam gunship of area 2, with its beam parts 265 and armour 266 --------------
// Halting, it signals its parts to fire through WorkInt(1) = 1 for one frame.

void TowardShipSide(EnemyRec& e) { e.VelX = PlayerX + 16 >= e.PosX + 16 ? 1 : -1; }

void StartBeamGunship(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(10 * Rank + 30);
  e.Work(3) = static_cast<Integer>(5 * Rank + 10);
  e.Work(4) = static_cast<Integer>(RandomInt(2, 6) * 5);
  e.Work(5) = EitherOf(4, 6);
  e.Work(10) = 10;
}

void BeamGunship(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  switch (e.Work(0)) {
    case 0:
      if (FallToPost(e, 50)) TowardShipSide(e);
      break;
    case 1:
      e.PosX += e.Work(5) * e.VelX;
      e.PosY += e.Work(5) * e.VelY;
      if ((e.PosX < 64 && e.VelX < 0) || (e.PosX > 416 && e.VelX > 0)) e.VelX = -e.VelX;
      // Rises out of the way when the ship comes up, and comes back down to its post.
      if (PlayerY < 64) e.VelY = -1;
      if (PlayerY > 64 && e.PosY < 50) e.VelY = 1;
      if (e.PosY < -32 && e.VelY < 0) {
        e.PosY = -32;
        e.VelY = 0;
      }
      if (e.PosY > 50 && e.VelY > 0) {
        e.PosY = 50;
        e.VelY = 0;
      }
      if (++e.Work(6) > e.Work(1) && Rank != 2) {
        e.Work(6) = 0;
        FireEnemyPattern(Slot, 6, 1);
      }
      if (++e.Work(2) > e.Work(4)) {
        e.Work(2) = 0;
        e.Work(0) = 2;
      }
      break;
    default:
      ++e.Work(2);
      if (e.Work(2) == 5) WorkInt(1) = 1;
      if (e.Work(2) == 6) WorkInt(1) = 0;
      if (e.Work(2) > e.Work(3)) {
        e.Work(2) = 0;
        e.Work(4) = static_cast<Integer>(RandomInt(2, 6) * 5);
        e.Work(0) = 1;
        TowardShipSide(e);
      }
      break;
  }
}

void StartBeamPart(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = EitherOf(20, 30);  // the beam it fires: a short or a long one
  e.Work(3) = 0;
  e.Work(5) = Member;
  e.Work(7) = 0;
  e.Work(10) = static_cast<Integer>(15 - 2 * Rank);
}

// 265: fires its beam on the boss's signal; thin beams once the boss is hurt. Work(1) is the pattern.
void BeamPart(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  static constexpr double Offsets[] = {-48, 32, -96, 80, -144, 128};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), 32);
  if (InSecondPhase(AreaBoss())) {
    e.Work(1) = 56;
    e.Work(10) = static_cast<Integer>(20 - 3 * Rank);
  }
  if (WorkInt(1) != 1) {
    e.Work(2) = 0;
    return;
  }
  if (e.Work(2) != 0) return;
  PlaySoundEffect(e.Work(1) == 56 ? 21 : 13);
  if (e.Work(7) == 1) {
    FireEnemyPattern(Slot, e.Work(1), 10);
    FireEnemyPattern(Slot, e.Work(1), 11);
  } else {
    FireEnemyPattern(Slot, e.Work(1), 0);
  }
  e.Work(2) = 1;
}

void BeamGunshipArmour(Integer, EnemyRec& e) {
  e.FrameCol = BossCell(AreaBoss());
  static constexpr double Offsets[] = {-192, 176};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), 32);
}

constexpr KindRow BossKinds[] = {
    {200, 200, StartBurrower, Burrower},
    {201, 202, StartBurrowerTurret, BurrowerTurret},
    {205, 205, StartHitAnswerer, HitAnswerer},
    {215, 215, StartTallGunship, TallGunship},
    {217, 217, StartSwingingBeamBoss, SwingingBeamBoss},
    {220, 220, StartSerpentHead, SerpentHead},
    {226, 226, StartRotatingCross, RotatingCross},
    {235, 235, StartBeamGunship, BeamGunship},
    {250, 250, StartGunColumn, GunColumn},
    {251, 251, StartTallGunshipArmour, TallGunshipArmour},
    {255, 255, StartPart, SwingingBeamBossArm},
    {256, 256, StartLauncher, SwingingBeamBossLauncher},
    {260, 260, StartSerpentSegment, SerpentSegment},
    {261, 261, nullptr, TailHead},
    {262, 262, nullptr, TailSegment},
    {265, 265, StartBeamPart, BeamPart},
    {266, 266, StartPart, BeamGunshipArmour},
};

}  // namespace

Integer PhaseThreshold(Integer HitPoints) {
  return static_cast<Integer>(Difficulty <= 1 ? HitPoints / 2 : HitPoints / 3);
}

EnemyRec& AreaBoss() { return Enemies(WorkInt(0)); }

Integer BossCell(const EnemyRec& PhaseOf) {
  return static_cast<Integer>(SlowFlicker() + (InSecondPhase(PhaseOf) ? 2 : 0));
}

bool FallToPost(EnemyRec& e, double Post) {
  e.PosY += e.VelY;
  if (e.PosY <= Post) return false;
  e.PosY = Post;
  e.VelY = 0;
  e.Damageable = -1;
  e.Work(0) = 1;
  return true;
}

void PlaceOnBoss(EnemyRec& part, double dx, double dy) {
  const EnemyRec& boss = AreaBoss();
  part.PosX = boss.PosX + dx;
  part.PosY = boss.PosY + dy;
  if (boss.Work(15) > 0) part.Work(15) = 1;
}

void FillTrail(Integer Row, double X, double Y) {
  for (Integer i = 0; i <= 64; ++i) {
    TrailX(Row, i) = X;
    TrailY(Row, i) = Y;
  }
}

void FollowTrail(EnemyRec& e, Integer Row, Integer Index) {
  const Integer i = static_cast<Integer>((Index % 64 + 64) % 64);
  e.PosX = TrailX(Row, i);
  e.PosY = TrailY(Row, i);
}

void StartBoss(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  StartFromRow(BossKinds, e, Member, Kind);
}

void RunBoss(Integer& Slot, Integer& Kind) {
  RunFromRow(BossKinds, Slot, Enemies(Slot), Kind);
}

void RunBossDying(Integer& Slot, Integer& Kind) {
  EnemyRec& e = Enemies(Slot);
  ++e.Work(0);
  if (++e.Work(1) > 1) {
    e.Work(1) = 0;
    if (Kind == 500) {  // an explosion every second frame
      PlaySoundEffect(4);
      SoundMute = 2;
      SpawnEffect(Slot, 10);
    }
  }
  if (e.Work(0) < 81 && e.PosY <= 480) return;
  if (Kind == 500 && RiseAgain(Slot)) return;
  e.InUse = 0;
  AreaClockHalt() = 0;
}
