// A window of text over the game: a title, lines of text and an OK button, drawn like the other
// dialogs in the game's typeface. The game stands still while it is open.
#pragma once
#include <string>
#include <vector>

// Opens the window; headless, where nobody could read it, nothing opens. A line "left\tright" is
// set in two columns, the right parts of all such lines starting at one place; an empty line is a
// gap. Text taller than the screen scrolls (wheel, arrows, Page Up and Page Down).
void OpenTextWindow(const std::string& title, const std::vector<std::string>& lines);
bool TextWindowOpen();
// Draws the window while it is open; the message pump calls it with the other dialogs.
void DrawTextWindow();
