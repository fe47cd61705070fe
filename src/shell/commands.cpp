/*
 * Builds the menu bar and carries out its commands. MenuClick is the one entry for clicks and for
 * script lines. It records each command as text through MenuWords, applies it, then refreshes the
 * check marks from the settings. RunMenuCommandText parses that text back into MenuClick calls.
 * Quitting by the menu or the close box restores and saves the player's data, then leaves by
 * throwing ProgramExit.
 */
#include "shell/commands.h"

#include <cmath>
#include <cstdlib>

#include "game/audio.h"
#include "game/controls.h"
#include "game/state.h"
#include "game/wipe.h"
#include "persist/files.h"
#include "persist/ranking.h"
#include "persist/settings.h"
#include "platform/dialogs.h"
#include "platform/event_log.h"
#include "platform/menu_bar.h"
#include "platform/screens.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/input_source.h"
#include "shell/help.h"
#include "shell/main_loop.h"
#include "shell/run_options.h"
#include "stages/state.h"

namespace {

const char* const WaitTitle = "ウェイト設定";
const char* const WaitPrompt = "ウェイトの値を入力してください (0 ～ 1000) ";
const char* const WaitRangeMessage = "0 から 1000 までの値を入力してください。";

MenuItem Command(const std::string& caption, int command, int index = 0) {
  MenuItem item;
  item.Caption = caption;
  item.Command = command;
  item.Index = index;
  return item;
}

MenuItem OnOffMenu(const std::string& caption, int command) {
  MenuItem menu = Command(caption, command);
  // Index 0 is on and 1 is off. MenuClick stores the index straight into the option, so an option
  // value of 0 means on.
  menu.Items = {Command("あり", command, 0), Command("なし", command, 1)};
  return menu;
}

// The search is depth-first and returns the first match. An on/off group carries its items'
// command, so the group itself is found before its children.
MenuItem* FindMenu(std::vector<MenuItem>& items, int command) {
  for (MenuItem& item : items) {
    if (item.Command == command) return &item;
    if (MenuItem* inner = FindMenu(item.Items, command)) return inner;
  }
  return nullptr;
}

void SetMenuVisible(int command, bool visible) {
  if (MenuItem* item = FindMenu(MenuBar, command)) item->Visible = visible;
}

// Leaves the program: the audio and the display are given back first.
[[noreturn]] void EndProgram() {
  CloseMidi();
  // The window's size comes back next time, unless this run's size was --scale's.
  if (!IsHeadless() && RunOptions.Scale == 0) {
    SetSettingInt("scale", WindowScale());
    SaveSettings();
  }
  ShowMouseCursor(true);
  throw ProgramExit{0};
}

}  // namespace

void CreateMenus() {
  MenuItem difficulty = Command("難易度", NAILE);
  const char* levels[] = {"EXPERT", "HARD", "NORMAL", "EASY", "BEGINNER"};
  // The difficulty items carry indices 0 to 4, EXPERT first, and CheckedIndex compares these with
  // Difficulty.
  for (int i = 0; i < 5; ++i) difficulty.Items.push_back(Command(levels[i], NANLV, i));
  MenuItem options = Command("オプション", OPTIONC);
  options.Items = {OnOffMenu("デモ", OO1P), OnOffMenu("セリフ", OO2P), OnOffMenu("エリア表示", OO3P),
                   OnOffMenu("音楽", OO4P), OnOffMenu("効果音", OO5P)};
  MenuItem help = Command("ヘルプ", HELPM);
  help.Items = {Command("操作方法", HELPP, static_cast<int>(HelpPage::HowToPlay)),
                Command("バージョン情報", HELPP, static_cast<int>(HelpPage::About))};
  MenuBar = {difficulty, Command("ウェイト", WAITNA), options, Command("全画面", SCRENNOPI), Command("リセット", RSET),
             Command("終了", QUIT), help};
  MenuHandler = MenuClick;
  // The close box saves as 終了 does: closing the window must not lose the settings, the clear
  // records or a name being entered.
  CloseHandler = [] { QuitProgram(); };
  RefreshMenus();
}

