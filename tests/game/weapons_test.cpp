// The ship's weapons: when volleys and charge shots fire, what each shot kind is, what missiles
// become when they hit, and how the special kinds move.
#include <cmath>

#include "core_test.h"
#include "game/pools.h"
#include "game/ship.h"
#include "game/weapons.h"

namespace {

// The fixture puts the ship at (200, 300) with its pilot's weapon rates. Table tests call SetUp
// and TearDown for each case so that every case starts from this state.
class Weapons : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    PutShipInPlay(200, 300);
    SetWeaponRates();
  }

  // Counts shots by kind: 1 is a main shot, 10 a sub shot, 20 to 23 missiles and 30 to 33
  // charge-shot members.
  struct Fired {
    int Main = 0, Sub = 0, Missiles = 0, Charge = 0;
  };

  // One frame of play with fire held or not; the shots it spawned are counted and taken away.
  void Frame(bool fire, Fired& fired) {
    // Button 10 is the fire button in these tests.
    Button(10) = fire ? 1 : 0;
    UpdatePlayerControl();
    // Each counted shot is freed at once, so the next frame counts only new spawns and the pool
    // cannot fill up over long runs.
    for (ShotRec& s : Shots) {
      if (s.InUse == 0) continue;
      if (s.Kind == 1) ++fired.Main;
      if (s.Kind == 10) ++fired.Sub;
      if (s.Kind >= 20 && s.Kind <= 23) ++fired.Missiles;
      if (s.Kind >= 30 && s.Kind <= 33) ++fired.Charge;
      s.InUse = 0;
    }
    // The test drives frames without the main loop, so it advances the frame counter itself,
    // wrapping at 256 the way the & 255 mask does.
    FrameCounter = static_cast<Integer>((FrameCounter + 1) & 255);
  }
};

// Each press is held for the given number of frames and then released for two frames. ChargeCount
// stops at 27, and WorkDbl(15) reads 1 only once the charge is full.
TEST_F(Weapons, HoldingFireChargesAndTheReleaseDecidesWhatFires) {
  struct Case {
    int Held;
    int Main;         // main shots of the whole press
    int Charge;       // charge-shot members on release
    int FullSounds;   // charge-full sound 7
  };
  const Case cases[] = {
      {1, 1, 0, 0},   // a tap: one volley
      {9, 1, 0, 0},   // let go before the 10th frame: nothing more
      {10, 2, 0, 0},  // from the 10th frame a release fires a second volley
      {26, 2, 0, 0},  // one frame short of a full charge
      {27, 1, 3, 1},  // full on the 27th frame: the release fires the charge shot instead
      {60, 1, 3, 1},  // held on, it stays ready and fires once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Held);
    SetUp();
    Fired fired;
    for (int i = 0; i < c.Held; ++i) Frame(true, fired);
    EXPECT_EQ(ChargeCount, std::min(c.Held, 27));
    EXPECT_EQ(WorkDbl(15), c.Held >= 27 ? 1 : 0);
    // The first release frame fires the second volley or the charge shot. The second release frame
    // shows that nothing else follows.
    Frame(false, fired);
    Frame(false, fired);
    EXPECT_EQ(fired.Main, c.Main);
    // Every volley brings two sub shots with its main shot, so the sub count is always twice the
    // main count.
    EXPECT_EQ(fired.Sub, 2 * c.Main);
    EXPECT_EQ(fired.Charge, c.Charge);
    EXPECT_EQ(CountSound(7), c.FullSounds);
    EXPECT_EQ(CountSound(5), c.Charge > 0 ? 1 : 0);
    EXPECT_EQ(ChargeCount, 0);
    EXPECT_EQ(WorkDbl(15), 0);
    TearDown();
  }
}

