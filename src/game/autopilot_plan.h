// The test pilot in play: what it has seen of the bullets, enemies, items and scenery, where they
// will be over the next ticks, and the short path that keeps the ship clear while it lines up its
// shots.
#pragma once

// A move on each axis: -1, 0 or +1.
struct Steering {
  int Dx = 0, Dy = 0;
};

// Forgets what was seen, for a new start or after a time away from play.
void ForgetSightings();
// Looks at the field once this pass and chooses the steering of the pass. Things that came onto
// the field (or into view of the scenery) fewer than `noticeTicks` passes ago are not seen yet;
// `swayX` moves the spot the pilot likes to wait at sideways.
Steering PlanPath(int noticeTicks, double swayX);
// Whether an area boss is in play and not yet destroyed.
bool AreaBossInPlay();
