/*
 * Exercises the enemy pool. The tests cover slot allocation, the exchange sort of the enemy and
 * effect draw orders, removal of enemies leaving the field, contact with the ship, and DamageEnemy
 * with its flash, death, boss, revenge, carrier and chain-score branches. Most tests place an
 * enemy with PutEnemy, call one routine directly, then read back the records, global game state
 * and the recorded sounds and music. The EnemyLayer fixture writes two one-colour sprite sheets
 * into a data folder and reloads pictures. A pixel read from DISPLAY then shows which sheet, or a
 * white flash, was drawn there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "enemies/moves.h"
#include "enemies/pool.h"
#include "enemies/state.h"
#include "enemy_test.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/screens.h"

namespace {

using EnemyPool = EnemyTest;

TEST_F(EnemyPool, FreeSlotIsTheLowestFreeOneAndMinusTenWhenFull) {
  FillEnemyPool();
  Enemies(17).InUse = 0;
  Enemies(4).InUse = 0;
  // The search returns the lowest free slot (4 before 17), and -10 once none is free.
  EXPECT_EQ(FindFreeEnemySlot(), 4);
  Enemies(4).InUse = 1;
  EXPECT_EQ(FindFreeEnemySlot(), 17);
  Enemies(17).InUse = 1;
  EXPECT_EQ(FindFreeEnemySlot(), -10);
}

struct SortCase {
  std::vector<Integer> Depths;  // of slots 0.. (the others 15)
  std::vector<Integer> Order;   // the expected order, the rest as written
};

TEST_F(EnemyPool, ExchangeSortOrdersByDepthButIsNotStable) {
  // In the second case, depth 30 sends slot 0 to the end, the two depth-5 slots 1 and 3 lead, and
  // slot 2 lands third.
  const SortCase cases[] = {
      // A slot with depth 1 goes first; the exchange moves slot 0 behind slot 1.
      {{15, 15, 1}, {2, 1, 0, 3, 4}},
      {{30, 5, 15, 5},
       {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
        0}},
  };
  for (const SortCase& c : cases) {
    for (Integer which : {0, 1}) {
      for (int i = 0; i <= 30; ++i) {
        // Each case starts from depth 15 and the identity order in both tables, so only the listed
        // depths differ.
        Enemies(i).Depth = Effects(i).Depth = 15;
        EnemyOrder(i) = EffectOrder(i) = static_cast<Integer>(i);
      }
      for (size_t i = 0; i < c.Depths.size(); ++i) (which == 0 ? Enemies(i).Depth : Effects(i).Depth) = c.Depths[i];
      // which 0 sorts the enemy order and 1 the effect order; the other table must stay the
      // identity.
      SortDrawOrder(which);
      const auto& order = which == 0 ? EnemyOrder : EffectOrder;
      const auto& other = which == 0 ? EffectOrder : EnemyOrder;
      for (size_t k = 0; k < c.Order.size(); ++k) EXPECT_EQ(order(k), c.Order[k]) << "which " << which << " k " << k;
      for (int k = 0; k <= 30; ++k) EXPECT_EQ(other(k), k);
    }
  }
  // The keys of free slots count like any other.
  Enemies(2).Depth = 1;
  Enemies(2).InUse = 0;
  // A which of 2 sorts neither table, so slot 0 stays first; sorting enemies then brings the free
  // slot 2 to the front by its depth 1.
  SortDrawOrder(2);
  EXPECT_EQ(EnemyOrder(0), 0);
  SortDrawOrder(0);
  EXPECT_EQ(EnemyOrder(0), 2);
}

struct OffScreenCase {
  double X, Y, VX, VY;
  bool Removed;
};

TEST_F(EnemyPool, OffScreenTestRemovesOnlyEnemiesMovingAway) {
  const OffScreenCase cases[] = {
      {-33, 100, -1, 0, true},  {-33, 100, 1, 0, false}, {-32, 100, -1, 0, false}, {-33, 100, 0, 0, false},
      {481, 100, 1, 0, true},   {480, 100, 1, 0, false}, {481, 100, -1, 0, false},
      {100, -33, 0, -1, true},  {100, -32, 0, -1, false}, {100, -33, 0, 1, false},
      {100, 481, 0, 1, true},   {100, 480, 0, 1, false}, {100, 481, 0, -1, false},
  };
  for (const OffScreenCase& c : cases) {
    EnemyRec& e = PutEnemy(3, 2, c.X, c.Y);
    e.VelX = c.VX;
    e.VelY = c.VY;
    OffScreenTest(3);
    // Removal needs a position past the bound (x or y below -32 or above 480) and a velocity
    // pointing further out; a zero velocity keeps the enemy.
    EXPECT_EQ(e.InUse, c.Removed ? 0 : 1) << c.X << "," << c.Y << " v " << c.VX << "," << c.VY;
  }
}

// The ship at (224, 400) has its hit box at x 237..242, y 403..414; the enemy's box is
// (x + 5, y + 5)..(x + 26, y + 26), each edge rounded to a whole pixel, halves to even.
struct ContactCase {
  double X, Y;
  bool Hit;
};

TEST_F(EnemyPool, ContactUsesTheRoundedBoxAndStrictOverlap) {
  const ContactCase cases[] = {
      {211, 390, false},    // right edge 237 touches the ship's left edge
      {211.4, 390, false},  // 237.4 rounds to 237
      {211.5, 390, true},   // 237.5 rounds to 238
      {237, 390, false},    // left edge 242 touches the ship's right edge
      {236.5, 390, false},  // 241.5 rounds to 242
      {235.5, 390, true},   // 240.5 rounds to 240
      {224, 409, false},    // top edge 414 touches the ship's bottom edge
      {224, 408.6, false},  // 413.6 rounds to 414
      {224, 408.4, true},
      {224, 377, false},  // bottom edge 403 touches the ship's top edge
      {224, 377.6, true},
  };
  for (const ContactCase& c : cases) {
    PlayState = 0;
    PlayerInvulnerable = 0;
    Shield = 0;
    // At (211.5, 390) the box's right edge is 211.5 + 26 = 237.5, which rounds to 238 and so
    // overlaps the ship's edge at 237.
    PutEnemy(0, 2, c.X, c.Y);
    Integer slot = 0;
    UpdateEnemy(slot, Enemies(0).Kind);
    // PlayState 5 marks the ship as hit; PlayState, PlayerInvulnerable and Shield are reset so
    // each case starts with a ship that can be hit.
    EXPECT_EQ(PlayState, c.Hit ? 5 : 0) << c.X << "," << c.Y;
  }
}

struct RamCase {
  Integer NoContact, Intangible, Invulnerable;
  bool Touches;
};

TEST_F(EnemyPool, ContactIsSkippedForHarmlessIntangibleOrWhileInvulnerable) {
  // NoContact, Intangible or PlayerInvulnerable set to -1 each prevents contact on its own;
  // otherwise the ram costs a shield point and five hit points.
  const RamCase cases[] = {{0, 0, 0, true}, {-1, 0, 0, false}, {0, -1, 0, false}, {0, 0, -1, false}};
  for (const RamCase& c : cases) {
    Shield = 3;
    PlayerInvulnerable = c.Invulnerable;
    EnemyRec& e = PutEnemy(5, 2, 224, 400);
    e.NoContact = c.NoContact;
    e.Intangible = c.Intangible;
    e.HitPoints = 10;
    Integer slot = 5;
    UpdateEnemy(slot, e.Kind);
    EXPECT_EQ(Shield, c.Touches ? 2 : 3);
    EXPECT_EQ(e.HitPoints, c.Touches ? 5 : 10);
  }
}

TEST_F(EnemyPool, RammingWithAShieldCostsAPointAndDealsFiveWithoutTheMultiplier) {
  PlayState = 0;
  Shield = 2;
  Shots(0).Sheet = 18;  // even if shot slot 0 holds a charge shot
  // A chain counter of 3 would multiply a charge-shot kill; the ram leaves the score at the plain
  // 100 and the counter at 3.
  PlayerFx(1) = 3;
  EnemyRec& e = PutEnemy(0, 140, 224, 400);  // a decoration: its own frame makes no sound
  e.HitPoints = 5;
  e.Score = 100;
  Integer slot = 0;
  UpdateEnemy(slot, e.Kind);
  EXPECT_EQ(Shield, 1);
  EXPECT_EQ(SoundMute, 2);
  EXPECT_EQ(e.InUse, 0);
  EXPECT_GE(PilotFace, 15);  // the shield's face gives way to the kill's
  EXPECT_LE(PilotFace, 17);
  EXPECT_EQ(Score, 100);
  EXPECT_EQ(PlayerFx(1), 3);
  // The shield took the ram, so PlayState stays 0 even though the enemy died in the same
  // UpdateEnemy call.
  EXPECT_EQ(PlayState, 0);
  EXPECT_EQ(Sounds(), (std::vector<int>{12}));  // the explosion is muted by the shield hit
}

TEST_F(EnemyPool, HitsThatLeaveHitPointsFlashOnce) {
  EnemyRec& e = PutEnemy(6, 2, 100, 100);
  e.HitPoints = 3;
  // A hit that leaves hit points starts a flash of 2 in Work(15) and plays sound 1.
  DamageEnemy(6, 1, 0, 0);
  EXPECT_EQ(e.HitPoints, 2);
  EXPECT_EQ(e.Work(15), 2);
  e.Work(15) = 1;
  DamageEnemy(6, 1, 0, 0);
  EXPECT_EQ(e.HitPoints, 1);
  EXPECT_EQ(e.Work(15), 1);  // a running flash is not restarted
  EXPECT_EQ(e.InUse, 1);
  EXPECT_EQ(Sounds(), (std::vector<int>{1, 1}));
  DamageEnemy(6, 1, 0, 0);  // exactly 0 destroys it
  EXPECT_EQ(e.InUse, 0);
  // A destroyed enemy is parked at PosY 500 as its slot is freed.
  EXPECT_EQ(e.PosY, 500);
}

TEST_F(EnemyPool, UndamageableEnemiesAbsorbHitsSilently) {
  EnemyRec& e = PutEnemy(6, 250, 100, 100);
  // With Damageable 0 the hit is absorbed entirely: no loss, no flash and no sound, even at 0 hit
  // points, where a damageable enemy dies.
  e.Damageable = 0;
  e.HitPoints = 0;
  DamageEnemy(6, 50, 0, 0);
  EXPECT_EQ(e.HitPoints, 0);
  EXPECT_EQ(e.Work(15), 0);
  EXPECT_EQ(e.InUse, 1);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(EnemyPool, AreaBossEntersItsSecondPhaseBelowTheThreshold) {
  EnemyRec& e = PutEnemy(0, 215, 100, 50);
  e.IsAreaBoss = -1;
  e.DeathMode = 1;
  e.HitPoints = 800;
  // Work(12) is the threshold and Work(13) the phase; hit points must fall strictly below it, so
  // 800 - 534 = 266 is not enough but 265 is.
  e.Work(12) = 266;
  DamageEnemy(0, 534, 0, 0);  // 266 left: not below
  EXPECT_EQ(e.Work(13), 0);
  DamageEnemy(0, 1, 0, 0);
  EXPECT_EQ(e.Work(13), 1);
  // Only area bosses have phases.
  EnemyRec& other = PutEnemy(1, 150, 100, 50);
  other.HitPoints = 100;
  other.Work(12) = 200;
  DamageEnemy(1, 1, 0, 0);
  EXPECT_EQ(other.Work(13), 0);
}

TEST_F(EnemyPool, Boss205AnswersEveryHitWithALargeBullet) {
  EnemyRec& e = PutEnemy(0, 205, 208, 150);
  e.Width = e.Height = 64;
  e.HitPoints = 800;
  // Work(10) sets the reply's speed to 20; the pattern is 5 to 7, that is within 30 degrees of the
  // aim, on the large sheet 32.
  e.Work(10) = 20;
  DamageEnemy(0, 1, 0, 0);
  const EnemyShotRec& b = EnemyShots(2);
  EXPECT_EQ(b.InUse, 1);
  EXPECT_GE(b.Pattern, 5);
  EXPECT_LE(b.Pattern, 7);
  EXPECT_EQ(b.Sheet, 32);
  EXPECT_NEAR(std::hypot(b.VelX, b.VelY), 20, 1e-9);
}

TEST_F(EnemyPool, OrdinaryDeathExplodesScoresAndFreesTheSlot) {
  PlayState = 0;
  EnemyRec& e = PutEnemy(9, 12, 100, 200);
  e.VelX = -5;
  e.VelY = 2;
  e.Score = 40;
  DamageEnemy(9, 3, 0, 0);
  EXPECT_EQ(Score, 40);
  EXPECT_EQ(e.InUse, 0);
  EXPECT_EQ(e.PosY, 500);
  EXPECT_EQ(e.VelX, 0);
  EXPECT_EQ(e.VelY, 0);
  EXPECT_GE(PilotFace, 15);
  EXPECT_LE(PilotFace, 17);
  EXPECT_EQ(Sounds(), (std::vector<int>{2}));
  // The explosion drifts on as the enemy moved.
  const EffectRec& fx = Effects(0);
  EXPECT_EQ(fx.Kind, 2);
  // The explosion is offset from the enemy's centre: 100 + 16 - 48 = 68, and it takes over the
  // enemy's velocity.
  EXPECT_EQ(fx.PosX, 100 + 16 - 48);
  EXPECT_EQ(fx.PosY, 200 + 16 - 48);
  EXPECT_EQ(fx.VelX, -5);
  EXPECT_EQ(fx.VelY, 2);
  EXPECT_EQ(EnemyShots(2).InUse, 0);  // no revenge shot below EXPERT
}

struct CarrierCase {
  Integer Kind;
  Integer Item;
};

TEST_F(EnemyPool, CarriersReleaseTheirItemAndLeaveTheFaceAlone) {
  // Kind 300 releases an item effect of kind 5 and kind 301 one of kind 3, just after the
  // explosion in slot 0; PilotFace must stay at 99.
  for (const CarrierCase& c : {CarrierCase{300, 5}, CarrierCase{301, 3}}) {
    Effects = {};
    PlayState = 0;
    PilotFace = 99;
    PutEnemy(0, c.Kind, 64, 100);
    DamageEnemy(0, 1, 0, 0);
    EXPECT_EQ(Effects(0).Kind, 2);
    EXPECT_EQ(Effects(1).Kind, c.Item);
    EXPECT_EQ(PilotFace, 99);
  }
}

struct RevengeCase {
  Integer Difficulty, Kind, ShootsBack, Rank;
  double Speed;  // 0: no bullet
};

TEST_F(EnemyPool, RevengeShotOnExpertAndAlwaysFromKind135) {
  // At Difficulty 0, ShootsBack -1 fires back and ShootsBack 0 does not, and Difficulty 1 gives no
  // shot; kind 135 fires back at Difficulties 2 and 4 even with ShootsBack 0, at speed 5 or 7.
  const RevengeCase cases[] = {
      {0, 2, -1, 1, 5}, {0, 2, 0, 1, 0}, {1, 2, -1, 1, 0}, {2, 135, -1, 2, 5}, {4, 135, 0, 0, 7},
  };
  for (const RevengeCase& c : cases) {
    EnemyShots = {};
    Difficulty = c.Difficulty;
    Rank = c.Rank;
    EnemyRec& e = PutEnemy(0, c.Kind, 100, 100);
    e.ShootsBack = c.ShootsBack;
    DamageEnemy(0, 1, 0, 0);
    const EnemyShotRec& b = EnemyShots(2);
    if (c.Speed == 0) {
      EXPECT_EQ(b.InUse, 0) << c.Kind;
      continue;
    }
    ASSERT_EQ(b.InUse, 1) << c.Kind;
    EXPECT_EQ(b.Pattern, 6);
    EXPECT_NEAR(std::hypot(b.VelX, b.VelY), c.Speed, 1e-9);
    // With Work(11) at 0, pattern 6 aims at the ship rather than straight down as in the fan test.
    EXPECT_EQ(e.Work(11), 0);
  }
}

struct ChainCase {
  Integer Counter;
  Long Points;
  Integer Effect;
  Integer CounterAfter;
};

TEST_F(EnemyPool, ChargeShotKillsMultiplyByTheChainCounter) {
  // Counters 1 to 4 double the 30 points (60, effect 25), 5 to 7 triple them (90, 26), 8 to 10
  // multiply by five (150, 28), and 11 up by ten (300, 29); the counter then rises by one, to at
  // most 15.
  const ChainCase cases[] = {
      {1, 60, 25, 2},   {4, 60, 25, 5},   {5, 90, 26, 6},    {7, 90, 26, 8},
      {8, 150, 28, 9},  {10, 150, 28, 11}, {11, 300, 29, 12}, {15, 300, 29, 15},
  };
  for (const ChainCase& c : cases) {
    Score = 0;
    Effects = {};
    PlayerFx(1) = c.Counter;
    Shots(4).Sheet = 18;
    EnemyRec& e = PutEnemy(0, 2, 100, 100);
    e.Score = 30;
    // The last argument is the shot slot, 4, whose Sheet 18 marks it as a charge shot.
    DamageEnemy(0, 1, 0, 4);
    EXPECT_EQ(Score, c.Points) << c.Counter;
    EXPECT_EQ(Effects(0).Kind, c.Effect) << c.Counter;
    EXPECT_EQ(Effects(0).Depth, 50);
    EXPECT_EQ(PlayerFx(1), c.CounterAfter);
  }
}

TEST_F(EnemyPool, NoMultiplierForOtherShotsOrWorthlessEnemies) {
  PlayerFx(1) = 6;
  // A killing shot on sheet 11 gives no multiplier, and an enemy worth 0 gives none either and
  // leaves the counter at 6.
  Shots(4).Sheet = 11;
  PutEnemy(0, 2, 100, 100).Score = 30;
  DamageEnemy(0, 1, 0, 4);
  EXPECT_EQ(Score, 30);
  Shots(4).Sheet = 18;
  PutEnemy(0, 2, 100, 100).Score = 0;
  DamageEnemy(0, 1, 0, 4);
  EXPECT_EQ(Score, 30);
  EXPECT_EQ(PlayerFx(1), 6);
  for (const EffectRec& fx : Effects) EXPECT_TRUE(fx.InUse == 0 || fx.Kind == 2);
}

TEST_F(EnemyPool, AreaBossDeathClearsTheField) {
  PlayState = 0;
  EnemyRec& boss = PutEnemy(3, 226, 208, 150);
  boss.IsAreaBoss = -1;
  boss.DeathMode = 1;
  boss.Score = 500;
  boss.VelX = 3;
  // Kinds 14, 96 and 241 are expected to be destroyed with explosions, 265 to become an intangible
  // kind 501, 300 to stay, and the free slot 6 to be left alone.
  PutEnemy(0, 14, 10, 10);
  PutEnemy(1, 96, 50, 10);
  PutEnemy(2, 241, 90, 10);  // another boss-range kind below 250
  PutEnemy(4, 265, 130, 10);
  PutEnemy(5, 300, 170, 10);
  PutEnemy(6, 14, 210, 10).InUse = 0;
  for (int i : {2, 7, 30}) EnemyShots(i).InUse = 1;
  DamageEnemy(3, 1, 0, 0);

  EXPECT_EQ(Score, 500);
  EXPECT_EQ(boss.InUse, 1);
  // The boss is not freed: it becomes kind 500, keeps its old kind in Work(14), and is stopped and
  // intangible.
  EXPECT_EQ(boss.Kind, 500);
  EXPECT_EQ(boss.Work(14), 226);
  EXPECT_EQ(boss.Intangible, -1);
  EXPECT_EQ(boss.Work(0), 0);
  EXPECT_EQ(boss.VelX, 0);
  EXPECT_EQ(PilotFace, 13);
  EXPECT_EQ(WorkDbl(7), 1);
  // Every enemy bullet slot is cleared, including slots 2, 7 and 30 set above.
  for (const EnemyShotRec& b : EnemyShots) EXPECT_EQ(b.InUse, 0);
  EXPECT_EQ(Enemies(0).InUse, 0);
  EXPECT_EQ(Enemies(1).InUse, 0);
  EXPECT_EQ(Enemies(2).InUse, 0);
  EXPECT_EQ(Enemies(4).Kind, 501);
  EXPECT_EQ(Enemies(4).Intangible, -1);
  EXPECT_EQ(Enemies(4).InUse, 1);
  EXPECT_EQ(Enemies(5).Kind, 300);
  EXPECT_EQ(Enemies(5).InUse, 1);
  int explosions = 0;
  for (const EffectRec& fx : Effects) explosions += fx.InUse != 0 && fx.Kind == 2;
  // Three explosions match the three destroyed enemies in slots 0, 1 and 2.
  EXPECT_EQ(explosions, 3);
  EXPECT_EQ(Music(), (std::vector<int>{0}));
  EXPECT_EQ(Sounds(), (std::vector<int>{4}));
}

TEST_F(EnemyPool, LargeEnemyDeathStartsItsDyingState) {
  PlayState = 0;
  EnemyRec& e = PutEnemy(8, 160, 0, 100);
  // DeathMode 2 turns the enemy into the dying kind 505 that the large-enemy tests follow, stops
  // it and resets Work(0), with no explosion effect yet.
  e.DeathMode = 2;
  e.VelY = 1;
  e.Work(0) = 7;
  DamageEnemy(8, 1, 0, 0);
  EXPECT_EQ(e.InUse, 1);
  EXPECT_EQ(e.Kind, 505);
  EXPECT_EQ(e.Intangible, -1);
  EXPECT_EQ(e.Work(0), 0);
  EXPECT_EQ(e.VelY, 0);
  EXPECT_GE(PilotFace, 15);
  EXPECT_LE(PilotFace, 17);
  for (const EffectRec& fx : Effects) EXPECT_EQ(fx.InUse, 0);
}

// The enemy layer drawn from two one-colour sheets.
class EnemyLayer : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // The sheets go in Folder/pic as en_44.png and en_38.png; the kind 2 enemies placed here draw
    // from 44 unless Sheet is set to 38.
    std::filesystem::create_directories(Folder + "/pic");
    MakeSheet("en_44.png", RGB(200, 0, 0));
    MakeSheet("en_38.png", RGB(0, 0, 200));
    SetDataFolder(Folder);
    // Unloading after setting the folder makes the next draw load these sheets and not pictures
    // left over from an earlier test.
    UnloadPictures();
    ClearSurface(DISPLAY);
  }
  void TearDown() override {
    UnloadPictures();
    EnemyTest::TearDown();
  }
  void MakeSheet(const char* name, uint32_t colour) {
    Surface s;
    CreateSurface(s, 32, 32, colour);
    ClearSurface(s);
    // Each sheet is 32 × 32 in one colour, so the pixel (20, 20) under an enemy at (10, 10) reads
    // that colour.
    ASSERT_TRUE(SavePng(s, (Folder + "/pic/" + name).c_str()));
  }
};

TEST_F(EnemyLayer, HitFlashShowsWhiteSilhouettesOnEvenFrames) {
  EnemyRec& e = PutEnemy(0, 2, 10, 10);
  // Work(15) 3 starts a flash that drawing counts down on even frames only.
  e.Work(15) = 3;
  struct Step {
    Integer Frame;
    uint32_t Colour;
    Integer TimerAfter;
  };
  // Even frames draw white and lower the timer, and odd frames draw the sheet's red and leave it;
  // by frame 6 the timer is 0 and red is drawn.
  const Step steps[] = {{0, RGB(255, 255, 255), 2}, {1, RGB(200, 0, 0), 2}, {2, RGB(255, 255, 255), 1},
                        {3, RGB(200, 0, 0), 1},     {4, RGB(255, 255, 255), 0}, {5, RGB(200, 0, 0), 0},
                        {6, RGB(200, 0, 0), 0}};
  for (const Step& s : steps) {
    ClearSurface(DISPLAY);
    FrameCounter = s.Frame;
    DrawEnemies();
    EXPECT_EQ(GetPixel(DISPLAY, 20, 20), s.Colour) << "frame " << s.Frame;
    EXPECT_EQ(e.Work(15), s.TimerAfter) << "frame " << s.Frame;
  }
}

TEST_F(EnemyLayer, DrawsInTheDrawOrderAndSkipsFreeSlots) {
  FrameCounter = 1;
  PutEnemy(0, 2, 10, 10);
  PutEnemy(1, 2, 10, 10).Sheet = 38;
  DrawEnemies();
  // Later entries in EnemyOrder are drawn on top, so swapping the order puts slot 0's red back
  // over slot 1's blue.
  EXPECT_EQ(GetPixel(DISPLAY, 20, 20), RGB(0, 0, 200));  // slot 1 over slot 0
  EnemyOrder(0) = 1;
  EnemyOrder(1) = 0;
  DrawEnemies();
  EXPECT_EQ(GetPixel(DISPLAY, 20, 20), RGB(200, 0, 0));
  ClearSurface(DISPLAY);
  Enemies(0).InUse = 0;
  // Neither a free slot nor a slot of Kind 0 is drawn, which leaves the cleared display black.
  Enemies(1).Kind = 0;
  DrawEnemies();
  EXPECT_EQ(GetPixel(DISPLAY, 20, 20), RGB(0, 0, 0));
}

}  // namespace
