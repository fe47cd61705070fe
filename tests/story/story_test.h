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
  // Passes with `keys` held (a space-separated list, "" for none) until `done` holds.
  template <typename Done>
  bool RunUntil(Done done, int limit, const std::string& keys = "") {
    RunPasses("1 " + keys + "\n", 0);
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      RunPasses("", 1);
    }
    return done();
  }
  // Holds `keys` from the next pass on (until the next call).
  void Hold(const std::string& keys) { RunPasses("1 " + keys + "\n", 0); }
  int Step() const;
};
