// The ship's four weapons: volleys, the charge shot, the shot kinds and what missiles become when
// they hit.
#pragma once
#include "core/numeric.h"

// The fire button during play: volleys, charging and the release of the charge shot.
void FireWeapons();
// The first volley of a press: main shot, sub weapon pair and missile pair, each when cooled down.
void FireVolley();
// Puts one shot of `kind` (volley member `member`) into the first free slot of Shots.
void SpawnShot(Integer kind, Integer member);
// A shot touched an enemy (scenery 0) or the scenery (scenery 1): removal, or a missile's blast.
void ShotHit(Integer slot, Integer scenery);
// The motion and removal of the kinds that move on their own (missiles, charge shots, blasts),
// after the common step.
void MoveSpecialShot(Integer slot);
// Weapon rates of the current player record and the cool-downs of an area start.
void SetWeaponRates();