namespace {
// The index a checked group shows, or -1 for items without a check.
int CheckedIndex(int command) {
  switch (command) {
    case NANLV: return Difficulty;
    case OO1P: return Options(1);
    case OO2P: return Options(2);
    case OO3P: return Options(3);
    case OO4P: return Options(4);
    case OO5P: return Options(5);
    default: return -1;
  }
}

void RefreshChecks(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    // Only leaf items can be checked. Commands for which CheckedIndex returns -1, such as the help
    // pages, never are.
    item.Checked = item.Items.empty() && item.Index == CheckedIndex(item.Command);
    RefreshChecks(item.Items);
  }
}
}  // namespace

void RefreshMenus() { RefreshChecks(MenuBar); }

void LoadMainWindow() {
  CreateScreens();
  const char* names[] = {"EXPERT", "HARD", "NORMAL", "EASY", "PRACTICE"};
  for (int i = 0; i <= 4; ++i) LevelNames(i) = names[i];
  SetAreaTexts();
  KeyState(0) = VK_Z;
  KeyState(3) = VK_SHIFT;
  InitJoystick(16384);
  CreateMenus();
}

namespace {
// The menu commands' words in scripts and replays.
struct MenuWord {
  int Command;
  const char* Text;
};
// One table serves both directions: MenuCommandText writes these words and RunMenuCommandText
// reads them. WAITNA and HELPP are absent, so they give "".
const MenuWord MenuWords[] = {
    {NANLV, "difficulty"}, {OO1P, "option demo"}, {OO2P, "option quips"}, {OO3P, "option area"},
    {OO4P, "option music"}, {OO5P, "option sound"}, {SCRENNOPI, "fullscreen"}, {RSET, "reset"}, {QUIT, "quit"},
};

// (NANLV, 2) gives "difficulty 2" and (OO4P, 1) gives "option music off". RSET gives "reset"
// whatever the index.
std::string MenuCommandText(int command, int index) {
  for (const MenuWord& word : MenuWords) {
    if (word.Command != command) continue;
    std::string text = word.Text;
    if (command == NANLV) return text + " " + std::to_string(index);
    if (text.rfind("option ", 0) == 0) return text + (index == 0 ? " on" : " off");
    return text;
  }
  return "";
}
}  // namespace

int MenuOptionCommand(const std::string& name) {
  for (const MenuWord& word : MenuWords)
    if (std::string(word.Text) == "option " + name) return word.Command;
  return 0;
}

// A word matched exactly clicks with index 0. Otherwise "on" and "off" become 0 and 1, and any
// other argument goes through atoi. So "difficulty 3" clicks NANLV with 3, and an unreadable
// argument gives 0. Text that matches no word does nothing.
void RunMenuCommandText(const std::string& text) {
  if (text.rfind("wait ", 0) == 0) {
    ApplyWaitText(text.substr(5));
    return;
  }
  for (const MenuWord& word : MenuWords) {
    const std::string w = word.Text;
    if (text == w) return MenuClick(word.Command, 0);
    if (text.rfind(w + " ", 0) != 0) continue;
    const std::string arg = text.substr(w.size() + 1);
    if (arg == "on" || arg == "off") return MenuClick(word.Command, arg == "on" ? 0 : 1);
    return MenuClick(word.Command, std::atoi(arg.c_str()));
  }
}

