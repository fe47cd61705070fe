// Flying enemies and formations, kinds 1..60: each kind's start values beside its behaviour.
#include <algorithm>
#include <cmath>
#include <initializer_list>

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

// Whether a member of a wave fires: more of them at the stronger ranks.
bool IsShooter(Integer Member, std::initializer_list<Integer> rankA, std::initializer_list<Integer> rankB,
               std::initializer_list<Integer> rankC) {
  const std::initializer_list<Integer>& members = Rank == 0 ? rankA : Rank == 1 ? rankB : rankC;
  return std::find(members.begin(), members.end(), Member) != members.end();
}

// Every member fires at rank A on the two hardest difficulties.
bool EveryoneFires() { return Rank == 0 && Difficulty <= 1; }

// ---- Arc flyers (kind 1): two halves of a wave curve apart on a circle.
void StartArcFlyer(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 15;
  e.Work(3) = static_cast<Integer>(3 - Rank);
  e.Work(5) = Member == 0 ? 0 : 1;
  if (Member >= 2) {
    e.Work(8) = 30;
    e.Intangible = -1;
  }
  e.Work(10) = 8;
  e.WorkD(1) = -Pi / 2;  // the arc starts at the top of its circle
  e.WorkD(2) = 4 * Pi / 180;
}

void RunArcFlyer(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  Arc(e, 200);
  // The second half of a wave runs the circle the other way round.
  e.PosX = e.Work(5) == 1 ? e.PosX + e.VelX - 2 : e.PosX - e.VelX + 2;
  e.PosY += e.VelY;
  TimedFireWithBudget(Slot);
  if (e.Sheet == 44) Flicker(e);
  OffScreenTest(Slot);
}

// ---- Leg-script flyers (kinds 2, 3): a zigzag over the whole field; 3 is the mirror image.
constexpr Leg ZigzagLegs[] = {{-1, 1, 30}, {1, -1, 35}, {-1, 0, 27}, {1, 1, 35}, {-1, -1, 60}};

void StartZigzag(EnemyRec& e, Integer, Integer Kind) {
  SetLegs(e, ZigzagLegs, Kind == 3);
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 15;
  e.Work(6) = 5;
  e.Work(7) = 0;
  e.Work(10) = RandomInt(5, 7);
}

// The speed factors (x, y) from each leg on; 0 keeps the factor.
struct LegSpeed {
  Integer X, Y;
};
constexpr LegSpeed ZigzagSpeeds[] = {{0, 0}, {10, 10}, {15, 0}, {10, 10}, {5, 15}};

void RunZigzag(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  if (LegScript(e)) {
    if (e.Work(7) == 0) {
      PlaySoundEffect(15);
      e.Work(10) = RandomInt(5, 7);
      FireEnemyPattern(Slot, 6, 0);
    }
    if (e.Work(4) < 5) {
      const LegSpeed& speed = ZigzagSpeeds[e.Work(4)];
      if (speed.X != 0) e.Work(6) = speed.X;
      if (speed.Y != 0) e.Work(5) = speed.Y;
    }
  }
  MoveAlongLeg(e);
  Cycle(e);
  OffScreenTest(Slot);
}

// ---- Side divers (kind 4 becomes 9 at birth, keeping its own dive speed).
void StartSideDiverRow(EnemyRec& e, Integer, Integer) { e.Work(6) = static_cast<Integer>(15 - 3 * Rank); }

void StartSideDiver(EnemyRec& e, Integer, Integer) { e.Work(6) = static_cast<Integer>(17 - 3 * Rank); }

// ---- Side carriers (kind 5 becomes 12 at birth with the same values).
void StartSideCarrier(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(5) = 10;
  e.Work(8) = 1;
}

void RunSideCarrier(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  e.PosX += e.Work(5) * e.VelX;
  if (FireTick(e)) Launch(Slot, 81);
  Flicker(e);
  OffScreenTest(Slot);
}

