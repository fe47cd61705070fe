// The main window: its load and close handlers, the menu bar and its commands, the display mode.
#pragma once
#include <string>

#include "core/numeric.h"

void LoadMainWindow();
void ResetToTitle();
void QuitProgram();
// Saves data.dat as quitting does (with the player's own difficulty, not that of a runner's start)
// and plays on.
void SaveDataFile();
// 0 full screen, 1 window; other values do nothing.
void SetDisplayMode(Integer mode);

// Menu groups, as the handler receives them.
enum MenuCommand { NAILE = 1, NANLV, WAITNA, OPTIONC, OO1P, OO2P, OO3P, OO4P, OO5P, SCRENNOPI, RSET, QUIT, HELPM, HELPP };
// Builds the menu bar.
void CreateMenus();
// Sets the checks from the state they show (difficulty, on/off options).
void RefreshMenus();
void MenuClick(int command, int index);
// Enables or disables the difficulty, wait and option menus and the reset item (title screen: true).
void SetTitleMenus(bool atTitle);
void SetMenuEnabled(int command, bool enabled);
// A menu command as a script writes it ("difficulty 3", "option music off", "wait 40", "fullscreen",
// "reset", "quit"): run as the click (or the dialog's answer) would. Recorded like a click.
void RunMenuCommandText(const std::string& text);
// The on/off group an option's script name selects ("demo", "quips", "area", "music", "sound"), or 0.
int MenuOptionCommand(const std::string& name);
// Applies the wait dialog's text: 0..1000 sets FrameMs and the caption, anything else keeps it.
void ApplyWaitText(const std::string& text);
