// The large enemies the timeline sends in the middle of an area: the circling wheel of six, the
// three gunships, the leg-path gunships, the corner runners, the bomb droppers and the armoured
// ring-firer; and how they break apart when destroyed.
#include <algorithm>
#include <cmath>

#include "enemies/effects.h"
#include "enemies/families.h"
#include "enemies/fire.h"
#include "enemies/moves.h"
#include "enemies/spawn.h"
#include "enemies/state.h"
#include "core/geometry.h"
#include "core/random.h"
#include "game/state.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

// Work fields of the large enemies beyond the common ones.
constexpr int Lifetime = 7;    // frames of attack left; once run out the enemy leaves after its attack
constexpr int ShotStyle = 12;  // the Style of its shots (kind 151: the pattern)
constexpr int DropCode = 14;   // what it leaves when it breaks apart: 1 or 3 power, 2 extra ship

// The power-up a large enemy leaves when it breaks apart: the first member of a wave a power item
// (the final areas' kind), one other member, by kind, an extra ship.
Integer DropOf(Integer Member, Integer Kind) {
  if (Kind == 156) return 0;
  const Integer shipCarrier = Kind == 150 ? 5 : Kind == 160 ? 3 : (Kind == 155 || Kind == 161 || Kind == 165) ? 1 : -1;
  if (Member == shipCarrier) return 2;
  if (Member == 0) return static_cast<Integer>(AreaId >= 8 ? 3 : 1);
  return 0;
}

// Which way the ship's centre lies from a gunship's nose.
double TowardShip(const EnemyRec& e) { return Sign(PlayerX + 24 - (e.PosX + 16)); }

// The gunships' way out: falling ever faster.
void FallAway(Integer Slot, EnemyRec& e) {
  e.PosY += e.VelY;
  e.VelY += 1;
  OffScreenTest(Slot);
}

// Every large enemy lives 1000 frames of attack and may leave a power-up.
void StartLarge(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(Lifetime) = 1000;
  e.Work(DropCode) = DropOf(Member, Kind);
}

void StartWheel(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(5 * Rank + 40);
  e.Work(2) = RandomInt(0, 15);
  e.Work(8) = static_cast<Integer>((Rank == 0 ? 15 : 20) * Member);  // the wave enters one by one
  e.Work(10) = 5;
  e.WorkD(1) = -Pi / 2;
  e.WorkD(2) = (Rank == 0 ? 4 : 3) * Pi / 180;
}

// 150: waits its turn above the field, drops in, circles with the rest of the wave, then falls out.
void Wheel(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  switch (e.Work(0)) {
    case 0:
      e.PosY += e.VelY;
      if (e.PosY > -10) e.Work(0) = 1;
      break;
    case 1:
      Arc(e, 220);
      Move(e);
      if (FireTick(e)) {
        PlaySoundEffect(15);
        FireEnemyPattern(Slot, 6, e.Work(ShotStyle));
      }
      if (--e.Work(Lifetime) < 1) {
        e.Work(0) = 2;
        e.VelX = 0;
        e.VelY = 10;
      }
      break;
    default:
      e.PosY += e.VelY;
      OffScreenTest(Slot);
      break;
  }
}

void StartTwinBeamShip(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(5 * Rank + 15);
  e.Work(5) = static_cast<Integer>(17 - 2 * Rank);
  e.Work(10) = static_cast<Integer>(Rank == 2 ? 15 : 20);
  e.Work(ShotStyle) = 20;  // the vertical beam
}

// 151: drops in, slides over the ship and fires a beam down each of its edges.
void TwinBeamShip(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      e.PosY += e.VelY;
      if (e.PosY > 100) {
        e.VelY = -2;
        e.Work(0) = 2;
      }
      break;
    case 2:
      if (std::abs(e.PosX + 24 - (PlayerX + 16)) <= 20) {
        e.Work(0) = 3;
        e.Work(2) = 0;
      } else {
        e.VelX = TowardShip(e) * e.Work(5);
        e.PosX += e.VelX;
      }
      break;
    case 3:
      if (e.Work(2) == 0) {
        PlaySoundEffect(13);
        FireEnemyPattern(Slot, e.Work(ShotStyle), 10);
        FireEnemyPattern(Slot, e.Work(ShotStyle), 11);
      }
      if (++e.Work(2) > e.Work(1)) {
        if (e.Work(Lifetime) != 0) {
          e.Work(0) = 2;
        } else {
          e.Work(0) = 5;
          e.VelY = 5;
        }
      }
      break;
    default:
      FallAway(Slot, e);
      break;
  }
}

