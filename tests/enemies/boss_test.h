// Shared set-up of the tests of the large enemies and bosses: frames of the enemy pool run as the
// game frame runs them, with the ship out of harm's way, and counts of what they fired and started.
#pragma once
#include <vector>

#include "enemy_test.h"

class BossTest : public EnemyTest {
 protected:
  void SetUp() override;

 public:
  // Runs the enemies' part of `frames` game frames: every live slot in ascending order, then the
  // sound mute and the frame counter move on. Bullets and effects stay where they were started.
  void Frames(int frames);
  // Frames until `done` holds (at most `limit`); the number run, or -1 when it never held.
  template <typename Done>
  int FramesUntil(Done done, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (done()) return n;
    }
    return -1;
  }
  // Spawns a kind into the pool and returns its slot.
  Integer Spawn(Integer Member, Integer Kind);
  // Enemy bullets in use.
  static int Bullets();
  // Effects of a kind in use.
  static int EffectsOfKind(Integer kind);
  // Live enemies of a kind.
  static std::vector<Integer> SlotsOfKind(Integer kind);
};
