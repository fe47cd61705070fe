/*
 * Handles what every enemy kind has in common, over the 31 slots 0..30 of Enemies. UpdateEnemy
 * runs the kind's behaviour and then tests contact with the ship, so contact uses the position the
 * behaviour has just set. DamageEnemy lowers hit points and, at zero, adds the score (multiplied
 * for charge-shot chains). It then picks the death by DeathMode: the slot is freed, or the kind
 * becomes 500 or 505 so a dying behaviour takes over. DrawEnemies paints the live slots in
 * EnemyOrder and plays the hit flash that DamageEnemy arms in Work(15).
 */
#include "enemies/pool.h"

#include "enemies/effects.h"
#include "enemies/families.h"
#include "enemies/fire.h"
#include "enemies/state.h"
#include "game/collisions.h"
#include "core/random.h"
#include "game/state.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"

namespace {

void RunBehaviour(Integer& Slot, Integer& Kind) {
  // A kind without a family, or a family without Run, does nothing this frame, and the contact
  // test still follows.
  const KindFamily* family = FamilyOf(Kind);
  if (family && family->Run) family->Run(Slot, Kind);
}

// Touching the ship: a shield point and a 5-point ram, or the ship is lost. Touching edges do not
// count.
void ContactWithShip(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  // The enemy box is rounded to whole pixels while the ship's stays fractional. The strict
  // comparisons below mean that boxes sharing only an edge do not touch.
  const Integer left = Nearest(e.PosX + e.HitLeft);
  const Integer top = Nearest(e.PosY + e.HitTop);
  const Integer right = Nearest(e.PosX + e.HitRight);
  const Integer bottom = Nearest(e.PosY + e.HitBottom);
  const double shipLeft = PlayerX + PlayerHitLeft;
  const double shipTop = PlayerY + PlayerHitTop;
  const double shipRight = PlayerX + PlayerHitRight;
  const double shipBottom = PlayerY + PlayerHitBottom;
  if (shipLeft >= right || shipRight <= left || shipTop >= bottom || shipBottom <= top) return;
  // The state is read after this frame's behaviour, so an enemy that its behaviour freed or made
  // intangible this frame does not hurt the ship.
  if (e.InUse <= 0 || e.NoContact != 0 || e.Intangible != 0 || !ShipCanBeHurt()) return;
  if (Shield > 0) {
    TakeShieldPoint();
    DamageEnemy(Slot, 5, 99, 0);
  } else {
    KillPlayer();
  }
}

// The charge shot's multiplier for the chain counter, and the effect that shows it.
struct ChainStep {
  Integer UpToCount;
  Long Factor;
  Integer Effect;
};
// Steps are tried in order against the counter's value before this kill. For example, a count of 5
// passes the 4 step and stops at the 7 step, so 30 points become 90, with effect 26.
constexpr ChainStep ChainSteps[] = {{4, 2, 25}, {7, 3, 26}, {10, 5, 28}, {32767, 10, 29}};

Long ApplyChainMultiplier(Integer Slot, Long points) {
  for (const ChainStep& step : ChainSteps) {
    if (PlayerFx(1) <= step.UpToCount) {
      points *= step.Factor;
      if (points > 0) SpawnEffect(Slot, step.Effect);
      break;
    }
  }
  if (PlayerFx(1) < 15) PlayerFx(1) = static_cast<Integer>(PlayerFx(1) + 1);
  return points;
}

void DestroyOrdinary(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  PlaySoundEffect(2);
  SpawnEffect(Slot, 2);
  if (e.Kind == 300) SpawnEffect(Slot, 5);
  if (e.Kind == 301) SpawnEffect(Slot, 3);
  // The revenge shot fires from any kind that shoots back at difficulty 0, and from kind 135
  // always. It uses pattern 6 at speed Work(10): 7 - Rank for kind 135, 5 otherwise. It fires
  // while the slot is still in use.
  if ((Difficulty == 0 && e.ShootsBack == -1) || e.Kind == 135) {
    e.Work(10) = static_cast<Integer>(e.Kind == 135 ? 7 - Rank : 5);
    e.Work(11) = 0;
    FireEnemyPattern(Slot, 6, 0);
  }
  e.InUse = 0;
  e.PosY = 500;
  e.VelX = e.VelY = 0;
  if (PlayState == 0 && e.Kind < 300) PilotFace = RandomInt(15, 17);
}

// The area boss's death clears the field: bullets go, small enemies explode, boss parts start
// their own dying state.
void SweepForAreaBoss(Integer Slot) {
  ScreenFlash() = 1;
  for (EnemyShotRec& b : EnemyShots) b.InUse = 0;
  for (Integer i = 0; i <= 30; ++i) {
    EnemyRec& other = Enemies(i);
    // Kinds below 250 explode and are freed, and kinds 250..299 switch to kind 501 and become
    // intangible. Kinds from 300 up, such as the dying 500 and 505, are left alone.
    if (i == Slot || other.InUse == 0 || other.Kind == 0) continue;
    if (other.Kind < 250) {
      SpawnEffect(i, 2);
      other.InUse = 0;
    } else if (other.Kind <= 299) {
      other.Kind = 501;
      other.Intangible = -1;
    }
  }
}

void DestroyAreaBoss(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  // Work(14) keeps the kind the boss had. The slot stays in use as kind 500, whose behaviour
  // starts again from Work(0) = 0.
  e.Work(14) = e.Kind;
  e.Intangible = -1;
  e.Kind = 500;
  e.Work(0) = 0;
  e.VelX = e.VelY = 0;
  if (PlayState == 0) PilotFace = 13;
  if (e.IsAreaBoss == -1) SweepForAreaBoss(Slot);
  SelectMusic(0);
  PlaySoundEffect(4);
}

void DestroyLargeEnemy(Integer Slot) {
  EnemyRec& e = Enemies(Slot);
  e.Intangible = -1;
  e.Kind = 505;
  e.Work(0) = 0;
  e.VelX = e.VelY = 0;
  if (PlayState == 0) PilotFace = RandomInt(15, 17);
}

}  // namespace

