/*
 * Holds the menu tree, the keyboard's place in it, and a queue of deferred commands. The
 * keyboard's place is Path, one highlighted index per open level, which LevelItems follows down
 * from MenuBar. PressMenuKey edits Path, and choosing an enabled leaf queues a closure that calls
 * MenuHandler with the item's command and index. RunMenuCommands drains that queue later, so the
 * handler never runs while a key press is walking the tree.
 */
#include "platform/menu_bar.h"

#include <utility>

std::vector<MenuItem> MenuBar;
std::function<void(int, int)> MenuHandler;

namespace {

std::vector<std::function<void()>> Pending;
std::vector<int> Path;

// The items of the level that Path[depth] indexes.
std::vector<MenuItem>& LevelItems(size_t depth) {
  std::vector<MenuItem>* items = &MenuBar;
  // Each Path[d] must index the items reached through the entries before it. An index that is out
  // of range after the tree changes would read past a vector.
  for (size_t d = 0; d < depth; ++d) items = &(*items)[Path[d]].Items;
  return *items;
}

// Needs a non-empty Path; callers check this first.
MenuItem& Highlighted() { return LevelItems(Path.size() - 1)[Path.back()]; }

bool Opens(const MenuItem& item) { return item.Enabled && !item.Items.empty(); }

// The next visible item from `from` in direction `step`, wrapping; `from` itself when it is the
// only one.
int NextVisible(const std::vector<MenuItem>& items, int from, int step) {
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    // The double modulo keeps the index non-negative. With n = 4, from = 0 and step = -1 it gives
    // 3, not -1.
    int i = ((from + step * k) % n + n) % n;
    if (items[i].Visible) return i;
  }
  // Also reached when no item is visible, so the highlight can then rest on a hidden item.
  return from;
}

// Starting from the last index with step 1 makes index 0 the first candidate.
int FirstVisible(const std::vector<MenuItem>& items) { return NextVisible(items, static_cast<int>(items.size()) - 1, 1); }

// Moves along the bar and opens the new item's menu when a menu was open.
void MoveAlongBar(int step) {
  const bool wasOpen = Path.size() > 1;
  Path.resize(1);
  Path[0] = NextVisible(MenuBar, Path[0], step);
  if (wasOpen && Opens(MenuBar[Path[0]])) Path.push_back(FirstVisible(MenuBar[Path[0]].Items));
}

void OpenOrChoose() {
  MenuItem& item = Highlighted();
  if (Opens(item)) {
    Path.push_back(FirstVisible(item.Items));
  } else if (item.Enabled && item.Items.empty()) {
    ChooseMenuItem(item);
    // Choosing a leaf leaves the keyboard menus entirely.
    Path.clear();
  }
}

}  // namespace

void ChooseMenuItem(const MenuItem& item) {
  // Command and index are copied into the closure, so it does not refer to the item, which may be
  // gone by the time the queue runs.
  const int command = item.Command, index = item.Index;
  QueueMenuAction([command, index] {
    if (MenuHandler) MenuHandler(command, index);
  });
}

void QueueMenuAction(std::function<void()> action) { Pending.push_back(std::move(action)); }

void RunMenuCommands() {
  std::vector<std::function<void()>> now;
  // Swapping before running means the loop never walks a vector that QueueMenuAction calls inside
  // the actions are growing.
  now.swap(Pending);
  for (auto& action : now) action();
}

bool MenuCommandsPending() { return !Pending.empty(); }

void PressMenuKey(MenuKey key) {
  if (key == MenuKey::Toggle) {
    if (Path.empty() && !MenuBar.empty())
      Path = {FirstVisible(MenuBar)};
    else
      Path.clear();
    return;
  }
  if (Path.empty()) return;
  const bool onBar = Path.size() == 1;
  switch (key) {
    case MenuKey::Left:
    case MenuKey::Right: {
      const int step = key == MenuKey::Right ? 1 : -1;
      if (onBar) {
        MoveAlongBar(step);
      } else if (step > 0 && Opens(Highlighted())) {
        Path.push_back(FirstVisible(Highlighted().Items));
      } else if (step < 0 && Path.size() > 2) {
        Path.pop_back();
      } else {
        MoveAlongBar(step);
      }
      break;
    }
    case MenuKey::Up:
    case MenuKey::Down:
      if (onBar) {
        if (key == MenuKey::Down && Opens(Highlighted())) Path.push_back(FirstVisible(Highlighted().Items));
      } else {
        Path.back() = NextVisible(LevelItems(Path.size() - 1), Path.back(), key == MenuKey::Down ? 1 : -1);
      }
      break;
    case MenuKey::Enter: OpenOrChoose(); break;
    // Back while on the bar empties Path and so leaves the menus.
    case MenuKey::Back: Path.pop_back(); break;
    case MenuKey::Toggle: break;
  }
}

bool KeyboardMenuOpen() { return !Path.empty(); }

void CloseKeyboardMenu() { Path.clear(); }

const std::vector<int>& KeyboardMenuPath() {
  // Items hidden since (full screen hides three) cannot stay highlighted.
  if (!Path.empty() && !MenuBar[Path[0]].Visible) Path.clear();
  return Path;
}

// Expects top to index MenuBar. Its menu opens only when the item is enabled and has sub-items;
// otherwise only the bar item is highlighted.
void OpenKeyboardMenuAt(int top) {
  Path = {top};
  if (Opens(MenuBar[top])) Path.push_back(FirstVisible(MenuBar[top].Items));
}