// Slides in from a side, stops, then dashes straight at the ship.
void RunSideDiver(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    e.PosX += e.VelX;
    if ((e.VelX > 0 && e.PosX > 50) || (e.VelX < 0 && e.PosX < 382)) {
      e.VelX = 0;
      e.Work(0) = 1;
      e.Work(2) = static_cast<Integer>(3 * Rank + 5);
    }
  } else if (e.Work(0) == 1) {
    e.Work(2) = static_cast<Integer>(e.Work(2) - 1);
    if (e.Work(2) < 1) {
      PlaySoundEffect(17);
      const double a = Radians(WrapAngle(AngleTo(e.PosX + 24, e.PosY + 24, PlayerX + 16, PlayerY + 16)));
      e.VelX = e.Work(6) * std::cos(a);
      e.VelY = e.Work(6) * std::sin(a);
      e.Work(0) = 2;
    }
  } else {
    Move(e);
  }
  Flicker(e);
  if (e.Work(0) == 2) OffScreenTest(Slot);
}

// ---- Divers (kinds 6..8): fall, then turn once at the ship.
void StartDiver(EnemyRec& e, Integer, Integer Kind) {
  e.Work(4) = Kind == 8 ? -30 : 30;  // the right-hand diver turns the other way
  e.Work(5) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(6) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(7) = RandomInt(50, 200);
}

void RunDiver(Integer Slot, EnemyRec& e) {
  Move(e);
  if (e.Work(3) == 0 && std::abs(e.PosY - PlayerY) < 200) {
    PlaySoundEffect(17);
    Dive(e, e.Work(4), e.Work(5), e.Work(6));
    e.Work(3) = 1;
  }
  Flicker(e);
  OffScreenTest(Slot);
}

// ---- Swaying fallers (kinds 14, 15).
void StartSwayer(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(1) = 20;
  e.Work(2) = RandomInt(0, 10);
  e.Work(7) = EveryoneFires() || IsShooter(Member, {1, 3, 5}, {2, 4}, {3});
  e.Work(8) = static_cast<Integer>(3 * Member);
  if (Member >= 1) e.Intangible = -1;
  e.Work(10) = RandomInt(5, 7);
  e.WorkD(1) = Kind == 14 ? Pi : 0;
  e.WorkD(2) = 3 * Pi / 100;
}

// The banking cell of the swaying flyers: 1 while the x step is above the limit, 2 below minus it.
Integer BankCell(Integer step, Integer limit) { return step > limit ? 1 : step < -limit ? 2 : 0; }

void RunSwayer(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  e.VelX = Sway(e, 200);
  e.PosX += e.VelX;
  e.PosY += e.VelY;
  if (e.Sheet == 35) e.FrameCol = BankCell(static_cast<Integer>(e.VelX), 10);
  if (e.Work(7) == 1) {
    e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
    if (e.Work(1) < e.Work(2) && e.PosY < 350) {
      e.Work(2) = 0;
      PlaySoundEffect(15);
      FireEnemyPattern(Slot, 6, 0);
    }
  }
  OffScreenTest(Slot);
}

// ---- Straight flyers with timed fire (kinds 16, 17; 27 becomes 17 at birth and moves).
void StartStraightFlyer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 7);
  e.Work(2) = RandomInt(0, 5);
  e.Work(10) = 5;
}

void StartMovingStraightFlyer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 10);
  e.Work(2) = RandomInt(0, 5);
  e.Work(5) = 12;
  e.Work(10) = 5;
}

void RunStraightFlyer(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  e.PosY += e.Work(5) * e.VelY;
  TimedFire(Slot);
  OffScreenTest(Slot);
}

// ---- Rising tank (kind 18).
void StartRisingTank(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(20 * Rank + 20);
  e.Work(5) = static_cast<Integer>(8 - 2 * Rank);
  e.Work(6) = static_cast<Integer>(12 - 2 * Rank);
  e.Work(7) = 300;
  e.Work(10) = 5;
  e.Work(11) = 1;
}

