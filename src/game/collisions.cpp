/*
 * Applies what touches the ship: enemy bullets take a shield point or destroy it, and items drift,
 * bounce and are picked up for shield, power, points or an extra ship. TestBulletAgainstShip and
 * UpdateItem are the per-slot entry points; they end in TakeShieldPoint, KillPlayer or
 * CollectItem, which change the shared game state (Shield, PowerLevel, Lives, PilotFace, Score).
 * AddScore keeps the score cap and the extend rule. ClearBonus reads the same state to price an
 * area clear.
 */
#include "game/collisions.h"

#include <algorithm>
#include <cmath>

#include "enemies/effects.h"
#include "core/geometry.h"
#include "game/state.h"
#include "game/audio.h"
#include "stages/state.h"

namespace {

constexpr Long ScoreCap = 9999999;

void FlipColumn(EffectRec& e) { e.FrameCol = static_cast<Integer>(1 - e.FrameCol); }

// What collecting an item gives.
void CollectItem(EffectRec& item) {
  item.InUse = 0;
  PlaySoundEffect(8);
  switch (item.Kind) {
    case 3:
      // A full shield or full power turns the item into 500 points and a different caption.
      if (Shield == 5) {
        PilotFace = 11;
        SpawnEffect(0, 22);
        AddScore(500);
      } else {
        Shield = 5;
        PilotFace = 19;
        SpawnEffect(0, 23);
      }
      break;
    case 4: case 5: case 6: case 7:
      if (PowerLevel == 3) {
        PilotFace = 11;
        SpawnEffect(0, 22);
        AddScore(500);
      } else {
        // Indexed by the level before the increment: level 0 shows face 7, level 1 face 8, level 2
        // face 5; the clamp keeps any stray level inside the table.
        static constexpr Integer Faces[3] = {7, 8, 5};
        PilotFace = Faces[std::clamp<int>(PowerLevel, 0, 2)];
        PowerLevel = static_cast<Integer>(std::min(PowerLevel + 1, 3));
        SpawnEffect(0, 20);
      }
      break;
    default:  // 8, 9: an extra ship
      PilotFace = 9;
      Lives = static_cast<Integer>(std::min(Lives + 1, 99));
      SpawnEffect(0, 21);
      break;
  }
}

}  // namespace

void KillPlayer() {
  SoundMute = 0;
  PlaySoundEffect(3);
  SoundMute = 60;  // the explosion stays audible
  Shield = 0;
  // Face 1 while ships remain, face 3 on the last one.
  PilotFace = Lives != 0 ? 1 : 3;
  PlayState = 5;
  PlayerInvulnerable = -1;
  ChargeCount = 0;
  WorkDbl(15) = 0;
  // One power item per level lost is thrown out; the level itself drops when the fall ends.
  if (Difficulty <= 2 && PowerLevel > 0)
    for (Integer i = 0; i <= PowerLevel - 1; ++i) SpawnEffect(i, 7);
}

void AddScore(Long points) {
  // Once the score is at the cap, nothing is added and no extend can come; a sum past the cap is
  // cut back at the end.
  if (Score >= ScoreCap) return;
  Score += points;
  // At most one ship per call. With ExtendCount 2 and Score 15990, adding 100 gives 16090 >=
  // 16000: one ship, ExtendCount 3. A sum that also passes 24000 gets its second ship on the next
  // call.
  if (Score >= ExtendCount * 8000) {
    PlaySoundEffect(8);
    ExtendCount += 1;
    Lives = static_cast<Integer>(std::min(Lives + 1, 99));
    SpawnEffect(0, 21);
  }
  if (Score > ScoreCap) Score = ScoreCap;
}

void TakeShieldPoint() {
  Shield = static_cast<Integer>(Shield - 1);
  PlaySoundEffect(12);
  SoundMute = 2;
  PilotFace = 18;
}

