// How the ship is hurt and destroyed, and how points, ships, power and shield are gained.
#pragma once
#include "core/numeric.h"

// Destroys the ship: the explosion sound, the fall and the power items thrown out.
void KillPlayer();
// Adds points with the extend rule (a ship every 8000 points, one per call) and the caps.
void AddScore(Long points);
// One shield point lost to a hit while Shield > 0: the sound, the short mute and the face.
void TakeShieldPoint();
// The bullet in EnemyShots(slot) against the ship's hit box; applies the hit.
void TestBulletAgainstShip(Integer slot);
// Items (effect kinds 3..9): wobble, bounce, the pick-up test and what a pick-up gives.
void UpdateItem(Integer slot);
// True when an item at (x, y) can be picked up by the ship this frame.
bool ItemTouchesShip(double x, double y);
// The area-clear bonus of the slot just cleared (final area or any other).
Integer ClearBonus();
