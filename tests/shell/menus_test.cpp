// The menu bar's commands: each runs between two passes, none stops the game but QUIT (and the close
// box, which saves as QUIT does), the settings a run's options chose for it stay out of the saved
// file, and how to play opens by itself on a new installation.
#include <fstream>
#include <string>
#include <vector>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/menu_bar.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "shell/startup.h"

namespace {

class Menus : public ScreenTest {
 protected:
  // The item of group `command` with index `index`, anywhere in the bar.
  static const MenuItem* Find(const std::vector<MenuItem>& items, int command, int index) {
    for (const MenuItem& item : items) {
      if (item.Command == command && item.Index == index && item.Items.empty()) return &item;
      if (const MenuItem* inner = Find(item.Items, command, index)) return inner;
    }
    return nullptr;
  }
  static void Choose(int command, int index = 0) {
    const MenuItem* item = Find(MenuBar, command, index);
    ASSERT_NE(item, nullptr) << command << " " << index;
    ChooseMenuItem(*item);
  }
  std::vector<uint8_t> SavedSettings() {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFileBytes(SaveFile("data.dat"), bytes, 100));
    return bytes;
  }
};

TEST_F(Menus, EveryCommandRunsBetweenPassesAndTheGameGoesOn) {
  Enter(SceneTitle);
  struct Case {
    int Command, Index;
    const char* Logged;  // an event the command leaves in the log, or ""
  };
  const Case cases[] = {{NANLV, 0, ""},  {NANLV, 4, ""},     {OO1P, 1, ""}, {OO2P, 1, ""},
                        {OO3P, 1, ""},   {OO4P, 1, ""},      {OO5P, 1, ""}, {WAITNA, 0, ""},
                        {SCRENNOPI, 0, "event=display mode=full"}, {SCRENNOPI, 0, "event=display mode=window"},
                        {RSET, 0, "event=wipe mode=0"}, {HELPP, 0, "event=dialog name=help"},
                        {HELPP, 1, "event=dialog name=about"}};
  for (const Case& c : cases) {
    const int logged = *c.Logged ? CountLogged(c.Logged) : 0;
    Choose(c.Command, c.Index);
    EXPECT_TRUE(MenuCommandsPending()) << "chosen, not yet run";
    EXPECT_FALSE(RunPasses("", 3)) << c.Command;
    EXPECT_FALSE(MenuCommandsPending());
    if (*c.Logged) {
      EXPECT_EQ(CountLogged(c.Logged) - logged, 1) << c.Logged;
    }
  }
  EXPECT_EQ(Difficulty, 4);
  EXPECT_EQ(Options(1), 1);
  EXPECT_EQ(Options(2), 0) << "quips are set on the options screen only";
  EXPECT_EQ(Options(4), 1);
  EXPECT_EQ(Options(5), 1);
  EXPECT_EQ(SceneNo, SceneTitle);
  Choose(QUIT);
  EXPECT_TRUE(RunPasses("", 3));
  EXPECT_EQ(SavedSettings().at(0), 4);
}

TEST_F(Menus, ACommandChosenDuringACommandWaitsForTheNextPass) {
  Choose(NANLV, 1);
  QueueMenuAction([] { Choose(NANLV, 3); });
  RunMenuCommands();
  EXPECT_EQ(Difficulty, 1);
  EXPECT_TRUE(MenuCommandsPending());
  RunMenuCommands();
  EXPECT_EQ(Difficulty, 3);
}

TEST_F(Menus, TheRunnersDifficultyIsNotSaved) {
  for (bool changedByPlayer : {false, true}) {
    SetUp();
    Options(0) = Difficulty = 2;
    RunOptions.StartAreaId = 1;
    RunOptions.StartDifficulty = 0;
    std::string error;
    ASSERT_TRUE(ApplyRunOptions(error)) << error;
    RunPasses("", 2);
    EXPECT_EQ(Difficulty, 0) << "the run plays its own difficulty";
    if (changedByPlayer) {
      ResetToTitle();
      RunPasses("", 2);
      MenuClick(NANLV, 3);
    }
    // A final-area clear saves during the run: the player's difficulty, and the run plays on with its own.
    const Integer playing = Difficulty;
    SaveDataFile();
    EXPECT_EQ(SavedSettings().at(0), changedByPlayer ? 3 : 2);
    EXPECT_EQ(Difficulty, playing);
    EXPECT_TRUE(RunPasses("1 esc\n", 5));
    EXPECT_EQ(SavedSettings().at(0), changedByPlayer ? 3 : 2);
    TearDown();
  }
}

TEST_F(Menus, TheCloseBoxSavesAsQuittingDoes) {
  Enter(SceneTitle);
  MenuClick(OO1P, 1);
  EXPECT_THROW(CloseHandler(), ProgramExit);
  EXPECT_EQ(SavedSettings().at(2), 1) << "no story scenes";
}

// How to play opens by itself over the title while the settings file does not say it was shown,
// once a run. A headless run shows no window, so it leaves the file as it was for the player.
TEST_F(Menus, HowToPlayOpensOnceOverTheTitleOfANewInstallation) {
  const struct {
    const char* Settings;  // settings.ini, or none
    int Opened;
  } cases[] = {{nullptr, 1}, {"scale=2\n", 1}, {"help_shown=1\n", 0}, {"help_shown=0\n", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings ? c.Settings : "no settings file");
    SetUp();
    if (c.Settings) std::ofstream(Folder + "/settings.ini") << c.Settings;
    StartUp();
    RunPasses("", 100);  // the logo
    Enter(SceneTitle, 5);
    EXPECT_EQ(SceneNo, SceneTitle);
    ResetToTitle();
    RunPasses("", 5);
    EXPECT_EQ(CountLogged("event=dialog name=help"), c.Opened);
    std::ifstream saved(Folder + "/settings.ini");
    EXPECT_EQ(saved.is_open(), c.Settings != nullptr);
    TearDown();
  }
}

}  // namespace
