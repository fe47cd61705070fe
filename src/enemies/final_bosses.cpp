// The bosses of the three final areas: area 8's orb cannon and the core it leaves with its snake,
// area 9's fortress with its wall guns and hanging gunships, area 10's walking fortress with its
// cannon and the last boss; and what the final bosses become after their dying sequence.
#include <cmath>

#include "enemies/bosses.h"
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

constexpr Integer SnakeTrail = 0;

// --- 210: the fortress of area 9, its wall guns 211 and hanging gunships 212 -------------------

void StartFortress(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 40;
  e.Work(4) = 50;
  e.Work(10) = 20;
}

void Fortress(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  if (e.Work(0) == 0) {
    RideTheGround(Slot);
    if (LayerSpeed(1) == 0) {
      e.Damageable = -1;
      e.Work(0) = 1;
    }
    return;
  }
  if (!InSecondPhase(e)) {
    if (!FireTick(e)) return;
    PlaySoundEffect(16);
    SpawnEnemy(Slot, 89);
  } else {
    if (++e.Work(3) <= e.Work(4)) return;
    e.Work(3) = 0;
    PlaySoundEffect(5);
    FireEnemyPattern(Slot, 55, 0);
  }
}

void StartWallGun(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 30;
  e.Work(2) = 0;
  e.Work(9) = Member == 0 ? 23 : 22;  // the left-hand one beams to the right
  e.Work(10) = 20;
}

// 211: rides in on the scroll, slides out of its wall and patrols it, beaming across the field.
void WallGun(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      RideTheGround(Slot);
      if (LayerSpeed(1) == 0) e.Work(0) = 1;
      break;
    case 1:
      e.PosX += e.VelX;
      if (++e.Work(3) >= 32) {
        e.Work(0) = 2;
        e.VelY = e.Work(9) == 23 ? 1 : -1;
      }
      break;
    default:
      e.PosY += 2 * e.VelY;
      if ((e.PosY >= 416 && e.VelY > 0) || (e.PosY <= 96 && e.VelY < 0)) e.VelY = -e.VelY;
      if (FireTick(e)) {
        PlaySoundEffect(13);
        FireEnemyPattern(Slot, e.Work(9), 0);
      }
      break;
  }
}

void StartHangingGunship(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 20;
  e.Work(4) = 20;
  e.Work(5) = 10;
  e.Work(6) = 1;
  e.Work(10) = 20;
}

// 212: hangs below the fortress until it is hurt, then patrols the top and halts to beam down.
// Work(6) takes turns: 1 halts after Work(4) frames of patrol, 0 halts over the ship.
void HangingGunship(Integer Slot, EnemyRec& e) {
  switch (e.Work(0)) {
    case 0:
      e.PosY = AreaBoss().PosY + 90;
      if (InSecondPhase(AreaBoss())) e.Work(0) = 1;
      break;
    case 1:
      e.PosY += 5 * Sign(96 - e.PosY);
      if (std::abs(e.PosY - 96) < 5) {
        e.PosY = 96;
        e.Work(0) = 2;
      }
      break;
    case 2: {
      e.PosX += e.Work(5) * e.VelX;
      if ((e.PosX < 50 && e.VelX < 0) || (e.PosX > 430 && e.VelX > 0)) e.VelX = -e.VelX;
      const bool halt = e.Work(6) == 1 ? ++e.Work(2) > e.Work(4) : std::abs(e.PosX + 25 - (PlayerX + 16)) <= 20;
      if (halt) {
        e.Work(2) = 0;
        e.Work(0) = 3;
        e.FrameCol = 1;  // vanes open, its lens charged
      }
      break;
    }
    default:
      if (++e.Work(3) == 5) {
        PlaySoundEffect(21);
        FireEnemyPattern(Slot, 56, 0);
      }
      if (e.Work(3) > e.Work(1)) {
        e.Work(3) = 0;
        e.Work(0) = 2;
        e.FrameCol = 0;
        e.Work(6) = static_cast<Integer>(1 - e.Work(6));
        const double away = PlayerX + 16 >= e.PosX + 25 ? -1 : 1;
        e.VelX = e.Work(6) == 1 ? away : -away;
      }
      break;
  }
}

// --- 230: the orb cannon of area 8, its core 231 and the core's snake (170, 171) ---------------

