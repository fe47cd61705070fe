// Shared set-up of the story tests: the start-up sequence on a temporary data folder that sees the
// built maps and pictures (so saving the ranking never touches the built content), an event log, and
// helpers to run passes with keys held.
#pragma once
#include <string>

#include "common/game_test.h"
#include "game/state.h"

class StoryTest : public LoggedTest {
 protected:
  void SetUp() override;

  // A story scene as the runner's --scene starts it.
  void Begin(int scene, int pilot, int route = 0, int difficulty = 2);
  // Holds `keys` (a space-separated list of the input script's key names, "" for none) from now on.
  void Hold(const std::string& keys);
  // Passes of the main loop with `keys` held until `done` holds; false when it never did.
  template <typename Done>
  bool RunUntil(Done done, int limit, const std::string& keys = "") {
    Hold(keys);
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Pass();
    }
    return done();
  }
  void Pass();
  // The story screen's step.
  int Step() const;
};
