// The enemy pool: free-slot search, draw order, what every live enemy does each frame whatever its
// kind (contact with the ship), hits and destruction, and the enemy layer of the picture.
#pragma once
#include "core/numeric.h"

// The lowest free slot 0..30 of Enemies, or -10 when all 31 are taken.
Integer FindFreeEnemySlot();

// 0 sorts EnemyOrder by the Depth of the slots it names, 1 sorts EffectOrder by the effects' Depth;
// any other value does nothing. An exchange sort over all 31 entries, free slots included.
void SortDrawOrder(Integer Which);

// One frame of one live enemy: its kind's behaviour, then the contact test with the ship. Both
// arguments are the caller's: a behaviour may change the kind, and the slot loop goes on from Slot.
void UpdateEnemy(Integer& Slot, Integer& Kind);

// A hit of Damage points. Source 99 is a ram by the shielded ship (never earns the chain multiplier);
// otherwise ShotSlot is the player's shot that hit.
void DamageEnemy(Integer Slot, Integer Damage, Integer Source, Integer ShotSlot);

// The enemy layer onto DISPLAY in the order of EnemyOrder, with the hit flash (RenderFrame's step 3).
void DrawEnemies();