// Recording comes before the switch, so commands that change nothing here, such as OO2P and OO3P,
// are still recorded. The check marks are refreshed after every command.
void MenuClick(int command, int index) {
  // The wait is recorded with the dialog's answer.
  if (command != WAITNA) RecordMenuCommand(MenuCommandText(command, index));
  switch (command) {
    case NANLV: Difficulty = static_cast<Integer>(index); break;
    case OO1P: Options(1) = static_cast<Integer>(index); break;
    case OO4P: Options(4) = static_cast<Integer>(index); break;
    case OO5P: Options(5) = static_cast<Integer>(index); break;
    case OO2P:
    case OO3P: break;  // quips and the area display are set on the options screen only
    case WAITNA:
      // The callback gets null when the box is cancelled; then nothing is recorded or changed.
      OpenInputBox(WaitTitle, WaitPrompt, "30", [](const std::string* text) {
        if (text) ApplyWaitText(*text);
      });
      break;
    case SCRENNOPI:
      // Options(16) flips between 0 and 1; SetDisplayMode treats 1 as the window and 0 as full
      // screen.
      Options(16) = static_cast<Integer>(1 - Options(16));
      SetDisplayMode(Options(16));
      break;
    case RSET: ResetToTitle(); break;
    case QUIT: QuitProgram(); break;
    case HELPP: OpenHelp(static_cast<HelpPage>(index)); break;
    default: break;
  }
  RefreshMenus();
}

void ApplyWaitText(const std::string& text) {
  // The answer is recorded before it is checked, so an out-of-range answer replays as the same
  // message box.
  RecordMenuCommand("wait " + text);
  const char* start = text.c_str();
  char* end = nullptr;
  double v = std::strtod(start, &end);
  while (end && *end == ' ') ++end;
  // strtod skips leading spaces and trailing spaces are allowed, but nothing else may follow the
  // number. "12.6 " passes and is rounded by Nearest. "5x", "" and "inf" show the range message,
  // as does any value outside 0 to 1000.
  bool numeric = end != start && end && *end == '\0' && std::isfinite(v);
  if (!numeric || v < 0 || v > 1000) {
    ShowMessageBox(WaitTitle, WaitRangeMessage);
    return;
  }
  FrameMs = Nearest(v);
  SetWindowCaption("VELTRA: " + std::to_string(FrameMs) + " fps");
}

void SetMenuEnabled(int command, bool enabled) {
  if (MenuItem* item = FindMenu(MenuBar, command)) item->Enabled = enabled;
}

// At the title the difficulty, wait and options menus are usable and Reset is not; elsewhere it is
// the other way round.
void SetTitleMenus(bool atTitle) {
  SetMenuEnabled(NAILE, atTitle);
  SetMenuEnabled(WAITNA, atTitle);
  SetMenuEnabled(OPTIONC, atTitle);
  SetMenuEnabled(RSET, !atTitle);
}

void SetDisplayMode(Integer mode) {
  if (mode != 0 && mode != 1) return;
  bool window = mode == 1;
  SetWindowCaption(window ? "VELTRA" : "");
  // In full screen the caption is emptied, and Reset, Quit and the full-screen item are hidden
  // along with the cursor.
  SetMenuVisible(RSET, window);
  SetMenuVisible(QUIT, window);
  SetMenuVisible(SCRENNOPI, window);
  MeswiTop = 301;
  SetFullScreen(!window);
  ShowMouseCursor(window);
  LogEvent("display", std::string("mode=") + (window ? "window" : "full"));
}

void ResetToTitle() {
  MeswiVisible = false;
  ScreenWipe(0);
  SelectMusic(0);
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
  ClearSurface(MESWI);
  SceneNo = SceneTitle;
  WorkDbl(0) = 0;
  SoundMute = 0;
}

void SaveDataFile() {
  // The difficulty in play survives the save: whatever RestorePlayerSettings leaves in Difficulty
  // is replaced by the value from before.
  const Integer playing = Difficulty;
  RestorePlayerSettings();
  SaveSaveFile(1);
  Difficulty = playing;
}

// RestorePlayerSettings runs before SaveSaveFile and the name being entered is saved too, so the
// file holds the player's data. EndProgram does not return.
void QuitProgram() {
  CloseMidi();
  RestorePlayerSettings();
  SaveNameEntryOnQuit();
  SaveSaveFile(1);
  EndProgram();
}
