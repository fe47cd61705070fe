/*
 * Builds, fires and moves the player's shots. Each pass FireWeapons reads the fire button. A press
 * fires a volley of main shot, sub weapon and missiles, each only once its cooldown has reached
 * its rate, and holding fire charges a shot that leaves on release. SpawnShot fills a ShotRec
 * through MakeShot and stores it in the first free slot of Shots. MoveSpecialShot gives missiles,
 * charge shots and blasts their behaviour each pass, and ShotHit decides what a hit turns a shot
 * into. PlayerFx(2) counts the live members of the current charge shot.
 */
#include "game/weapons.h"

#include <cmath>

#include "enemies/state.h"
#include "core/geometry.h"
#include "game/pools.h"
#include "core/random.h"
#include "game/state.h"
#include "game/audio.h"

namespace {

// A charge shot's members by ChargeType 1..4: the shot kind, and the member numbers below full
// power and at full power.
struct ChargeVolley {
  Integer Kind;
  Integer FirstLow, LastLow;
  Integer FirstFull, LastFull;
};
// Rows are indexed by ChargeType minus 1. For example, type 3 fires kind 31 members 0 to 3 below
// full power and members 10 to 15 at PowerLevel 3.
constexpr ChargeVolley ChargeVolleys[4] = {
    {30, 0, 2, 0, 4},
    {32, 0, 2, 0, 4},
    {31, 0, 3, 10, 15},
    {33, 0, 3, 0, 7},
};

// Velocity and sheet row of each charge-shot member (kinds 31, 32, 33; kind 30 places its own).
struct MemberMove {
  Integer Member;
  double VelX, VelY;
  Integer Row;
};
// The row follows the direction of travel: 0 up, 1 down, 2 left, 3 right. The full-power members
// 13 and 15 also climb at 10 per pass while moving sideways.
constexpr MemberMove Kind31Members[] = {
    {0, 0, -25, 0},  {10, 0, -25, 0}, {1, 0, 25, 1},   {11, 0, 25, 1},    {2, -25, 0, 2},
    {12, -25, 0, 2}, {3, 25, 0, 3},   {14, 25, 0, 3},  {13, -25, -10, 2}, {15, 25, -10, 3},
};
constexpr MemberMove Kind32Members[] = {
    {0, 0, -25, 0}, {1, -10, -25, 0}, {2, 10, -25, 0}, {3, -20, -20, 0}, {4, 20, -20, 0},
};
constexpr MemberMove Kind33Members[] = {
    {0, -20, -20, 0}, {1, 20, -20, 0}, {2, 20, 20, 1}, {3, -20, 20, 1},
    {4, 0, -25, 0},   {5, -25, 0, 2},  {6, 25, 0, 3},  {7, 0, 25, 1},
};

// The first entry with the matching member wins. A member missing from the table returns false, so
// MakeShot reports failure and SpawnShot drops the shot.
template <size_t N>
bool SetMemberMove(ShotRec& s, const MemberMove (&table)[N], Integer member) {
  for (const MemberMove& m : table) {
    if (m.Member != member) continue;
    s.VelX = m.VelX;
    s.VelY = m.VelY;
    s.FrameRow = m.Row;
    return true;
  }
  return false;
}

// The hit box covers the whole cell: a width of 16 gives a HitRight of 15.
void SetCell(ShotRec& s, Integer sheet, Integer width, Integer height) {
  s.Sheet = sheet;
  s.Width = width;
  s.Height = height;
  s.HitLeft = 0;
  s.HitTop = 0;
  s.HitRight = static_cast<Integer>(width - 1);
  s.HitBottom = static_cast<Integer>(height - 1);
}

// Places the cell's centre on the centre of the ship's 32x32 cell.
void Centre(ShotRec& s) {
  s.PosX = PlayerX + 16 - Half(s.Width);
  s.PosY = PlayerY + 16 - Half(s.Height);
}

// Sheet 10 below power level 1, sheet 11 from it on: the small shots and the sub weapon.
void SetSmallShotCell(ShotRec& s, Integer row) {
  // Row 0 to 2 is shot kind 1 to 3. For example, kind 3 at power level 2 gets sheet 11, 48 by 16.
  static constexpr Integer Widths[2][3] = {{10, 24, 40}, {16, 32, 48}};
  const int big = PowerLevel >= 1 ? 1 : 0;
  SetCell(s, big ? 11 : 10, Widths[big][row], big ? 16 : 10);
  s.FrameRow = row;
}

// Fills `s` for one shot of the volley; false for a kind the ship never fires.
bool MakeShot(ShotRec& s, Integer kind, Integer member) {
  // Every kind starts at damage 5. The missiles lower it to 2 and the charge shot raises it to 6.
  s.InUse = 1;
  s.Damage = 5;
  switch (kind) {
    case 1: case 2: case 3:
      SetSmallShotCell(s, static_cast<Integer>(kind - 1));
      s.PosX = PlayerX + 16 - Half(s.Width);
      s.PosY = PlayerY + 8;
      s.VelY = -20;
      s.Kind = 1;
      return true;
    case 4:
      if (PowerLevel == 0) SetCell(s, 43, 10, 40);
      else SetCell(s, 44, 16, 48);
      s.PosX = PlayerX + 16 - Half(s.Width);
      s.PosY = PlayerY;
      s.VelY = -20;
      s.Kind = 1;
      return true;
    case 10: case 11: case 12: case 13: {
      SetSmallShotCell(s, 0);
      Centre(s);
      const double side = member == 0 ? -1 : 1;  // member 0 to the left, 1 to the right
      switch (kind) {
        case 10: s.VelX = 10 * side; s.VelY = -20; break;
        case 11: s.VelX = 10 * side; s.VelY = 20; break;
        case 12: s.VelX = 20 * side; break;
        // Kind 13 is moved sideways by its own width and falls at 20 per pass.
        default: s.PosX += side * s.Width; s.VelY = 20; break;
      }
      s.Kind = 10;
      return true;
    }
    case 20:
      SetCell(s, 14, 8, 20);
      s.PosY = PlayerY + 12;
      s.PosX = member == 0 ? PlayerX : PlayerX + 24;
      s.VelX = member == 0 ? -3 : 3;
      s.VelY = 20;
      s.Kind = 20;
      return true;
    case 21:
      SetCell(s, 26, 16, 16);
      s.PosX = PlayerX + 8;
      s.PosY = PlayerY + 12;
      // Angle -45 gives VelX about 10.6 and VelY about -10.6, so member 0 leaves up and right and
      // member 1 up and left. FrameCol matches HeadingColumn for these angles.
      s.Angle = member == 0 ? -45 : -135;
      s.FrameCol = member == 0 ? 1 : 7;
      s.VelX = 15 * std::cos(Radians(s.Angle));
      s.VelY = 15 * std::sin(Radians(s.Angle));
      s.Kind = 21;
      s.Damage = 2;
      s.HomingFrames = 30;
      s.TurnRate = 45;
      return true;
    case 22:
      SetCell(s, 13, 8, 24);
      s.PosY = PlayerY + 12;
      s.PosX = member == 0 ? PlayerX - 8 : PlayerX + 32;
      s.VelX = member == 0 ? -3 : 3;
      s.VelY = -15;
      s.Kind = 22;
      s.Damage = 2;
      return true;
    case 23:
      SetCell(s, 26, 16, 16);
      s.PosY = PlayerY + 32;
      s.PosX = member == 0 ? PlayerX - 10 : PlayerX + 26;
      s.VelY = -15;
      s.Kind = 23;
      s.Damage = 2;
      // OriginY keeps which side the missile left from, 0 left and 1 right, for SearchSideTurn.
      s.OriginY = member;
      s.Target = 1;  // searching
      return true;
    case 30: case 31: case 32: case 33: {
      SetCell(s, 18, 64, 64);
      s.HitLeft = s.HitTop = 5;
      s.HitRight = s.HitBottom = 59;
      // With Pierce at -1 an enemy hit does not remove the shot in ShotHit; only scenery ends a
      // charge member.
      s.Pierce = -1;
      s.Kind = kind;
      s.Damage = 6;
      if (kind == 30) {
        static constexpr double OffsetX[5] = {0, -64, 32, -48, 16};  // member 0 is centred instead
        if (member < 0 || member > 4) return false;
        // Member 0 puts the 64-pixel cell centred on the ship. Members 1 and 2 go up, and members
        // 3 and 4 go down using sheet row 1.
        s.PosX = member == 0 ? PlayerX + 16 - 32 : PlayerX + OffsetX[member];
        s.PosY = PlayerY + 8;
        s.VelY = member <= 2 ? -25 : 25;
        s.FrameRow = member <= 2 ? 0 : 1;
        if (member != 0) s.Damage = 5;
        return true;
      }
      Centre(s);
      if (kind == 31) return SetMemberMove(s, Kind31Members, member);
      if (kind == 32) return SetMemberMove(s, Kind32Members, member);
      return SetMemberMove(s, Kind33Members, member);
    }
    default: return false;
  }
}

// A member of a charge shot is gone; the chain ends when the last one has left.
void ChargeMemberGone() {
  PlayerFx(2) = static_cast<Integer>(PlayerFx(2) - 1);
  if (PlayerFx(2) < 0) {
    PlayerFx(2) = 0;
    PlayerFx(1) = 1;
  }
}

void ReleaseChargeShot() {
  Integer type = Players(CurPlayer).ChargeType;
  if (type < 1 || type > 4) return;
  const ChargeVolley& v = ChargeVolleys[type - 1];
  Integer first = PowerLevel == 3 ? v.FirstFull : v.FirstLow;
  Integer last = PowerLevel == 3 ? v.LastFull : v.LastLow;
  // The count of members less one, which the members count down as they leave.
  PlayerFx(2) = static_cast<Integer>(last - first);
  for (Integer m = first; m <= last; ++m) SpawnShot(v.Kind, m);
}

bool LiveTarget(const EnemyRec& e) { return e.InUse != 0 && e.Targetable == -1; }
double CentreX(const EnemyRec& e) { return e.PosX + Half(e.Width); }
double CentreY(const EnemyRec& e) { return e.PosY + Half(e.Height); }

// Frame column of the homing missile by 45-degree sectors of its heading.
Integer HeadingColumn(double angle) {
  // Angle 0 gives a = 180, sector 4, column 2. Angle -90 gives sector 2, column 0. Angle -45 gives
  // column 1, matching the launch column in MakeShot.
  static constexpr Integer Columns[8] = {6, 7, 0, 1, 2, 3, 4, 5};  // from [-180, -135) upwards
  double a = std::fmod(angle + 180, 360);
  // fmod keeps the sign of its argument, so angles below -180 would give a negative a without this
  // shift.
  if (a < 0) a += 360;
  return Columns[static_cast<int>(a / 45) % 8];
}

// Steering runs only for the first HomingFrames passes, 30 from MakeShot; after that the missile
// keeps its last heading.
void SteerHomingMissile(ShotRec& s) {
  if (s.HomingFrames <= 0) return;
  if (s.Locked == 0) {
    // The scan does not stop at a match, so the last enemy slot that passes the test becomes the
    // target.
    for (Integer e = 0; e <= 30; ++e) {
      const EnemyRec& en = Enemies(e);
      if (!LiveTarget(en)) continue;
      double d = std::fabs(CentreX(en) - s.PosX + 8) - (CentreY(en) - s.PosY + 8);
      if (d < 250) {
        s.Target = e;
        s.Locked = 1;
      }
    }
  }
  // A lost target clears the lock, and the scan runs again on the next pass.
  if (s.Locked != 0 && !LiveTarget(Enemies(s.Target))) s.Locked = 0;
  if (s.Locked != 0) {
    const EnemyRec& en = Enemies(s.Target);
    double t = AngleTo(s.PosX + 8, s.PosY + 8, CentreX(en), CentreY(en));
    s.Angle = TurnToward(s.Angle, t, s.TurnRate);
    s.FrameCol = HeadingColumn(s.Angle);
    s.VelX = 15 * std::cos(Radians(s.Angle));
    // The speed stays 15 along the new heading, and only the direction changes.
    s.VelY = 15 * std::sin(Radians(s.Angle));
  }
  s.HomingFrames = static_cast<Integer>(s.HomingFrames - 1);
  if (s.HomingFrames < 0) s.HomingFrames = 0;
}

// While Target is 1, the missile looks for an enemy whose centre, one step of its VelY ahead, is
// within 10 pixels of the missile's height. The enemy must lie on the missile's own side: left for
// the member that left from the left. The missile then turns to fly flat at 17, and Target 2 ends
// the search.
void SearchSideTurn(ShotRec& s) {
  if (s.Target != 1) return;
  for (Integer e = 0; e <= 30; ++e) {
    const EnemyRec& en = Enemies(e);
    if (!LiveTarget(en)) continue;
    double ex = CentreX(en), ey = CentreY(en) + en.VelY;
    if (std::fabs(s.PosY - ey) >= 10) continue;
    bool turn = s.OriginY == 0 ? s.PosX + 8 > ex : s.PosX + 8 < ex;
    if (!turn) continue;
    s.Target = 2;
    s.VelY = 0;
    s.VelX = s.OriginY == 0 ? -17 : 17;
    s.FrameCol = s.OriginY == 0 ? 6 : 2;
    return;
  }
}

// A charge shot clears the destructible bullets it overlaps.
void ClearBullets(const ShotRec& s) {
  // Only bullets marked Destructible -1 are cleared. The charge shot's box is inset to 5 to 59,
  // like its hit box.
  for (EnemyShotRec& b : EnemyShots) {
    if (b.InUse == 0 || b.Destructible != -1) continue;
    if (b.PosX < s.PosX + 59 && b.PosX + b.HitRight > s.PosX + 5 && b.PosY < s.PosY + 59 &&
        b.PosY + b.HitBottom > s.PosY + 5) {
      b.InUse = 0;
      // Moving the bullet to 600 puts it below the picture as well as freeing the slot.
      b.PosY = 600;
    }
  }
}

// Only the edge a shot moves toward counts. A shot above the picture that is moving down survives.
bool PastEdge(const ShotRec& s) {
  return (s.PosY > 480 && s.VelY > 0) || (s.PosY < -s.Height && s.VelY < 0) || (s.PosX > 480 && s.VelX > 0) ||
         (s.PosX < -s.Width && s.VelX < 0);
}

// The blast a missile turns into: 12 pixels left of it, standing on that point.
void MakeBlast(ShotRec& s, Integer kind, Integer size, Integer sheet, Integer damage, double velY) {
  s.PosX -= 12;
  // OriginX and OriginY anchor the blast; kinds 52 to 54 jitter around this point.
  s.OriginX = Nearest(s.PosX);
  s.OriginY = Nearest(s.PosY);
  SetCell(s, sheet, size, size);
  s.HitLeft = s.HitTop = 5;
  s.HitRight = static_cast<Integer>(size - 5);
  s.HitBottom = static_cast<Integer>(size - 5);
  s.Kind = kind;
  s.Damage = damage;
  s.VelX = 0;
  s.VelY = velY;
  s.FrameCol = 0;
  s.FrameRow = 0;
  s.Count = 0;
  s.Pierce = -1;
}

}  // namespace

