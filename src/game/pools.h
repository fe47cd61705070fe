// The three small pools: the player's shots, the enemy bullets and the effects (explosions,
// items, captions), with their per-frame updates.
#pragma once
#include "core/numeric.h"

// First free slot of Shots, or -10 when all 51 are taken.
Integer FindFreeShotSlot();
// Moves every player shot, tests it against the enemies and the scenery, removes the ones that left.
void UpdatePlayer();
// One enemy bullet: its motion by pattern, then the ship and scenery tests. The slot is passed by
// reference like every pool update, so a caller's loop continues from the value it leaves.
void UpdateEnemyShot(Integer& slot);
// One effect: explosions animate, items wobble and are picked up, captions rise.
void UpdateEffect(Integer& slot);
// Cells in a row of every explosion sheet (TOKU 3, 4 and 9): a flash, the fireball, the smoke.
constexpr Integer ExplosionCells = 9;

// Draws the bullets and the shots of the frame (mask-AND / image-XOR from the TOKU sheets).
void DrawEnemyShots();
void DrawShots();
// Draws the effects in the order of EffectOrder; captions and multipliers are stretched.
void DrawEffects();
