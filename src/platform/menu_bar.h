// The menu bar: its tree of items, the keyboard's way through it, and the queue of chosen
// commands. A command never runs inside the drawing of the menus: it waits until the main loop
// runs the queue between two scene steps, so any command may wipe, wait or present.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Items with sub-items open a menu; the others run their command when chosen.
struct MenuItem {
  std::string Caption;
  int Command = 0;  // passed to the handler with the item's index in its group
  int Index = 0;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  std::vector<MenuItem> Items;
};
extern std::vector<MenuItem> MenuBar;
extern std::function<void(int command, int index)> MenuHandler;

// Queues the item's command, or an answer of a dialog.
void ChooseMenuItem(const MenuItem& item);
void QueueMenuAction(std::function<void()> action);
// Runs what was queued before the call; what those actions queue waits for the next call.
void RunMenuCommands();
bool MenuCommandsPending();

// The keyboard in the menus, as on the desktop: Alt or F10 enters the bar (and leaves it), Left
// and Right move along the bar, Up and Down along an open menu, one item per press and wrapping
// at the ends; Enter (or Down on the bar) opens a menu or chooses an item; Esc closes one level.
// Disabled items are passed over like the others but cannot be opened or chosen.
enum class MenuKey { Toggle, Left, Right, Up, Down, Enter, Back };
void PressMenuKey(MenuKey key);
bool KeyboardMenuOpen();
void CloseKeyboardMenu();
// The highlighted item of each open level: element 0 indexes MenuBar, element k the sub-items of
// the item highlighted at level k - 1. Empty while the keyboard is not in the menus.
const std::vector<int>& KeyboardMenuPath();
// Opens the bar's item `top` as if reached with the keyboard (a click on it while in the menus).
void OpenKeyboardMenuAt(int top);