void RunRisingTank(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    e.PosY += e.Work(6) * e.VelY;
    if (e.PosY < 410) {
      e.PosY = 410;
      e.VelY = 0;
      e.Work(0) = 1;
    }
  } else if (e.Work(0) == 1) {
    const double gap = (PlayerX + 16) - (e.PosX + 16);
    e.VelX = std::abs(gap) > 5 ? (gap < 0 ? -1 : 1) : 0;
    e.PosX += e.Work(5) * e.VelX;
    e.FrameCol = e.VelX < 0 ? 2 : e.VelX > 0 ? 1 : 0;
    e.Work(7) = static_cast<Integer>(e.Work(7) - 1);
    if (e.Work(7) < 0) {
      e.VelX = 0;
      e.VelY = -1;
      e.FrameCol = 0;
      e.Work(0) = 2;
    }
  } else {
    e.PosY += e.Work(6) * e.VelY;
  }
  if (Rank != 2) TimedFire(Slot, 12);
  if (OnDeadlyTerrain(e.PosX + 16, e.PosY + 16)) {
    ExplodeOnTerrain(Slot);
    return;
  }
  if (e.Work(0) == 2) OffScreenTest(Slot);
}

// ---- Beam pair (kind 19).
void StartBeamPair(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 13);
  e.Work(6) = Member == 0 ? 0 : 1;
  e.Work(10) = 15;
}

void RunBeamPair(Integer Slot, EnemyRec& e) {
  e.PosY += e.VelY;
  if (FireTick(e)) {
    // Each beams across the field only toward a ship that is on its inner side.
    if (e.Work(6) == 0 && e.PosX + 32 < PlayerX) {
      PlaySoundEffect(13);
      FireEnemyPattern(Slot, 23, 0);
    } else if (e.Work(6) == 1 && PlayerX < e.PosX) {
      PlaySoundEffect(13);
      FireEnemyPattern(Slot, 22, 0);
    }
  }
  Flicker(e);
  OffScreenTest(Slot);
}

// ---- Warp-in formation (kinds 20..24).
void StartWarpIn(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 15);
  e.Work(2) = RandomInt(5, 10);
  e.Work(10) = 8;
}

// Materialises on its cell, fires for a while, then fades out again; it never moves.
void RunWarpIn(Integer Slot, EnemyRec& e) {
  const Integer count = e.Work(0);
  if (count <= 20) {
    if (count % 3 == 0) {
      e.FrameCol = static_cast<Integer>(e.FrameCol - 1);
      if (e.FrameCol <= 0) {
        e.Intangible = 0;
        e.Work(0) = 20;
      }
    }
  } else if (count <= 50) {
    if (FireTick(e)) {
      PlaySoundEffect(15);
      e.Work(10) = RandomInt(6, 10);
      FireEnemyPattern(Slot, 6, 0);
    }
  } else if (count <= 60) {
    if (count == 60) e.Intangible = -1;
  } else if (count % 2 == 0) {
    e.FrameCol = static_cast<Integer>(e.FrameCol + 1);
    if (e.FrameCol > 4) {
      e.InUse = 0;
      return;
    }
  }
  e.Work(0) = static_cast<Integer>(e.Work(0) + 1);
}

// ---- Fan diver (kind 25).
void StartFanDiver(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 0;
  e.Work(10) = Member == 0 ? 8 : 10;
  e.Work(11) = 1;
}

void RunFanDiver(Integer Slot, EnemyRec& e) {
  Move(e);
  e.VelY -= 1;
  if (e.VelY < 0 && e.Work(1) == 0) {
    e.Work(1) = 1;
    PlaySoundEffect(15);
    const Integer first = Rank == 2 ? 5 : 4;
    for (Integer p = first; p <= 12 - first; ++p) FireEnemyPattern(Slot, p, 0);
  }
  if (e.Sheet == 37) Flicker(e);
  OffScreenTest(Slot);
}

// ---- Fast swayer (kind 26).
void StartFastSwayer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 10);
  e.Work(2) = RandomInt(0, 10);
  e.Work(10) = 8;
  e.Work(11) = 1;
  e.WorkD(1) = Pi;
  e.WorkD(2) = 3 * Pi / 50;
}