// A side-to-side swing of 200 pixels each way, 100 frames a swing.
void Swing(EnemyRec& e) {
  const double a0 = e.WorkD(1);
  e.VelX = Nearest((std::sin(a0 + e.WorkD(0)) - std::sin(a0)) * 200);
  e.WorkD(1) = a0 + e.WorkD(0);
  e.PosX += e.VelX;
}

void StartOrbCannon(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 20;
  e.Work(4) = 6;
  e.Work(10) = 10;
  e.WorkD(0) = 4 * Pi / 200;
  // The swing's angle: its first swing goes left (pi) or right (0).
  e.WorkD(1) = RandomInt(0, 1) == 0 ? Pi : 0;
}

void OrbCannon(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  if (e.Work(0) == 0) {
    FallToPost(e, 70);
    return;
  }
  Swing(e);
  if (++e.Work(3) > e.Work(4)) {
    e.Work(3) = 0;
    SpawnEnemy(Slot, 97);
  }
  if (InSecondPhase(e)) e.Work(4) = 3;
  if (++e.Work(2) > e.Work(1)) {
    e.Work(1) = static_cast<Integer>(RandomInt(4, 6) * 5);
    e.Work(2) = 0;
    PlaySoundEffect(17);
    FireEnemyPattern(Slot, 40, 0);
    FireEnemyPattern(Slot, 40, 1);
  }
}

// 231: waits out its birth, then swings and sends out a snake; while the snake is out it holds
// still. Hurt, it comes down to the ship's height and throws looping pods instead.
void OrbCannonCore(Integer Slot, EnemyRec& e) {
  static constexpr Integer Pulse[] = {2, 3, 4, 3};
  e.FrameCol = Pulse[FrameCounter / 4 % 4];
  if (e.Work(0) == 0) {
    if (++e.Work(2) >= 100) {
      e.Damageable = -1;
      e.Intangible = 0;
      e.Work(0) = 1;
      e.Work(2) = 0;
    }
    return;
  }
  const bool snakeOut = WorkInt(3) != 0;
  if (!snakeOut) Swing(e);
  if (e.Work(0) == 1) {
    if (snakeOut || ++e.Work(3) <= e.Work(4)) return;
    for (Integer i = 0; i <= 19; ++i) SpawnEnemy(i, 171);
    e.Work(3) = 0;
    SpawnEnemy(Slot, 170);
    return;
  }
  if (PlayState != 3 && std::abs(e.PosY + 32 - (PlayerY + 16)) > 5) e.PosY += 3 * Sign(PlayerY + 16 - (e.PosY + 32));
  if (FireTick(e)) {
    SpawnEnemy(Slot, 95);
  }
}

// The head's slot, which the core watches, is published by StartFinalBoss.
void StartSnakeHead(EnemyRec& e, Integer, Integer) {
  e.WorkD(2) = RandomInt(0, 360);
  e.Work(5) = 10;
  e.WorkD(3) = 15;
  FillTrail(SnakeTrail, e.PosX, e.PosY);
}

// 170: homes on the ship for 40 frames drawing the trail its body follows, stops, and is let go.
void SnakeHead(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 1) {
    Move(e);
    OffScreenTest(Slot);
    return;
  }
  if (e.Work(8) <= 39) {
    const double t = AngleTo(e.PosX + 12, e.PosY + 12, PlayerX + 16, PlayerY + 16);
    e.WorkD(2) = TurnToward(e.WorkD(2), t, e.WorkD(3));
    e.VelX = Nearest(e.Work(5) * std::cos(Radians(e.WorkD(2))));
    e.VelY = Nearest(e.Work(5) * std::sin(Radians(e.WorkD(2))));
    e.FrameCol = DirectionCell(e.VelX, e.VelY, e.FrameCol);
    Move(e);
    e.Work(8) = static_cast<Integer>((e.Work(8) + 1) % 64);
    TrailX(SnakeTrail, e.Work(8)) = e.PosX;
    TrailY(SnakeTrail, e.Work(8)) = e.PosY;
    return;
  }
  if (++e.Work(2) <= 10) return;
  e.Work(0) = 1;
  WorkInt(3) = 0;
  PlaySoundEffect(2);
  if (InSecondPhase(AreaBoss())) AreaBoss().Work(0) = 2;
}

void StartSnakeSegment(EnemyRec& e, Integer Member, Integer) {
  e.Work(5) = static_cast<Integer>(2 * Member);
  e.Work(10) = 5;
}

