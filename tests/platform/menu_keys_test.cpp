// The keyboard's way through the menu bar: one item per press, wrapping, into and out of menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_test.h"
#include "game/state.h"
#include "platform/menu_bar.h"
#include "shell/commands.h"

namespace {

class MenuKeys : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    CreateMenus();
    CloseKeyboardMenu();
    RunMenuCommands();  // nothing left from another test
  }
  void TearDown() override { CloseKeyboardMenu(); }

  // Presses the keys ("T" toggle, "L" "R" "U" "D" arrows, "E" enter, "B" back) and returns the
  // highlighted path afterwards as text, "" when the keyboard has left the menus.
  static std::string After(const std::string& keys) {
    for (char k : keys) {
      switch (k) {
        case 'T': PressMenuKey(MenuKey::Toggle); break;
        case 'L': PressMenuKey(MenuKey::Left); break;
        case 'R': PressMenuKey(MenuKey::Right); break;
        case 'U': PressMenuKey(MenuKey::Up); break;
        case 'D': PressMenuKey(MenuKey::Down); break;
        case 'E': PressMenuKey(MenuKey::Enter); break;
        case 'B': PressMenuKey(MenuKey::Back); break;
      }
    }
    std::string text;
    for (int i : KeyboardMenuPath()) text += (text.empty() ? "" : ".") + std::to_string(i);
    return text;
  }
};

// The bar: 0 難易度, 1 ウェイト, 2 オプション, 3 全画面, 4 リセット, 5 終了, 6 ヘルプ.
TEST_F(MenuKeys, ArrowsMoveOneItemPerPressAndWrap) {
  struct Case {
    const char* Keys;
    const char* Path;
  };
  const Case cases[] = {
      {"T", "0"},         {"TR", "1"},          {"TRR", "2"},       {"TRRR", "3"},
      {"TRRRRRRR", "0"},  {"TL", "6"},          {"TD", "0.0"},      {"TDU", "0.4"},
      {"TDDDDDD", "0.0"}, {"TDR", "1"},         {"TRRD", "2.0"},    {"TRRDR", "2.0.0"},
      {"TRRDRD", "2.0.1"}, {"TRRDRL", "2.0"},   {"TRRDRLL", "1"},   {"TRRDL", "1"},
      {"TRRDRR", "3"},    {"TDB", "0"},         {"TDBB", ""},       {"TT", ""},
      {"TRRE", "2.0"},
  };
  for (const Case& c : cases) {
    CloseKeyboardMenu();
    EXPECT_EQ(After(c.Keys), c.Path) << c.Keys;
  }
}

TEST_F(MenuKeys, HiddenItemsArePassedAndDisabledOnesCannotBeChosen) {
  SetDisplayMode(0);  // full screen hides 全画面, リセット and 終了
  EXPECT_EQ(After("TL"), "6");
  EXPECT_EQ(After("L"), "2");
  EXPECT_EQ(After("R"), "6");
  EXPECT_EQ(After("R"), "0");
  SetDisplayMode(1);
  CloseKeyboardMenu();
  SetTitleMenus(false);  // in a game: 難易度 cannot open
  EXPECT_EQ(After("TD"), "0");
  EXPECT_EQ(After("E"), "0");
  EXPECT_FALSE(MenuCommandsPending());
}

TEST_F(MenuKeys, EnterChoosesAnItemAndLeavesTheMenus) {
  Difficulty = 2;
  EXPECT_EQ(After("TDE"), "");
  EXPECT_TRUE(MenuCommandsPending());
  EXPECT_EQ(Difficulty, 2) << "the command waits for the end of the pass";
  RunMenuCommands();
  EXPECT_EQ(Difficulty, 0);
}

}  // namespace
