// Start-up of the platform, the clock and the message pump. In a headless run there is no window
// or audio device and the clock is virtual: waiting advances it at once.
#pragma once
#include <functional>
#include <string>

#include "core/numeric.h"

struct PlatformSetup {
  bool Headless = false;
  std::string DataFolder;  // empty: "d" beside the executable
  int Scale = 0;           // the window's factor; 0 chooses one that fits the desktop
  int RememberedScale = 0;  // with Scale 0: the factor the window had last time, if it still fits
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

// Handles pending window events (devices, menus, closing), runs the one-second timer and presents
// the picture when something changed. While a menu or a dialog is open it keeps pumping and
// repainting and returns only once it is closed, so the game stands still under an open menu.
void PumpMessages();

// Called when the user closes the window; it must end the program.
extern std::function<void()> CloseHandler;
// Called once a second from the pump.
extern std::function<void()> TimerHandler;
