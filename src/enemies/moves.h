// The small steps the enemy behaviours are built from, each written once: waiting to enter, firing
// on a timer, the two- and four-cell animations, flying on a circle, diving at the ship, following
// a script of legs, riding the scrolling ground, launching a child enemy and leaving the field.
#pragma once
#include <span>

#include "core/numeric.h"

struct EnemyRec;

// Entry delay: while Work(8) counts down the enemy neither moves nor acts, and it becomes tangible
// when the count runs out. True on the frames it waits (the behaviour then does nothing else).
bool EntryDelay(EnemyRec& e);

// The fire timer: Work(2) counts up, and once it passes the interval Work(1) it starts again from
// 0 and the shot is due. True on the frames a shot is due.
bool FireTick(EnemyRec& e);
// Timed fire: a shot of Pattern (aimed, at speed Work(10)) with its sound whenever the timer is due.
void TimedFire(Integer Slot, Integer Pattern = 6, Integer Sound = 15);
// Timed fire with a budget: a due shot also needs a shot left in Work(3), and spends it.
void TimedFireWithBudget(Integer Slot);

// The plain move: the position advances by the velocity.
void Move(EnemyRec& e);

// Flicker: a two-cell animation that changes on every even frame.
void Flicker(EnemyRec& e);
// Slow flicker: the two-cell animation of the big enemies, 0 and 1 by turns, four frames each.
Integer SlowFlicker();
// Cycle: Work(7) counts frames; on sheet 38 the picture steps through four cells every third frame.
void Cycle(EnemyRec& e);

// Arc: the step along a circle of the given radius, rounded to whole pixels, put into the velocity.
// The angle WorkD(1) advances by WorkD(2). The behaviour moves by the step its own way.
void Arc(EnemyRec& e, double Radius);
// Sway: the x step of a weave, nearest((sin a1 - sin a0) x Radius) with the same angle pair as Arc.
Integer Sway(EnemyRec& e, double Radius);

// Dive: the velocity toward the ship's centre, turned by Offset degrees, at the two speed factors.
void Dive(EnemyRec& e, double Offset, double SpeedX, double SpeedY);

// A scripted path: the direction and duration of each leg.
struct Leg {
  Integer DX, DY, Time;
};
// Loads a path into the enemy's leg lists; a mirrored path runs every x direction the other way.
void SetLegs(EnemyRec& e, std::span<const Leg> legs, bool Mirrored);
// Leg script: Work(3) counts the leg down; when it runs out the next leg (index Work(4) + 1) starts
// with its direction as the velocity and its duration in Work(3). A path of `Legs` legs starts its
// next round at leg 0 after the last, counting the rounds in Work(9). True on the frame a leg starts.
bool LegScript(EnemyRec& e, Integer Legs = 10);
// The move along the current leg: the velocity is a direction, the speed factors Work(6) (x) and
// Work(5) (y) its speeds.
void MoveAlongLeg(EnemyRec& e);

// The cell of eight that shows a direction: 0 up, then clockwise to 7 up-left; the signs of
// (DX, DY) decide. Both zero keeps the current cell.
Integer DirectionCell(double DX, double DY, Integer Current);

// Ride the ground: the object moves down with the front layer. True when that took it below the
// picture, where it is freed.
bool RideTheGround(Integer Slot);

// Launch: a child enemy of kind Child centred on this one, with its sound.
void Launch(Integer Slot, Integer Child, Integer Sound = 17);

// Off-screen test: the slot is freed when the enemy is past an edge of the field and still moving
// away from it.
void OffScreenTest(Integer Slot);
// Freed past the loose bounds of the homing kinds: x or y below -40 or above 480, whatever the
// velocity. True when freed.
bool LeftTheFieldLoosely(Integer Slot);

// Deadly terrain: in an area whose terrain kills, the terrain mask of the near layer is black at (x, y).
bool OnDeadlyTerrain(double x, double y);
// A ground enemy blown up by the terrain: the blast sound, an explosion, the slot freed.
void ExplodeOnTerrain(Integer Slot);
