// Flying enemies and formations, kinds 1..60: each kind's start values beside its behaviour.
#include <algorithm>
#include <initializer_list>

#include "enemies/families.h"
#include "enemies/moves.h"
#include "enemies/state.h"
#include "game/geometry.h"
#include "game/random.h"
#include "game/state.h"

namespace {

// Whether a member of a wave fires: more of them at the stronger ranks.
bool IsShooter(Integer Member, std::initializer_list<Integer> rankA, std::initializer_list<Integer> rankB,
               std::initializer_list<Integer> rankC) {
  const std::initializer_list<Integer>& members = Rank == 0 ? rankA : Rank == 1 ? rankB : rankC;
  return std::find(members.begin(), members.end(), Member) != members.end();
}

// Every member fires at rank A on the two hardest difficulties.
bool EveryoneFires() { return Rank == 0 && Difficulty <= 1; }

// ---- Arc flyers (kind 1): two halves of a wave curve apart on a circle.
void StartArcFlyer(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 15;
  e.Work(3) = static_cast<Integer>(3 - Rank);
  e.Work(5) = Member == 0 ? 0 : 1;
  if (Member >= 2) {
    e.Work(8) = 30;
    e.Intangible = -1;
  }
  e.Work(10) = 8;
  e.WorkD(1) = -Pi / 2;  // the arc starts at the top of its circle
  e.WorkD(2) = 4 * Pi / 180;
}

// ---- Leg-script flyers (kinds 2, 3): a zigzag over the whole field; 3 is the mirror image.
constexpr Leg ZigzagLegs[] = {{-1, 1, 30}, {1, -1, 35}, {-1, 0, 27}, {1, 1, 35}, {-1, -1, 60}};

void StartZigzag(EnemyRec& e, Integer, Integer Kind) {
  SetLegs(e, ZigzagLegs, Kind == 3);
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 15;
  e.Work(6) = 5;
  e.Work(7) = 0;
  e.Work(10) = RandomInt(5, 7);
}

// ---- Side divers (kind 4 becomes 9 at birth, keeping its own dive speed).
void StartSideDiverRow(EnemyRec& e, Integer, Integer) { e.Work(6) = static_cast<Integer>(15 - 3 * Rank); }

void StartSideDiver(EnemyRec& e, Integer, Integer) { e.Work(6) = static_cast<Integer>(17 - 3 * Rank); }

// ---- Side carriers (kind 5 becomes 12 at birth).
void StartSideCarrierPair(EnemyRec& e, Integer, Integer) { e.Work(8) = 1; }

void StartSideCarrier(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(5) = 10;
  e.Work(8) = 1;
}

// ---- Divers (kinds 6..8): fall, then turn once at the ship.
void StartDiver(EnemyRec& e, Integer, Integer Kind) {
  e.Work(4) = Kind == 8 ? -30 : 30;  // the right-hand diver turns the other way
  e.Work(5) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(6) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(7) = RandomInt(50, 200);
}

// ---- Swaying fallers (kinds 14, 15).
void StartSwayer(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(1) = 20;
  e.Work(2) = RandomInt(0, 10);
  e.Work(7) = EveryoneFires() || IsShooter(Member, {1, 3, 5}, {2, 4}, {3});
  e.Work(8) = static_cast<Integer>(3 * Member);
  if (Member >= 1) e.Intangible = -1;
  e.Work(10) = RandomInt(5, 7);
  e.WorkD(1) = Kind == 14 ? Pi : 0;
  e.WorkD(2) = 3 * Pi / 100;
}

// ---- Straight flyers with timed fire (kinds 16, 17; 27 becomes 17 at birth and moves).
void StartStraightFlyer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 7);
  e.Work(2) = RandomInt(0, 5);
  e.Work(10) = 5;
}

void StartMovingStraightFlyer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 10);
  e.Work(2) = RandomInt(0, 5);
  e.Work(5) = 12;
  e.Work(10) = 5;
}

// ---- Rising tank (kind 18).
void StartRisingTank(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(20 * Rank + 20);
  e.Work(5) = static_cast<Integer>(8 - 2 * Rank);
  e.Work(6) = static_cast<Integer>(12 - 2 * Rank);
  e.Work(7) = 300;
  e.Work(10) = 5;
  e.Work(11) = 1;
}