void RunFastSwayer(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    e.PosY += e.VelY;
    if (e.PosY > 50) {
      e.VelY = 4;
      e.FrameCol = 0;
      e.Work(0) = 1;
    }
    return;
  }
  e.VelX = Sway(e, 50);
  e.PosX += e.VelX;
  e.PosY += e.VelY;
  TimedFire(Slot);
  if (e.Sheet == 59) e.FrameCol = BankCell(static_cast<Integer>(e.VelX), 5);
  OffScreenTest(Slot);
}

// ---- Climbers (kinds 28, 29): two legs repeated without end; 29 is the mirror image.
constexpr Leg ClimberLegs[] = {{0, -1, 10}, {1, -1, 5}};

void StartClimber(EnemyRec& e, Integer Member, Integer Kind) {
  SetLegs(e, ClimberLegs, Kind == 29);
  e.Work(1) = 1;
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 10;
  e.Work(6) = 10;
  e.Work(8) = static_cast<Integer>(std::max(1, 5 * Member));  // born intangible: it must enter to be hit
  e.Work(10) = RandomInt(5, 7);
}

void RunClimber(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  if (LegScript(e, 2) && e.Work(4) == 1 && e.Work(1) > 0) {
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, 6, 0);
  }
  MoveAlongLeg(e);
  if (e.Sheet == 44) Flicker(e);
  OffScreenTest(Slot);
}

// ---- Five-leg formations (kinds 30..39): the even kind of each pair; the odd kind is its mirror.
constexpr Leg FiveLegs[5][5] = {
    {{0, 1, 25}, {1, 1, 5}, {1, 0, 20}, {1, -1, 5}, {0, -1, 55}},
    {{0, -1, 35}, {1, -1, 5}, {1, 0, 25}, {1, 1, 5}, {0, 1, 55}},
    {{1, 0, 35}, {1, 1, 5}, {0, 1, 20}, {-1, 1, 5}, {-1, 0, 55}},
    {{1, 0, 35}, {1, -1, 5}, {0, -1, 20}, {-1, -1, 5}, {-1, 0, 55}},
    {{0, 1, 25}, {-1, 1, 5}, {-1, 0, 1}, {-1, -1, 5}, {0, -1, 55}},
};

void StartFiveLeg(EnemyRec& e, Integer Member, Integer Kind) {
  SetLegs(e, FiveLegs[(Kind - 30) / 2], Kind % 2 == 1);
  e.Work(1) = static_cast<Integer>(15 * Rank + 50);
  e.Work(2) = RandomInt(0, 30);
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 10;
  e.Work(6) = 10;
  e.Work(7) = EveryoneFires() || IsShooter(Member, {0, 2, 4}, {2}, {});
  e.Work(8) = static_cast<Integer>(std::max(1, 5 * Member));  // born intangible: it must enter to be hit
  e.Work(10) = RandomInt(5, 7);
}

void RunFiveLeg(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  if (LegScript(e) && (e.Work(4) == 1 || e.Work(4) == 3) && e.Work(7) == 1) {
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, 6, 0);
  }
  MoveAlongLeg(e);
  if (e.Sheet == 34 || e.Sheet == 36) e.FrameCol = DirectionCell(e.VelX, e.VelY, e.FrameCol);
  OffScreenTest(Slot);
}

// ---- Swoopers (kinds 40, 41).
void StartSwooper(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(1) = Rank == 0 || IsShooter(Member, {}, {1, 3, 5}, {2, 4});
  e.Work(4) = Kind == 40 ? 0 : 1;
  e.Work(8) = static_cast<Integer>(5 * Member);
  if (Member >= 1) e.Intangible = -1;
  e.Work(10) = RandomInt(5, 7);
}

