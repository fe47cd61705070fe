#include "game/pools.h"

#include <cmath>

#include "enemies/effects.h"
#include "enemies/pool.h"
#include "enemies/state.h"
#include "game/collisions.h"
#include "core/geometry.h"
#include "game/state.h"
#include "game/weapons.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

bool IsBlack(uint32_t pixel) { return pixel == PaletteColour(0); }

// Past an edge of the picture in the direction it moves.
bool PastEdge(double x, double y, Integer width, Integer height, double vx, double vy) {
  return (y > 480 && vy > 0) || (y < -height && vy < 0) || (x > 480 && vx > 0) || (x < -width && vx < 0);
}

// One shot against the enemy pool: every overlapping enemy is damaged, so a shot can hit several.
void TestShotAgainstEnemies(Integer slot) {
  for (Integer e = 0; e <= 30; ++e) {
    const ShotRec& s = Shots(slot);
    const EnemyRec& en = Enemies(e);
    if (en.InUse == 0 || en.Intangible != 0) continue;
    Integer left = Nearest(en.PosX + en.HitLeft), top = Nearest(en.PosY + en.HitTop);
    Integer right = Nearest(en.PosX + en.HitRight), bottom = Nearest(en.PosY + en.HitBottom);
    if (s.PosX + s.HitLeft < right && s.PosX + s.HitRight > left && s.PosY + s.HitTop < bottom &&
        s.PosY + s.HitBottom > top) {
      DamageEnemy(e, s.Damage, 0, slot);
      ShotHit(slot, 0);
    }
  }
}

void Flip(Integer& col) { col = static_cast<Integer>(1 - col); }

// The small orb bullets change their picture every fourth frame.
void Blink(EnemyShotRec& b) {
  if (b.Sheet != 2 && b.Sheet != 32) return;
  b.WorkI(2) = static_cast<Integer>(b.WorkI(2) + 1);
  if (b.WorkI(2) > 3) {
    b.WorkI(2) = 0;
    Flip(b.FrameCol);
  }
}

void LeaveTest(EnemyShotRec& b) {
  if (PastEdge(b.PosX, b.PosY, b.Width, b.Height, b.VelX, b.VelY)) {
    b.InUse = 0;
    b.PosY = 600;
  }
}

void MoveBullet(EnemyShotRec& b) {
  b.PosX += b.VelX;
  b.PosY += b.VelY;
}

// The bullet's own motion by its fire pattern.
void MoveBulletByPattern(Integer slot) {
  EnemyShotRec& b = EnemyShots(slot);
  const bool evenFrame = FrameCounter % 2 == 0;
  switch (b.Pattern) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
      MoveBullet(b);
      LeaveTest(b);
      Blink(b);
      break;
    case 13: {  // falls ever faster; never leaves by the top
      bool accelerate = b.VelY <= 20;
      MoveBullet(b);
      if (accelerate) b.VelY += 2;
      if (b.PosX < -b.Width || b.PosX > 480 || b.PosY > 480) b.InUse = 0;
      Blink(b);
      break;
    }
    case 15:  // a mine: turns once towards the ship when level with it
      SpawnEffect(slot, 16);
      b.PosX += b.WorkI(5) * b.VelX;
      b.PosY += b.WorkI(5) * b.VelY;
      if (std::fabs(b.PosY + 12 - (PlayerY + 16)) < 10 && b.VelX == 0) {
        b.VelY = 0;
        b.VelX = PlayerX + 16 > b.PosX + 12 ? 1 : -1;
      }
      if (b.PosX < -24 || b.PosX > 480 || b.PosY < -24 || b.PosY > 480) b.InUse = 0;
      break;
    case 16:
    case 17: {  // corkscrew: a circle of radius 50 laid over the drift
      double a = b.WorkD(1), s = b.WorkD(2);
      b.VelX = Nearest(50 * (std::cos(a + s) - std::cos(a)));
      b.VelY = Nearest(50 * (std::sin(a + s) - std::sin(a)));
      b.WorkD(1) = a + s;
      SpawnEffect(slot, b.Pattern == 16 ? 17 : 18);
      b.PosX += b.VelX + b.WorkI(7);
      b.PosY += b.VelY + b.WorkI(8);
      LeaveTest(b);
      break;
    }
    case 18:  // rises, slows, then aims once at the ship
      SpawnEffect(slot, 17);
      MoveBullet(b);
      if (b.WorkI(1) == 0) {
        b.VelY += 2;
        if (b.VelY > 0) {
          b.WorkI(1) = 1;
          double a = Radians(AngleTo(b.PosX + 12, b.PosY + 12, PlayerX + 16, PlayerY + 16));
          b.WorkI(5) = 20;
          b.VelX = 20 * std::cos(a);
          b.VelY = 20 * std::sin(a);
        }
      }
      if (b.PosY > 480) b.InUse = 0;
      break;
    case 20: case 21: case 22: case 23: case 30: case 31: case 32: case 33:
      MoveBullet(b);
      LeaveTest(b);
      break;
    case 40:
      b.PosY += b.VelY;
      if (evenFrame) Flip(b.FrameCol);
      LeaveTest(b);
      break;
    case 41:
      b.PosX += b.WorkI(5) * b.VelX;
      b.PosY += b.WorkI(6) * b.VelY;
      if (evenFrame) Flip(b.FrameCol);
      LeaveTest(b);
      break;
    case 42:
      MoveBullet(b);
      if (evenFrame) Flip(b.FrameCol);
      LeaveTest(b);
      break;
    case 50:
      b.WorkI(0) = static_cast<Integer>(b.WorkI(0) + 1);
      if (b.WorkI(0) > 10) b.InUse = 0;
      Flip(b.FrameCol);
      break;
    case 55:
    case 56:  // a thin beam grows in place to its full length, then moves
      if (b.Height <= 149) {
        b.Height = Nearest(b.Height + b.VelY);
        b.BeamTime = Nearest(b.BeamTime - b.VelY);
        b.HitTop = 1;
        b.HitBottom = static_cast<Integer>(b.Height - 2);
        if (b.Height > 150) {
          b.Height = 150;
          b.BeamTime = 0;
          b.HitTop = 5;
          b.HitBottom = 144;
        }
      } else {
        b.PosY += b.VelY;
        LeaveTest(b);
      }
      break;
    default: break;
  }
}

