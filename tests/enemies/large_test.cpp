/*
 * Runs large enemy kinds through whole frames with the BossTest fixture: Spawn places group
 * members, Frames and FramesUntil step the game, and the tests read Work fields, positions and
 * bullet and effect counts. Several tests find a phase by waiting until Work(0) takes a value,
 * then record frame by frame when the bullet pool grows. The break-up tests destroy an enemy with
 * one large hit and follow it as kind 505 through its dying frames to the ring and item it leaves.
 * Loops reset Enemies, EnemyShots and Effects per case, so each case starts on an empty field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boss_test.h"
#include "enemies/pool.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

using LargeEnemy = BossTest;

TEST_F(LargeEnemy, TheWheelEntersOneByOneAndEveryMemberRunsTheSameCircle) {
  struct Case {
    Integer Rank, Gap;
  };
  for (const Case& c : {Case{0, 15}, Case{1, 20}, Case{2, 20}}) {
    Enemies = {};
    Rank = c.Rank;
    // All six members of kind 150 are spawned at once; each stays at PosY -70 until its turn, so
    // the first frame its PosY changes marks its start.
    for (Integer m = 0; m <= 5; ++m) Spawn(m, 150);
    // The frame on which each member first moves.
    std::vector<int> start(6, -1);
    std::vector<std::vector<std::pair<double, double>>> path(6);
    for (int f = 1; f <= 200; ++f) {
      Frames(1);
      for (int m = 0; m <= 5; ++m) {
        const EnemyRec& e = Enemies(m);
        if (start[m] < 0 && e.PosY != -70) start[m] = f;
        if (start[m] >= 0) path[m].emplace_back(e.PosX, e.PosY);
      }
    }
    for (int m = 0; m <= 5; ++m) {
      // Starts are spaced by the rank's gap: member 3 starts on frame 15 × 3 + 1 = 46 at rank 0,
      // and on frame 61 at ranks 1 and 2.
      EXPECT_EQ(start[m], c.Gap * m + 1) << "rank " << c.Rank << " member " << m;
      // Each follows the first one's path exactly, just later.
      for (size_t i = 0; i < path[m].size(); ++i) ASSERT_EQ(path[m][i], path[0][i]) << m << " " << i;
    }
  }
}

TEST_F(LargeEnemy, TheTrackingGunshipFiresSixAimedShotsOneEveryThirdFrameThenTracksAgain) {
  const Integer slot = Spawn(0, 153);
  EnemyRec& e = Enemies(slot);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 3; }), 0);
  std::vector<int> shots;
  // Frames are counted from the first one seen in phase 3, and at most one bullet may appear per
  // frame; the cap of 30 bounds the loop.
  for (int f = 1; f <= 30 && e.Work(0) == 3; ++f) {
    const int before = Bullets();
    Frames(1);
    if (Bullets() > before) shots.push_back(f);
    EXPECT_LE(Bullets() - before, 1);
  }
  EXPECT_EQ(shots, (std::vector<int>{3, 6, 9, 12, 15, 18}));
  EXPECT_EQ(e.Work(0), 2);
  EXPECT_EQ(e.Work(2), 19);  // the count goes on towards the next attack
  for (const EnemyShotRec& b : EnemyShots) {
    if (b.InUse) { EXPECT_EQ(b.Width, 10); }  // small aimed bullets
  }
}

TEST_F(LargeEnemy, TheCornerRunnerFiresOneLargeBulletOnTheFifthFrameOfEachStop) {
  const Integer slot = Spawn(0, 160);  // down the left edge
  EnemyRec& e = Enemies(slot);
  // Work(0) 1 is a stop; the first one comes at the bottom-left corner (0, 416), already turned to
  // run right.
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  EXPECT_EQ(e.PosX, 0);
  EXPECT_EQ(e.PosY, 416);
  EXPECT_EQ(e.VelX, 1);  // the next run: along the bottom
  std::vector<int> shots;
  // The loop lasts exactly as long as the stop, so the one expected entry means one bullet on its
  // fifth frame and none after it.
  for (int f = 1; e.Work(0) == 1; ++f) {
    const int before = Bullets();
    Frames(1);
    if (Bullets() > before) shots.push_back(f);
  }
  EXPECT_EQ(shots, (std::vector<int>{5}));
  for (const EnemyShotRec& b : EnemyShots) {
    if (b.InUse) { EXPECT_EQ(b.Width, 16); }
  }
  // Sound 14 is the only sound recorded since the spawn.
  EXPECT_EQ(Sounds(), (std::vector<int>{14}));
}

TEST_F(LargeEnemy, TheRingFirerTakesHitsOnlyWhileItIsOpen) {
  const Integer slot = Spawn(0, 165);
  EnemyRec& e = Enemies(slot);
  // While closed, with Work(0) 0, the hit leaves the 250 hit points as they are; once open, with
  // FrameCol 1, the same hit takes 10.
  DamageEnemy(slot, 10, 1, 0);
  EXPECT_EQ(e.HitPoints, 250);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  EXPECT_EQ(e.FrameCol, 1);
  DamageEnemy(slot, 10, 1, 0);
  EXPECT_EQ(e.HitPoints, 240);
  // Open, it fires one ring of twelve, then closes again.
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 0; }), 0);
  EXPECT_EQ(Bullets(), 12);
  EXPECT_EQ(e.FrameCol, 0);
  // Closed again, the enemy ignores damage once more.
  DamageEnemy(slot, 10, 1, 0);
  EXPECT_EQ(e.HitPoints, 240);
}

TEST_F(LargeEnemy, OnceItsLifetimeIsOverItLeavesAfterItsAttack) {
  const Integer slot = Spawn(0, 151);
  EnemyRec& e = Enemies(slot);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 3; }), 0);
  // Setting Work(7) ends its lifetime, so after this attack it switches to Work(0) 5 and leaves
  // downwards.
  e.Work(7) = 1;
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 5; }), 0);
  EXPECT_EQ(e.VelY, 5);
  ASSERT_GT(FramesUntil([&] { return e.InUse == 0; }, 100), 0);  // falling ever faster, out of the field
}

// The break-up of a destroyed large enemy and what it leaves.
struct BreakUpCase {
  // Member picks which member of the spawned group is destroyed; Bullets is how many enemy bullets
  // the break-up leaves.
  Integer Difficulty, Area, Kind, Member;
  int Bullets;
  Integer Item;  // the effect kind of the power-up left, 0 none
};

TEST_F(LargeEnemy, ABrokenUpLargeEnemyBurstsIntoARingOnlyOnTheHardestLevelsAndLeavesItsItem) {
  // Cases with Difficulty 0 or 1 expect the ring of 12 and those with 2 or 3 none; the item varies
  // by kind, member and difficulty, e.g. kind 160 member 0 leaves 5 and member 3 leaves 8.
  const BreakUpCase cases[] = {
      {2, 1, 160, 0, 0, 5},  {1, 1, 160, 0, 12, 5}, {0, 1, 160, 1, 12, 0}, {2, 1, 160, 3, 0, 8},
      {2, 1, 150, 5, 0, 8},  {2, 1, 150, 4, 0, 0},  {2, 8, 161, 0, 0, 5},  {2, 8, 161, 1, 0, 8},
      {3, 2, 156, 0, 0, 0},  {2, 5, 151, 0, 0, 5},  {2, 4, 165, 1, 0, 8},
  };
  for (const BreakUpCase& c : cases) {
    Enemies = {};
    EnemyShots = {};
    Effects = {};
    Difficulty = c.Difficulty;
    AreaId = c.Area;
    const Integer slot = Spawn(c.Member, c.Kind);
    EnemyRec& e = Enemies(slot);
    e.PosX = 200;
    e.PosY = 100;
    // With Damageable -1, the 1000-point hit gets through and turns the enemy into the dying kind
    // 505.
    e.Damageable = -1;
    DamageEnemy(slot, 1000, 1, 0);
    const std::string what = "kind " + std::to_string(c.Kind) + " member " + std::to_string(c.Member) +
                             " difficulty " + std::to_string(c.Difficulty);
    ASSERT_EQ(e.Kind, 505) << what;
    EXPECT_EQ(e.Intangible, -1) << what;
    // After fifty frames the dying enemy is still present and has made thirteen kind 11 effects:
    // one at once and one every fourth frame up to 48.
    Frames(50);
    EXPECT_EQ(e.InUse, 1) << what;
    EXPECT_EQ(Bullets(), 0) << what;
    EXPECT_EQ(EffectsOfKind(11), 13) << what;  // one at once, then one every fourth frame
    Frames(1);
    // The 51st frame ends the break-up: the slot is freed, and the ring and the item appear in
    // that same frame.
    EXPECT_EQ(e.InUse, 0) << what;
    EXPECT_EQ(Bullets(), c.Bullets) << what;
    EXPECT_EQ(EffectsOfKind(5), c.Item == 5 ? 1 : 0) << what;
    EXPECT_EQ(EffectsOfKind(8), c.Item == 8 ? 1 : 0) << what;
    if (c.Bullets == 0) continue;
    // Twelve directions 30 degrees apart at speed 5.
    std::vector<double> angles;
    for (const EnemyShotRec& b : EnemyShots) {
      if (!b.InUse) continue;
      EXPECT_NEAR(std::hypot(b.VelX, b.VelY), 5, 1e-9) << what;
      // acos(-1) is pi, so this is each bullet's heading in degrees.
      angles.push_back(std::atan2(b.VelY, b.VelX) * 180 / std::acos(-1.0));
    }
    std::sort(angles.begin(), angles.end());
    // Twelve sorted headings 30 degrees apart spread evenly over the full circle.
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 30, 1e-6) << what;
  }
}

TEST_F(LargeEnemy, ABreakUpBelowTheFieldEndsAtOnce) {
  const Integer slot = Spawn(0, 152);
  EnemyRec& e = Enemies(slot);
  // At y 481 the enemy is already below the field, so the break-up ends on its first frame instead
  // of running fifty.
  e.PosY = 481;
  e.Damageable = -1;
  DamageEnemy(slot, 1000, 1, 0);
  Frames(1);
  EXPECT_EQ(e.InUse, 0);
}

TEST_F(LargeEnemy, TheLegGunshipsStopToFireAfterEveryLegButTheFirst) {
  struct Case {
    Integer Kind;
    std::vector<Integer> LegsBeforeStops;  // the leg just run when each stop begins
  };
  // Kind 155 runs legs 1 to 5 in a cycle and kind 156 legs 1 to 3; each stop records the leg just
  // finished.
  for (const Case& c : {Case{155, {1, 2, 3, 4, 5, 1, 2}}, Case{156, {1, 2, 3, 1, 2, 3, 1}}}) {
    Enemies = {};
    const Integer slot = Spawn(0, c.Kind);
    EnemyRec& e = Enemies(slot);
    std::vector<Integer> stops;
    Integer leg = 0, phase = 0;
    for (int f = 0; f < 2000 && stops.size() < c.LegsBeforeStops.size(); ++f) {
      // Work(4) is read before the frame, so the recorded leg is the one that ended as the stop
      // began.
      leg = e.Work(4);
      Frames(1);
      // A stop is counted on the frame where Work(0) goes from 0 to 1; the 2000-frame cap bounds
      // the search.
      if (phase == 0 && e.Work(0) == 1) stops.push_back(leg);
      phase = e.Work(0);
    }
    EXPECT_EQ(stops, c.LegsBeforeStops) << c.Kind;
  }
}

}  // namespace