void RunSwooper(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  Move(e);
  e.VelX += e.Work(4) == 0 ? -1 : 1;
  if (e.VelX == 0 && e.Work(1) == 1) {
    e.Work(1) = 0;
    PlaySoundEffect(15);
    FireEnemyPattern(Slot, 6, 0);
  }
  if (e.Sheet == 32) Flicker(e);
  OffScreenTest(Slot);
}

// ---- Bouncers (kinds 42, 43).
void StartBouncer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 3;
  e.Work(2) = 0;
  e.Work(4) = 1;
  e.Work(8) = 1;  // born intangible: it must enter to be hit
  e.Work(10) = RandomInt(5, 7);
}

// Falls, brakes low over the field with one aimed shot, climbs back and dives at the ship from the
// top; after its dive it brakes once more and climbs away for good.
void RunBouncer(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  Move(e);
  if (e.Work(0) == 0) {
    if (e.PosY > 350 && e.VelY > 0) {
      e.Work(0) = 1;
      if (e.Work(1) > 0) {
        e.Work(1) = static_cast<Integer>(e.Work(1) - 1);
        PlaySoundEffect(15);
        FireEnemyPattern(Slot, 6, 0);
      }
    }
  } else {
    e.VelY -= 1;
    if (e.VelY < 0 && e.PosY < 32 && e.Work(4) > 0) {
      e.Work(4) = static_cast<Integer>(e.Work(4) - 1);
      PlaySoundEffect(17);
      Dive(e, 0, 15, 15);
      e.Work(0) = 0;
    }
  }
  Cycle(e);
  OffScreenTest(Slot);
}

// ---- Gunships 44..50 and 59: the left-hand member slides right, the right-hand one left.
Integer SlideSpeed(Integer Member, Integer speed) { return static_cast<Integer>(Member == 0 ? speed : -speed); }

// Kind 48, and 44 which rises from below and becomes 48.
void StartSlider(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 20);
  e.Work(3) = 0;
  e.Work(5) = SlideSpeed(Member, 3);
  e.Work(10) = static_cast<Integer>(17 - 2 * Rank);
}

// Kind 48 (and 44): moves to its post (down to y 400, or up to y 80 when it rises from below), then
// slides sideways. Its fire opens a 15-frame window in which it stands still and fires one large
// bullet on the 7th frame.
void RunSlider(Integer Slot, EnemyRec& e) {
  if (e.Work(3) == 0) {
    e.Work(2) = static_cast<Integer>(e.Work(2) + 1);
    if (e.Work(1) < e.Work(2)) e.Work(3) = 1;
  } else {
    e.Work(3) = static_cast<Integer>(e.Work(3) + 1);
  }
  if (e.Work(3) > 0) {
    if (e.Work(3) == 7) {
      PlaySoundEffect(14);
      FireEnemyPattern(Slot, 6, 1);
    }
    if (e.Work(3) >= 15) e.Work(3) = e.Work(2) = 0;
    return;
  }
  if (e.Work(0) == 0) {
    e.PosY += e.VelY;
    const bool atPost = (e.VelY > 0 && e.PosY > 400) || (e.VelY < 0 && e.PosY < 80);
    if (atPost) {
      e.PosY = e.VelY > 0 ? 400 : 80;
      e.VelY = 0;
      e.VelX = e.Work(5);
      e.Work(0) = 1;
    }
    return;
  }
  e.PosX += e.VelX;
  OffScreenTest(Slot);
}

void StartBeamSlider(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(2) = static_cast<Integer>(2 * Rank + 7);
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = static_cast<Integer>(17 - 2 * Rank);
}

void RunBeamSlider(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 0) {
    e.PosY += e.VelY;
    if (e.PosY >= 100) {
      e.VelY = 0;
      e.VelX = e.Work(5);
      e.Work(0) = 1;
    }
    return;
  }
  Move(e);
  if (e.Work(0) == 1) {
    TimedFire(Slot, 20, 13);
    if ((e.PosX < 0 && e.VelX < 0) || (e.PosX > 432 && e.VelX > 0)) {
      e.VelX = 0;
      e.VelY = -5;
      e.Work(0) = 2;
    }
  }
  OffScreenTest(Slot);
}