// An explosion lives `updates` updates and is drawn after each but the last; over those frames
// it shows its sheet's cells from the flash to the last smoke, evenly spread, so a short blast
// and a long one step through the same pictures.
void UpdateExplosion(EffectRec& e, Integer updates) {
  e.WorkI(0) = static_cast<Integer>(e.WorkI(0) + 1);
  if (e.WorkI(0) >= updates) {
    e.InUse = 0;
    return;
  }
  e.FrameCol = static_cast<Integer>((e.WorkI(0) - 1) * (ExplosionCells - 1) / (updates - 2));
}

void DriftBySpeedFactor(EffectRec& e) {
  e.PosX += e.WorkI(2) * e.VelX;
  e.PosY += e.WorkI(2) * e.VelY;
}

// A bonus crystal riding the front layer of the map.
void UpdateMapItem(Integer slot) {
  EffectRec& e = Effects(slot);
  e.VelY = LayerSpeed(1);
  e.PosY += e.VelY;
  if (ItemTouchesShip(e.PosX, e.PosY)) {
    e.InUse = 0;
    PlaySoundEffect(8);
    PilotFace = 11;
    SpawnEffect(0, 24);
    AddScore(100);
    return;  // the caption may have taken this very slot
  }
  if (FrameCounter % 2 == 0) Flip(e.FrameCol);
  if (e.PosY > 480) e.InUse = 0;
}

// A cell of a TOKU sheet with the mask-AND / image-XOR pair, from an arbitrary source corner.
void DrawTokuCell(double x, double y, Integer w, Integer h, Integer sheet, double sx, double sy) {
  const Surface& image = TOKU(sheet);
  if (image.Pixels.empty()) return;
  if (sx < 0 || sy < 0 || sx + w > image.Width || sy + h > image.Height) ++OutOfSheetDraws;
  BitBlt(DISPLAY, x, y, w, h, TOKUM(sheet), sx, sy, SRCAND);
  BitBlt(DISPLAY, x, y, w, h, image, sx, sy, SRCINVERT);
}

}  // namespace

Integer FindFreeShotSlot() {
  for (Integer i = 0; i <= 50; ++i)
    if (Shots(i).InUse == 0) return i;
  return -10;
}

void UpdatePlayer() {
  for (Integer slot = 0; slot <= 50; ++slot) {
    ShotRec& s = Shots(slot);
    if (s.InUse != 1) continue;
    s.PosY += s.VelY;
    s.PosX += s.VelX;
    if (s.Kind >= 1 && s.Kind <= 14) {
      if (PastEdge(s.PosX, s.PosY, s.Width, s.Height, s.VelX, s.VelY)) s.InUse = 0;
    } else {
      MoveSpecialShot(slot);
    }
    // A shot that has just left still hits what it overlaps at its last position.
    TestShotAgainstEnemies(slot);
    if (s.Kind < 50 && TerrainArea == -1 &&
        IsBlack(GetPixel(HATBG, s.PosX + Half(s.Width), s.PosY + Half(s.Height))))
      ShotHit(slot, 1);
  }
}

void UpdateEnemyShot(Integer& slot) {
  MoveBulletByPattern(slot);
  EnemyShotRec& b = EnemyShots(slot);
  TestBulletAgainstShip(slot);
  if (TerrainArea == -1 && b.Pattern < 40 &&
      IsBlack(GetPixel(HATBG, b.PosX + Half(b.Width), b.PosY + Half(b.Height))))
    b.InUse = 0;
}