// There are 20 presses, one on every other frame. At main rate 3, only every other press fires: 10
// volleys. Missile volleys come on frames 1, 19 and 37, and each volley holds two missiles, so 3
// volleys give 6.
TEST_F(Weapons, TappingFiresAVolleyPerPressWithinEachWeaponsRate) {
  struct Case {
    int Pilot;
    int Main, Missiles;  // over 20 presses on every other frame
  };
  // Main rates 0, 2 and 3 frames (rate 3 lets every other press through); missiles every 18
  // frames: the presses on frames 1, 19 and 37.
  const Case cases[] = {{1, 20, 6}, {2, 20, 6}, {3, 10, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pilot);
    CurPlayer = static_cast<Integer>(c.Pilot);
    // This case loop does not call SetUp, so the rates are set again for the pilot that was just
    // selected.
    SetWeaponRates();
    // Every cooldown starts at 22, so the first press can fire missiles too. The expected three
    // missile volleys depend on that.
    for (Integer& cool : WeaponCooldown) cool = 22;
    Fired fired;
    for (int i = 0; i < 20; ++i) {
      Frame(true, fired);
      Frame(false, fired);
    }
    EXPECT_EQ(fired.Main, c.Main);
    EXPECT_EQ(fired.Sub, 2 * c.Main);
    EXPECT_EQ(fired.Missiles, c.Missiles);
  }
}

// With a full charge and fire released, FireWeapons fires the charge shot at once. Type 1 gives
// kind 30, 2 gives 32, 3 gives 31 and 4 gives 33. Members grow with power, and PlayerFx(2) records
// one fewer than the number of members.
TEST_F(Weapons, ChargeShotMembersByTypeAndPower) {
  struct Case {
    int Type, Power, Kind, Members;
  };
  const Case cases[] = {{1, 0, 30, 3}, {1, 3, 30, 5}, {2, 2, 32, 3}, {2, 3, 32, 5},
                        {3, 0, 31, 4}, {3, 3, 31, 6}, {4, 1, 33, 4}, {4, 3, 33, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Type << " power " << c.Power);
    Shots = {};
    Players(CurPlayer).ChargeType = static_cast<Integer>(c.Type);
    PowerLevel = static_cast<Integer>(c.Power);
    ChargeCount = ChargeMax;
    Button(10) = 0;
    FireWeapons();
    EXPECT_EQ(CountShots(c.Kind), c.Members);
    EXPECT_EQ(PlayerFx(2), c.Members - 1);
    EXPECT_EQ(PilotFace, 10);
  }
}

// The order of the list follows the shot pool slots. So the check also holds the members to their
// spawn order.
TEST_F(Weapons, FullPowerCrossShotFiresSixWays) {
  Players(CurPlayer).ChargeType = 3;
  PowerLevel = 3;
  ChargeCount = ChargeMax;
  FireWeapons();
  std::vector<std::pair<double, double>> directions;
  for (const ShotRec& s : Shots)
    if (s.InUse) directions.emplace_back(s.VelX, s.VelY);
  const std::vector<std::pair<double, double>> expected = {{0, -25}, {0, 25},  {-25, 0},
                                                           {-25, -10}, {25, 0}, {25, -10}};
  EXPECT_EQ(directions, expected);  // up, down, left, left-and-up, right, right-and-up
}