// ---- Beam pair (kind 19).
void StartBeamPair(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 13);
  e.Work(6) = Member == 0 ? 0 : 1;
  e.Work(10) = 15;
}

// ---- Warp-in formation (kinds 20..24).
void StartWarpIn(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 15);
  e.Work(2) = RandomInt(5, 10);
  e.Work(10) = 8;
}

// ---- Fan diver (kind 25).
void StartFanDiver(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 0;
  e.Work(10) = Member == 0 ? 8 : 10;
  e.Work(11) = 1;
}

// ---- Fast swayer (kind 26).
void StartFastSwayer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(3 * Rank + 10);
  e.Work(2) = RandomInt(0, 10);
  e.Work(10) = 8;
  e.Work(11) = 1;
  e.WorkD(1) = Pi;
  e.WorkD(2) = 3 * Pi / 50;
}

// ---- Climbers (kinds 28, 29): two legs repeated without end; 29 is the mirror image.
constexpr Leg ClimberLegs[] = {{0, -1, 10}, {1, -1, 5}};

void StartClimber(EnemyRec& e, Integer Member, Integer Kind) {
  SetLegs(e, ClimberLegs, Kind == 29);
  e.Work(1) = 1;
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 10;
  e.Work(6) = 10;
  e.Work(8) = static_cast<Integer>(5 * Member);
  e.Work(10) = RandomInt(5, 7);
}

// ---- Five-leg formations (kinds 30..39): the even kind of each pair; the odd kind is its mirror.
constexpr Leg FiveLegs[5][5] = {
    {{0, 1, 25}, {1, 1, 5}, {1, 0, 20}, {1, -1, 5}, {0, -1, 55}},
    {{0, -1, 35}, {1, -1, 5}, {1, 0, 25}, {1, 1, 5}, {0, 1, 55}},
    {{1, 0, 35}, {1, 1, 5}, {0, 1, 20}, {-1, 1, 5}, {-1, 0, 55}},
    {{1, 0, 35}, {1, -1, 5}, {0, -1, 20}, {-1, -1, 5}, {-1, 0, 55}},
    {{0, 1, 25}, {-1, 1, 5}, {-1, 0, 1}, {-1, -1, 5}, {0, -1, 55}},
};

void StartFiveLeg(EnemyRec& e, Integer Member, Integer Kind) {
  SetLegs(e, FiveLegs[(Kind - 30) / 2], Kind % 2 == 1);
  e.Work(1) = static_cast<Integer>(15 * Rank + 50);
  e.Work(2) = RandomInt(0, 30);
  e.Work(4) = -1;  // the script starts with its first leg
  e.Work(5) = 10;
  e.Work(6) = 10;
  e.Work(7) = EveryoneFires() || IsShooter(Member, {0, 2, 4}, {2}, {});
  e.Work(8) = static_cast<Integer>(5 * Member);
  e.Work(10) = RandomInt(5, 7);
}

// ---- Swoopers (kinds 40, 41).
void StartSwooper(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(1) = Rank == 0 || IsShooter(Member, {}, {1, 3, 5}, {2, 4});
  e.Work(4) = Kind == 40 ? 0 : 1;
  e.Work(8) = static_cast<Integer>(5 * Member);
  if (Member >= 1) e.Intangible = -1;
  e.Work(10) = RandomInt(5, 7);
}

// ---- Bouncers (kinds 42, 43).
void StartBouncer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 3;
  e.Work(2) = 0;
  e.Work(4) = 1;
  e.Work(10) = RandomInt(5, 7);
}

// ---- Gunships 44..50 and 59: the left-hand member slides right, the right-hand one left.
Integer SlideSpeed(Integer Member, Integer speed) { return static_cast<Integer>(Member == 0 ? speed : -speed); }

// Kind 48, and 44 which rises from below and becomes 48.
void StartSlider(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 20);
  e.Work(3) = 0;
  e.Work(5) = SlideSpeed(Member, 3);
  e.Work(10) = static_cast<Integer>(17 - 2 * Rank);
}

void StartBeamSlider(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(2) = static_cast<Integer>(2 * Rank + 7);
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = static_cast<Integer>(17 - 2 * Rank);
}