void UpdateEffect(Integer& slot) {
  EffectRec& e = Effects(slot);
  const bool evenFrame = FrameCounter % 2 == 0;
  switch (e.Kind) {
    case 1: case 11: case 12:
      UpdateExplosion(e, 10);
      break;
    case 2:
      e.PosX += e.VelX;
      e.PosY += e.VelY;
      UpdateExplosion(e, 8);
      break;
    case 10:
      DriftBySpeedFactor(e);
      UpdateExplosion(e, 10);
      break;
    case 13: {  // an impact flash: blinks for 15 frames, then fades in two
      Integer old = e.WorkI(0);
      e.WorkI(0) = static_cast<Integer>(old + 1);
      if (old <= 14) e.FrameCol = old % 2 == 0 ? 1 : 2;
      else if (old == 15) e.FrameCol = 3;
      else if (old == 16) e.FrameCol = 4;
      else e.InUse = 0;
      break;
    }
    case 15:
      DriftBySpeedFactor(e);
      UpdateExplosion(e, 20);
      break;
    case 16: case 17: case 18:
      e.WorkI(0) = static_cast<Integer>(e.WorkI(0) + 1);
      if (e.WorkI(0) > 2) e.InUse = 0;
      break;
    case 20: case 21: case 22: case 23:  // a caption grows about its centre as it rises
      e.PosY -= 3;
      e.WorkI(0) = static_cast<Integer>(e.WorkI(0) + 1);
      if (evenFrame) {
        e.PosX -= 2;
        e.WorkI(7) = static_cast<Integer>(e.WorkI(7) + 4);
        e.WorkI(8) = static_cast<Integer>(e.WorkI(8) + 2);
      }
      if (e.WorkI(0) > 20) e.InUse = 0;
      break;
    case 24:
      e.PosY -= 3;
      e.WorkI(0) = static_cast<Integer>(e.WorkI(0) + 1);
      e.PosX -= 1;
      e.WorkI(7) = static_cast<Integer>(e.WorkI(7) + 2);
      e.WorkI(8) = static_cast<Integer>(e.WorkI(8) + 2);
      if (e.WorkI(0) > 20) e.InUse = 0;
      break;
    case 25: case 26: case 27: case 28: case 29:  // a multiplier rises and turns back below y 50
      if (e.PosY < 50 && e.VelY < 0) e.VelY = -e.VelY;
      e.PosY += e.VelY;
      e.WorkI(0) = static_cast<Integer>(e.WorkI(0) + 1);
      if (evenFrame) {
        e.PosX -= 1;
        e.WorkI(7) = static_cast<Integer>(e.WorkI(7) + 2);
        e.WorkI(8) = static_cast<Integer>(e.WorkI(8) + 2);
      }
      if (e.WorkI(0) > 25) e.InUse = 0;
      break;
    case 30: case 31:
      e.PosX += e.VelX;
      e.PosY += e.VelY;
      if (e.VelY < 10) e.VelY += 1;
      Flip(e.FrameRow);
      if (e.PosY > 480) e.InUse = 0;
      break;
    case 3: case 4: case 5: case 6: case 7: case 8: case 9:
      UpdateItem(slot);
      break;
    case 14:
      UpdateMapItem(slot);
      break;
    default: break;
  }
}

void DrawEnemyShots() {
  for (const EnemyShotRec& b : EnemyShots)
    if (b.InUse == 1)
      DrawTokuCell(b.PosX, b.PosY, b.Width, b.Height, b.Sheet, b.FrameCol * b.Width,
                   b.DirCode * b.Height + b.BeamTime);
}

void DrawShots() {
  for (const ShotRec& s : Shots)
    if (s.InUse == 1) DrawMaskedAndXor(DISPLAY, s.PosX, s.PosY, s.Width, s.Height, TOKU(s.Sheet), TOKUM(s.Sheet),
                                       s.FrameCol, s.FrameRow);
}

void DrawEffects() {
  for (Integer k = 0; k <= 30; ++k) {
    const EffectRec& e = Effects(EffectOrder(k));
    if (e.InUse == 0) continue;
    if (e.Kind >= 20 && e.Kind <= 29) {
      const Surface& image = TOKU(e.Sheet);
      if (image.Pixels.empty()) continue;
      double sx = e.FrameCol * e.Width, sy = e.FrameRow * e.Height;
      if (sx + e.Width > image.Width || sy + e.Height > image.Height) ++OutOfSheetDraws;
      StretchBlt(DISPLAY, e.PosX, e.PosY, e.WorkI(7), e.WorkI(8), TOKUM(e.Sheet), sx, sy, e.Width, e.Height, SRCAND);
      StretchBlt(DISPLAY, e.PosX, e.PosY, e.WorkI(7), e.WorkI(8), image, sx, sy, e.Width, e.Height, SRCINVERT);
    } else {
      DrawMaskedAndXor(DISPLAY, e.PosX, e.PosY, e.Width, e.Height, TOKU(e.Sheet), TOKUM(e.Sheet), e.FrameCol,
                       e.FrameRow);
    }
  }
}