void SetWeaponRates() {
  // A rate is the cooldown count a weapon needs. MainShot 1 gets rate 0 and can fire on any press,
  // while MainShot 3 needs 3 passes. Missiles need 18.
  static constexpr Integer MainRates[4] = {0, 2, 3, 1};
  Integer main = Players(CurPlayer).MainShot;
  Integer rate = main >= 1 && main <= 4 ? MainRates[main - 1] : 0;
  WeaponRate(0) = WeaponRate(1) = rate;
  WeaponRate(2) = 18;
  // Starting above every rate lets the first press fire all three weapons.
  for (Integer i = 0; i <= 2; ++i) WeaponCooldown(i) = 22;
}

// Sub weapons fire kinds 10 to 13 (SubShot plus 9), and missiles fire kinds 20 to 23 (Missile plus
// 19), each as a left and right pair.
void FireVolley() {
  const PlayerRec& p = Players(CurPlayer);
  if (WeaponCooldown(0) >= WeaponRate(0)) {
    WeaponCooldown(0) = 0;
    SpawnShot(p.MainShot, 0);
  }
  if (WeaponCooldown(1) >= WeaponRate(1)) {
    WeaponCooldown(1) = 0;
    SpawnShot(static_cast<Integer>(p.SubShot + 9), 0);
    SpawnShot(static_cast<Integer>(p.SubShot + 9), 1);
  }
  if (WeaponCooldown(2) >= WeaponRate(2)) {
    WeaponCooldown(2) = 0;
    SpawnShot(static_cast<Integer>(p.Missile + 19), 0);
    SpawnShot(static_cast<Integer>(p.Missile + 19), 1);
  }
}

