// Hurting and destroying the ship, the score with its extends and caps, items and the clear bonus.
#include <numbers>

#include "core_test.h"
#include "enemies/pool.h"
#include "game/collisions.h"
#include "game/frame.h"
#include "game/pools.h"
#include "game/ship.h"
#include "platform/screens.h"
#include "stages/state.h"

namespace {

// Each test starts with the ship in play at 100, 100. Table-driven tests call SetUp and TearDown
// around each case, so the counts of sounds and effects start from zero each time.
class Collisions : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    PutShipInPlay(100, 100);  // hit box x 113..118, y 103..114
  }
  // The bullet is 10 x 10 with hit offsets 2..7, so at x it covers x + 2..x + 7. Patterns from 20
  // up are beams.
  EnemyShotRec& PutBullet(int slot, int pattern, double x, double y) {
    EnemyShotRec& b = EnemyShots(slot);
    b = EnemyShotRec{};
    b.InUse = 1;
    b.Pattern = static_cast<Integer>(pattern);
    b.Sheet = 2;
    b.Width = b.Height = 10;
    b.HitLeft = b.HitTop = 2;
    b.HitRight = b.HitBottom = 7;
    b.PosX = x;
    b.PosY = y;
    b.Beam = pattern >= 20 ? -1 : 0;
    return b;
  }
  // Items are 24 x 24 and get no hit box, so pick-up bounds come from the ship's side alone.
  EffectRec& PutItem(int slot, int kind, double x, double y) {
    EffectRec& e = Effects(slot);
    e = EffectRec{};
    e.InUse = 1;
    e.Kind = static_cast<Integer>(kind);
    e.Sheet = 1;
    e.Width = e.Height = 24;
    e.PosX = x;
    e.PosY = y;
    return e;
  }
};

// An extend is due when the score reaches 8000 times ExtendCount: 7990 + 100 = 8090 passes 8000,
// so the count becomes 2 and a ship is added. A score of 20000 passes 16000 too, yet only one
// extend comes per call. At 99 lives the extend still counts and sounds, but no ship is added. The
// score stops at 9999999, so 9999990 + 100 gives 9999999.
TEST_F(Collisions, AddScoreGivesAShipEvery8000PointsAndKeepsItsCaps) {
  struct Case {
    Long Score, Extend;
    int Lives;
    Long Points;
    Long ScoreAfter, ExtendAfter;
    int LivesAfter, Extends;
  };
  const Case cases[] = {
      {7990, 1, 3, 100, 8090, 2, 4, 1},
      {0, 1, 3, 20000, 20000, 2, 4, 1},  // one extend per call, however many points
      {100, 1, 3, 50, 150, 1, 3, 0},
      {15000, 2, 99, 1000, 16000, 3, 99, 1},
      {9999990, 1249, 3, 100, 9999999, 1250, 4, 1},
      {9999999, 1250, 3, 5, 9999999, 1250, 3, 0},  // at the cap nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Score);
    SetUp();
    Score = c.Score;
    ExtendCount = c.Extend;
    Lives = static_cast<Integer>(c.Lives);
    AddScore(c.Points);
    EXPECT_EQ(Score, c.ScoreAfter);
    EXPECT_EQ(ExtendCount, c.ExtendAfter);
    EXPECT_EQ(Lives, c.LivesAfter);
    EXPECT_EQ(CountSound(8), c.Extends);
    // Each extend also shows caption 21, the same caption a life item shows.
    EXPECT_EQ(CountEffects(21), c.Extends);
    TearDown();
  }
}

TEST_F(Collisions, BulletsHitTheShipOnlyWhenTheBoxesOverlapStrictly) {
  struct Case {
    double X, Y;
    bool Hit;
  };
  const Case cases[] = {
      {106, 105, false}, {107, 105, true},  // bullet right edge on / past the hit box's left (113)
      {116, 105, false}, {115, 105, true},  // bullet left edge on / before its right (118)
      {112, 96, false},  {112, 97, true},   // bullet bottom on / below its top (103)
      {112, 112, false}, {112, 111, true},  // bullet top on / above its bottom (114)
  };
  // The bullet's right edge is x + 7 against the ship's left at 113: x 106 just touches and
  // misses, x 107 overlaps by one pixel.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    PutShipInPlay(100, 100);
    EnemyShotRec& b = PutBullet(2, 3, c.X, c.Y);
    Integer slot = 2;
    UpdateEnemyShot(slot);
    // PlayState 5 is the ship going down, and a bullet that hits is freed.
    EXPECT_EQ(PlayState, c.Hit ? 5 : 0);
    EXPECT_EQ(b.InUse, c.Hit ? 0 : 1);
  }
}