void TestBulletAgainstShip(Integer slot) {
  EnemyShotRec& b = EnemyShots(slot);
  if (b.InUse == 0 || !ShipCanBeHurt()) return;
  // Strict comparisons: boxes that only share an edge do not hit.
  bool hit = PlayerX + PlayerHitLeft < b.PosX + b.HitRight && PlayerX + PlayerHitRight > b.PosX + b.HitLeft &&
             PlayerY + PlayerHitTop < b.PosY + b.HitBottom && PlayerY + PlayerHitBottom > b.PosY + b.HitTop;
  if (!hit) return;
  // A bullet that is not a beam is used up by any hit.
  if (b.Beam != -1) b.InUse = 0;
  if (Shield > 0) {
    TakeShieldPoint();
    // Beams that hit a shield are used up; the other beams stay and hit again next frame.
    if ((b.Pattern >= 20 && b.Pattern <= 24) || (b.Pattern >= 30 && b.Pattern <= 33)) b.InUse = 0;
  } else {
    KillPlayer();
  }
}

bool ItemTouchesShip(double x, double y) {
  // The item's 24-pixel box against the ship's 32-pixel cell inset by 5 on each side, and only
  // while PlayState is 0.
  return x + 24 > PlayerX + 5 && PlayerX + 27 > x && y + 24 > PlayerY + 5 && PlayerY + 27 > y && PlayState == 0;
}

void UpdateItem(Integer slot) {
  EffectRec& e = Effects(slot);
  if (e.Kind == 3 || (e.Kind >= 5 && e.Kind <= 8)) {
    // WorkD(1) is a phase and WorkD(2) its step; the sideways speed is the rounded change of 50
    // sin over one step, so the item sways about its line.
    double a = e.WorkD(1), s = e.WorkD(2);
    e.VelX = Nearest(50 * (std::sin(a + s) - std::sin(a)));
    e.WorkD(1) = a + s;
  }
  e.PosX += e.VelX;
  e.PosY += e.VelY;
  e.PosX = std::clamp(e.PosX, 0.0, 456.0);
  // A thrown item cannot be collected until its bounce ends.
  const bool bouncing = e.Kind >= 4 && e.Kind <= 7 && e.WorkI(5) == 1;
  if (bouncing) {
    // Sideways the clamp above already holds a thrown item inside, and the wobble sets its speed.
    if (e.PosY < 0 && e.VelY < 0) e.VelY = -e.VelY;
    e.WorkI(3) = static_cast<Integer>(e.WorkI(3) + 1);
    // After 20 passes the bounce ends: the item falls 2 pixels per pass and its wobble step is set
    // to 4 pi / 300.
    if (e.WorkI(3) >= 20) {
      e.WorkI(5) = 0;
      e.VelY = 2;
      e.WorkD(2) = 4 * Pi / 300;
    }
  } else if (ItemTouchesShip(e.PosX, e.PosY)) {
    // The caption may take this very slot: the item's own animation is over.
    CollectItem(e);
    return;
  }
  if (FrameCounter % 2 == 0) FlipColumn(e);
  // Gone once below 480 or above -32.
  if (e.PosY > 480 || e.PosY < -32) e.InUse = 0;
}

Integer ClearBonus() {
  Long bonus;
  // Slot 6 is the final area. Elsewhere, for example, slot 3 with no shield and no power gives
  // 3000 + 500 + 1000 = 4500, less 300 for each count in PlayStats(4), never below 100.
  if (CourseSlot == 6) {
    bonus = Lives * 1000 + SparePoints * 400 + 6000 - PlayStats(4) * 1000;
    if (Shield == 0) bonus += 1000;
    if (PowerLevel == 0) bonus += 2000;
    if (Options(20) == 2) bonus += 2000;
    if (Options(20) == 4) bonus -= 2000;
    bonus = std::clamp<Long>(bonus, 1000, 30000);
  } else {
    bonus = CourseSlot * 1000;
    if (Shield == 0) bonus += 500;
    if (PowerLevel == 0) bonus += 1000;
    if (Options(20) == 2) bonus += 500;
    if (Options(20) == 4) bonus -= 500;
    if (PlayStats(4) > 0) bonus -= 300 * PlayStats(4);
    bonus = std::max<Long>(bonus, 100);
  }
  return static_cast<Integer>(bonus);
}