void StartBurstFaller(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 3;
  e.Work(2) = 3;
  e.Work(3) = 0;
  e.Work(6) = static_cast<Integer>(20 * Rank + 50);
  e.Work(10) = 10;
}

void RunBurstFaller(Integer Slot, EnemyRec& e) {
  e.PosY += e.VelY;
  e.Work(3) = static_cast<Integer>(e.Work(3) + 1);
  if (e.Work(3) >= e.Work(6)) e.Work(3) = 0;
  if (e.Work(3) >= 21 && e.Work(3) <= 39 && FireTick(e)) {
    PlaySoundEffect(15);
    e.Work(10) = RandomInt(7, 12);
    FireEnemyPattern(Slot, 6, 0);
  }
  Flicker(e);
  OffScreenTest(Slot);
}

void StartThreeWayRiser(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 20);
  e.Work(2) = static_cast<Integer>(5 * Rank + 20);
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = static_cast<Integer>(12 - 2 * Rank);
  e.Work(11) = 1;
}

void StartFiveWayRiser(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 20;
  e.Work(2) = 20;
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = 10;
  e.Work(11) = 1;
}

// Kinds 47 and 49: rise fast to y 100, drift, and climb away at the top or bottom of the drift,
// firing a downward fan.
void RunRiser(Integer Slot, EnemyRec& e) {
  Move(e);
  if (e.Work(0) == 0 && e.PosY < 100) {
    e.VelX = e.Work(5);
    e.VelY = 1;
    e.Work(0) = 1;
  } else if (e.Work(0) == 1 && ((e.PosY > 384 && e.VelY > 0) || (e.PosY < 48 && e.VelY < 0))) {
    e.VelX = 0;
    e.VelY = -15;
    e.Work(0) = 2;
  }
  if (FireTick(e)) {
    PlaySoundEffect(15);
    const Integer first = e.Kind == 47 ? 5 : 4;
    for (Integer p = first; p <= 12 - first; ++p) FireEnemyPattern(Slot, p, 0);
  }
  OffScreenTest(Slot);
}

void StartBeamSwayer(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(2) = RandomInt(0, 10);
  e.Work(8) = static_cast<Integer>(3 * Member);
  // It sways like the swaying fallers, and its beam needs a speed to leave the field.
  e.WorkD(2) = 3 * Pi / 100;
  e.Work(10) = static_cast<Integer>(17 - 2 * Rank);
}

void RunBeamSwayer(Integer Slot, EnemyRec& e) {
  if (EntryDelay(e)) return;
  e.VelX = Sway(e, 200);
  e.PosX += e.VelX;
  e.PosY += e.VelY;
  TimedFire(Slot, 20, 13);
  OffScreenTest(Slot);
}

void StartHoverer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 2);
  e.Work(2) = static_cast<Integer>(2 * Rank + 2);
  e.Work(3) = 50;
  e.Work(5) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(10) = 10;
}

void RunHoverer(Integer Slot, EnemyRec& e) {
  if (e.Work(0) == 1) {
    if (FireTick(e)) {
      const Integer pattern = RandomInt(5, 7);
      e.Work(10) = RandomInt(8, 12);
      PlaySoundEffect(15);
      FireEnemyPattern(Slot, pattern, 0);
    }
    e.Work(3) = static_cast<Integer>(e.Work(3) - 1);
    if (e.Work(3) <= 0) {
      e.VelY = -1;
      e.Work(0) = 2;
    }
  } else {
    e.PosY += e.Work(5) * e.VelY;
    if (e.Work(0) == 0 && e.PosY >= 50) {
      e.VelY = 0;
      e.Work(0) = 1;
    }
  }
  Flicker(e);
  OffScreenTest(Slot);
}

// ---- Thrown obstacles (kinds 51..58): odd kinds from the left, even kinds from the right.
void StartThrown(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(0) = static_cast<Integer>(3 * Member);
  e.Work(1) = Nearest(std::abs(e.VelX));
  e.Work(2) = Kind % 2 == 1 ? 0 : 1;
  e.Work(3) = (Kind == 55 || Kind == 56) ? 1 : 0;
}