void StartFanShip(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(10 * Rank + 30);
  e.Work(5) = static_cast<Integer>(Rank == 0 ? 15 : 10);
  e.Work(10) = 5;
  e.Work(11) = 1;
}

// 152: drops in, patrols sideways and stops now and then for a five-way fan downwards.
void FanShip(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      e.PosY += e.VelY;
      if (e.PosY > 150) {
        e.VelY = -2;
        e.VelX = -1;
        e.Work(0) = 2;
      }
      break;
    case 2:
      e.PosX += e.Work(5) * e.VelX;
      if ((e.PosX < 0 && e.VelX < 0) || (e.PosX > 432 && e.VelX > 0)) e.VelX = -e.VelX;
      if (FireTick(e)) {
        e.Work(0) = 3;
      }
      break;
    case 3:
      if (e.Work(2) == 0) {
        PlaySoundEffect(15);
        FireFan(Slot, 4, 8, e.Work(ShotStyle));
      }
      if (++e.Work(2) == 6) {
        if (e.Work(Lifetime) != 0) {
          e.Work(0) = 2;
          e.VelX = RandomInt(0, 1) == 0 ? -1 : 1;
        } else {
          e.Work(0) = 5;
          e.VelX = 0;
          e.VelY = 5;
        }
      }
      break;
    default:
      FallAway(Slot, e);
      break;
  }
}

void StartTrackingShip(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(10 * Rank + 40);
  e.Work(2) = RandomInt(20, 30);
  e.Work(5) = static_cast<Integer>(7 - 2 * Rank);
  e.Work(10) = 10;
}

// 153: drops in, follows the ship and fires six aimed shots, one every third frame.
void TrackingShip(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      e.PosY += e.VelY;
      if (e.PosY > 50) {
        e.VelY = -2;
        e.Work(0) = 2;
      }
      break;
    case 2:
      if (std::abs(e.PosX + 24 - (PlayerX + 16)) > 10) {
        e.VelX = TowardShip(e) * e.Work(5);
        e.PosX += e.VelX;
      }
      if (FireTick(e)) {
        e.Work(0) = 3;
      }
      break;
    case 3:
      if (++e.Work(2) % 3 == 0) {
        PlaySoundEffect(15);
        FireEnemyPattern(Slot, 6, 0);
      }
      // Six shots; the count then goes on from here towards the next attack.
      if (e.Work(2) == 19) {
        if (e.Work(Lifetime) != 0) {
          e.Work(0) = 2;
        } else {
          e.Work(0) = 5;
          e.VelY = 5;
        }
      }
      break;
    default:
      FallAway(Slot, e);
      break;
  }
}

// The paths of 155 (the second of the pair runs it mirrored) and 156.
constexpr Leg PairLegs[] = {{0, 1, 5}, {0, 1, 15}, {-1, 1, 15}, {1, 0, 15}, {-1, -1, 15}, {1, -1, 15}};
constexpr Leg SingleLegs[] = {{0, 1, 10}, {0, 1, 20}, {0, -1, 20}, {0, 0, 0}};

void StartLegGunship(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  const bool pair = Kind == 155;
  SetLegs(e, pair ? std::span<const Leg>(PairLegs) : std::span<const Leg>(SingleLegs), pair && Member == 1);
  e.Work(1) = static_cast<Integer>(5 * Rank + (pair ? 15 : 20));
  e.Work(3) = e.LegTime(0);
  e.Work(4) = 0;
  e.Work(5) = 10;
  e.Work(10) = static_cast<Integer>(10 - Rank);
  if (pair) e.Work(ShotStyle) = AreaId == 8 ? 1 : 0;
}