// ChargeCount 0 means fire is up. The pass that presses fire shoots one volley and starts the
// count. Holding then charges up to ChargeMax, and WorkDbl(15) makes the full-charge face and
// sound happen once. Releasing at full charge fires the charge shot.
void FireWeapons() {
  if (Button(10) >= 1) {
    if (ChargeCount == 0) {
      FireVolley();
      ChargeCount = 1;
    } else {
      if (ChargeCount < ChargeMax) ChargeCount = static_cast<Integer>(ChargeCount + 1);
      if (WorkDbl(15) == 0 && ChargeCount == ChargeMax) {
        PilotFace = 12;
        WorkDbl(15) = 1;
        PlaySoundEffect(7);
      }
    }
  } else if (ChargeCount == ChargeMax) {
    PilotFace = 10;
    PlaySoundEffect(5);
    ReleaseChargeShot();
    ChargeCount = 0;
    WorkDbl(15) = 0;
  } else {
    // Letting go after a long press that fell short of a full charge fires a second volley.
    if (ChargeCount >= 10 && ChargeCount < ChargeMax) FireVolley();
    // A release below 10 passes only resets the charge.
    ChargeCount = 0;
    WorkDbl(15) = 0;
  }
}

void SpawnShot(Integer kind, Integer member) {
  // The shot is built off the pool, so a kind or member that MakeShot rejects never takes a slot.
  ShotRec shot{};
  if (!MakeShot(shot, kind, member)) return;
  Integer slot = FindFreeShotSlot();
  // FindFreeShotSlot returns a negative value when all slots are taken, and the shot is then
  // dropped.
  if (slot < 0) return;
  Shots(slot) = shot;
}