void StartBurstFaller(EnemyRec& e, Integer, Integer) {
  e.Work(1) = 3;
  e.Work(2) = 3;
  e.Work(3) = 0;
  e.Work(6) = static_cast<Integer>(20 * Rank + 50);
  e.Work(10) = 10;
}

void StartThreeWayRiser(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(5 * Rank + 20);
  e.Work(2) = static_cast<Integer>(5 * Rank + 20);
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = static_cast<Integer>(12 - 2 * Rank);
  e.Work(11) = 1;
}

void StartFiveWayRiser(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = 20;
  e.Work(2) = 20;
  e.Work(5) = SlideSpeed(Member, 5);
  e.Work(10) = 10;
  e.Work(11) = 1;
}

void StartBeamSwayer(EnemyRec& e, Integer Member, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 7);
  e.Work(2) = RandomInt(0, 10);
  e.Work(8) = static_cast<Integer>(3 * Member);
}

void StartHoverer(EnemyRec& e, Integer, Integer) {
  e.Work(1) = static_cast<Integer>(2 * Rank + 2);
  e.Work(2) = static_cast<Integer>(2 * Rank + 2);
  e.Work(3) = 50;
  e.Work(5) = static_cast<Integer>(15 - 2 * Rank);
  e.Work(10) = 10;
}

// ---- Thrown obstacles (kinds 51..58): odd kinds from the left, even kinds from the right.
void StartThrown(EnemyRec& e, Integer Member, Integer Kind) {
  e.Work(0) = static_cast<Integer>(3 * Member);
  e.Work(1) = Nearest(std::abs(e.VelX));
  e.Work(2) = Kind % 2 == 1 ? 0 : 1;
  e.Work(3) = (Kind == 55 || Kind == 56) ? 1 : 0;
}

// ---- Homing flyer (kind 60).
void StartHomer(EnemyRec& e, Integer, Integer) {
  e.Work(5) = static_cast<Integer>(7 - Rank);
  e.Work(6) = static_cast<Integer>(7 - Rank);
  e.Work(7) = 200;
  e.WorkD(2) = -180;
  e.WorkD(3) = 3;
}

constexpr KindRow FlyerKinds[] = {
    {1, 1, StartArcFlyer, nullptr},
    {2, 3, StartZigzag, nullptr},
    {4, 4, StartSideDiverRow, nullptr},
    {5, 5, StartSideCarrierPair, nullptr},
    {6, 8, StartDiver, nullptr},
    {9, 11, StartSideDiver, nullptr},
    {12, 13, StartSideCarrier, nullptr},
    {14, 15, StartSwayer, nullptr},
    {16, 17, StartStraightFlyer, nullptr},
    {18, 18, StartRisingTank, nullptr},
    {19, 19, StartBeamPair, nullptr},
    {20, 24, StartWarpIn, nullptr},
    {25, 25, StartFanDiver, nullptr},
    {26, 26, StartFastSwayer, nullptr},
    {27, 27, StartMovingStraightFlyer, nullptr},
    {28, 29, StartClimber, nullptr},
    {30, 39, StartFiveLeg, nullptr},
    {40, 41, StartSwooper, nullptr},
    {42, 43, StartBouncer, nullptr},
    {44, 44, StartSlider, nullptr},
    {45, 45, StartBeamSlider, nullptr},
    {46, 46, StartBurstFaller, nullptr},
    {47, 47, StartThreeWayRiser, nullptr},
    {48, 48, StartSlider, nullptr},
    {49, 49, StartFiveWayRiser, nullptr},
    {50, 50, StartBeamSwayer, nullptr},
    {51, 58, StartThrown, nullptr},
    {59, 59, StartHoverer, nullptr},
    {60, 60, StartHomer, nullptr},
};

}  // namespace

void StartFlyer(EnemyRec& e, Integer Member, Integer Kind, Integer) {
  if (const KindRow* row = FindRow(FlyerKinds, Kind); row && row->Start) row->Start(e, Member, Kind);
}

void RunFlyer(Integer& Slot, Integer& Kind) {
  if (const KindRow* row = FindRow(FlyerKinds, Kind); row && row->Run) row->Run(Slot, Enemies(Slot));
}