// A shield point absorbs any hit and leaves PlayState at 0; without one the ship goes down with
// sound 3. Pattern 40 beams stay after hitting, pattern 20 beams are used up, and an unhurt run
// ignores every source.
TEST_F(Collisions, EveryDamageSourceTakesAShieldPointOrTheShip) {
  enum Source { Terrain, Bullet, BeamThatStays, BeamUsedUp, Contact };
  struct Case {
    Source From;
    int Shield;
    bool BulletStays;  // for the bullet sources
    bool Unhurt = false;  // the runner's unhurt ship: everything passes it by
  };
  const Case cases[] = {
      {Terrain, 2, false},       {Terrain, 0, false},    {Bullet, 2, false},     {Bullet, 0, false},
      {BeamThatStays, 2, true},  {BeamThatStays, 0, true}, {BeamUsedUp, 2, false}, {Contact, 2, false},
      {Contact, 0, false},       {Terrain, 0, false, true}, {Bullet, 2, true, true}, {Bullet, 0, true, true},
      {BeamUsedUp, 2, true, true}, {Contact, 2, false, true}, {Contact, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source " << c.From << " shield " << c.Shield << " unhurt " << c.Unhurt);
    SetUp();
    Shield = static_cast<Integer>(c.Shield);
    UnhurtRun = c.Unhurt;
    EnemyShotRec* bullet = nullptr;
    switch (c.From) {
      case Terrain:
        // The terrain picture is filled with colour 15, except for one pixel of colour 0 at the
        // ship's position + (16, 8). That one pixel is enough for TestTerrain to hurt.
        TerrainArea = -1;
        FillBox(HATBG, 0, 0, 479, 479, PaletteColour(15));
        SetPixel(HATBG, PlayerX + 16, PlayerY + 8, PaletteColour(0));
        TestTerrain();
        break;
      case Bullet:
      case BeamThatStays:
      case BeamUsedUp: {
        bullet = &PutBullet(2, c.From == Bullet ? 3 : c.From == BeamThatStays ? 40 : 20, 110, 100);
        Integer slot = 2;
        UpdateEnemyShot(slot);
        break;
      }
      case Contact: {
        EnemyRec& e = PutEnemy(6, 100, 100, 20);
        e.NoContact = 0;
        Integer slot = 6;
        UpdateEnemy(slot, e.Kind);
        // A shielded ram costs the enemy 5 of its 20 hit points.
        EXPECT_EQ(e.HitPoints, c.Shield > 0 && !c.Unhurt ? 15 : 20);  // a shielded ram hurts the enemy
        break;
      }
    }
    if (c.Unhurt) {
      EXPECT_EQ(Shield, c.Shield);
      EXPECT_EQ(PlayState, 0);
      EXPECT_TRUE(Sounds().empty());
    } else if (c.Shield > 0) {
      EXPECT_EQ(Shield, c.Shield - 1);
      EXPECT_EQ(PlayState, 0);
      EXPECT_EQ(CountSound(12), 1);
      // A shield hit mutes sound for 2 frames, against 60 when the ship is lost.
      EXPECT_EQ(SoundMute, 2);
      EXPECT_EQ(PilotFace, 18);
    } else {
      EXPECT_EQ(PlayState, 5);
      EXPECT_EQ(CountSound(3), 1);
    }
    if (bullet) {
      EXPECT_EQ(bullet->InUse, c.BulletStays ? 1 : 0);
    }
    TearDown();
  }
}

TEST_F(Collisions, NothingHurtsAnInvulnerableShip) {
  // While invulnerable, neither terrain nor a bullet takes the shield, and the bullet stays in
  // use.
  PlayerInvulnerable = -1;
  Shield = 1;
  TerrainArea = -1;
  TestTerrain();  // HATBG is black everywhere
  TerrainArea = 0;
  EnemyShotRec& b = PutBullet(2, 3, 110, 100);
  Integer slot = 2;
  UpdateEnemyShot(slot);
  EXPECT_EQ(Shield, 1);
  EXPECT_EQ(b.InUse, 1);
  PlayerInvulnerable = 0;
  TestTerrain();  // the scenery of an area without deadly terrain is harmless
  EXPECT_EQ(Shield, 1);
}

// Each call touching terrain costs one point: 2 shield points last two frames, and the third call
// destroys the ship.
TEST_F(Collisions, SceneryCostsAShieldPointEveryFrame) {
  Shield = 2;
  TerrainArea = -1;  // HATBG is black everywhere
  TestTerrain();
  TestTerrain();
  EXPECT_EQ(Shield, 0);
  EXPECT_EQ(PlayState, 0);
  TestTerrain();
  EXPECT_EQ(PlayState, 5);
}

// The beam stays in use after the first hit, so the next update hits again and, with the shield
// gone, takes the ship.
TEST_F(Collisions, ABeamTakesTheShieldThenTheShip) {
  Shield = 1;
  EnemyShotRec& beam = PutBullet(2, 40, 110, 100);
  Integer slot = 2;
  UpdateEnemyShot(slot);
  EXPECT_EQ(Shield, 0);
  EXPECT_EQ(PlayState, 0);
  UpdateEnemyShot(slot);
  EXPECT_EQ(PlayState, 5);
  EXPECT_EQ(beam.InUse, 1);
}

// On difficulties 0 to 2 one power item is thrown per level held, and the level is 0 after the
// fall. On 3 and 4 nothing is thrown and the level is kept. Face 3 appears when no lives are left,
// face 1 otherwise.
TEST_F(Collisions, LosingTheShipThrowsOutThePowerOnTheHarderLevels) {
  struct Case {
    int Difficulty, Power, Lives;
    int Items, PowerAfterFall, Face;
  };
  const Case cases[] = {{0, 3, 2, 3, 0, 1}, {2, 1, 1, 1, 0, 1}, {2, 0, 0, 0, 0, 3},
                        {3, 2, 2, 0, 2, 1}, {4, 3, 0, 0, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.Difficulty << " power " << c.Power);
    SetUp();
    Difficulty = static_cast<Integer>(c.Difficulty);
    PowerLevel = static_cast<Integer>(c.Power);
    Lives = static_cast<Integer>(c.Lives);
    Shield = 3;
    ChargeCount = 20;
    KillPlayer();
    EXPECT_EQ(CountEffects(7), c.Items);
    EXPECT_EQ(PilotFace, c.Face);
    EXPECT_EQ(Shield, 0);
    EXPECT_EQ(ChargeCount, 0);
    EXPECT_EQ(PlayerInvulnerable, -1);
    EXPECT_EQ(SoundMute, 60);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(PowerLevel, c.Power);  // the level drops only when the fall ends
    // The fall runs for up to 100 frames and must end in PlayState 2, when the power drop takes
    // effect.
    for (int i = 0; i < 100 && PlayState == 5; ++i) UpdatePlayerControl();
    EXPECT_EQ(PlayState, 2);
    EXPECT_EQ(PowerLevel, c.PowerAfterFall);
    TearDown();
  }
}

TEST_F(Collisions, ItemsGiveWhatTheyCarryAndShowACaption) {
  struct Case {
    int Kind, Shield, Power, Lives;
    int ShieldAfter, PowerAfter, LivesAfter, Caption, Face;
    Long Score;
  };
  // Kind 3 fills the shield to 5, or gives 500 points when it is already 5. Kinds 4 to 6 raise the
  // power by one, and kind 7 at power 3 gives 500 instead. Kinds 8 and 9 add a life, up to 99.
  const Case cases[] = {
      {3, 2, 0, 3, 5, 0, 3, 23, 19, 0},   {3, 5, 0, 3, 5, 0, 3, 22, 11, 500},
      {4, 0, 0, 3, 0, 1, 3, 20, 7, 0},    {5, 0, 1, 3, 0, 2, 3, 20, 8, 0},
      {6, 0, 2, 3, 0, 3, 3, 20, 5, 0},    {7, 0, 3, 3, 0, 3, 3, 22, 11, 500},
      {8, 0, 0, 3, 0, 0, 4, 21, 9, 0},    {9, 0, 0, 99, 0, 0, 99, 21, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    SetUp();
    Shield = static_cast<Integer>(c.Shield);
    PowerLevel = static_cast<Integer>(c.Power);
    Lives = static_cast<Integer>(c.Lives);
    EffectRec& item = PutItem(3, c.Kind, 104, 104);
    Integer slot = 3;
    UpdateEffect(slot);
    EXPECT_EQ(item.InUse, 0);
    EXPECT_EQ(Shield, c.ShieldAfter);
    EXPECT_EQ(PowerLevel, c.PowerAfter);
    EXPECT_EQ(Lives, c.LivesAfter);
    EXPECT_EQ(CountEffects(c.Caption), 1);
    EXPECT_EQ(PilotFace, c.Face);
    EXPECT_EQ(Score, c.Score);
    EXPECT_EQ(CountSound(8), 1);
    TearDown();
  }
}

TEST_F(Collisions, ACaptionThatTakesTheCollectedItemsSlotKeepsItsPicture) {
  for (int kind : {4, 14}) {
    SCOPED_TRACE(kind);
    SetUp();
    // Items change their picture on even frames, and the caption that takes over the slot must
    // start from frame 0.
    FrameCounter = 2;  // an even frame, when items turn their picture
    PutItem(0, kind, 104, 104);
    Integer slot = 0;
    UpdateEffect(slot);
    EXPECT_GE(Effects(0).Kind, 20);  // the caption, in the item's slot
    EXPECT_EQ(Effects(0).FrameCol, 0);
    TearDown();
  }
}

TEST_F(Collisions, ItemsArePickedUpOnlyInPlayAndWithinStrictBounds) {
  struct Case {
    double X, Y;
    int State;
    bool Picked;
  };
  // The ship takes items over x + 5..x + 27: an item at x 81 ends at 105 = 100 + 5 and misses,
  // while one at 82 is taken. PlayStates 9 and 11 block pick-up.
  const Case cases[] = {
      {81, 100, 0, false}, {82, 100, 0, true},   // item right edge on / past the ship's x + 5
      {127, 100, 0, false}, {126, 100, 0, true}, // item left edge on / before the ship's x + 27
      {100, 81, 0, false}, {100, 82, 0, true},   {100, 127, 0, false}, {100, 126, 0, true},
      {100, 100, 9, false}, {100, 100, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y << " state " << c.State);
    PlayState = static_cast<Integer>(c.State);
    Effects = {};  // the caption of a pick-up may take the freed slot
    EffectRec& item = PutItem(3, 4, c.X, c.Y);
    Integer slot = 3;
    UpdateEffect(slot);
    EXPECT_EQ(item.InUse, c.Picked ? 0 : 1);
  }
}

// While WorkI(5) is 1 the item cannot be taken. It bounces off the top (VelY -6 becomes 6), and on
// the 20th update it settles: the flag clears, VelY becomes 2 and WorkD(2) doubles to 4 pi / 300.
TEST_F(Collisions, AThrownPowerItemBouncesFor20FramesBeforeItCanBeTaken) {
  EffectRec& item = PutItem(3, 7, 104, 20);
  item.VelY = -6;
  item.WorkI(5) = 1;
  item.WorkD(2) = 2 * std::numbers::pi / 300;
  PlayerY = 10;  // the ship sits on the item from the start
  Integer slot = 3;
  for (int i = 0; i < 19; ++i) {
    UpdateEffect(slot);
    ASSERT_EQ(item.InUse, 1) << i;
  }
  EXPECT_EQ(item.VelY, 6);  // it bounced off the top
  EXPECT_GE(item.PosX, 0);
  EXPECT_LE(item.PosX, 456);
  UpdateEffect(slot);
  EXPECT_EQ(item.WorkI(5), 0);
  EXPECT_EQ(item.VelY, 2);
  EXPECT_DOUBLE_EQ(item.WorkD(2), 4 * std::numbers::pi / 300);
  PlayerX = item.PosX;
  PlayerY = item.PosY + 2;
  UpdateEffect(slot);
  EXPECT_EQ(item.InUse, 0);
  EXPECT_EQ(PowerLevel, 1);
}

TEST_F(Collisions, ItemsWobbleAndLeaveAtTheBottom) {
  // WorkD(1) is the wobble phase and WorkD(2) its step. The item falls 3 per frame: 473, 476 and
  // 479 are still on screen, and 482 frees it.
  EffectRec& item = PutItem(3, 5, 300, 470);
  item.VelY = 3;
  item.WorkD(1) = 0;
  item.WorkD(2) = 0.1;
  Integer slot = 3;
  UpdateEffect(slot);
  EXPECT_EQ(item.VelX, 5);  // 50 x sin(0.1), rounded
  EXPECT_EQ(item.PosX, 305);
  EXPECT_DOUBLE_EQ(item.WorkD(1), 0.1);
  UpdateEffect(slot);
  UpdateEffect(slot);
  EXPECT_EQ(item.InUse, 1);
  UpdateEffect(slot);
  EXPECT_EQ(item.InUse, 0);  // below y 480
}

// The crystal gives 100 points with face 11 and caption 24. The far one falls with the front
// layer: speed 2 moves it from 470 to 472, and speed 16 takes it past the bottom.
TEST_F(Collisions, MapCrystalRidesTheFrontLayerAndScores100) {
  LayerSpeed(1) = 2;
  EffectRec& crystal = PutItem(3, 14, 104, 90);
  Integer slot = 3;
  UpdateEffect(slot);
  EXPECT_EQ(crystal.InUse, 0);
  EXPECT_EQ(Score, 100);
  EXPECT_EQ(PilotFace, 11);
  EXPECT_EQ(CountEffects(24), 1);
  EffectRec& far = PutItem(4, 14, 300, 470);
  slot = 4;
  UpdateEffect(slot);
  EXPECT_EQ(far.PosY, 472);
  EXPECT_EQ(far.VelY, 2);
  LayerSpeed(1) = 16;
  UpdateEffect(slot);
  EXPECT_EQ(far.InUse, 0);
}

TEST_F(Collisions, ClearBonusFigures) {
  struct Case {
    int Slot, Lives, Spare, Services, Shield, Power, Ships;
    int Bonus;
  };
  // Outside slot 6 the bonus never goes below 100. The final area, slot 6, counts ships, credits
  // and services and stays within 1000..30000.
  const Case cases[] = {
      {3, 3, 2, 0, 0, 3, 3, 3500},    // no shield and full power on a 3-ship game
      {1, 3, 2, 0, 5, 0, 2, 2500},    // power 0 and the 2-ship setting raise it
      {2, 3, 2, 3, 5, 3, 4, 600},     // three services and the 4-ship setting lower it
      {1, 3, 2, 3, 5, 3, 4, 100},     // never below 100
      {6, 2, 5, 1, 0, 0, 3, 12000},   // the final area counts ships, credits and services
      {6, 1, 2, 0, 5, 3, 2, 9800},
      {6, 20, 8, 0, 0, 0, 2, 30000},  // at most 30000
      {6, 0, 0, 3, 5, 3, 4, 1000},    // at least 1000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.Slot << " bonus " << c.Bonus);
    CourseSlot = static_cast<Integer>(c.Slot);
    Lives = static_cast<Integer>(c.Lives);
    SparePoints = static_cast<Integer>(c.Spare);
    // PlayStats(4) holds the services taken, and Options(20) below is the ships-per-game setting.
    PlayStats(4) = static_cast<Integer>(c.Services);
    Shield = static_cast<Integer>(c.Shield);
    PowerLevel = static_cast<Integer>(c.Power);
    Options(20) = static_cast<Integer>(c.Ships);
    EXPECT_EQ(ClearBonus(), c.Bonus);
  }
}

}  // namespace