// Several kinds are stored as another kind. Kinds 3 and 4 are kept as main kind 1, and kinds 11,
// 12 and 13 as sub kind 10, so the counting in Frame sees them as main and sub shots.
TEST_F(Weapons, EachShotKindStartsWhereAndHowItShould) {
  struct Case {
    int Kind, Member, Power;
    double X, Y, VelX, VelY;
    int Width, Height, Sheet, Row, Col, Stored, Damage, Pierce;
  };
  // The ship is at (200, 300), its centre at (216, 316).
  const Case cases[] = {
      {1, 0, 0, 211, 308, 0, -20, 10, 10, 10, 0, 0, 1, 5, 0},
      {3, 0, 1, 192, 308, 0, -20, 48, 16, 11, 2, 0, 1, 5, 0},
      {4, 0, 0, 211, 300, 0, -20, 10, 40, 43, 0, 0, 1, 5, 0},
      {4, 0, 2, 208, 300, 0, -20, 16, 48, 44, 0, 0, 1, 5, 0},
      {10, 0, 0, 211, 311, -10, -20, 10, 10, 10, 0, 0, 10, 5, 0},
      {11, 1, 1, 208, 308, 10, 20, 16, 16, 11, 0, 0, 10, 5, 0},
      {12, 0, 0, 211, 311, -20, 0, 10, 10, 10, 0, 0, 10, 5, 0},
      {13, 1, 1, 224, 308, 0, 20, 16, 16, 11, 0, 0, 10, 5, 0},
      {20, 1, 0, 224, 312, 3, 20, 8, 20, 14, 0, 0, 20, 5, 0},
      {22, 0, 0, 192, 312, -3, -15, 8, 24, 13, 0, 0, 22, 2, 0},
      {23, 1, 0, 226, 332, 0, -15, 16, 16, 26, 0, 0, 23, 2, 0},
      {30, 0, 0, 184, 308, 0, -25, 64, 64, 18, 0, 0, 30, 6, -1},
      {30, 3, 0, 152, 308, 0, 25, 64, 64, 18, 1, 0, 30, 5, -1},
      {31, 13, 3, 184, 284, -25, -10, 64, 64, 18, 2, 0, 31, 6, -1},
      {32, 4, 0, 184, 284, 20, -20, 64, 64, 18, 0, 0, 32, 6, -1},
      {33, 7, 0, 184, 284, 0, 25, 64, 64, 18, 1, 0, 33, 6, -1},
  };
  // Emptying the pool each time makes the spawn land in slot 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " member " << c.Member << " power " << c.Power);
    Shots = {};
    PowerLevel = static_cast<Integer>(c.Power);
    SpawnShot(static_cast<Integer>(c.Kind), static_cast<Integer>(c.Member));
    const ShotRec& s = Shots(0);
    ASSERT_EQ(s.InUse, 1);
    EXPECT_EQ(s.PosX, c.X);
    EXPECT_EQ(s.PosY, c.Y);
    EXPECT_EQ(s.VelX, c.VelX);
    EXPECT_EQ(s.VelY, c.VelY);
    EXPECT_EQ(s.Width, c.Width);
    EXPECT_EQ(s.Height, c.Height);
    EXPECT_EQ(s.Sheet, c.Sheet);
    EXPECT_EQ(s.FrameRow, c.Row);
    EXPECT_EQ(s.FrameCol, c.Col);
    EXPECT_EQ(s.Kind, c.Stored);
    EXPECT_EQ(s.Damage, c.Damage);
    EXPECT_EQ(s.Pierce, c.Pierce);
    // Charge members use a hit box from 5 to 59 across their 64-pixel width. Every other kind uses
    // its full width and height.
    if (c.Kind >= 30) {
      EXPECT_EQ(s.HitLeft, 5);
      EXPECT_EQ(s.HitRight, 59);
    } else {
      EXPECT_EQ(s.HitLeft, 0);
      EXPECT_EQ(s.HitRight, c.Width - 1);
      EXPECT_EQ(s.HitBottom, c.Height - 1);
    }
  }
}

// The two members mirror each other at -45 and -135 degrees at speed 15, so each velocity part is
// 15 / √2 ≈ 10.6066.
TEST_F(Weapons, HomingMissileStartsUpAndAsideWithItsLockFields) {
  SpawnShot(21, 0);
  SpawnShot(21, 1);
  for (int m = 0; m <= 1; ++m) {
    const ShotRec& s = Shots(m);
    EXPECT_EQ(s.PosX, 208);
    EXPECT_EQ(s.PosY, 312);
    EXPECT_EQ(s.Angle, m == 0 ? -45 : -135);
    EXPECT_EQ(s.FrameCol, m == 0 ? 1 : 7);
    EXPECT_NEAR(s.VelX, m == 0 ? 10.6066 : -10.6066, 1e-4);
    EXPECT_NEAR(s.VelY, -10.6066, 1e-4);
    EXPECT_EQ(s.HomingFrames, 30);
    EXPECT_EQ(s.TurnRate, 45);
    EXPECT_EQ(s.Damage, 2);
  }
}

