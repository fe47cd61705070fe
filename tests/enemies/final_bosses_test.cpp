/*
 * Checks the bosses of areas 9 and 10 and the orb cannon's core: the fortress's walk, the last
 * boss's fire timing, the remains left when they die and the core's snake. SpawnWalkingFortress
 * and OrbCannonCore build the multi-part bosses, and the tests then step frames. WorkInt(0) holds
 * the fortress body's slot. WorkInt(3) holds the walk's step or, for the core, the snake head's
 * slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boss_test.h"
#include "enemies/pool.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

using FinalBoss = BossTest;

// The walking fortress as area 10's timeline sends it; returns the cannon's slot.
Integer SpawnWalkingFortress(BossTest& t) {
  // Spawns the body, two legs, hull, two of kind 271, two side guns of kind 273, then the cannon,
  // whose slot is returned.
  AreaId = 10;
  t.Spawn(10, 274);
  for (Integer m : {0, 1}) t.Spawn(m, 272);
  t.Spawn(10, 270);
  for (Integer m : {0, 1}) t.Spawn(m, 271);
  for (Integer m : {0, 1}) t.Spawn(m, 273);
  return t.Spawn(10, 240);
}

TEST_F(FinalBoss, TheWalkingFortressFirstWalksDownFromAbove) {
  PlayerX = 0;  // far to the side: the fortress does not turn to it during the first walk
  SpawnWalkingFortress(*this);
  const EnemyRec& body = Enemies(WorkInt(0));
  ASSERT_EQ(body.Kind, 274);
  EXPECT_EQ(body.PosY, -150);
  ASSERT_GT(FramesUntil([&] { return WorkInt(3) == 0; }), 0);
  // Eight steps of 45 pixels, a leg put down before each.
  EXPECT_EQ(body.PosY, 210);
  EXPECT_EQ(body.PosX, 224);
  const std::vector<int> sounds = Sounds();
  // Sound 22 is logged once per step.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 22), 8);
  // From now on each walk also follows the ship sideways.
  ASSERT_GT(FramesUntil([&] { return body.PosX < 224; }, 300), 0);
}

TEST_F(FinalBoss, TheFortressLegsKeepTheirFootWhileTheBodyMoves) {
  SpawnWalkingFortress(*this);
  const EnemyRec& body = Enemies(WorkInt(0));
  const std::vector<Integer> legs = SlotsOfKind(272);
  ASSERT_EQ(legs.size(), 2u);
  ASSERT_GT(FramesUntil([&] { return WorkInt(3) == 3; }), 0);
  const EnemyRec& planted = Enemies(legs[WorkInt(4)]);
  const double foot = planted.PosY;
  Frames(4);
  EXPECT_EQ(WorkInt(3), 3);
  EXPECT_EQ(planted.PosY, foot);
  // The planted foot keeps its y for four frames while the body stands 20 pixels below -150.
  EXPECT_EQ(body.PosY, -150 + 20);
}

TEST_F(FinalBoss, TheLastBossFiresOnlyOnTheSeventhFrameAtItsTargetAndAimsAgainAfterSixteen) {
  AreaId = 10;
  for (bool hurt : {false, true}) {
    Enemies = {};
    EnemyShots = {};
    const Integer slot = Spawn(0, 241);
    EnemyRec& e = Enemies(slot);
    ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
    e.Work(13) = hurt ? 1 : 0;
    for (int attack = 0; attack < 3; ++attack) {
      const int before = Bullets();
      ASSERT_GT(FramesUntil([&] { return e.Work(0) == 3; }), 0);
      EXPECT_EQ(Bullets(), before) << "no fire while rushing";
      for (int f = 1; f <= 16; ++f) {
        Frames(1);
        const int fired = Bullets() - before;
        // No bullet comes before the 7th frame of state 3. From then on there is 1 bullet, or 4
        // when hurt, and no more by frame 16, when it is back in state 1.
        EXPECT_EQ(fired, f < 7 ? 0 : hurt ? 4 : 1) << f;
      }
      EXPECT_EQ(e.Work(0), 1);
      EnemyShots = {};
    }
  }
}

TEST_F(FinalBoss, TheCannonsRemainsDoNotFightAndReleaseTheClockOnceOutOfThePicture) {
  const Integer cannon = SpawnWalkingFortress(*this);
  EnemyRec& e = Enemies(cannon);
  Frames(5);
  // Five frames in, 2000 points kill the cannon. It becomes kind 500 and the body kind 501 in the
  // same call.
  DamageEnemy(cannon, 2000, 1, 0);
  ASSERT_EQ(e.Kind, 500);
  EXPECT_EQ(Enemies(WorkInt(0)).Kind, 501);  // the fortress goes down with it
  const double x = e.PosX, y = e.PosY;
  // 81 frames later the remains are kind 242, 16 pixels right of and 16 below where it died, with
  // 800 points that a 10-point hit does not touch.
  Frames(81);
  ASSERT_EQ(e.Kind, 242);
  EXPECT_EQ(e.Sheet, 48);
  EXPECT_EQ(e.FrameCol, 1);
  EXPECT_EQ(e.FrameRow, 1);
  EXPECT_EQ(e.HitPoints, 800);
  EXPECT_EQ(e.PosX, x + 16);
  EXPECT_EQ(e.PosY, y + 16);
  EXPECT_EQ(PilotFace, 23);
  AreaClockHalt() = 1;
  EnemyShots = {};
  DamageEnemy(cannon, 10, 1, 0);
  EXPECT_EQ(e.HitPoints, 800);
  // The remains hold still for 51 frames and move 5 pixels up on the 52nd. By the time the slot is
  // freed the halt set above is released and no bullet has been fired.
  Frames(51);
  EXPECT_EQ(e.PosY, y + 16);
  Frames(1);
  EXPECT_EQ(e.PosY, y + 11);
  const int frames = FramesUntil([&] { return e.InUse == 0; });
  ASSERT_GT(frames, 0);
  EXPECT_EQ(AreaClockHalt(), 0);
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(FinalBoss, TheLastBossLeavesAFallingWreckAndTheClockRunsOn) {
  AreaId = 10;
  AreaClockHalt() = 1;
  const Integer slot = Spawn(0, 241);
  EnemyRec& e = Enemies(slot);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  // 700 points end it. 81 frames later it is kind 243, intangible and without contact, and the
  // halt is released.
  DamageEnemy(slot, 700, 1, 0);
  Frames(81);
  ASSERT_EQ(e.Kind, 243);
  EXPECT_EQ(AreaClockHalt(), 0);
  EXPECT_EQ(e.Intangible, -1);
  EXPECT_EQ(e.NoContact, -1);
  const double y = e.PosY;
  Frames(5);
  // Its fall speeds up over the five frames: 3, 3, 3, 4 and 5 pixels.
  EXPECT_EQ(e.PosY, y + 3 + 3 + 3 + 4 + 5);
  ASSERT_GT(FramesUntil([&] { return e.InUse == 0; }, 100), 0);
}

// The core of area 8's boss, made as its dying sequence makes it; returns its slot.
Integer OrbCannonCore(BossTest& t) {
  // Kills the orb cannon once it is in its fight state, waits out the 81 frames, clears the
  // explosions and waits until the core is damageable.
  AreaId = 8;
  const Integer slot = t.Spawn(0, 230);
  EnemyRec& e = Enemies(slot);
  t.FramesUntil([&] { return e.Work(0) == 1; });
  DamageEnemy(slot, 1000, 1, 0);
  t.Frames(81);
  Effects = {};
  t.FramesUntil([&] { return e.Damageable == -1; });
  return slot;
}

TEST_F(FinalBoss, TheCoreHoldsStillAndSendsNoSnakeWhileOneIsOut) {
  const Integer slot = OrbCannonCore(*this);
  EnemyRec& e = Enemies(slot);
  ASSERT_EQ(e.Kind, 231);
  // Any nonzero WorkInt(3) counts as a snake out: no move and no new snake for 60 frames.
  WorkInt(3) = 20;  // a snake's head is out
  const double x = e.PosX;
  Frames(60);
  EXPECT_EQ(e.PosX, x);
  EXPECT_TRUE(SlotsOfKind(171).empty());
  WorkInt(3) = 0;
  // Once WorkInt(3) is cleared, the core moves within 25 frames. On the 26th it sends a snake: one
  // head of kind 170, whose slot lands in WorkInt(3), and 20 segments of kind 171.
  Frames(25);
  EXPECT_NE(e.PosX, x);
  EXPECT_TRUE(SlotsOfKind(171).empty());
  Frames(1);
  EXPECT_EQ(SlotsOfKind(171).size(), 20u);
  ASSERT_EQ(SlotsOfKind(170).size(), 1u);
  EXPECT_EQ(WorkInt(3), SlotsOfKind(170)[0]);
}

TEST_F(FinalBoss, TheSnakeHuntsFortyFramesThenBurstsAndAHurtCoreTurnsToItsPods) {
  const Integer slot = OrbCannonCore(*this);
  EnemyRec& core = Enemies(slot);
  core.Work(13) = 1;
  ASSERT_GT(FramesUntil([&] { return WorkInt(3) != 0; }), 0);
  const Integer head = WorkInt(3);
  Frames(40);
  EXPECT_EQ(Enemies(head).Work(8), 40);
  const double x = Enemies(head).PosX;
  Frames(9);
  EXPECT_EQ(Enemies(head).PosX, x);  // it stands
  EXPECT_NE(WorkInt(3), 0);
  EnemyShots = {};
  // On the 50th frame the snake is gone, WorkInt(3) is 0 and the core is in state 2. One frame
  // later the segments are gone.
  Frames(1);
  EXPECT_EQ(WorkInt(3), 0);
  EXPECT_EQ(core.Work(0), 2);
  Frames(1);
  EXPECT_TRUE(SlotsOfKind(171).empty());
  EXPECT_EQ(Bullets(), 20);  // each segment bursts with one aimed bullet
  // The hurt core comes down towards the ship's height, 3 pixels a frame.
  const double y = core.PosY;
  Frames(1);
  EXPECT_EQ(core.PosY, y + 3);
}

TEST_F(FinalBoss, TheFortressOfArea9RidesInThenLaunchesPiecesAndOnceHurtBeams) {
  AreaId = 9;
  LayerSpeed(1) = 2;
  const Integer slot = Spawn(9, 210);
  EnemyRec& e = Enemies(slot);
  Frames(10);
  // Ten frames at layer speed 2 bring it 20 pixels down from -96, and it stays undamageable until
  // the scroll stops.
  EXPECT_EQ(e.PosY, -96 + 20);
  EXPECT_EQ(e.Damageable, 0);
  LayerSpeed(1) = 0;
  Frames(1);
  EXPECT_EQ(e.Damageable, -1);
  // The first piece of kind 89 comes 41 frames after it becomes damageable.
  Frames(40);
  EXPECT_TRUE(SlotsOfKind(89).empty());
  Frames(1);
  EXPECT_EQ(SlotsOfKind(89).size(), 1u);
  e.Work(13) = 1;
  Frames(51);
  // 51 frames after it is hurt there is exactly one bullet, of pattern 55.
  ASSERT_EQ(Bullets(), 1);
  for (const EnemyShotRec& b : EnemyShots) {
    if (b.InUse) {
      EXPECT_EQ(b.Pattern, 55);
    }
  }
}

TEST_F(FinalBoss, TheHangingGunshipsDropToTheirPatrolOnceTheFortressIsHurt) {
  AreaId = 9;
  LayerSpeed(1) = 0;
  const Integer fortress = Spawn(9, 210);
  const Integer gunship = Spawn(0, 212);
  Frames(5);
  // It hangs 90 pixels below the fortress until the fortress is hurt, then drops to y 96 for its
  // patrol.
  EXPECT_EQ(Enemies(gunship).PosY, Enemies(fortress).PosY + 90);
  Enemies(fortress).Work(13) = 1;
  ASSERT_GT(FramesUntil([&] { return Enemies(gunship).Work(0) == 2; }, 100), 0);
  EXPECT_EQ(Enemies(gunship).PosY, 96);
  // It halts after its patrol and fires one thin beam on the halt's fifth frame.
  ASSERT_GT(FramesUntil([&] { return Enemies(gunship).Work(0) == 3; }, 100), 0);
  EnemyShots = {};
  // Four frames of the halt fire nothing; the fifth fires the beam.
  Frames(4);
  EXPECT_EQ(Bullets(), 0);
  Frames(1);
  EXPECT_EQ(Bullets(), 1);
}

}  // namespace
