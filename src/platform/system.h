// The window, the message pump, the clock and the dialogs. In a headless run there is no window or
// audio device and the clock is virtual: waiting advances it at once.
#pragma once
#include <functional>
#include <string>

#include "game/numeric.h"

struct PlatformSetup {
  bool Headless = false;
  std::string DataFolder;  // empty: "d" beside the executable
};

// Starts SDL and its libraries; opens the window unless headless. Returns false when a window was
// wanted and none could be made.
bool StartPlatform(const PlatformSetup& setup);
void StopPlatform();
bool IsHeadless();

// Milliseconds from a monotonic clock (virtual when headless).
Long ClockMs();
// Returns after more than `ms` milliseconds, pumping messages at least once.
void WaitMs(Long ms);
// Lets the program's own time pass without pumping (headless: advances the virtual clock).
void SleepMs(Long ms);

// Handles pending window events: key handlers, menus, closing; and once a second the music's loop
// check. Presents MSCREEN (and MESWI when shown) with the menu bar when something changed. While a
// menu or a dialog is open it keeps pumping and repainting and returns only once it is closed, so
// the game stands still under an open menu.
void PumpMessages();
// Changes to MSCREEN are found by the pump itself, at most every 10 ms; this asks the next pump to
// show the picture at once.
void ScreenChanged();

// Called when the user closes the window; it must end the program.
extern std::function<void()> CloseHandler;

void SetWindowCaption(const std::string& caption);
// Desktop full screen with the picture centred on a 640 x 480 layout, scaled by the largest whole
// factor that fits (or smoothly when none does), or the 480 x 499 window centred on the screen.
void SetFullScreen(bool full);
void ShowMouseCursor(bool show);

// The menus and dialogs draw only the characters noted here (and the Latin ones), so their
// typeface is built quickly.
void NoteUiText(const std::string& text);

// A blocking OK message box, drawn with the game's own UI and typeface.
void ShowMessageBox(const std::string& title, const std::string& text);
// A one-line input box shown over the game, which stands still meanwhile. `done` gets the text
// typed, or nothing when the box is cancelled; it runs with the menu commands.
void OpenInputBox(const std::string& title, const std::string& prompt, const std::string& initial,
                  std::function<void(const std::string* text)> done);
