// settings.ini, the game's own small settings file: what it reads, what it keeps and how it saves.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persist/persist_test.h"
#include "persist/settings.h"
#include "platform/event_log.h"

namespace {

namespace fs = std::filesystem;

// Each test opens an event log in the test folder first and closes it last, so the tests can read
// what loading and saving reported.
class Settings : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    ASSERT_TRUE(OpenEventLog(Folder + "/events.log"));
  }
  void TearDown() override { CloseEventLog(); }

  // Reads settings.ini back as one string, line ends included, so the tests can check the exact
  // saved text.
  std::string SavedText() {
    std::ifstream in(Folder + "/settings.ini");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(Settings, ReadsEveryGoodLineKeepsKeysItDoesNotUseAndDropsTheRest) {
  // Lines with no equals sign, an empty key or a space inside the key are dropped; spaces around
  // keys and values and a trailing carriage return are trimmed; a value that is not a usable
  // number is still kept as text.
  std::ofstream(Folder + "/settings.ini") << "scale=2\n"
                                             "help_shown=1\r\n"
                                             "from_a_later_game = on\n"
                                             "a line without an equals sign\n"
                                             "=5\n"
                                             "two words=3\n"
                                             "# a comment=4\n"
                                             " help_shown = 0 \n"
                                             "huge=99999999999\n"
                                             "tail=7";
  LoadSettings();
  EXPECT_EQ(SettingInt("scale", 1), 2);
  EXPECT_EQ(SettingInt("help_shown", 5), 0) << "the last line of a key holds";
  EXPECT_EQ(SettingInt("from_a_later_game", 9), 9) << "not a number";
  EXPECT_EQ(SettingInt("huge", 9), 9) << "out of range";
  EXPECT_EQ(SettingInt("tail", 0), 7) << "the last line needs no line end";
  EXPECT_EQ(SettingInt("two words", 8), 8);
  EXPECT_EQ(SettingInt("missing", -3), -3);
  SetSettingInt("scale", 3);
  SetSettingInt("new_key", -1);
  SaveSettings();
  // Keys keep the order in which they were first read, a repeated key keeps its last value, new
  // keys go at the end, and every line ends in a plain line feed.
  EXPECT_EQ(SavedText(), "scale=3\nhelp_shown=0\nfrom_a_later_game=on\nhuge=99999999999\ntail=7\nnew_key=-1\n");
  // No file with .tmp in its name may remain in the folder after saving.
  for (const auto& entry : fs::directory_iterator(Folder))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(Settings, AMissingFileReadsEmptyAndOneThatCannotBeReadIsNeverSavedOver) {
  LoadSettings();
  EXPECT_EQ(SettingInt("help_shown", 0), 0);
  SetSettingInt("help_shown", 1);
  SaveSettings();
  EXPECT_EQ(SavedText(), "help_shown=1\n");

  // Drops the values held from the first load, so the second load starts empty.
  ResetSettingsState();
  fs::remove(Folder + "/settings.ini");
  fs::create_directory(Folder + "/settings.ini");  // in the file's place, not readable as one
  LoadSettings();
  SetSettingInt("help_shown", 1);
  SaveSettings();
  // The save must fail and leave the folder in place, and both the failed load and the failed save
  // must be logged.
  EXPECT_TRUE(fs::is_directory(Folder + "/settings.ini"));
  std::ifstream log(Folder + "/events.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("event=load file=settings.ini error=unreadable"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("event=save file=settings.ini error="), std::string::npos) << text.str();
}

}  // namespace
