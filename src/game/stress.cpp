/*
 * Fills every free slot of the enemy, enemy-bullet, effect and shot pools with a live member, so
 * the heaviest possible frame is drawn and updated. Enemies stand on a grid with huge hit points.
 * Bullets fall from random places, explosions sit at random frames, and player shots rise. Slots
 * already in use are left untouched. The ship is made invulnerable with no timer, so nothing ends
 * the run.
 */
#include "game/stress.h"

#include "enemies/state.h"
#include "core/random.h"
#include "game/state.h"

void FillPoolsForStress() {
  // UpdatePlayerControl counts WorkDbl(10) down only while it is positive, so with 0 this
  // invulnerability never runs out.
  PlayerInvulnerable = -1;
  WorkDbl(10) = 0;
  Shield = 5;
  for (Integer i = 0; i <= 30; ++i) {
    EnemyRec& e = Enemies(i);
    if (e.InUse != 0) continue;
    e = EnemyRec{};
    e.InUse = 1;
    e.Kind = 30;  // a formation fighter standing still
    e.Sheet = 36;
    e.Width = e.Height = 32;
    e.HitLeft = e.HitTop = 5;
    e.HitRight = e.HitBottom = 26;
    // The enemies form 8 columns 56 pixels apart and rows 50 pixels apart. For example, slot 30 is
    // column 6, row 3, which places it at x 352, y 190.
    e.PosX = 16 + 56 * (i % 8);
    e.PosY = 40 + 50 * (i / 8);
    e.FrameCol = static_cast<Integer>(i % 8);
    e.HitPoints = 30000;
    e.Targetable = e.Damageable = -1;
    e.Depth = 15;
  }
  for (Integer i = 0; i <= 30; ++i) {
    EnemyShotRec& b = EnemyShots(i);
    if (b.InUse != 0) continue;
    b = EnemyShotRec{};
    b.InUse = 1;
    b.Pattern = 1;
    // Odd slots take the 16-pixel bullet from sheet 32, and even slots the 10-pixel bullet from
    // sheet 2.
    const bool large = i % 2 == 1;
    b.Sheet = large ? 32 : 2;
    b.Width = b.Height = large ? 16 : 10;
    b.HitLeft = b.HitTop = 2;
    b.HitRight = b.HitBottom = static_cast<Integer>(b.Width - 3);
    b.PosX = RandomInt(0, 460);
    b.PosY = RandomInt(0, 300);
    b.VelX = RandomInt(-3, 3);
    b.VelY = 4;
    b.Destructible = -1;
  }
  for (Integer i = 0; i <= 30; ++i) {
    EffectRec& fx = Effects(i);
    if (fx.InUse != 0) continue;
    fx = EffectRec{};
    fx.InUse = 1;
    fx.Kind = 2;  // an enemy explosion
    fx.Sheet = 4;
    fx.Width = fx.Height = 96;
    fx.PosX = RandomInt(-20, 400);
    fx.PosY = RandomInt(0, 380);
    fx.FrameCol = RandomInt(0, 3);
    fx.Depth = 15;
  }
  for (Integer i = 0; i <= 50; ++i) {
    ShotRec& s = Shots(i);
    if (s.InUse != 0) continue;
    s = ShotRec{};
    s.InUse = 1;
    s.Kind = 1;
    s.Sheet = 11;
    s.Width = s.Height = 16;
    s.HitRight = s.HitBottom = 15;
    s.PosX = RandomInt(0, 464);
    s.PosY = RandomInt(100, 470);
    s.VelY = -20;
    s.Damage = 5;
  }
}