// Flies in fast from its side, slows, turns and falls back out on the same side.
void RunThrown(Integer Slot, EnemyRec& e) {
  if (e.Work(0) > 0) {
    e.Work(0) = static_cast<Integer>(e.Work(0) - 1);
    if (e.Work(0) == 0) PlaySoundEffect(11);
    return;
  }
  Move(e);
  e.VelX += e.Work(2) == 0 ? -1 : 1;
  Flicker(e);
  OffScreenTest(Slot);
}

// ---- Homing flyer (kind 60).
void StartHomer(EnemyRec& e, Integer, Integer) {
  e.Work(5) = static_cast<Integer>(7 - Rank);
  e.Work(6) = static_cast<Integer>(7 - Rank);
  e.Work(7) = 200;
  // Headed into the field from its corner.
  e.WorkD(2) = e.PosX < 0 ? 0 : -180;
  e.WorkD(3) = 3;
}

void RunHomer(Integer Slot, EnemyRec& e) {
  if (e.Work(7) >= 1 && e.Work(7) <= 189) {
    const double target = AngleTo(e.PosX + 16, e.PosY + 16, PlayerX + 16, PlayerY + 16);
    e.WorkD(2) = TurnToward(e.WorkD(2), target, e.WorkD(3));
  }
  e.VelX = Nearest(e.Work(5) * std::cos(Radians(e.WorkD(2))));
  e.VelY = Nearest(e.Work(6) * std::sin(Radians(e.WorkD(2))));
  e.FrameCol = DirectionCell(e.VelX, e.VelY, e.FrameCol);
  if (e.Work(7) > 0) e.Work(7) = static_cast<Integer>(e.Work(7) - 1);
  Move(e);
  LeftTheFieldLoosely(Slot);
}

constexpr KindRow FlyerKinds[] = {
    {1, 1, StartArcFlyer, RunArcFlyer},
    {2, 3, StartZigzag, RunZigzag},
    {4, 4, StartSideDiverRow, nullptr},  // lives as 9
    {5, 5, StartSideCarrier, nullptr},  // lives as 12
    {6, 8, StartDiver, RunDiver},
    {9, 11, StartSideDiver, RunSideDiver},
    {12, 13, StartSideCarrier, RunSideCarrier},
    {14, 15, StartSwayer, RunSwayer},
    {16, 17, StartStraightFlyer, RunStraightFlyer},
    {18, 18, StartRisingTank, RunRisingTank},
    {19, 19, StartBeamPair, RunBeamPair},
    {20, 24, StartWarpIn, RunWarpIn},
    {25, 25, StartFanDiver, RunFanDiver},
    {26, 26, StartFastSwayer, RunFastSwayer},
    {27, 27, StartMovingStraightFlyer, nullptr},  // lives as 17
    {28, 29, StartClimber, RunClimber},
    {30, 39, StartFiveLeg, RunFiveLeg},
    {40, 41, StartSwooper, RunSwooper},
    {42, 43, StartBouncer, RunBouncer},
    {44, 44, StartSlider, nullptr},  // lives as 48
    {45, 45, StartBeamSlider, RunBeamSlider},
    {46, 46, StartBurstFaller, RunBurstFaller},
    {47, 47, StartThreeWayRiser, RunRiser},
    {48, 48, StartSlider, RunSlider},
    {49, 49, StartFiveWayRiser, RunRiser},
    {50, 50, StartBeamSwayer, RunBeamSwayer},
    {51, 58, StartThrown, RunThrown},
    {59, 59, StartHoverer, RunHoverer},
    {60, 60, StartHomer, RunHomer},
};

}  // namespace

void StartFlyer(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  StartFromRow(FlyerKinds, e, Member, Kind);
}

void RunFlyer(Integer& Slot, Integer& Kind) {
  RunFromRow(FlyerKinds, Slot, Enemies(Slot), Kind);
}
