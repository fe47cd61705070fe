/*
 * Fills one free enemy-bullet slot from the state of the enemy that fires it. FireEnemyPattern
 * takes the bullet's cell, size, hit-box insets and flags from the look for its pattern (for 1..13
 * also by style), clears the slot, centres the bullet on the enemy, then sets velocity and work
 * values by pattern. Patterns 1..12 are aimed at the ship; the others move straight, home, or keep
 * their start point. A pattern with no look, or a full pool, fires nothing.
 */
#include "enemies/fire.h"

#include <cmath>

#include "enemies/state.h"
#include "core/geometry.h"
#include "game/pools.h"
#include "core/random.h"
#include "game/state.h"

namespace {

// The look of a bullet: its TOKU cell, size, hit-box insets and flags.
struct BulletLook {
  // An inclusive range of patterns; LookOf returns the first row that holds the pattern.
  Integer First, Last;  // patterns
  Integer Sheet;
  Integer Width, Height;
  double InsetLeft, InsetTop;
  Integer Beam, Destructible;
};

// Patterns 1..13 take LargeBullet for style 1 and SmallBullet for any other style, so these two
// rows' ranges are never searched.
constexpr BulletLook SmallBullet = {1, 13, 2, 10, 10, 4, 4, 0, -1};
constexpr BulletLook LargeBullet = {1, 13, 32, 16, 16, 2, 2, 0, 0};

constexpr BulletLook Looks[] = {
    {15, 15, 23, 24, 24, 5, 5, 0, 0},   // mine
    {16, 16, 20, 24, 24, 5, 5, 0, 0},   // homing missile
    {17, 17, 24, 24, 24, 5, 5, 0, 0},   // fast homing missile
    {18, 18, 20, 24, 24, 5, 5, 0, 0},   // missile straight up
    {20, 21, 21, 5, 32, 0, 0, -1, -1},  // vertical beam segment
    {22, 24, 22, 32, 5, 0, 0, -1, -1},  // horizontal beam segment
    {30, 31, 5, 5, 64, 0, 0, -1, 0},    // long vertical beam
    {32, 34, 6, 64, 5, 0, 0, -1, 0},    // long horizontal beam
    {40, 42, 19, 64, 64, 10, 10, -1, 0},  // large orbs
    {50, 50, 16, 48, 48, 5, 5, -1, 0},  // stationary blast
    {55, 55, 12, 64, 3, 5, 1, -1, 0},   // thin beam
    {56, 56, 17, 16, 3, 3, 1, -1, 0},   // short thin beam
};

const BulletLook* LookOf(Integer Pattern, Integer Style) {
  if (Pattern >= 1 && Pattern <= 13) return Style == 1 ? &LargeBullet : &SmallBullet;
  for (const BulletLook& look : Looks)
    if (Pattern >= look.First && Pattern <= look.Last) return &look;
  return nullptr;
}

// Slots 0 and 1 are never handed out; the caller only tests for a negative result.
Integer FindFreeBulletSlot() {
  for (Integer i = 2; i <= 29; ++i)
    if (EnemyShots(i).InUse == 0) return i;
  return -10;
}

// The large orbs' unit velocities and picture rows for pattern 41's styles 0..7.
constexpr double OrbDirX[] = {0, 1, 0, -1, 1, 1, -1, -1};
constexpr double OrbDirY[] = {-1, 0, 1, 0, -1, 1, -1, 1};
constexpr Integer OrbDirCode[] = {0, 3, 1, 2, 0, 1, 0, 1};

// Pattern 42's spread of falling orbs by style 0..4.
constexpr double SpreadX[] = {-15, 15, 0, -20, 20};
constexpr double SpreadY[] = {20, 20, 20, 10, 10};
constexpr Integer SpreadDirCode[] = {1, 1, 1, 2, 3};

// Beams may leave from either edge of the enemy or a random point along it.
void PlaceBeam(EnemyShotRec& b, const EnemyRec& e, Integer Style) {
  // Style 10 lines up the left edges and 11 the right edges. Style 12 ends the beam at a random
  // point from 0 to Width across the enemy, so it can start up to one beam width left of the
  // enemy. Other styles keep the centred x.
  if (Style == 10) b.PosX = e.PosX;
  if (Style == 11) b.PosX = e.PosX + e.Width - b.Width;
  if (Style == 12) b.PosX = e.PosX + RandomInt(0, e.Width) - b.Width;
  if (e.Kind == 265) b.PosY = e.PosY + e.Height - e.Work(10);
}

void AimHoming(EnemyShotRec& b, double factor, double turnStep) {
  // Aims from the bullet's centre to a point on the ship. The scaled direction goes into WorkI(7)
  // and (8), not the velocity, which stays zero. Pattern 16 uses 7 and pi/12, and 17 uses 10 and
  // pi/6.
  const double a = Radians(WrapAngle(AngleTo(b.PosX + 12, b.PosY + 12, PlayerX + 16, PlayerY + 10)));
  b.WorkI(7) = Nearest(factor * std::cos(a));
  b.WorkI(8) = Nearest(factor * std::sin(a));
  b.WorkD(1) = -Pi / 2;
  b.WorkD(2) = turnStep;
}

}  // namespace