// 155 and 156: a leg path with a stop and a five-way fan at the ship after every leg but the first.
// LastLeg is the highest leg; after it the path goes on from leg 1.
template <Integer LastLeg>
void LegGunship(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      e.PosX += e.Work(5) * e.VelX;
      e.PosY += e.Work(5) * e.VelY;
      if (--e.Work(3) < 0) {
        if (e.Work(4) != 0) e.Work(0) = 1;
        if (++e.Work(4) > LastLeg) e.Work(4) = 1;
        e.VelX = e.LegDX(e.Work(4));
        e.VelY = e.LegDY(e.Work(4));
        e.Work(3) = e.LegTime(e.Work(4));
      }
      break;
    case 1:
      if (e.Work(2) == 0) {
        PlaySoundEffect(15);
        FireFan(Slot, 4, 8, e.Work(ShotStyle));
      }
      if (FireTick(e)) {
        e.Work(0) = 0;
        if (e.Work(Lifetime) < 1) {
          e.Work(0) = 2;
          e.VelX = 0;
          e.VelY = 1;
        }
      }
      break;
    default:
      e.PosY += e.Work(5) * e.VelY;
      OffScreenTest(Slot);
      break;
  }
}

void StartCornerRunner(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = 10;
  e.Work(3) = static_cast<Integer>(std::clamp<int>(Member, 0, 3) + 1);
  e.Work(5) = static_cast<Integer>(17 - 2 * Rank);
  e.Work(9) = static_cast<Integer>(18 - 2 * Rank);
  e.Work(10) = static_cast<Integer>(18 - 2 * Rank);
  e.Work(11) = 0;
}

// 160: runs anticlockwise round the edge of the field and fires a large bullet from each corner.
void CornerRunner(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0: {
      e.PosX += e.Work(5) * e.VelX;
      e.PosY += e.Work(5) * e.VelY;
      bool corner = true;
      if (e.VelX < 0 && e.PosX <= 0) {
        e.PosX = 0;
        e.VelX = 0;
        e.VelY = 1;
      } else if (e.VelY > 0 && e.PosY >= 416) {
        e.PosY = 416;
        e.VelX = 1;
        e.VelY = 0;
      } else if (e.VelX > 0 && e.PosX >= 416) {
        e.PosX = 416;
        e.VelX = 0;
        e.VelY = -1;
      } else if (e.VelY < 0 && e.PosY <= 0) {
        e.PosY = 0;
        e.VelX = -1;
        e.VelY = 0;
      } else {
        corner = false;
      }
      if (corner) e.Work(0) = 1;
      break;
    }
    case 1:
      if (++e.Work(2) == 5) {
        PlaySoundEffect(14);
        FireEnemyPattern(Slot, 6, 1);
      }
      if (e.Work(2) > e.Work(1)) {
        e.Work(2) = 0;
        e.Work(0) = e.Work(Lifetime) > 0 ? 0 : 2;
      }
      break;
    default:
      e.PosX += e.Work(5) * e.VelX;
      e.PosY += e.Work(5) * e.VelY;
      OffScreenTest(Slot);
      break;
  }
}

void StartBombDropper(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(Rank + 5);
  e.Work(5) = Member == 0 ? 0 : 1;  // the second one loops the other way
  e.Work(10) = 8;
  e.Work(11) = 0;
  e.WorkD(1) = -Pi / 2;
  e.WorkD(2) = 6 * Pi / 180;
}

// 161: rises in from the bottom, loops on an ellipse dropping bombs, and climbs away.
void BombDropper(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      Move(e);
      if (e.PosY < 100) e.Work(0) = 1;
      break;
    case 1: {
      const double a0 = e.WorkD(1);
      const double a1 = a0 + e.WorkD(2);
      e.WorkD(1) = a1;
      e.VelX = Nearest((std::cos(a1) - std::cos(a0)) * 100);
      e.VelY = Nearest((std::sin(a1) - std::sin(a0)) * 50);
      if (e.Work(5) == 1) e.VelX = -e.VelX;
      Move(e);
      if (++e.Work(2) > e.Work(1)) {
        PlaySoundEffect(AreaId == 8 ? 18 : 17);
        e.Work(2) = 0;
        SpawnEnemy(Slot, 80);
      }
      if (e.Work(Lifetime) % 70 == 0) {
        if (Rank == 0) FireFan(Slot, 5, 7, e.Work(ShotStyle));
        if (Rank == 1) FireEnemyPattern(Slot, 6, e.Work(ShotStyle));
      }
      if (e.Work(Lifetime) < 1) {
        e.Work(0) = 2;
        e.VelX = 0;
        e.VelY = -10;
      }
      break;
    }
    default:
      e.PosY += e.VelY;
      OffScreenTest(Slot);
      break;
  }
  if (e.Sheet == 20) {
    // Its rotor: cells 1, 0, 2, 0, three frames each.
    ++e.Work(9);
    if (e.Work(9) == 3) e.FrameCol = 1;
    if (e.Work(9) == 6) e.FrameCol = 0;
    if (e.Work(9) == 9) e.FrameCol = 2;
    if (e.Work(9) == 12) {
      e.FrameCol = 0;
      e.Work(9) = 0;
    }
  }
}