// 171: trails its head; once the head is let go every segment bursts with one aimed bullet.
void SnakeSegment(Integer Slot, EnemyRec& e) {
  if (WorkInt(3) == 0) {
    SpawnEffect(Slot, 2);
    FireEnemyPattern(Slot, 6, 0);
    e.InUse = 0;
    return;
  }
  FollowTrail(e, SnakeTrail, static_cast<Integer>(Enemies(WorkInt(3)).Work(8) - e.Work(5)));
}

// --- 240: the cannon of area 10's walking fortress, and 242, what is left of it ----------------
// It hangs below the fortress's body and pushes out to fire: Work(3) is how far, Work(5) the step
// (0 waiting, 1 pushing out, 2 pulling back).

void StartFortressCannon(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 30;
  e.Work(3) = -70;
  e.Work(5) = 0;
  e.Work(9) = 1;
  e.Work(10) = 10;
}

void FortressCannon(Integer Slot, EnemyRec& e) {
  EnemyRec& body = AreaBoss();
  e.PosX = body.PosX - 32;
  e.PosY = body.PosY + e.Work(3);
  // The whole fortress shows the cannon's phase.
  body.Work(13) = e.Work(13);
  e.FrameCol = BossCell(e);
  switch (e.Work(5)) {
    case 0:
      if (InSecondPhase(e)) e.Work(1) = 15;
      if (FireTick(e)) {
        e.Work(5) = 1;
      }
      break;
    case 1:
      e.Work(3) += 3;
      if (e.Work(3) < -44) break;
      e.Work(3) = -45;
      e.Work(5) = 2;
      if (InSecondPhase(e)) {
        PlaySoundEffect(5);
        for (Integer i = 0; i <= 2; ++i) FireEnemyPattern(Slot, 42, i);
      } else {
        PlaySoundEffect(17);
        FireEnemyPattern(Slot, 40, 2);
      }
      break;
    default:
      e.Work(3) -= 3;
      if (e.Work(3) < -70) {
        e.Work(3) = -70;
        e.Work(5) = 0;
      }
      break;
  }
}

// 242 does not fight: it hangs a moment, rises out of the picture and lets the clock run on to
// the last boss.
void CannonRemains(Integer, EnemyRec& e) {
  e.FrameCol = SlowFlicker() == 0 ? 1 : 5;  // its thrusters
  if (e.Work(0) < 51) {
    ++e.Work(0);
    return;
  }
  e.PosY -= 5;
  if (e.PosY < -60) {
    e.InUse = 0;
    AreaClockHalt() = 0;
  }
}

// --- 241: the last boss, which rushes to a point near the ship and fires there; 243 its wreck --
// Work: 7, 8 the point it rushes to, 2 frames at the point, 9 which attack comes next.

void StartLastBoss(EnemyRec& e, Integer, Integer) {
  e.FrameRow = 5;
  e.Work(1) = static_cast<Integer>(Rank + 3);
  e.Work(9) = 1;
  e.Work(10) = 13;
}

void LastBoss(Integer Slot, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  switch (e.Work(0)) {
    case 0:
      FallToPost(e, 100);
      break;
    case 1: {
      e.Work(7) = Nearest(PlayerX - RandomInt(32, 64));
      e.Work(8) = Nearest(PlayerY - RandomInt(32, 64));
      e.Work(3) = 15;
      const double a = Radians(WrapAngle(AngleTo(e.PosX + 32, e.PosY + 32, e.Work(7) + 32, e.Work(8) + 32)));
      e.VelX = 15 * std::cos(a);
      e.VelY = 15 * std::sin(a);
      e.Work(0) = 2;
      break;
    }
    case 2:
      Move(e);
      if (std::abs(e.PosX - e.Work(7)) < 30 && std::abs(e.PosY - e.Work(8)) < 30) e.Work(0) = 3;
      break;
    default:
      ++e.Work(2);
      e.FrameCol = InSecondPhase(e) ? 5 : 4;  // braced to fire
      if (e.Work(2) == 7) {
        const bool first = e.Work(9) == 1;
        if (InSecondPhase(e)) {
          // Large orbs: straight out one time, diagonally the next.
          PlaySoundEffect(5);
          for (Integer i = 0; i <= 3; ++i) FireEnemyPattern(Slot, 41, static_cast<Integer>(first ? i : i + 4));
        } else if (first) {
          PlaySoundEffect(17);
          FireEnemyPattern(Slot, 16, 1);
        } else {
          PlaySoundEffect(16);
          FireEnemyPattern(Slot, 15, 1);
        }
        e.Work(9) = first ? 2 : 1;
      }
      if (e.Work(2) == 16) {
        e.Work(2) = 0;
        e.Work(0) = 1;
      }
      break;
  }
}

