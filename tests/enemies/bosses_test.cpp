/*
 * Checks the area bosses through the pool: phase thresholds, unhurt entries, the burrower's holes
 * and turrets, dying sequences, the serpent's tail and the cross's turns. Each test first sets
 * AreaId, Difficulty or the scroll speeds and spawns through Spawn. It then runs Frames or
 * FramesUntil and reads the enemy's Work values, cells and pools. Enemies = {} between loop passes
 * empties the pool, so each pass spawns into a fresh pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boss_test.h"
#include "enemies/pool.h"
#include "core/random.h"
#include "game/state.h"
#include "stages/state.h"

namespace {

using Boss = BossTest;

struct ThresholdCase {
  Integer Difficulty;
  Integer Threshold;
};

TEST_F(Boss, TheSecondPhaseStartsOnTheHitThatGoesBelowTheThreshold) {
  for (const ThresholdCase& c : {ThresholdCase{2, 266}, ThresholdCase{3, 266}, ThresholdCase{1, 400},
                                 ThresholdCase{0, 400}}) {
    Enemies = {};
    Difficulty = c.Difficulty;
    const Integer slot = Spawn(0, 215);
    EnemyRec& e = Enemies(slot);
    ASSERT_EQ(e.HitPoints, 800);
    // Work(12) holds the threshold: 266 for difficulties 2 and 3, 400 for 1 and 0.
    EXPECT_EQ(e.Work(12), c.Threshold) << c.Difficulty;
    // Forced on so the hits land at once, without running the entry frames.
    e.Damageable = -1;
    // Leaves exactly the threshold, which must not yet start phase two: 800 - 266 = 534 damage
    // leaves 266. The next single point does start it.
    DamageEnemy(slot, static_cast<Integer>(800 - c.Threshold), 1, 0);
    EXPECT_EQ(e.Work(13), 0) << "at the threshold itself";
    DamageEnemy(slot, 1, 1, 0);
    EXPECT_EQ(e.Work(13), 1) << c.Difficulty;
  }
}

// The bosses that fall to their post unhurt, and where they stand when their fight begins.
struct EntryCase {
  Integer Area, Kind;
  double Post;
};

TEST_F(Boss, DamageDuringTheEntryIsIgnoredAndTheFightBeginsAtThePost) {
  const EntryCase cases[] = {{5, 215, 50}, {3, 217, 40}, {4, 226, 150}, {2, 235, 50}, {8, 230, 70}, {10, 241, 100}};
  for (const EntryCase& c : cases) {
    Enemies = {};
    AreaId = c.Area;
    const Integer slot = Spawn(0, c.Kind);
    EnemyRec& e = Enemies(slot);
    const Integer hp = e.HitPoints;
    const std::string what = "kind " + std::to_string(c.Kind);
    // One frame first, so the hit lands after the entry has started.
    Frames(1);
    DamageEnemy(slot, 50, 1, 0);
    EXPECT_EQ(e.HitPoints, hp) << what;
    EXPECT_EQ(e.Work(15), 0) << what;  // no flash either
    // Allows up to 200 frames for the boss to reach its post and become damageable. The same
    // 50-point hit must then cost exactly 50.
    ASSERT_GT(FramesUntil([&] { return e.Damageable == -1; }, 200), 0) << what;
    EXPECT_EQ(e.PosY, c.Post) << what;
    DamageEnemy(slot, 50, 1, 0);
    EXPECT_EQ(e.HitPoints, hp - 50) << what;
  }
}

TEST_F(Boss, TheBurrowerInItsSecondPhaseAlwaysComesUpInTheCentreHole) {
  AreaId = 6;
  LayerSpeed(1) = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    for (bool hurt : {false, true}) {
      Enemies = {};
      const Integer slot = Spawn(4, 200);
      EnemyRec& e = Enemies(slot);
      // Work(13) is written directly to pick the phase for this pass.
      e.Work(13) = hurt ? 1 : 0;
      std::set<std::pair<double, double>> holes;
      for (int cycle = 0; cycle < 6; ++cycle) {
        // Sinks (it cannot be hit from its first sinking step), moves, comes up.
        ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
        ASSERT_GT(FramesUntil([&] { return e.FrameCol == 1; }), 0);
        EXPECT_EQ(e.Intangible, -1);
        EXPECT_EQ(e.Targetable, 0);
        ASSERT_GT(FramesUntil([&] { return e.Work(0) == 2; }), 0);
        // The place it stands in state 2 is recorded as the hole it comes up from.
        holes.emplace(e.PosX, e.PosY);
        ASSERT_GT(FramesUntil([&] { return e.Work(0) != 2; }), 0);
        EXPECT_EQ(e.Intangible, 0);
        EXPECT_EQ(e.Work(0), hurt ? 5 : 3);
      }
      if (hurt) {
        // Only the hurt pass is checked: over six seeds of six cycles each, it must use the one
        // hole (224, 96).
        EXPECT_EQ(holes, (std::set<std::pair<double, double>>{{224, 96}})) << seed;
      }
    }
  }
}

TEST_F(Boss, TheBurrowerHaltsTheClockWhenTheScrollStopsAndSweepsElevenShotsAcrossTheAim) {
  AreaId = 6;
  LayerSpeed(1) = 2;
  const Integer slot = Spawn(4, 200);
  EnemyRec& e = Enemies(slot);
  Frames(10);
  // Ten frames at layer speed 2 move it 20 pixels down from -34.
  EXPECT_EQ(e.PosY, -34 + 20);
  EXPECT_EQ(AreaClockHalt(), 0);
  LayerSpeed(1) = 0;
  Frames(1);
  // Stopping the scroll sets the clock halt on the very next frame.
  EXPECT_EQ(AreaClockHalt(), 1);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 3; }), 0);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  // Bullets are counted once state 3 has come back round to 1.
  EXPECT_EQ(Bullets(), 11);
}

TEST_F(Boss, TheTurretsOfTheBurrowerRiseOnlyOnceTheScrollHasStopped) {
  AreaId = 6;
  LayerSpeed(1) = 2;
  for (Integer kind : {201, 202}) {
    Enemies = {};
    const Integer slot = Spawn(3, kind);
    EnemyRec& e = Enemies(slot);
    Frames(20);
    EXPECT_EQ(e.FrameCol, 3);
    LayerSpeed(1) = 0;
    Frames(8);
    EXPECT_EQ(e.FrameCol, 1);
    EXPECT_EQ(e.Targetable, 0);
    // Nine frames after the stop it shows cell 0 and becomes targetable and tangible. At eight
    // frames it is still in cell 1.
    Frames(1);
    EXPECT_EQ(e.FrameCol, 0);
    EXPECT_EQ(e.Intangible, 0);
    EXPECT_EQ(e.Targetable, -1);
    LayerSpeed(1) = 2;
  }
}

TEST_F(Boss, TheDeathOfTheOrbCannonBringsItsCore81FramesLaterWithNewMusic) {
  AreaId = 8;
  LayerSpeed(2) = 4;
  const Integer slot = Spawn(0, 230);
  EnemyRec& e = Enemies(slot);
  // Waits for the fight state and keeps its place, since the core is expected 16 pixels right of
  // it and 16 below.
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  const double x = e.PosX, y = e.PosY;
  PutEnemy(9, 97, 100, 100);  // a falling block, swept away by the death
  // A 1000-point hit kills it at once: it becomes kind 500, the block in slot 9 is freed and one
  // music change is logged.
  DamageEnemy(slot, 1000, 1, 0);
  ASSERT_EQ(e.Kind, 500);
  EXPECT_EQ(Enemies(9).InUse, 0);
  EXPECT_EQ(Music(), (std::vector<int>{0}));
  Frames(80);
  EXPECT_EQ(e.Kind, 500);
  // Cleared so that the effects of kinds 30 and 31 counted below are only the ones the core
  // starts.
  Effects = {};  // the explosions would have burnt out by now
  Frames(1);
  // The 81st frame after the death, not the 80th, turns the remains into kind 231 with 1000 points
  // and threshold 333. The same frame sets the layer speeds, the pilot face and music 14.
  EXPECT_EQ(e.Kind, 231);
  EXPECT_EQ(e.HitPoints, 1000);
  EXPECT_EQ(e.Work(12), 333);
  EXPECT_EQ(e.Work(13), 0);
  EXPECT_EQ(e.PosX, x + 16);
  EXPECT_EQ(e.PosY, y + 16);
  EXPECT_EQ(e.Width, 64);
  EXPECT_EQ(e.Sheet, 48);
  EXPECT_EQ(Music(), (std::vector<int>{0, 14}));
  EXPECT_EQ(LayerSpeed(0), -16);
  EXPECT_EQ(LayerSpeed(2), 0);
  EXPECT_EQ(PilotFace, 21);
  EXPECT_EQ(EffectsOfKind(30), 1);
  EXPECT_EQ(EffectsOfKind(31), 1);
  // Born unhurt, it waits 100 frames before it can be hurt.
  DamageEnemy(slot, 10, 1, 0);
  EXPECT_EQ(e.HitPoints, 1000);
  // After 99 more frames, 100 in all since the core appeared, it is still undamageable; the 100th
  // frame makes it damageable.
  Frames(99);
  EXPECT_EQ(e.Damageable, 0);
  Frames(1);
  EXPECT_EQ(e.Damageable, -1);
  EXPECT_EQ(e.Intangible, 0);
}

TEST_F(Boss, ADyingBossExplodesEverySecondFrameAndItsPartsGoQuietly) {
  AreaClockHalt() = 1;
  const Integer boss = Spawn(0, 235);
  const Integer part = Spawn(0, 266);
  Enemies(part).Work(0) = 0;
  Enemies(boss).Damageable = -1;
  // 2000 points kill the boss at once, and the part turns to kind 501 in the same call.
  DamageEnemy(boss, 2000, 1, 0);
  ASSERT_EQ(Enemies(part).Kind, 501);
  Frames(80);
  // 80 frames would allow 40 explosions, so the count stops at the 30 that the effects pool holds.
  EXPECT_EQ(EffectsOfKind(10), 30);  // one every second frame until the pool is full
  EXPECT_EQ(Enemies(boss).InUse, 1);
  EXPECT_EQ(Enemies(part).InUse, 1);
  EXPECT_EQ(AreaClockHalt(), 1);
  // Frame 81 frees both slots and releases the clock halt together.
  Frames(1);
  EXPECT_EQ(Enemies(boss).InUse, 0);
  EXPECT_EQ(Enemies(part).InUse, 0);
  EXPECT_EQ(AreaClockHalt(), 0);
  std::vector<int> sounds = Sounds();
  // Sound 4 counted over the whole log: 1 + 41 = 42.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 4), 42);  // the death, then frames 1, 3, ... 81
}

// The serpent: once its head is hurt the tail breaks away; the body segments flip between their two
// cells of the obstacle sheet, the tail tip between its own two on the bosses' sheet.
TEST_F(Boss, TheSerpentsTailBreaksAwayAndEachSegmentAnimatesOnItsOwnSheet) {
  Rank = 0;
  AreaId = 1;
  // Segments 1 to 15 come first and the head last, with its slot stored in WorkInt(0).
  for (Integer m = 1; m <= 15; ++m) Spawn(m, 260);
  const Integer head = Spawn(0, 220);
  WorkInt(0) = head;
  Frames(30);
  const std::vector<Integer> body = SlotsOfKind(260);
  ASSERT_EQ(body.size(), 15u);
  // The head is hurt directly. One frame later five segments have broken off: one of kind 261 and
  // four of kind 262, with ten of kind 260 left.
  Enemies(head).Work(13) = 1;
  Frames(1);
  const std::vector<Integer> tailHead = SlotsOfKind(261);
  ASSERT_EQ(tailHead.size(), 1u);
  EXPECT_EQ(Enemies(tailHead[0]).Work(6), 11);
  EXPECT_EQ(WorkInt(5), tailHead[0]);
  EXPECT_EQ(Enemies(tailHead[0]).Work(2), 8);
  const std::vector<Integer> tail = SlotsOfKind(262);
  ASSERT_EQ(tail.size(), 4u);
  // Work(7) is 5 per step of Work(6) past 11: Work(6) 13 gives 10.
  for (Integer s : tail) EXPECT_EQ(Enemies(s).Work(7), 5 * (Enemies(s).Work(6) - 11));
  EXPECT_EQ(SlotsOfKind(260).size(), 10u);
  std::set<Integer> tipCells, tailCells;
  for (int f = 0; f < 8; ++f) {
    Frames(1);
    // Segments on sheet 48 count as the tip, the rest as the tail.
    for (Integer s : tail) (Enemies(s).Sheet == 48 ? tipCells : tailCells).insert(Enemies(s).FrameCol);
  }
  EXPECT_EQ(tipCells, (std::set<Integer>{2, 4}));
  EXPECT_EQ(tailCells, (std::set<Integer>{0, 1}));
}

TEST_F(Boss, TheTailTipFiresItsRingOfTwelveEvery61Frames) {
  Rank = 1;
  for (Integer m = 1; m <= 15; ++m) Spawn(m, 260);
  WorkInt(0) = Spawn(0, 220);
  // 60 frames give no bullet; the 61st fires all twelve at once.
  Frames(60);
  EXPECT_EQ(Bullets(), 0);
  Frames(1);
  EXPECT_EQ(Bullets(), 12);
}

TEST_F(Boss, TheCrossSendsFourPodsAndTurnsItsStreamsTheOtherWayOnceHurt) {
  AreaId = 4;
  const Integer slot = Spawn(0, 226);
  EnemyRec& e = Enemies(slot);
  WorkInt(0) = slot;
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  const int pods = static_cast<int>(SlotsOfKind(96).size());
  // Work(1) + 1 frames after the fight starts, four more kind-96 pods are live than before.
  Frames(e.Work(1) + 1);
  EXPECT_EQ(static_cast<int>(SlotsOfKind(96).size()), pods + 4);
  const Integer before = e.LegDX(0);
  // Work(4) + 1 frames step LegDX(0) by one.
  Frames(e.Work(4) + 1);
  EXPECT_EQ(e.LegDX(0), before + 1);
  // Hurt: at the end of its count the turn reverses.
  e.Work(13) = 1;
  // The count is set to 30 with Work(7) at 0, so 31 frames reach its end and Work(5) turns to -1.
  e.Work(6) = 30;
  e.Work(7) = 0;
  Frames(31);
  EXPECT_EQ(e.Work(5), -1);
}

TEST_F(Boss, TheTallGunshipsBeamPartsFireOnceOnEachHalt) {
  AreaId = 2;
  const Integer boss = Spawn(0, 235);
  WorkInt(0) = boss;
  for (Integer m = 0; m <= 5; ++m) Spawn(m, 265);
  EnemyRec& e = Enemies(boss);
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 2; }), 0);
  const int before = Bullets();
  ASSERT_GT(FramesUntil([&] { return e.Work(0) == 1; }), 0);
  // Between a state 2 and the next state 1, each of the six beam parts (members 0 to 5) adds one
  // bullet.
  EXPECT_EQ(Bullets() - before, 6);
}

// The big bosses and their parts show their phase in their cells: columns 0 and 1 by turns every
// four frames, 2 and 3 once the boss is hurt; the walking fortress shows its cannon's phase.
TEST_F(Boss, BossesAndTheirPartsShowTheBossesPhaseInTheirCells) {
  AreaId = 5;
  const Integer boss = Spawn(0, 215);
  const Integer gun = Spawn(2, 250);
  // cells[hurt][part]: part 0 is the boss, part 1 the gun.
  std::set<Integer> cells[2][2];
  for (int hurt = 0; hurt <= 1; ++hurt) {
    Enemies(boss).Work(13) = static_cast<Integer>(hurt);
    for (int f = 0; f < 16; ++f) {
      Frames(1);
      cells[hurt][0].insert(Enemies(boss).FrameCol);
      cells[hurt][1].insert(Enemies(gun).FrameCol);
    }
  }
  for (int part = 0; part <= 1; ++part) {
    EXPECT_EQ(cells[0][part], (std::set<Integer>{0, 1})) << part;
    EXPECT_EQ(cells[1][part], (std::set<Integer>{2, 3})) << part;
  }
  Enemies = {};
  AreaId = 10;
  const Integer body = Spawn(10, 274);
  const Integer hull = Spawn(10, 270);
  const Integer cannon = Spawn(10, 240);
  const Integer sideGun = Spawn(0, 273);
  // Only the cannon is marked hurt; the body and hull must follow it.
  Enemies(cannon).Work(13) = 1;
  Frames(2);  // the body and hull, drawn first, see it a frame later
  for (Integer slot : {body, hull, cannon}) EXPECT_GE(Enemies(slot).FrameCol, 2) << slot;
  // The side gun shows the phase in its row, not its column.
  EXPECT_EQ(Enemies(sideGun).FrameRow, 1);
}

}  // namespace
