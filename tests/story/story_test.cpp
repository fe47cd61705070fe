/*
 * Implements StoryTest's helpers: set-up links the built maps and pictures into the temporary
 * folder, points the data folder there, starts up and fixes the random seed; Hold installs a
 * one-step input script, Pass runs one main-loop pass, and Step reads the screen's step.
 */
#include "story/story_test.h"

#include <filesystem>

#include "core/numeric.h"
#include "core/random.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "shell/input_source.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "story/scenes.h"

void StoryTest::SetUp() {
  LoggedTest::SetUp();
  namespace fs = std::filesystem;
  // A link that cannot be made is ignored rather than thrown.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(VELTRA_TEST_DATA))
    if (entry.path().extension() == ".map" || entry.path().filename() == "pic")
      fs::create_symlink(entry.path(), Folder + "/" + entry.path().filename().string(), ignored);
  SetDataFolder(Folder);
  StartUp();
  SeedRandom(5);
}

void StoryTest::Begin(int scene, int pilot, int route, int difficulty) {
  StartStoryScene(static_cast<Integer>(scene), static_cast<Integer>(pilot), static_cast<Integer>(route),
                  static_cast<Integer>(difficulty));
}

void StoryTest::Hold(const std::string& keys) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("0 " + keys + "\n", script, error)) << error;
  // The step fires on the next tick, so the keys stay held for every pass that follows.
  script.Steps[0].AtTick = Tick + 1;
  UseScriptInput(script);
  // Held at once for steps called outside a pass, and by the script for the passes to come.
  ApplyInputSample(script.Steps[0].Sample);
}

void StoryTest::Pass() { RunOnePass(); }

// The step is kept as a double; Nearest rounds it to the closest whole step.
int StoryTest::Step() const { return Nearest(WorkDbl(0)); }