// With no free slot, FindFreeShotSlot returns -10. No shot's kind is overwritten, but the held
// button still raises ChargeCount to 1.
TEST_F(Weapons, AFullPoolRefusesNewShotsAndChangesNothing) {
  for (ShotRec& s : Shots) s.InUse = 1;
  for (Integer& cool : WeaponCooldown) cool = 22;
  Button(10) = 1;
  FireWeapons();
  EXPECT_EQ(FindFreeShotSlot(), -10);
  for (const ShotRec& s : Shots) EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(ChargeCount, 1);
}

// A sub-shot type of 0 and a missile type of 5 spawn nothing. Only the main shot takes slot 0, so
// slot 1 is the first free one.
TEST_F(Weapons, UnknownLoadoutKindsSpawnNothing) {
  Players(CurPlayer).SubShot = 0;
  Players(CurPlayer).Missile = 5;
  FireVolley();
  EXPECT_EQ(CountShots(1), 1);
  EXPECT_EQ(FindFreeShotSlot(), 1);
}

// ShotHit with 0 as its second argument turns a missile into a blast kind from 50 to 54, chosen by
// missile kind and power. Kinds 20 and 21 at power 1 are simply freed and keep their fields.
TEST_F(Weapons, MissilesTurnIntoBlastsByPower) {
  struct Case {
    int Kind, Power;
    int InUse, Becomes, Size, Sheet, Damage;
    double VelY;
  };
  const Case cases[] = {
      {20, 1, 0, 20, 8, 14, 5, 20},   {20, 2, 1, 53, 32, 30, 2, -5}, {21, 1, 0, 21, 16, 26, 2, 0},
      {21, 2, 1, 51, 32, 30, 1, 0},   {22, 0, 1, 50, 48, 15, 2, 0},  {22, 2, 1, 52, 48, 15, 3, 0},
      {23, 1, 1, 51, 32, 30, 1, 0},   {23, 3, 1, 54, 32, 30, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " power " << c.Power);
    Shots = {};
    PowerLevel = static_cast<Integer>(c.Power);
    SpawnShot(static_cast<Integer>(c.Kind), 0);
    ShotRec& s = Shots(0);
    s.PosX = 100;
    s.PosY = 150;
    // The homing missile's upward speed is zeroed here, so the blast it becomes starts still.
    if (c.Kind == 21) s.VelY = 0;
    ShotHit(0, 0);
    EXPECT_EQ(s.InUse, c.InUse);
    EXPECT_EQ(s.Kind, c.Becomes);
    EXPECT_EQ(s.Width, c.Size);
    EXPECT_EQ(s.Sheet, c.Sheet);
    EXPECT_EQ(s.Damage, c.Damage);
    if (c.Becomes >= 50) {
      // In every blast case the position moves from 100 to 88, and the origin is set to that same
      // point for the blast's wandering.
      EXPECT_EQ(s.PosX, 88);
      EXPECT_EQ(s.OriginX, 88);
      EXPECT_EQ(s.OriginY, 150);
      EXPECT_EQ(s.VelY, c.VelY);
      EXPECT_EQ(s.HitLeft, 5);
      EXPECT_EQ(s.HitRight, c.Size - 5);
      EXPECT_EQ(s.Pierce, -1);
      EXPECT_EQ(s.FrameCol, 0);
    }
  }
}