void StartRingFirer(EnemyRec& e, Integer Member, Integer Kind) {
  StartLarge(e, Member, Kind);
  e.Work(1) = static_cast<Integer>(5 * Rank + 20);
  e.Work(4) = RandomInt(10, 20);
  e.Work(5) = static_cast<Integer>(6 - Rank);
  e.Work(10) = static_cast<Integer>(10 - Rank);
  e.Work(11) = 1;
}

// 165: bounces round the field closed and unhurt, opens to fire a ring, and only then takes hits.
void RingFirer(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    e.PosX += e.Work(5) * e.VelX;
    e.PosY += e.Work(5) * e.VelY;
    if (e.Work(Lifetime) > 0) {
      if ((e.PosX < 0 && e.VelX < 0) || (e.PosX > 416 && e.VelX > 0)) e.VelX = -e.VelX;
      if ((e.PosY > 416 && e.VelY > 0) || (e.PosY < 0 && e.VelY < 0)) e.VelY = -e.VelY;
      if (--e.Work(4) < 1) {
        e.Work(0) = 1;
        e.FrameCol = 1;
        e.Damageable = -1;
      }
    }
    OffScreenTest(Slot);
    return;
  }
  if (++e.Work(2) == 5) {
    PlaySoundEffect(15);
    FireFan(Slot, 1, 12, e.Work(ShotStyle));
  }
  if (e.Work(2) > e.Work(1)) {
    e.Work(0) = 0;
    e.FrameCol = 0;
    e.Damageable = 0;
    e.Work(4) = RandomInt(15, 30);
    e.Work(2) = 0;
  }
}

constexpr KindRow LargeKinds[] = {
    {150, 150, StartWheel, Wheel},
    {151, 151, StartTwinBeamShip, TwinBeamShip},
    {152, 152, StartFanShip, FanShip},
    {153, 153, StartTrackingShip, TrackingShip},
    {155, 155, StartLegGunship, LegGunship<5>},
    {156, 156, StartLegGunship, LegGunship<3>},
    {160, 160, StartCornerRunner, CornerRunner},
    {161, 161, StartBombDropper, BombDropper},
    {165, 165, StartRingFirer, RingFirer},
};

}  // namespace

void StartLargeEnemy(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  StartFromRow(LargeKinds, e, Member, Kind);
}

void RunLargeEnemy(Integer& Slot, Integer& Kind) {
  const KindRow* row = FindRow(LargeKinds, Kind);
  if (!row) return;
  EnemyRec& e = Enemies(Slot);
  row->Run(Slot, e);
  // Engines and lamps, where the sheet has their two cells.
  if (e.Sheet == 16 || e.Sheet == 18 || e.Sheet == 19 || e.Sheet == 39) e.FrameCol = SlowFlicker();
  // The wheel counts its lifetime only while it circles.
  if (Kind != 150 && e.Work(Lifetime) > 0) --e.Work(Lifetime);
}

void RunLargeEnemyBreakUp(Integer& Slot, Integer&) {
  EnemyRec& e = Enemies(Slot);
  ++e.Work(0);
  if (++e.Work(1) > 3) {
    e.Work(1) = 0;
    PlaySoundEffect(2);
    SpawnEffect(Slot, 11);
  }
  if (e.Work(0) < 51 && e.PosY <= 480) return;
  e.InUse = 0;
  // The last of it bursts into a ring of bullets on the two hardest levels.
  e.Work(10) = 5;
  e.Work(11) = 0;
  if (Difficulty <= 1) FireFan(Slot, 1, 12, 0);
  if (e.Work(DropCode) == 1 || e.Work(DropCode) == 3) SpawnEffect(Slot, 5);
  if (e.Work(DropCode) == 2) SpawnEffect(Slot, 8);
}