void FireEnemyPattern(Integer Slot, Integer Pattern, Integer Style) {
  const BulletLook* look = LookOf(Pattern, Style);
  if (!look) return;  // not a pattern any enemy fires
  const Integer slot = FindFreeBulletSlot();
  if (slot < 0) return;
  const EnemyRec& e = Enemies(Slot);
  EnemyShotRec& b = EnemyShots(slot);

  b.InUse = 1;
  // Every field is reset first so nothing of the slot's last bullet carries over.
  b.PosX = b.PosY = b.VelX = b.VelY = 0;
  b.Pattern = Pattern;
  b.WorkI = {};
  b.WorkD = {};
  b.Beam = b.DirCode = b.BeamTime = 0;
  b.Destructible = 0;
  b.FrameCol = 0;
  b.Sheet = look->Sheet;
  b.Width = look->Width;
  b.Height = look->Height;
  b.HitLeft = look->InsetLeft;
  b.HitTop = look->InsetTop;
  // Right and bottom are size minus inset minus one: a small bullet, 10 wide with inset 4, gets 5.
  b.HitRight = Nearest(b.Width - (b.HitLeft + 1));
  b.HitBottom = Nearest(b.Height - (b.HitTop + 1));
  b.Beam = look->Beam;
  b.Destructible = look->Destructible;
  b.PosX = e.PosX + Half(e.Width) - Half(b.Width);
  b.PosY = e.PosY + Half(e.Height) - Half(b.Height);

  // The firing enemy's Work(10) is the bullet speed for the aimed, beam and falling patterns.
  const double speed = e.Work(10);
  if (Pattern >= 1 && Pattern <= 12) {
    // Tall enemies fire from their lower end.
    if (e.Kind == 250 || e.Kind == 215 || e.Kind == 235) b.PosY = e.PosY + e.Height - 16;
    double a = AngleTo(e.PosX + Half(e.Width), e.PosY + Half(e.Height), PlayerX + 16, PlayerY + 10);
    // Work(11) == 1 fires straight down whatever the ship does. Pattern 6 flies along the aim and
    // each step away turns 30 degrees, so pattern 4 flies at aim - 60.
    if (e.Work(11) == 1) a = 90;
    a = WrapAngle(a + 30 * (Pattern - 6));
    b.VelX = speed * std::cos(Radians(a));
    b.VelY = speed * std::sin(Radians(a));
    return;
  }
  switch (Pattern) {
    case 13:
      // A random spray with negative y speed, -15 to -5.
      b.VelX = RandomInt(-15, 15);
      b.VelY = RandomInt(-15, -5);
      break;
    case 15:
      if (e.Kind == 250) b.PosY = e.PosY + e.Height;
      if (e.Kind == 271) b.PosY = e.PosY;
      b.VelY = 1;
      b.WorkI(5) = e.Work(10);
      // Style 1 starts the mine moving toward the ship's height; style 2 always moves up.
      if (Style == 1) b.VelY = b.PosY + 12 < PlayerY + 16 ? 1 : -1;
      if (Style == 2) b.VelY = -1;
      break;
    case 16:
    case 17:
      if (e.Kind == 240) b.PosY = e.PosY + e.Height;
      if (e.Kind == 271) b.PosY = e.PosY;
      if (Pattern == 16)
        AimHoming(b, 7, Pi / 12);
      else
        AimHoming(b, 10, Pi / 6);
      break;
    case 18:
      if (e.Kind == 271) b.PosY = e.PosY;
      b.VelY = -20;
      break;
    case 20:
    case 21:
    case 30:
    case 31:
      // Patterns 20 and 30 get +speed on y; 21 and 31 get -speed.
      b.VelY = (Pattern == 20 || Pattern == 30) ? speed : -speed;
      PlaceBeam(b, e, Style);
      break;
    case 22:
    case 32:
      b.VelX = -speed;
      break;
    case 23:
    case 24:
    case 33:
    case 34:
      b.VelX = speed;
      break;
    case 40:
      b.DirCode = 1;
      // The orb leaves from the enemy's lower end; styles 0 and 1 shift it 28 pixels to either
      // side.
      b.PosY = e.PosY + e.Height - 64;
      if (Style == 0) b.PosX -= 28;
      if (Style == 1) b.PosX += 28;
      b.VelY = 15;
      // Where the orb was launched.
      b.WorkI(3) = Nearest(b.PosX);
      b.WorkI(4) = Nearest(b.PosY);
      break;
    case 41:
      // A style outside 0..7 leaves the orb with no velocity and DirCode 0.
      if (Style >= 0 && Style <= 7) {
        b.VelX = OrbDirX[Style];
        b.VelY = OrbDirY[Style];
        b.DirCode = OrbDirCode[Style];
      }
      b.WorkI(5) = 20;
      b.WorkI(6) = 20;
      break;
    case 42:
      b.DirCode = 1;
      if (Style >= 0 && Style <= 4) {
        b.VelX = SpreadX[Style];
        b.VelY = SpreadY[Style];
        b.DirCode = SpreadDirCode[Style];
      }
      b.WorkI(5) = 10;
      b.WorkI(6) = 20;
      break;
    case 50:
      // Where the blast stands.
      b.WorkI(3) = Nearest(b.PosX);
      b.WorkI(4) = Nearest(b.PosY);
      break;
    case 55:
      // Both thin beams get a BeamTime of 150.
      b.BeamTime = 150;
      b.PosY = e.PosY + Half(e.Height);
      b.VelY = speed;
      break;
    case 56:
      b.BeamTime = 150;
      b.VelY = speed;
      PlaceBeam(b, e, Style);
      break;
    default:
      break;
  }
}

void FireFan(Integer Slot, Integer First, Integer Last, Integer Style) {
  // Each pattern takes its own slot. For example, First 5 and Last 7 fire at aim - 30, aim and aim
  // + 30. Once the pool is full, later patterns fire nothing.
  for (Integer p = First; p <= Last; ++p) FireEnemyPattern(Slot, p, Style);
}
