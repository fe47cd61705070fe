#include "story/story_test.h"

#include <filesystem>

#include "game/numeric.h"
#include "game/random.h"
#include "platform/files.h"
#include "shell/startup.h"
#include "story/scenes.h"
#include "story/script.h"

void StoryTest::SetUp() {
  LoggedTest::SetUp();
  namespace fs = std::filesystem;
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

int StoryTest::Step() const { return Nearest(ScriptStep()); }