Integer FindFreeEnemySlot() {
  for (Integer slot = 0; slot <= 30; ++slot)
    if (Enemies(slot).InUse == 0) return slot;
  return -10;
}

void SortDrawOrder(Integer Which) {
  if (Which != 0 && Which != 1) return;
  SpecArray<Integer, 0, 30>& order = Which == 0 ? EnemyOrder : EffectOrder;
  auto key = [Which](Integer slot) { return Which == 0 ? Enemies(slot).Depth : Effects(slot).Depth; };
  for (int i = 0; i <= 30; ++i) {
    for (int j = i + 1; j <= 30; ++j) {
      if (key(order(j)) < key(order(i))) {
        const Integer swap = order(i);
        order(i) = order(j);
        order(j) = swap;
      }
    }
  }
}

void UpdateEnemy(Integer& Slot, Integer& Kind) {
  RunBehaviour(Slot, Kind);
  ContactWithShip(Slot);
}

void DamageEnemy(Integer Slot, Integer Damage, Integer Source, Integer ShotSlot) {
  EnemyRec& e = Enemies(Slot);
  // An enemy whose Damageable is not -1 loses no hit points and gets no flash or score.
  if (e.Damageable != -1) return;
  e.HitPoints = static_cast<Integer>(e.HitPoints - Damage);
  if (e.HitPoints > 0) {
    PlaySoundEffect(1);
    // Work(15) = 2 arms the flash that DrawEnemies shows. A flash already running is not made
    // longer.
    if (e.Work(15) == 0) e.Work(15) = 2;
    if (e.Kind == 205) FireEnemyPattern(Slot, RandomInt(5, 7), 1);
    if (e.IsAreaBoss == -1 && e.Work(13) == 0 && e.HitPoints < e.Work(12)) e.Work(13) = 1;
    return;
  }
  Long points = e.Score;
  // Shots(ShotSlot) is read only when Source is not 99.
  if (Source != 99 && Shots(ShotSlot).Sheet == 18 && e.Score > 0) points = ApplyChainMultiplier(Slot, points);
  AddScore(points);
  switch (e.DeathMode) {
    case 0:
      DestroyOrdinary(Slot);
      break;
    case 1:
      DestroyAreaBoss(Slot);
      break;
    case 2:
      DestroyLargeEnemy(Slot);
      break;
    default:
      break;
  }
}

void DrawEnemies() {
  for (int k = 0; k <= 30; ++k) {
    EnemyRec& e = Enemies(EnemyOrder(k));
    if (e.Kind == 0 || e.InUse == 0) continue;
    // Work(15) counts down only on flash frames. From 2, the silhouette shows on the next two even
    // frames, and the odd frames between them draw normally.
    if (FrameCounter % 2 == 1 || e.Work(15) < 1) {
      DrawMaskedOrAnd(DISPLAY, e.PosX, e.PosY, e.Width, e.Height, EN(e.Sheet), ENM(e.Sheet), e.FrameCol, e.FrameRow);
    } else {
      // The hit flash: the mask alone paints a white silhouette.
      BitBlt(DISPLAY, e.PosX, e.PosY, e.Width, e.Height, ENM(e.Sheet), e.Width * e.FrameCol,
             e.Height * e.FrameRow, SRCPAINT);
      e.Work(15) = static_cast<Integer>(e.Work(15) < 2 ? 0 : e.Work(15) - 1);
    }
  }
}