// Blast kinds 50, 52 and 53 last 11 frames and kinds 51 and 54 last 7. The animation column
// alternates between 0 and 1, and the spread limits how far each kind drifts from its origin. The
// loop stops at 50 frames in case a blast never ends.
TEST_F(Weapons, BlastsLiveTheirFramesAndWander) {
  struct Case {
    int Kind, Life;  // frames in the pool
  };
  const Case cases[] = {{50, 11}, {51, 7}, {52, 11}, {53, 11}, {54, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    Shots = {};
    ShotRec& s = Shots(0);
    s.InUse = 1;
    s.Kind = static_cast<Integer>(c.Kind);
    s.Width = s.Height = 32;
    s.PosX = s.OriginX = 200;
    s.PosY = s.OriginY = 200;
    s.VelY = c.Kind == 53 ? -5 : 0;
    s.Pierce = -1;
    int frames = 0;
    while (s.InUse && frames < 50) {
      UpdatePlayer();
      ++frames;
      if (!s.InUse) break;
      EXPECT_EQ(s.FrameCol, frames % 2);
      const double spread = c.Kind == 52 ? 48 : c.Kind == 53 ? 15 : c.Kind == 54 ? 20 : 0;
      EXPECT_LE(std::fabs(s.PosX - 200), spread);
      if (c.Kind == 53) {
        EXPECT_EQ(s.PosY, 200 - 10 * frames);  // rises twice its speed
      }
    }
    EXPECT_EQ(frames, c.Life);
  }
}

// The first update must remove the destructible bullet and move it to y 600, while the solid copy
// stays. The chain in PlayerFx(1) holds at 9 while any member flies. It then drops back to 1, and
// PlayerFx(2) returns to 0.
TEST_F(Weapons, ChargeShotsClearDestructibleBulletsAndEndTheChainWhenAllHaveLeft) {
  Players(CurPlayer).ChargeType = 1;
  PlayerFx(1) = 9;
  ChargeCount = ChargeMax;
  FireWeapons();  // three members flying up
  EnemyShotRec& destructible = EnemyShots(2);
  destructible.InUse = 1;
  destructible.Destructible = -1;
  destructible.PosX = Shots(0).PosX + 20;
  destructible.PosY = Shots(0).PosY;
  destructible.HitRight = destructible.HitBottom = 8;
  EnemyShotRec& solid = EnemyShots(3);
  solid = destructible;
  solid.Destructible = 0;
  UpdatePlayer();
  EXPECT_EQ(destructible.InUse, 0);
  EXPECT_EQ(destructible.PosY, 600);
  EXPECT_EQ(solid.InUse, 1);
  int frames = 1;
  while (CountShots(30) > 0 && frames < 40) {
    EXPECT_EQ(PlayerFx(1), 9);
    UpdatePlayer();
    ++frames;
  }
  EXPECT_EQ(CountShots(30), 0);
  EXPECT_EQ(PlayerFx(2), 0);
  EXPECT_EQ(PlayerFx(1), 1);
}

// The target enemy is worth 10 points. A chain of 1 to 4 doubles it (effect 25), 5 to 7 triples it
// (effect 26), 8 to 10 multiplies it by 5 (effect 28) and 11 or more by 10 (effect 29). Each kill
// raises the chain by one, up to a limit of 15.
TEST_F(Weapons, ChargeShotKillsAreMultipliedByTheChain) {
  struct Case {
    int Chain;
    Long Score;
    int Effect, ChainAfter;
  };
  const Case cases[] = {{1, 20, 25, 2},  {4, 20, 25, 5},  {5, 30, 26, 6},   {7, 30, 26, 8},
                        {8, 50, 28, 9},  {10, 50, 28, 11}, {11, 100, 29, 12}, {15, 100, 29, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Chain);
    Shots = {};
    Effects = {};
    Score = 0;
    PlayerFx(1) = static_cast<Integer>(c.Chain);
    PutEnemy(3, 200, 200);  // worth 10 points
    SpawnShot(32, 0);
    Shots(0).PosX = Shots(0).PosY = 180;
    Shots(0).VelY = 0;
    UpdatePlayer();
    EXPECT_EQ(Score, c.Score);
    EXPECT_EQ(CountEffects(c.Effect), 1);
    EXPECT_EQ(PlayerFx(1), c.ChainAfter);
    EXPECT_EQ(Shots(0).InUse, 1);  // it pierces on
  }
  Score = 0;
  Shots = {};
  PutEnemy(3, 200, 200);
  // A main shot (kind 1) scores the plain 10 points and leaves the chain at 15.
  SpawnShot(1, 0);
  Shots(0).PosX = Shots(0).PosY = 210;
  Shots(0).VelY = 0;
  UpdatePlayer();
  EXPECT_EQ(Score, 10);  // other shots earn no multiplier
  EXPECT_EQ(PlayerFx(1), 15);
}

// With no other members left (PlayerFx(2) is 0), a charge shot that hits scenery is freed and the
// chain returns to 1.
TEST_F(Weapons, ChargeShotOnTheSceneryCountsAsGone) {
  PlayerFx(1) = 5;
  PlayerFx(2) = 0;
  SpawnShot(32, 0);
  ShotHit(0, 0);  // an enemy: it pierces
  EXPECT_EQ(Shots(0).InUse, 1);
  ShotHit(0, 1);
  EXPECT_EQ(Shots(0).InUse, 0);
  EXPECT_EQ(PlayerFx(1), 1);
}

// From -45 degrees the missile can turn by at most its turn rate of 45, so the first step reaches
// 0 degrees. It then flies flat at its speed of 15, which gives VelX 15.
TEST_F(Weapons, HomingMissileTurnsAtMost45DegreesAFrameTowardsItsTarget) {
  SpawnShot(21, 0);  // heading -45 degrees from (208, 312)
  ShotRec& s = Shots(0);
  PutEnemy(4, 400, 400);  // below and to the right, about 29 degrees from the missile
  UpdatePlayer();
  EXPECT_EQ(s.Locked, 1);
  EXPECT_EQ(s.Target, 4);
  EXPECT_EQ(s.Angle, 0);  // -45 turned by the largest step
  EXPECT_EQ(s.FrameCol, 2);
  EXPECT_EQ(s.VelX, 15);
  UpdatePlayer();
  EXPECT_NEAR(s.Angle, 31.4, 0.1);  // within reach: it points straight at the target
  EXPECT_EQ(s.FrameCol, 2);
  Enemies(4).InUse = 0;  // the target is gone: it flies straight on
  double vx = s.VelX, vy = s.VelY;
  UpdatePlayer();
  EXPECT_EQ(s.Locked, 0);
  EXPECT_EQ(s.VelX, vx);
  EXPECT_EQ(s.VelY, vy);
  // HomingFrames counts down one per update: 30 becomes 27 after three updates.
  EXPECT_EQ(s.HomingFrames, 27);
}

// With no enemy in range, the missile keeps its starting heading of -135 degrees and its animation
// column.
TEST_F(Weapons, HomingMissileWithNothingInRangeFliesOn) {
  SpawnShot(21, 1);
  ShotRec& s = Shots(0);
  PutEnemy(4, 200, -200);  // far above: out of the search range
  for (int i = 0; i < 3; ++i) UpdatePlayer();
  EXPECT_EQ(s.Locked, 0);
  EXPECT_EQ(s.Angle, -135);
  EXPECT_EQ(s.FrameCol, 7);
}

// The Target field of a side missile records its stage: it goes from 1 to 2 once the missile
// turns. The left missile turns flat to the left at 17, so the right missile keeps stage 1.
TEST_F(Weapons, SideMissilesTurnWhenLevelWithAnEnemyOnTheirSide) {
  SpawnShot(23, 0);  // x 190, y 332, climbing at 15
  SpawnShot(23, 1);  // x 226
  PutEnemy(5, 20, 285);  // centre (36, 301): level with both after two frames, left of both
  UpdatePlayer();
  EXPECT_EQ(Shots(0).Target, 1);
  UpdatePlayer();
  EXPECT_EQ(Shots(0).Target, 2);
  EXPECT_EQ(Shots(0).VelX, -17);
  EXPECT_EQ(Shots(0).VelY, 0);
  EXPECT_EQ(Shots(0).FrameCol, 6);
  EXPECT_EQ(Shots(1).Target, 1);  // the right-hand missile only turns towards its own side
}

// The dropped missile starts low enough to leave by the bottom. After 18 updates it must still be
// in play and climbing at 15. It leaves the pool only once it is fully above the top.
TEST_F(Weapons, DroppedMissileFallsThenClimbsAndLeavesOnlyAtTheTop) {
  SpawnShot(20, 0);
  ShotRec& s = Shots(0);
  s.PosY = 470;  // low on the picture: it must not leave by the bottom
  for (int i = 0; i < 18; ++i) UpdatePlayer();
  EXPECT_EQ(s.InUse, 1);
  EXPECT_EQ(s.VelY, -15);
  EXPECT_EQ(s.VelX, 0);
  while (s.InUse) UpdatePlayer();
  EXPECT_LT(s.PosY, -s.Height);
}

}  // namespace