void Wreck(Integer, EnemyRec& e) {
  e.FrameCol = static_cast<Integer>(4 + SlowFlicker());
  e.PosY += e.VelY;
  if (++e.Work(0) >= 3) e.VelY += 1;
  if (e.PosY > 480) e.InUse = 0;
}

// --- 274: the walking fortress of area 10, its legs 272, armour 270, guns 271 and 273 ---------
// The body and its legs walk through two shared values: WorkInt(3) the walking mode (0 standing,
// 1 putting a leg down, 2 putting a leg up, 3 moving down, 4 moving up), WorkInt(4) the side whose
// leg moves. Body Work: 1 steps left, 2 frame count, 3 frames to stand, 5 1 until the first walk
// is over (then it follows the ship sideways).

enum WalkMode : Integer { Standing = 0, LegDown = 1, LegUp = 2, MovingDown = 3, MovingUp = 4 };

void StartFortressBody(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 8;
  e.Work(3) = static_cast<Integer>(5 * RandomInt(2, 4));
  e.Work(5) = 1;
  WorkInt(3) = LegDown;  // the fortress walks in putting its first leg down
  WorkInt(4) = 0;
}

void FortressBody(Integer, EnemyRec& e) {
  e.FrameCol = BossCell(e);
  if (WorkInt(3) == Standing) {
    if (++e.Work(2) <= e.Work(3)) return;
    e.Work(2) = 0;
    Integer mode = RandomInt(1, 2);
    e.Work(3) = static_cast<Integer>(RandomInt(2, 4) * 5);
    if (mode == LegUp && e.PosY < 100) mode = LegDown;
    else if (mode == LegDown && e.PosY > 200) mode = LegUp;
    WorkInt(3) = mode;
    e.Work(1) = RandomInt(1, 5);
    return;
  }
  if (WorkInt(3) != MovingDown && WorkInt(3) != MovingUp) return;
  const bool down = WorkInt(3) == MovingDown;
  e.PosY += down ? e.VelY : -e.VelY;
  if (e.Work(5) == 0 && std::abs(e.PosX - PlayerX) > 16) e.PosX += 2 * Sign(PlayerX - e.PosX);
  if (++e.Work(2) <= 8) return;
  e.Work(2) = 0;
  WorkInt(4) = static_cast<Integer>(1 - WorkInt(4));
  --e.Work(1);
  if ((!down && e.PosY < 100) || (down && e.PosY > 200)) e.Work(1) = 0;
  if (e.Work(1) < 1) {
    WorkInt(3) = Standing;
    e.Work(5) = 0;
  } else {
    WorkInt(3) = static_cast<Integer>(WorkInt(3) - 2);
  }
}

void StartFortressLeg(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 20;
  e.Work(5) = Member;
}

// A leg: Work(1) is how far it reaches below the body. The moving leg goes down or up to its
// limit, then keeps its foot where it is while the body moves.
void FortressLeg(Integer, EnemyRec& e) {
  if (e.Work(5) == WorkInt(4)) {
    const Integer step = Nearest(e.VelY);
    switch (WorkInt(3)) {
      case LegDown:
        e.Work(1) += step;
        if (e.Work(1) > 40) {
          e.Work(1) = 40;
          WorkInt(3) = MovingDown;
          PlaySoundEffect(22);
        }
        break;
      case LegUp:
        e.Work(1) -= step;
        if (e.Work(1) < -20) {
          e.Work(1) = -20;
          WorkInt(3) = MovingUp;
          PlaySoundEffect(22);
        }
        break;
      case MovingDown:
        e.Work(1) -= step;
        break;
      case MovingUp:
        e.Work(1) += step;
        break;
      default:
        break;
    }
  }
  static constexpr double Offsets[] = {-55, 23};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), e.Work(1));
  e.FrameCol = BossCell(AreaBoss());
}

void FortressArmour(Integer, EnemyRec& e) {
  PlaceOnBoss(e, -80, -48);
  e.FrameCol = BossCell(AreaBoss());
}

void StartFortressGunTower(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 45;
  e.Work(5) = Member;
  e.Work(10) = 15;
}