void MoveSpecialShot(Integer slot) {
  ShotRec& s = Shots(slot);
  switch (s.Kind) {
    case 20:  // dropped: slows, turns and climbs; it starts below, so the bottom edge does not count
      s.VelY -= 2;
      // The shot starts falling at 20 and loses 2 per pass. After 18 passes its VelY passes -15,
      // where it is capped and its sideways drift stops.
      if (s.VelY < -15) {
        s.VelY = -15;
        s.VelX = 0;
      }
      if ((s.PosX > 480 && s.VelX > 0) || (s.PosX < -s.Width && s.VelX < 0) || (s.PosY < -s.Height && s.VelY < 0))
        s.InUse = 0;
      break;
    case 21:
    case 22:
    case 23:
      if (s.Kind == 21) SteerHomingMissile(s);
      if (s.Kind == 23) SearchSideTurn(s);
      // Missiles that miss leave the pool at the edge they fly past, or the pool would fill up.
      if (PastEdge(s)) s.InUse = 0;
      break;
    case 30: case 31: case 32: case 33:
      // The charge member switches between cells 0 and 1 on even frames.
      if (FrameCounter % 2 == 0) s.FrameCol = static_cast<Integer>(1 - s.FrameCol);
      ClearBullets(s);
      if (PastEdge(s)) {
        ChargeMemberGone();
        s.InUse = 0;
      }
      break;
    // Blasts: 52 jitters within 48 pixels of its anchor, 54 within 20, and 53 jitters 15 sideways
    // while rising with the VelY -5 from MakeBlast. Kinds 50 and 51 stay still.
    case 50: case 51: case 52: case 53: case 54: {
      s.Count = static_cast<Integer>(s.Count + 1);
      if (s.Kind == 52) {
        s.PosX = s.OriginX + RandomInt(-48, 48);
        s.PosY = s.OriginY + RandomInt(-48, 48);
      } else if (s.Kind == 53) {
        s.PosX = s.OriginX + RandomInt(-15, 15);
        s.PosY += s.VelY;
      } else if (s.Kind == 54) {
        s.PosX = s.OriginX + RandomInt(-20, 20);
        s.PosY = s.OriginY + RandomInt(-20, 20);
      }
      s.FrameCol = static_cast<Integer>(1 - s.FrameCol);
      // Kinds 51 and 54 end on their 7th pass and the others on their 11th.
      Integer life = s.Kind == 51 || s.Kind == 54 ? 6 : 10;
      if (s.Count > life) s.InUse = 0;
      break;
    }
    default: break;
  }
}

// scenery is 1 when the shot struck scenery. Kinds 20 and 21 become blasts only at PowerLevel 2 or
// more and otherwise vanish. Kinds 22 and 23 always become blasts, which are stronger at power 2.
void ShotHit(Integer slot, Integer scenery) {
  ShotRec& s = Shots(slot);
  const bool strong = PowerLevel >= 2;
  switch (s.Kind) {
    case 20:
      if (strong) MakeBlast(s, 53, 32, 30, 2, -5);
      else s.InUse = 0;
      break;
    case 21:
      if (strong) MakeBlast(s, 51, 32, 30, 1, 0);
      else s.InUse = 0;
      break;
    case 22:
      MakeBlast(s, strong ? 52 : 50, 48, 15, strong ? 3 : 2, 0);
      break;
    case 23:
      MakeBlast(s, strong ? 54 : 51, 32, 30, 1, 0);
      break;
    default:
      // A charge member lost to scenery also counts down the chain. Any other shot that does not
      // pierce ends at its first hit.
      if (s.Kind >= 30 && s.Kind <= 40 && scenery == 1) {
        ChargeMemberGone();
        s.InUse = 0;
      } else if (s.Pierce != -1) {
        s.InUse = 0;
      }
      break;
  }
}