// 271: a gun tower on each side firing missiles straight up.
void FortressGunTower(Integer Slot, EnemyRec& e) {
  static constexpr double Offsets[] = {-123, 91};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), -64);
  e.FrameCol = BossCell(AreaBoss());
  if (!FireTick(e)) return;
  PlaySoundEffect(17);
  FireEnemyPattern(Slot, 18, 0);
}

void StartFortressSideGun(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 2;
  e.Work(5) = Member;
  e.Work(10) = 8;
  e.Work(11) = 1;
}

// 273: a side gun that sprays bullets downwards for 24 frames of every 51.
void FortressSideGun(Integer Slot, EnemyRec& e) {
  static constexpr double Offsets[] = {-99, 106};
  PlaceOnBoss(e, ByMember(Offsets, e.Work(5)), 78);
  e.FrameRow = InSecondPhase(AreaBoss()) ? 1 : 0;
  if (++e.Work(3) > 50) e.Work(3) = 0;
  if (e.Work(3) < 11 || e.Work(3) > 34) return;
  Flicker(e);
  if (!FireTick(e)) return;
  e.Work(10) = RandomInt(7, 15);
  PlaySoundEffect(15);
  FireEnemyPattern(Slot, RandomInt(5, 7), 0);
}

constexpr KindRow FinalKinds[] = {
    {170, 170, StartSnakeHead, SnakeHead},
    {171, 171, StartSnakeSegment, SnakeSegment},
    {210, 210, StartFortress, Fortress},
    {211, 211, StartWallGun, WallGun},
    {212, 212, StartHangingGunship, HangingGunship},
    {230, 230, StartOrbCannon, OrbCannon},
    {231, 231, nullptr, OrbCannonCore},
    {240, 240, StartFortressCannon, FortressCannon},
    {241, 241, StartLastBoss, LastBoss},
    {242, 242, nullptr, CannonRemains},
    {243, 243, nullptr, Wreck},
    {270, 270, nullptr, FortressArmour},
    {271, 271, StartFortressGunTower, FortressGunTower},
    {272, 272, StartFortressLeg, FortressLeg},
    {273, 273, StartFortressSideGun, FortressSideGun},
    {274, 274, StartFortressBody, FortressBody},
};

// A boss's new body after its dying sequence: a 64-pixel cell of sheet 48, centred on the old one.
void NewBody(EnemyRec& e, Integer HitPoints, Integer Col, Integer Row) {
  e.Sheet = 48;
  e.PosX += 16;
  e.PosY += 16;
  e.Width = e.Height = 64;
  e.HitLeft = e.HitTop = 5;
  e.HitRight = e.HitBottom = 58;
  e.HitPoints = HitPoints;
  e.Score = 500;
  e.DeathMode = 1;
  e.Work = {};
  e.Damageable = 0;
  e.FrameCol = Col;
  e.FrameRow = Row;
}

}  // namespace

void StartFinalBoss(EnemyRec& e, Integer Member, Integer Kind, Integer Slot) {
  StartFromRow(FinalKinds, e, Member, Kind);
  if (Kind == 170) WorkInt(3) = Slot;  // the core holds still while its snake is out
}

void RunFinalBoss(Integer& Slot, Integer& Kind) {
  RunFromRow(FinalKinds, Slot, Enemies(Slot), Kind);
}

bool RiseAgain(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  switch (e.Work(14)) {
    case 230:  // the orb cannon's shell breaks off its core
      e.Kind = 231;
      NewBody(e, 1000, 2, 1);
      SpawnEffect(Slot, 30);
      SpawnEffect(Slot, 31);
      e.Work(1) = 15;
      e.Work(4) = 25;
      LayerSpeed(0) = -16;
      LayerSpeed(2) = 0;
      SelectMusic(14);
      e.Work(12) = PhaseThreshold(e.HitPoints);
      PilotFace = 21;
      return true;
    case 240:
      e.Kind = 242;
      NewBody(e, 800, 1, 1);
      PilotFace = 23;
      return true;
    case 241:
      e.Kind = 243;
      e.FrameRow = 4;
      e.Intangible = -1;
      e.NoContact = -1;
      e.Targetable = 0;
      e.HitPoints = 100;
      e.Work(0) = 0;
      e.VelY = 3;
      AreaClockHalt() = 0;
      return true;
    default:
      return false;
  }
}
